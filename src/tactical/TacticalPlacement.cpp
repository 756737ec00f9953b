// Tactical: the build screen, the placement of a new platform with its placeholder, and the model previews
// that the selection panel and the management screens show.
#include "tactical/Tactical.h"

#include "data/Station_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "framework/GuiHelpers.h"
#include "framework/WindowPath.h"
#include "game/SpaceHost.h"
#include "stations/AsteroidBase.h"
#include "tactical/TacticalProxyFactory.h"
#include "tactical/TurretTacticalObject.h"
#include "view/MapCam.h"
#include "view/RttTrackImageHandler.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneNode.h>

#include <cmath>

namespace {

using Cue = InterfaceSoundCues::Cue;

// A single preview is made for all of these paths, so the tactical, move, research, shipyard and
// build windows share one target model.
const std::vector<std::string> targetPreviewWindows = {
    "Tactical/MasterSelection/SelectionsTarget/rttImage", "MoveObject/Selection/SelectionsTarget/rttImage",
    "Research/frmItem/rttImage", "Shipyard/ShipBuildInfo/rttImage", "Build/BuildInfo/rttImage"};
// These windows share the second preview, which follows the selected object through the map's
// camera instead of showing a library record.
const std::vector<std::string> selectionPreviewWindows = {"Tactical/MasterSelection/rttImage",
                                                          "MoveObject/Selection/rttImage"};

// The windows of the list that the loaded layouts hold: a preview draws only into windows that exist.
std::vector<std::string> loadedWindows(const std::vector<std::string>& paths)
{
    std::vector<std::string> loaded;
    for (const std::string& path : paths) {
        if (findWindowByPath(path))
            loaded.push_back(path);
    }
    return loaded;
}

// The camera's turn about the vertical only: a placeholder dragged under a camera that looks straight down
// still moves across the plane, up the screen being away from the viewer.
Ogre::Quaternion levelOrientationOf(const Ogre::Camera& camera)
{
    const Ogre::Vector3 direction = camera.getDerivedDirection();
    const Ogre::Vector3 up = camera.getDerivedUp();
    // Looking straight down, the camera's up points where its forward would be.
    const Ogre::Vector3 forward = std::abs(direction.y) > 0.99f ? up : direction;
    // An unturned camera looks along -Z, hence both minus signs: forward (0, 0, -1) gives atan2(0,
    // 1), no turn, and forward (1, 0, 0) gives -90 degrees, which swings -Z round to +X. The
    // switch to the up vector happens within about 8 degrees of the vertical, where the direction
    // has almost no horizontal part left to take an angle from.
    return Ogre::Quaternion(Ogre::Radian(std::atan2(-forward.x, -forward.z)), Ogre::Vector3::UNIT_Y);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The previews.

void Tactical::createPreviews(const Services& services)
{
    // The window layouts must be loaded before this runs, because paths not found now are left out
    // for good. Without a factory or without a single loaded window the preview stays unset, which
    // is why each later use tests it first.
    if (services.makePreview) {
        const std::vector<std::string> shown = loadedWindows(targetPreviewWindows);
        if (!shown.empty())
            targetPreview = services.makePreview("Tactical", shown);
    }
    if (services.makeTrackPreview) {
        const std::vector<std::string> shown = loadedWindows(selectionPreviewWindows);
        if (!shown.empty())
            selectionPreview = services.makeTrackPreview(currentCam, "TacticalTrack", shown);
    }
}

void Tactical::updatePreviews(float seconds)
{
    if (targetPreview)
        targetPreview->update(seconds);
    if (!selectionPreview)
        return;
    // The map's camera can change between updates, so the preview is given the current one again
    // before it tracks and draws.
    selectionPreview->setSourceCamera(currentCam);
    selectionPreview->updateTracking();
    selectionPreview->update(seconds);
}

void Tactical::showTargetModel(const PhysicalObject_LibraryObject* definition)
{
    // A null definition is passed on as it is; refreshSelectionPanel sends one when the selection
    // has no target.
    if (targetPreview)
        targetPreview->showRecord(definition);
}

void Tactical::trackSelectionModel(Ogre::SceneNode* node, const PhysicalObject_LibraryObject& definition)
{
    // A null node leaves whatever was tracked before in place; ending the tracking takes
    // stopSelectionTracking.
    if (selectionPreview && node)
        selectionPreview->trackObject(node, definition);
}

void Tactical::stopSelectionTracking()
{
    if (selectionPreview)
        selectionPreview->stopTracking();
}

// ---------------------------------------------------------------------------------------------
// The build screen.

void Tactical::openBuildScreen()
{
    if (!buildScreen) {
        host.playCue(Cue::Deny00);
        return;
    }
    // When the screen declines to open, the mouse mode, hover window, current screen and selection
    // all stay as they were.
    if (!buildScreen->openBuildScreen())
        return;
    setMouseModeGui();
    if (windows)
        windows->setHoverWindow("Build/txtMouseOver");
    screen = TacticalScreen::Build;
    adjustSelectionForScreen();
}

void Tactical::ensureTacticalView()
{
    // The guard matters because the call is a toggle: made while the scene is already shown, it
    // would switch away from it.
    if (viewMode != TacticalViewMode::TacticalScene)
        toggleViewMode();
}

void Tactical::startPlacement(const Station_LibraryObject& definition, Base& base)
{
    // The base is looked up again by name among the world's asteroid bases. When none matches,
    // this returns before the view or the placeholder is touched.
    AsteroidBase* asteroid = WorldQueries(world).findAsteroidBaseByName(base.getName());
    if (!asteroid)
        return;
    ensureTacticalView();
    // The placeholder is set up before the camera is told to orbit, since the orbit needs its
    // node.
    buildPlaceholder->setUp(definition, *asteroid);
    if (buildPlaceholder->getNode() && currentCam)
        currentCam->orbit(buildPlaceholder->getNode(), false);
}

void Tactical::enterPlacementMode()
{
    // Having a node is the sign that a placeholder has been set up; without one the selection,
    // mouse mode and screen are left alone.
    Ogre::SceneNode* node = buildPlaceholder->getNode();
    if (!node)
        return;
    // The placeholder becomes the sole selection and so its master, which releasePlaceholder,
    // dropPlaceholder and trackSelectionPreview check for to recognise a placement in progress.
    selected.clearSelection();
    selected.select(buildPlaceholder.get(), false);
    setMouseMode(TacticalMouseMode::Move, "Mouse mode set to MOVE...");
    previousScreen = TacticalScreen::Main;
    screen = TacticalScreen::Placement;
    if (buildScreen)
        buildScreen->showPlacementWindows(buildPlaceholder->getDefinition()->stationClass);
    trackSelectionModel(node, *buildPlaceholder->getDefinition());
}

bool Tactical::isPlaceholderAtCursor() const
{
    const Ogre::Entity* entity = buildPlaceholder->getEntity();
    const Ogre::Camera* camera = getCurrentCamera();
    if (!entity || !camera)
        return false;
    // The test is against the world bounding box, not the mesh, so a cursor over an empty corner
    // of the box counts as on the placeholder. Passing true has the box worked out afresh, as the
    // placeholder may have just been dragged or turned.
    const Ogre::Ray ray = camera->getCameraToViewportRay(cursor.x, cursor.y);
    return ray.intersects(entity->getWorldBoundingBox(true)).first;
}

void Tactical::dragPlaceholder(const PointerMotion& motion)
{
    if (buildPlaceholder->getNode())
        dragMarker(*buildPlaceholder, motion);
}

void Tactical::dragMarker(MoveTacticalObject& marker, const PointerMotion& motion)
{
    if (!currentCam)
        return;
    // Any fraction is cut towards zero: a motion of 1.7 counts as 1, and one of -0.6 as 0.
    const auto dx = static_cast<int>(motion.relativeX);
    const auto dy = static_cast<int>(motion.relativeY);
    // With Ctrl the marker turns by the horizontal motion alone and dy is ignored. Otherwise it
    // moves relative to the camera's level heading, with Alt handed on as a flag. The rally point
    // marker is dragged through here too.
    if (modifier == TacticalModifier::Ctrl)
        marker.turnBy(dx);
    else
        marker.moveBy(dx, dy, levelOrientationOf(*currentCam->getCamera()), modifier == TacticalModifier::Alt);
}

void Tactical::releasePlaceholder()
{
    // Letting go ends the drag but keeps the placeholder, so it can still be confirmed, cancelled
    // or dragged again. The panel is shown again only if the placeholder is still the master after
    // the return to the main screen.
    returnToMainScreen();
    if (selectionPanel && selected.master() == buildPlaceholder.get())
        showSelectionPanel();
}

void Tactical::refreshPlacementScreen()
{
    if (buildScreen)
        buildScreen->refreshPlacement();
}

std::optional<PlacementStatus> Tactical::placementStatus() const
{
    return buildPlaceholder->status(host.isPaused());
}

void Tactical::confirmPlacement()
{
    if (buildScreen)
        buildScreen->confirmPlacement();
}

bool Tactical::buildAtPlaceholder()
{
    const Station_LibraryObject* definition = buildPlaceholder->getDefinition();
    auto* asteroid = dynamic_cast<AsteroidBase*>(buildPlaceholder->getBase());
    Ogre::SceneNode* node = buildPlaceholder->getNode();
    // The asteroid base may have been removed from the world since the placement began, so that is
    // checked again here. A false result leaves the placeholder standing.
    if (!definition || !asteroid || !node || asteroid->isRemoved())
        return false;
    // The station takes the placeholder's position and orientation, so the placeholder may be
    // dropped only after this call. If the base refuses, the placeholder stays where it is for
    // another try.
    if (!asteroid->buildStation(definition->objectIDHash, node->getPosition(), node->getOrientation()))
        return false;
    dropPlaceholder();
    return true;
}

void Tactical::cancelPlacementToMain()
{
    dropPlaceholder();
    returnToMainScreen();
    host.playCue(Cue::GoToPoint);
}

void Tactical::dropPlaceholder()
{
    // Tracking and selection let go of the placeholder before it is reset, so neither still refers
    // to it afterwards. A master other than the placeholder keeps its selection, and the panel is
    // shown last to reflect the result.
    stopSelectionTracking();
    if (selected.master() == buildPlaceholder.get())
        selected.clearMasterSelection(false);
    buildPlaceholder->reset();
    showSelectionPanel();
}

// ---------------------------------------------------------------------------------------------
// The selection panel.

void Tactical::showSelectionTurrets()
{
    // While a turret is the master or turrets are selected, the turret proxies on show are left
    // untouched, because the selection itself points at them.
    TacticalObject* master = selected.master();
    if ((master && master->getKind() == TacticalObjectKind::Turret) || !selected.turrets().empty())
        return;
    // This check also guards the dereference of the master's physical object below. A marker such
    // as the placeholder carries no turrets, so the ones shown for an earlier selection are
    // removed.
    if (!TacticalSelection::isWorldProxy(master)) {
        proxies.removeTransientTurrets();
        return;
    }
    proxies.showTurrets(tactical::turretsOf(*master->getPhysicalObject()), *master,
                        WorldFactory::getPlayerFactionIdHash());
}

void Tactical::showSelectionPanel()
{
    updateSelectionShipyard();
    showSelectionTurrets();
    // The snapshot is what refreshSelectionPanel compares against. It is taken even when there is
    // no panel, otherwise each refresh would see a change and run all of this again.
    shownSelection = selected.master();
    shownShips = selected.ships();
    shownTurrets = selected.turrets();
    if (!selectionPanel)
        return;
    selectionPanel->show(selectionHost->panelView());
    if (selected.isEmpty()) {
        stopSelectionTracking();
        return;
    }
    selectionPanel->updateSelectionButtons();
    selectionPanel->updateToggleBoxes();
    trackSelectionPreview();
}

void Tactical::trackSelectionPreview()
{
    TacticalObject* master = selected.master();
    // A selected turret takes precedence over its carrier: with a ship as master and two turrets
    // selected, the first turret is previewed.
    TacticalObject* shown = selected.turrets().empty() ? master : selected.turrets().front();
    if (const auto* turret = dynamic_cast<const TurretTacticalObject*>(shown)) {
        const Turret_LibraryObject* definition = turret->getTurret().getDefinition();
        if (selectionPreview && definition)
            selectionPreview->trackNode(turret->getNode(), RttKind::Turret, definition->objectIDHash);
        return;
    }
    // The placeholder stands for no world object, so its definition comes from the placeholder
    // itself. A master that offers neither source ends the tracking, so the preview does not keep
    // following an earlier object.
    const PhysicalObject* object = master ? master->getPhysicalObject() : nullptr;
    if (object && object->getDefinition())
        trackSelectionModel(master->getNode(), *object->getDefinition());
    else if (master && master == buildPlaceholder.get())
        trackSelectionModel(master->getNode(), *buildPlaceholder->getDefinition());
    else
        stopSelectionTracking();
}

void Tactical::refreshSelectionPanel()
{
    // The full rebuild runs only when the master, ships or turrets differ from the last snapshot;
    // the status, target health and target model below are refreshed on every call.
    if (selected.master() != shownSelection || selected.ships() != shownShips || selected.turrets() != shownTurrets)
        showSelectionPanel();
    if (!selectionPanel)
        return;
    // The object status is asked for only when there is no ship status, so at most one of the two
    // is written.
    if (const std::optional<ShipStatus> ship = selectionHost->shipStatus())
        selectionPanel->refreshShipStatus(*ship);
    else if (const std::optional<ObjectStatus> object = selectionHost->objectStatus())
        selectionPanel->refreshObjectStatus(*object);
    const PhysicalObject* target = selectionHost->selectionTarget();
    selectionPanel->showTargetHealth(TacticalSelectionHost::targetHealth(target));
    showTargetModel(target ? target->getDefinition() : nullptr);
}
