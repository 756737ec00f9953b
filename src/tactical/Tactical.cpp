// Tactical: construction, entering and leaving the mode, the frame, the world's hooks and the services the
// proxies ask for. The input and the order placements are in TacticalInput.cpp.
#include "tactical/Tactical.h"

#include "ai/AINodeType.h"
#include "data/ObjectType.h"
#include "framework/GuiHelpers.h"
#include "framework/SceneHelpers.h"
#include "framework/WindowPath.h"
#include "frontend/Options.h"
#include "game/SpaceHost.h"
#include "objects/CargoPod.h"
#include "objects/ExplosionManager.h"
#include "objects/Gate.h"
#include "objects/PhysicalObject.h"
#include "objects/Planet.h"
#include "objects/Sun.h"
#include "platform/ParticleSystem.h"
#include "platform/ParticleSystemManager.h"
#include "ships/Ship.h"
#include "ships/ShipActiveUpgradeHandler.h"
#include "ships/ShipFormations.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "tactical/AreaOfEffectTacticalObject.h"
#include "tactical/CustomFormationPositionTacticalObject.h"
#include "tactical/MarkerTacticalObject.h"
#include "tactical/NavTacticalObject.h"
#include "tactical/ShipTacticalObject.h"
#include "tactical/ShipyardRallyPointTacticalObject.h"
#include "tactical/TacticalObject.h"
#include "tactical/TurretTacticalObject.h"
#include "view/MapCam.h"
#include "view/RttTrackImageHandler.h"
#include "view/TacticalGrid.h"
#include "world/OverworldRelays.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <CEGUI/GUIContext.h>
#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace {

const char* const tacticalCameraName = "TacticalCam";
const char* const shipModeCameraName = "ShipModeTacticalCam";
constexpr float gridHalfSize = 20000.0f;
constexpr int gridMajorSteps = 10;
constexpr int gridMinorSteps = 10;
constexpr float gridFarDistance = 1000.0f;
constexpr float gridNearDistance = 100.0f;
constexpr float messageSeconds = 5.0f;
// Where the camera looks at the focused ship from when the mode opens.
constexpr float entryPitchDegrees = -20.0f;
constexpr float entryExtraDistance = 200.0f;
constexpr float enterFadeSeconds = 1.0f;
constexpr float enterFadeDelay = 0.25f;
// A switch between the two scenes fades in quickly, the interface left shown.
constexpr float viewSwitchFadeSeconds = 0.5f;
constexpr float ambienceFadeSeconds = 0.5f;

std::unique_ptr<MapCam> makeRig(Ogre::SceneManager* scene, const char* name, const CameraEnvironment& environment)
{
    if (!scene)
        return nullptr;
    // Ogre throws when a camera name is already taken in the scene, so a camera left under this
    // name is used again.
    if (!scene->hasCamera(name))
        scene->createCamera(name);
    return std::make_unique<MapCam>(scene, name, environment);
}

void destroyRig(std::unique_ptr<MapCam>& rig, const char* name)
{
    if (!rig)
        return;
    // The scene is read from the rig while the rig still exists, because the camera can only be
    // destroyed through it. The rig goes before the camera it was built on.
    Ogre::SceneManager* scene = rig->getSceneManager();
    rig.reset();
    if (scene->hasCamera(name))
        scene->destroyCamera(name);
}

template <class List>
void addAll(Tactical& tactical, const List& list)
{
    for (PhysicalObject* object : list)
        tactical.addObject(object);
}

} // namespace

Tactical::Tactical(SpaceHost& host, WorldFactory& world, const Services& services)
    : host(host), world(world), environment(services.environment), commands(services.commands),
      tacticalScene(host.getTacticalSceneManager()), shipScene(host.getGameSceneManager()),
      iconSets(services.screenAspect), proxies(*this), selected(host, WorldFactory::getPlayerFactionIdHash()),
      ordering(host, selected),
      picking([this] { return pickCandidates(); },
              [this](const Ogre::Vector3& from, const Ogre::Vector3& to) { return hullRay(from, to); },
              [this](const PhysicalObject* object) { return proxies.find(object); }),
      buildPlaceholder(std::make_unique<PlaceholderTacticalObject>(*this)),
      formationMarker(std::make_unique<CustomFormationPositionTacticalObject>(*this)),
      rimScheme(services.setMaterialScheme)
{
    createCameras();
    // Without a tactical scene there is neither a grid nor an explosion manager, which is why both
    // are tested before each use in the frame.
    if (tacticalScene) {
        grid = std::make_unique<TacticalGrid>(tacticalScene, nullptr, gridHalfSize, gridMajorSteps, gridMinorSteps,
                                              gridFarDistance, gridNearDistance, 0);
        grid->addFarEdgeLines();
        explosions = std::make_unique<ExplosionManager>(&world, tacticalScene, true);
    }
    // setViewMode returns at once when asked for the mode already set. Starting in the map's own
    // scene makes the call below run the whole switch to the ship scene, including the choice of
    // its camera.
    viewMode = TacticalViewMode::TacticalScene;
    // Either rig may be null when its scene is missing; the other one then serves, and with
    // neither the camera stays null.
    currentCam = tacticalCam ? tacticalCam.get() : shipModeCam.get();
    setViewMode(static_cast<int>(TacticalViewMode::ShipScene));
    if (TacticalWindows::available())
        windows = std::make_unique<TacticalWindows>(*this);
    if (ResearchScreen::available()) {
        researchHost = std::make_unique<TacticalResearchHost>(host, world, *this);
        researchScreen = std::make_unique<ResearchScreen>(*researchHost);
    }
    createManagementScreens();
    createPreviews(services);
    ordering.setRallyTaker([this](PhysicalObject* target) { return onRallyTargetClicked(target); });
}

Tactical::~Tactical()
{
    active = false;
    clearWaypoints();
    destroyPatrolMarker();
    clearNavPoints();
    clearAreaOfEffects();
    destroySunLight();
    dropRallyPoint();
    selectionPreview.reset();
    // The arrow matters here: it calls the placeholder's own reset and keeps the object, while the
    // dot on the next line destroys the formation marker.
    buildPlaceholder->reset();
    formationMarker.reset();
    proxies.clear();
    windows.reset();
    destroySelectionRectangle();
    explosions.reset();
    grid.reset();
    iconSets.reset();
    // The cameras go last because getCurrentScene() reads currentCam. Once that is null, it
    // answers with the tactical scene whatever the view, and the objects above may live in the
    // other scene.
    destroyCameras();
}

void Tactical::createCameras()
{
    tacticalCam = makeRig(tacticalScene, tacticalCameraName, environment);
    shipModeCam = makeRig(shipScene, shipModeCameraName, environment);
}

void Tactical::destroyCameras()
{
    // currentCam only points at one of the two rigs and owns nothing, so it is cleared before they
    // are destroyed.
    currentCam = nullptr;
    destroyRig(tacticalCam, tacticalCameraName);
    destroyRig(shipModeCam, shipModeCameraName);
}

Ogre::SceneManager* Tactical::getCurrentScene() const
{
    return currentCam ? currentCam->getSceneManager() : tacticalScene;
}

Ogre::Camera* Tactical::getCurrentCamera() const
{
    return currentCam ? currentCam->getCamera() : nullptr;
}

Ogre::Camera* Tactical::getCamera() const
{
    return getCurrentCamera();
}

void Tactical::resetCameras()
{
    for (MapCam* rig : {tacticalCam.get(), shipModeCam.get()})
        if (rig)
            rig->applyFovOption();
}

void Tactical::applySettings()
{
    const OptionSettings* settings = host.settings();
    if (!settings)
        return;
    // Both rigs take the settings, not just the current one, so a switch of view keeps the same
    // speeds.
    for (MapCam* rig : {tacticalCam.get(), shipModeCam.get()}) {
        if (!rig)
            continue;
        rig->setZoomSpeed(settings->zoomSpeed);
        rig->setOrbitSpeed(settings->orbitSpeed);
        rig->setFreeMoveSpeed(settings->mapMoveSpeed);
    }
    mouseFactor = settings->mouseSpeedMultiplier;
    horizontalSign = settings->bFlipMouseRot ? -1 : 1;
    verticalSign = settings->bFlipMouseVertRot ? -1 : 1;
}

bool Tactical::isOwnSceneMode() const
{
    return viewMode != TacticalViewMode::ShipScene;
}

void Tactical::message(const std::string& text)
{
    world.getMessages().set(WorldFactory::GuiLine, text, messageSeconds);
}

// ---------------------------------------------------------------------------------------------
// Entering and leaving.

void Tactical::enter(Ogre::Camera* shipCamera, bool fadeIn)
{
    // Brings the map up to the world's present state: proxies first, then an empty selection and
    // input state, then the focused ship, the camera and the scene's sound or dust. The focused
    // ship is selected after the clearing, or it would be lost again.
    active = true;
    addAll(*this, world.getShips());
    addAll(*this, world.getStations());
    addAll(*this, world.getAsteroidBases());
    addAll(*this, world.getGates());
    addAll(*this, world.getPlanets());
    addAll(*this, world.getSuns());
    addAll(*this, world.getCargoPods());
    selected.clearSelection();
    selected.commandList().clear();
    selectionCommandFlag = false;
    guiHover = false;
    mouseMode = TacticalMouseMode::Gui;
    rightClickPending = false;
    // exit() dropped the last rally point marker, so each entry makes a new one in the current
    // scene.
    createRallyPoint();
    if (windows) {
        windows->showSheet(TacticalSheet::Main);
        windows->clearAssetListSelection();
    }
    if (navigation)
        navigation->hideNavTooltips();
    screen = TacticalScreen::Main;
    if (focusShip)
        selected.select(focusShip, false);
    // The camera is placed before the scene is entered, because enterShipScene makes the dust
    // follow currentCam.
    placeCameraForEntry(shipCamera);
    message("Now in TACTICAL mode...");
    if (viewMode == TacticalViewMode::TacticalScene)
        updateAmbience();
    else
        enterShipScene();
    if (grid)
        grid->recentre();
    hovered = nullptr;
    // The refresh in update waits for a value below zero, so it runs on the second frame: with
    // frames of 0.02 seconds the first takes the countdown to -0.02 and the next one refreshes.
    refreshCountdown = 0.0f;
    // The ship-scene view goes on from the ship view the player saw: only the map's own scene fades in.
    if (fadeIn && viewMode == TacticalViewMode::TacticalScene)
        host.fadeInBlack(enterFadeSeconds, enterFadeDelay, true);
}

void Tactical::updateAmbience()
{
    // The ambient sound is kept silent while time dilation is active.
    if (host.isTimeDilationActive())
        fadeOutAmbience();
    else
        host.playCue(InterfaceSoundCues::Cue::TacticalAmbient);
}

void Tactical::fadeOutAmbience()
{
    host.fadeOutCue(InterfaceSoundCues::Cue::TacticalAmbient, ambienceFadeSeconds);
}

// The camera flies from the ship view onto an orbit of the flown ship; without a ship view to start from it
// is placed on that orbit at once.
void Tactical::placeCameraForEntry(const Ogre::Camera* shipCamera)
{
    if (!currentCam)
        return;
    currentCam->activate();
    // With no ship to orbit, the camera goes to its free map mode.
    if (!focusShip || !focusShip->getNode()) {
        currentCam->enterMapMode(true);
        return;
    }
    PhysicalObject* ship = focusShip->getPhysicalObject();
    Ogre::SceneNode* node = focusShip->getNode();
    // The proxy's node may still stand where its last update left it. It is moved to the ship now,
    // as the camera takes its bearings from this node before the next frame.
    node->setPosition(ship->getPosition());
    node->setOrientation(ship->getOrientation());
    // In the ship scene the camera follows the ship's own node there, when it has one, and not the
    // proxy's.
    if (viewMode == TacticalViewMode::ShipScene && ship->getNode())
        node = ship->getNode();
    if (shipCamera) {
        currentCam->startTransitionFrom(*shipCamera, node, ship->getMaxExtent());
        return;
    }
    currentCam->orbit(node, false);
    currentCam->setAngles(0.0f, entryPitchDegrees);
    // The distance grows with the ship: a largest extent of 150 gives 350. Angles and distance are
    // both set before placeFromAngles uses them.
    currentCam->setDistance(ship->getMaxExtent() + entryExtraDistance);
    currentCam->placeFromAngles();
}

// The in-game menu (or the map) took the GUI's root while the view was away: the main screen's sheet comes back
// with it, or the menu would stay drawn over the running view and take its clicks.
void Tactical::enterFromOverworld()
{
    // Unlike enter(), this adds no proxies and leaves the selection as it was: the view resumes
    // and does not start over.
    active = true;
    if (currentCam)
        currentCam->activate();
    setMouseModeGui();
    showResumedSheet();
    if (viewMode == TacticalViewMode::TacticalScene)
        updateAmbience();
    else
        host.followWithDust(currentCam);
}

// The management screens come back as they were; any other screen gives way to the main one.
void Tactical::showResumedSheet()
{
    const char* sheet = nullptr;
    switch (screen) {
    case TacticalScreen::Base:
        sheet = "Base";
        break;
    case TacticalScreen::Shipyard:
        sheet = "Shipyard";
        break;
    case TacticalScreen::Build:
        sheet = "Build";
        break;
    case TacticalScreen::CommandShip:
        sheet = "CommandShip";
        break;
    default:
        break;
    }
    // A screen without a sheet of its own, missing windows and a layout that is not found all end
    // in the same fallback to the main sheet.
    CEGUI::Window* root = windows && sheet ? findLayoutRoot(sheet) : nullptr;
    if (root) {
        guiContext().setRootWindow(root);
        return;
    }
    if (windows)
        windows->showSheet(TacticalSheet::Main);
    // The screen is set along with the sheet, since update decides by it which screen to refresh.
    screen = TacticalScreen::Main;
}

void Tactical::exit()
{
    active = false;
    if (currentCam) {
        currentCam->destroyCameraLight();
        currentCam->enterMapMode(false);
        currentCam->hideFrameOfReference();
    }
    // The hovered proxy may still show its hover lines or circle; refresh takes them down before
    // the pointer is dropped.
    if (hovered)
        hovered->refresh();
    hovered = nullptr;
    selected.clearSelection();
    iconSets.reset();
    // The proxies are reset but not destroyed, so they are still there for the next entry.
    for (const auto& proxy : proxies.proxies())
        proxy->reset();
    if (isPlacementScreen(screen))
        cancelPlacement();
    buildPlaceholder->reset();
    dropRallyPoint();
    if (windows)
        windows->hideHover();
    fadeOutAmbience();
    clearFactionHighlight();
}

void Tactical::leave()
{
    // Only the sound fades here. The mode stays active with its selection and proxies, unlike
    // after exit().
    fadeOutAmbience();
}

void Tactical::setViewMode(int mode)
{
    const auto wanted = static_cast<TacticalViewMode>(mode);
    // The number is cast unchecked, so any value other than the two known views is turned away
    // here, along with the view already shown.
    if (wanted == viewMode || (wanted != TacticalViewMode::TacticalScene && wanted != TacticalViewMode::ShipScene))
        return;
    // What belongs to the old view is taken down first, while currentCam and so getCurrentScene()
    // still stand for the old scene.
    destroySelectionRectangle();
    selected.clearSelection();
    clearFactionHighlight();
    iconSets.reset();
    for (const auto& proxy : proxies.proxies())
        proxy->reset();
    clearWaypoints();
    destroyPatrolMarker();
    // The rally point lives in the scene of its view: a new one is made in the new current scene.
    const bool rallyPointMade = rallyPoint != nullptr;
    dropRallyPoint();
    viewMode = wanted;
    MapCam* rig = wanted == TacticalViewMode::TacticalScene ? tacticalCam.get() : shipModeCam.get();
    // When the wanted view has no rig, the camera of the other view stays in use, so currentCam is
    // not made null by a switch.
    if (rig)
        currentCam = rig;
    // The proxies hear of the new mode only now, when getCurrentScene() already answers with the
    // new scene.
    for (const auto& proxy : proxies.proxies())
        proxy->setViewMode(viewMode);
    if (rallyPointMade)
        createRallyPoint();
}

void Tactical::toggleViewMode()
{
    const bool toShip = viewMode == TacticalViewMode::TacticalScene;
    // The rally point marker is made anew for the new view: the old one is never selected again.
    TacticalObject* master = isRallyPointSelected() ? nullptr : selected.master();
    // A copy of the selected ships, taken before setViewMode clears the selection; the end of this
    // method selects them again.
    const TacticalSelection::Proxies ships = selected.ships();
    MapCam* previous = currentCam;
    if (toShip)
        fadeOutAmbience();
    setViewMode(static_cast<int>(toShip ? TacticalViewMode::ShipScene : TacticalViewMode::TacticalScene));
    if (toShip)
        enterShipScene();
    else
        updateAmbience();
    // If the camera did not change, because the new view has no rig, there is nothing to take
    // over.
    if (currentCam && previous && currentCam != previous) {
        currentCam->takeOverFrom(*previous);
        currentCam->activate();
    }
    showViewEffects(previous);
    // On the way to the map's own scene the master selection always comes back. On the way to the
    // ship scene it does so only for a proxy that stands for a world object.
    if (master && (!toShip || TacticalSelection::isWorldProxy(master))) {
        selected.select(master, false);
        updateSelectionShipyard();
    }
    // The ships are added to the selection just restored, and an empty list is skipped so that it
    // cannot touch the master.
    if (!ships.empty())
        selected.applyBoxSelection(ships, true, TacticalModifier::None);
}

// The ship scene's dust follows the view's camera, which brings its own light where the map built space (the
// flight view's light went with it).
void Tactical::enterShipScene()
{
    host.followWithDust(currentCam);
    if (currentCam && host.isOverworldActive())
        currentCam->createCameraLight();
}

// The new scene's effect set, faded in from black; the camera left takes its light with it.
void Tactical::showViewEffects(MapCam* previous)
{
    const bool shipScene = viewMode == TacticalViewMode::ShipScene;
    host.showEffects(shipScene ? EffectView::ShipSceneTactical : EffectView::OwnSceneTactical);
    // When the switch kept the same camera, its light must stay: enterShipScene may have made it
    // just before.
    if (previous && previous != currentCam)
        previous->destroyCameraLight();
    host.fadeInBlack(viewSwitchFadeSeconds, enterFadeDelay, false);
}

void Tactical::setMissionText()
{
    // Starts with a space, so the window gets a text of one blank when there are no status lines.
    // The lines are joined without a separator.
    std::string text = " ";
    for (const std::string& line : world.getOverworldRelays().getMissionStatusLines())
        text += line;
    if (windows)
        windows->setMissionText(text);
}

void Tactical::clearGuiHoverOrCancel()
{
    // The first call after a GUI hover only ends the hover; it takes another one to cancel the
    // order.
    if (guiHover) {
        guiHover = false;
        return;
    }
    cancelOrderMode(false, false);
}

// ---------------------------------------------------------------------------------------------
// The frame.

void Tactical::update(float seconds)
{
    if (!active) {
        cameraInput = CameraInput{}; // nothing moved while the view was away reaches it later
        return;
    }
    frameTime = seconds;
    // Picking, hover text and the open screen are refreshed only when the countdown has fallen
    // below zero. Everything after this branch runs on each frame, so movement stays smooth
    // between refreshes.
    if (refreshCountdown < 0.0f) {
        refreshCountdown = refreshPeriod;
        const bool hovering = updateHover();
        showHoverText(hovering);
        setHoverCursor(hovering);
        if (screen == TacticalScreen::MoveOrder)
            snapNewestWaypoint(frameTime);
        if (screen == TacticalScreen::PatrolCircle && windows)
            TacticalWindows::showPatrolRadius(getPatrolRadius());
        if (screen == TacticalScreen::Main)
            refreshMainScreen();
        followFormationSelection();
        if (screen == TacticalScreen::Formations)
            refreshFormationManager();
        if (screen == TacticalScreen::Research)
            refreshResearchScreen();
        refreshManagementScreen();
    } else {
        refreshCountdown -= seconds;
    }
    if (grid)
        grid->update(seconds);
    // Computed once, so that all markers and proxies of a frame are placed with the same view.
    // Without a camera the identity matrix stands in.
    const Ogre::Matrix4 viewProjection = currentCam ? currentCam->viewProjectionMatrix() : Ogre::Matrix4::IDENTITY;
    for (const auto& marker : proxies.markers())
        marker->update(seconds, viewProjection);
    // The list of nav points can hold empty places, which pickCandidates has to skip as well.
    for (const auto& nav : navPoints) {
        if (nav)
            nav->update(seconds, viewProjection);
    }
    for (const auto& proxy : proxies.proxies())
        proxy->update(seconds, viewProjection);
    for (const auto& turret : proxies.turrets())
        turret->update(seconds, viewProjection);
    updateAreaOfEffects(seconds);
    buildPlaceholder->update(seconds, viewProjection);
    formationMarker->update(seconds, viewProjection);
    if (rallyPoint)
        rallyPoint->update(seconds, viewProjection);
    updatePreviews(seconds);
    if (rightClickPending)
        rightClickAge += seconds;
    if (mouseMode == TacticalMouseMode::MoveOrder) {
        dragWaypoint(0.0f, 0.0f);
        drawMoveOrder();
    }
    if (explosions)
        explosions->update(seconds);
    // The collected input is handed over before the camera's own update, so it takes effect in
    // this frame and not the next.
    feedCameraInput();
    if (currentCam)
        currentCam->update(seconds);
}

bool Tactical::isMouseOverGui() const
{
    return windows && TacticalWindows::isMouseOverGui();
}

bool Tactical::canShowHover() const
{
    // No hover while a selection rectangle is drawn, while a right click is still undecided or
    // while the cursor is over the interface.
    return mouseMode != TacticalMouseMode::Selecting && !rightClickPending && !isMouseOverGui();
}

bool Tactical::updateHover()
{
    TacticalObject* previous = hovered;
    hovered = nullptr;
    hoverLines.clear();
    // Running without any windows counts as having a hover window, so picking still works then.
    // With windows, a missing hover window turns hovering off.
    const bool hasWindow = !windows || windows->hasHoverWindow();
    TacticalObject* found =
        hasWindow && canShowHover() && getCurrentCamera() ? picking.pick(*getCurrentCamera(), cursor) : nullptr;
    if (found) {
        hovered = found;
        // This call does more than return text: it also shows the proxy's hover visuals.
        hoverLines = found->getPositions();
        hoverAt = TacticalPicker::hoverPosition(cursor);
    }
    // Only a proxy that lost the cursor is refreshed. One that is still hovered keeps the visuals
    // it has just shown.
    if (previous && previous != hovered)
        previous->refresh();
    return hovered != nullptr;
}

// ---------------------------------------------------------------------------------------------
// The world's hooks.

void Tactical::addObject(PhysicalObject* object)
{
    // Null and removed objects are ignored, so the hooks can pass on what they were given. An
    // object for which no proxy is made ends here too.
    if (!object || object->isRemoved())
        return;
    TacticalObject* proxy = proxies.add(*object);
    if (!proxy)
        return;
    // A proxy can be made in either view, so it is told at once which one is shown.
    proxy->setViewMode(viewMode);
    // An object that joins while the faction highlight is on gets it too, or it would stand out as
    // the only plain one.
    if (auto* physical = dynamic_cast<PhysicalTacticalObject*>(proxy); physical && factionHighlight)
        physical->applyFactionHighlight(true);
}

void Tactical::removeObject(PhysicalObject* object)
{
    if (!object)
        return;
    // From here on each holder of the object lets go of it in turn, and its proxy is removed last
    // because the steps before still look it up.
    if (abilityHandler && abilityHandler->getShip() == object)
        abilityHandler = nullptr;
    if (buildPlaceholder->getBase() == object) {
        if (screen == TacticalScreen::Placement)
            returnToMainScreen();
        dropPlaceholder();
    }
    if (rallyPoint) {
        // The selection must end before onObjectRemoved: that call hides the marker and drops its
        // shipyard, after which getOwner() returns null and this test could no longer match.
        if (isRallyPointSelected() && rallyPoint->getOwner() == object) {
            selected.clearMasterSelection(false);
            if (screen == TacticalScreen::MoveObject)
                cancelOrderMode(false, false);
        }
        rallyPoint->onObjectRemoved(object);
    }
    formationMarker->onObjectRemoved(object);
    // A group that the object's ship leaves with one ship in it hands that ship the master selection.
    if (active)
        selected.removeSelectedShip(proxies.find(object), true);
    forgetManagedObject(object);
    proxies.remove(object);
}

void Tactical::showObject(PhysicalObject* object)
{
    // Added first, so that an object without a proxy gets one and show() has something to work on.
    addObject(object);
    if (auto* proxy = dynamic_cast<PhysicalTacticalObject*>(proxies.find(object)))
        proxy->show();
}

// The proxy takes its object's new side's look as it stands: shown, selected or hovered alike.
// The object changed sides: a camera that follows it lets go and looks over the map, and its proxy takes the new
// side's looks.
void Tactical::refreshObject(PhysicalObject* object)
{
    if (auto* proxy = dynamic_cast<PhysicalTacticalObject*>(proxies.find(object))) {
        // The camera may hang on the proxy's node or, in the ship scene, on the object's own node,
        // so both are compared.
        const Ogre::SceneNode* followed = currentCam ? currentCam->parentNode() : nullptr;
        if (followed && (followed == proxy->getNode() || followed == object->getNode()))
            currentCam->enterMapMode(true);
        proxy->applyFactionAppearance();
        return;
    }
    addObject(object);
}

void Tactical::setFocusShip(Ship* ship)
{
    // Cleared before the null test, so passing no ship leaves the mode without a focused ship.
    focusShip = nullptr;
    if (!ship)
        return;
    addObject(ship);
    focusShip = proxies.find(ship);
    if (hangarPanel)
        hangarPanel->setHangar(ship->getHangar());
}

void Tactical::toggleCrewControl()
{
    const Ship* ship = focusShip ? dynamic_cast<const Ship*>(focusShip->getPhysicalObject()) : nullptr;
    if (ship)
        setCrewControl(!ship->isAIActive());
}

void Tactical::setCrewControl(bool on)
{
    auto* ship = focusShip ? dynamic_cast<Ship*>(focusShip->getPhysicalObject()) : nullptr;
    // A request for the state the ship is already in is dropped, so neither the message nor the
    // sound is repeated.
    if (!ship || on == ship->isAIActive())
        return;
    ship->setAIFromPlayer(on);
    // The message reads the ship's state again after the change and so reports what the ship
    // really does, not what was asked for.
    message(ship->isAIActive() ? "Crew control ON..." : "Crew control OFF...");
    host.playCue(InterfaceSoundCues::Cue::GoToPoint);
}

std::vector<int> Tactical::getSelectionGroups(PhysicalObject* object)
{
    return selected.groupsOf(object);
}

void Tactical::restoreSelectionGroups(PhysicalObject* object, const std::vector<int>& groups)
{
    // The object may have lost its proxy since its groups were read; it gets one here, because the
    // groups are given back to a proxy.
    if (object)
        addObject(object);
    selected.restoreGroups(proxies.find(object), groups);
    refreshGroupButtons();
}

namespace {

// The formation hooks act only on the player's ships that have a proxy.
bool isPlayerShip(const Ship* ship)
{
    return ship && ship->getObjectType() == ObjectType::Ship &&
           ship->getFactionIdHash() == WorldFactory::getPlayerFactionIdHash();
}

} // namespace

void Tactical::formationListAdd(Ship* lead)
{
    // Another faction's ship, or null, leaves the formations alone, but the list is mirrored
    // either way.
    if (isPlayerShip(lead))
        formations.add(*lead, proxies.find(lead));
    mirrorFormationList();
}

void Tactical::formationListRemove(Ship* lead)
{
    if (isPlayerShip(lead))
        formations.remove(proxies.find(lead));
    mirrorFormationList();
}

void Tactical::formationListUpdate(Ship* lead)
{
    if (isPlayerShip(lead))
        formations.update(*lead, proxies.find(lead));
    mirrorFormationList();
}

void Tactical::parkProxies(bool keepShips, bool keepStations)
{
    proxies.park(keepShips, keepStations);
}

void Tactical::restoreParkedProxies()
{
    proxies.unpark();
}

void Tactical::clearWorldProxies()
{
    proxies.clear();
}

// ---------------------------------------------------------------------------------------------
// What the proxies ask.

void Tactical::forgetSceneNode(Ogre::SceneNode* node)
{
    // Both rigs are told, not just the current one: the camera of the hidden view may still follow
    // this node and would keep a dead pointer.
    if (tacticalCam)
        tacticalCam->onNodeDestroyed(node);
    if (shipModeCam)
        shipModeCam->onNodeDestroyed(node);
    if (selectionPreview)
        selectionPreview->onNodeDestroyed(node);
}

void Tactical::forgetTacticalObject(TacticalObject& proxy)
{
    // Clears each plain pointer to a proxy that is about to go. It has to run while the proxy
    // still exists, since its node is read further down.
    if (hovered == &proxy)
        hovered = nullptr;
    if (focusShip == &proxy)
        focusShip = nullptr;
    if (formationSelection == &proxy)
        formationSelection = nullptr;
    selected.forget(&proxy);
    refreshGroupButtons();
    // The list is mirrored again only when the proxy was really in a formation.
    if (formations.contains(&proxy)) {
        formations.forget(&proxy);
        mirrorFormationList();
    }
    forgetSceneNode(proxy.getNode());
    // A marker cleared with the map keeps no handle that could later name another proxy at its address.
    for (auto marker = missionMarkers.begin(); marker != missionMarkers.end();)
        marker = marker->second == &proxy ? missionMarkers.erase(marker) : std::next(marker);
}

platform::ParticleSystem* Tactical::createParticleSystem(const std::string& templateName, const std::string& name)
{
    // The name and the template change places in this call. Systems are made only in the tactical
    // scene, so without it the result is null.
    return tacticalScene ? world.particles().createParticleSystem(name, templateName, tacticalScene) : nullptr;
}

void Tactical::destroyParticleSystem(platform::ParticleSystem* system)
{
    if (system && tacticalScene)
        world.particles().destroyParticleSystem(system, tacticalScene);
}

std::vector<ShipTacticalObject*> Tactical::findShipProxiesHeadingTo(const Ogre::Vector3& position)
{
    std::vector<ShipTacticalObject*> heading;
    for (const auto& proxy : proxies.proxies()) {
        auto* ship = dynamic_cast<ShipTacticalObject*>(proxy.get());
        if (!ship || !selected.isOwn(&ship->getShip()))
            continue;
        const std::vector<Ogre::Vector3> route = ship->getShip().getRoutePositions();
        // The last point of the route is compared exactly, so a ship is found only when its order
        // ends at the very same coordinates: a goal at x 100.5 does not match 100. An empty route
        // is ruled out before back() is called on it.
        if (ship->getShip().getCurrentOrderType() == static_cast<int>(AINodeType::GoToPosition) && !route.empty() &&
            route.back() == position)
            heading.push_back(ship);
    }
    return heading;
}

PhysicalObject* Tactical::hullRay(const Ogre::Vector3& from, const Ogre::Vector3& to) const
{
    // A world without physics counts as a miss. The ray test also fills in the point it hit, which
    // is not passed on.
    SpacePhysics* physics = world.getPhysics();
    Ogre::Vector3 hitPoint;
    return physics ? physics->rayTestAllPoint(from, to, nullptr, hitPoint) : nullptr;
}

TacticalPicker::Proxies Tactical::pickCandidates() const
{
    // Gathered anew on each call, because the list holds plain pointers that do not outlive their
    // proxies.
    TacticalPicker::Proxies candidates;
    for (const auto& marker : proxies.markers())
        candidates.push_back(marker.get());
    // A station still being built keeps its entity out of picking until it is shown.
    for (const auto& proxy : proxies.proxies()) {
        // A proxy without an entity stays pickable as long as it has a node; one with an entity
        // must have it flagged as selectable.
        const Ogre::Entity* entity = proxy->getEntity();
        if (proxy->getNode() && (!entity || (entity->getQueryFlags() & queryFlagSelectable) != 0))
            candidates.push_back(proxy.get());
    }
    for (const auto& turret : proxies.turrets())
        candidates.push_back(turret.get());
    if (buildPlaceholder->getNode())
        candidates.push_back(buildPlaceholder.get());
    // A marker that is being moved, or is only shown in this view, is not pickable.
    const auto pickable = [](const TacticalObject* marker) {
        // Stricter than the test for the world proxies: a marker needs an entity, and its node
        // must hang in the scene graph. A hidden marker whose node was taken off is left out this
        // way.
        return marker && marker->getEntity() && marker->getNode()->getParent() &&
               (marker->getEntity()->getQueryFlags() & queryFlagSelectable) != 0;
    };
    for (const auto& nav : navPoints) {
        if (pickable(nav.get()))
            candidates.push_back(nav.get());
    }
    if (pickable(rallyPoint.get()))
        candidates.push_back(rallyPoint.get());
    if (pickable(formationMarker.get()))
        candidates.push_back(formationMarker.get());
    return candidates;
}
