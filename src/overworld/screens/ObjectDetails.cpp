/*
 * Shows one map object as a 3D model with texts beside it, in a scene that the screen creates and
 * destroys itself. Opening it fills the ObjectPreview with the main model, frames the camera rig
 * on that model's node, then hangs turrets and carried pods on the same node and writes the texts.
 * The rig orbits a node that the preview owns, so the rig is told to let go before the preview
 * destroys it. Mouse input only feeds the rig, which applies it when the frame update runs.
 */
#include "overworld/screens/ObjectDetails.h"

#include <CEGUI/CEGUI.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreMaterialManager.h>
#include <OgreRenderQueue.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>

#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Direction.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "framework/GuiHelpers.h"
#include "framework/WindowPath.h"
#include "overworld/objects/MapOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"
#include "overworld/screens/ObjectDetailsText.h"
#include "view/MapCam.h"

namespace {

const int podDockType = 0; // "pod_dock"

const char* const sceneName = "objectDetailsSceneMgr";
const char* const detailsCameraName = "objectDetailsCam";
const char* const detailsSheetName = "OverworldDetails";
const char* const backButton = "OverworldDetails/btnBack";
const char* const tooltip = "OverworldDetails/txtNavTooltip";
const char* const factsWindow = "OverworldDetails/DetailsLeft/txtText";
const char* const descriptionWindow = "OverworldDetails/DetailsRight/txtText";
const char* const skyMaterial = "Space/DockedBackground";
const float skyDistance = 5000.0f;
const float largestViewingDistance = 2000.0f;
const float framingFactor = 10.0f;
const float viewingFactor = 1.5f;
const float detailsFramingPitch = -25.0f;
const float framingYaw = 220.0f;

// The turn of a turret node from its placement's side, after the yaw.
void orientTurret(Ogre::SceneNode& node, const TurretMount& mount)
{
    // The yaw comes first because the later roll or pitch turns the node about its own, already
    // yawed axes; swapping them would give another orientation.
    node.yaw(Ogre::Degree(mount.yaw));
    switch (directionFromCode(mount.turretOrientation)) {
    case Direction::Top:
        node.roll(Ogre::Degree(mount.roll));
        break;
    case Direction::Bottom:
        // The side's offset is added to the mount's own roll: a roll of 10 degrees becomes 190
        // here, -80 on the right and 100 on the left.
        node.roll(Ogre::Degree(mount.roll + 180.0f));
        break;
    case Direction::Right:
        node.roll(Ogre::Degree(mount.roll - 90.0f));
        break;
    case Direction::Left:
        node.roll(Ogre::Degree(mount.roll + 90.0f));
        break;
    // A front mount is tipped by a fixed pitch, and its roll value is not used.
    case Direction::Front:
        node.pitch(Ogre::Degree(-90.0f));
        break;
    default:
        break;
    }
}

// The turn of a carried pod from its dock's side.
Ogre::Quaternion podDockTurn(int side)
{
    switch (directionFromCode(side)) {
    case Direction::Bottom:
        return Ogre::Quaternion(Ogre::Degree(180.0f), Ogre::Vector3::UNIT_Z);
    case Direction::Right:
        return Ogre::Quaternion(Ogre::Degree(-90.0f), Ogre::Vector3::UNIT_Z);
    case Direction::Left:
        return Ogre::Quaternion(Ogre::Degree(90.0f), Ogre::Vector3::UNIT_Z);
    case Direction::Up:
        return Ogre::Quaternion(Ogre::Degree(90.0f), Ogre::Vector3::UNIT_X);
    case Direction::Down:
    case Direction::Back:
        return Ogre::Quaternion(Ogre::Degree(-90.0f), Ogre::Vector3::UNIT_X);
    default:
        return Ogre::Quaternion::IDENTITY;
    }
}

void centreShownCursor()
{
    centreMouseCursor();
    showDefaultMouseCursor();
}

} // namespace

// Static because it runs in the constructor's initializer list, before the preview that needs the
// scene exists. The member order in the class, with the scene manager ahead of the preview, must
// therefore be kept.
Ogre::SceneManager* ObjectDetails::createScene(Ogre::Root& root)
{
    // The engine's default scene type stands in for the far-exterior one the mask names. No shadow technique: every
    // model here casts none, and the engine's shadow programs are not among the game's resources.
    Ogre::SceneManager* scene = root.createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, sceneName);
    scene->setAmbientLight(Ogre::ColourValue(0.015f, 0.015f, 0.015f, 1.0f));
    // Without the material in the resources the scene simply has no backdrop.
    if (Ogre::MaterialManager::getSingleton().resourceExists(skyMaterial))
        scene->setSkyBox(true, skyMaterial, skyDistance, true);
    return scene;
}

ObjectDetails::ObjectDetails(const Services& services, std::function<void()> back)
    : root(services.root), library(services.library), detachOverlay(services.detachOverlay), back(std::move(back)),
      sceneManager(createScene(root)), models(*sceneManager)
{
    if (services.attachOverlay)
        services.attachOverlay(sceneManager);
    subscribeBackButton();
    engineCamera = sceneManager->createCamera(detailsCameraName);
    rig = std::make_unique<MapCam>(sceneManager, detailsCameraName, services.environment);
    // A provisional far limit; frameCamera replaces it with one that fits the model shown.
    rig->setDistanceLimits(rig->getMinDistance(), largestViewingDistance);
    rig->createCameraLight();
    rig->getLight()->setLightMask(ObjectPreview::lightMask);
}

// The order matters throughout. The button handlers capture this object, so they are disconnected
// first. The rig releases the model's node before the preview destroys it, and the rig goes before
// its camera. The preview is emptied here because its own destructor runs after this body, when
// the scene is already gone; by then it must have nothing left to destroy.
ObjectDetails::~ObjectDetails()
{
    for (CEGUI::Event::Connection& connection : connections)
        connection->disconnect();
    rig->onNodeDestroyed(models.getObjectNode());
    models.clearPreview();
    rig.reset();
    sceneManager->destroyCamera(engineCamera);
    if (detachOverlay)
        detachOverlay(sceneManager);
    root.destroySceneManager(sceneManager);
}

// Without the button in the loaded layout nothing is bound and the screen still works. The
// connections are kept so that the destructor can cut them.
void ObjectDetails::subscribeBackButton()
{
    CEGUI::Window* button = findWindowByPath(backButton);
    if (!button)
        return;
    hideWindow(tooltip);
    connections.push_back(button->subscribeEvent(CEGUI::PushButton::EventClicked, [this](const CEGUI::EventArgs&) {
        back();
        // Returning true tells CEGUI that the event has been handled.
        return true;
    }));
    connections.push_back(button->subscribeEvent(CEGUI::Window::EventMouseEntersArea, [](const CEGUI::EventArgs&) {
        setWindowText(tooltip, "BACK TO OVERWORLD");
        return true;
    }));
    connections.push_back(button->subscribeEvent(CEGUI::Window::EventMouseLeavesArea, [](const CEGUI::EventArgs&) {
        hideWindow(tooltip);
        return true;
    }));
}

// Can be called repeatedly on the same screen. The GUI sheet is switched before the model is
// built, and the texts are written even when no model can be shown.
void ObjectDetails::show(const MapOverworldObject& object, const std::vector<ShipOverworldObject*>& ships)
{
    hideGuiSheet();
    // The queue is emptied first because the pending pass update may delete passes that queued
    // items still refer to.
    sceneManager->getRenderQueue()->clear(false);
    Ogre::Pass::processPendingPassUpdates();
    if (CEGUI::Window* sheet = findLayoutRoot(detailsSheetName)) {
        guiContext().setRootWindow(sheet);
        sheet->show();
    }
    rig->activate();
    // showMainModel destroys the previous node, so the rig has to drop it beforehand.
    rig->onNodeDestroyed(models.getObjectNode());
    // Turrets and pods are children of the main model's node, so they are added only after
    // showMainModel has succeeded. The camera is framed on the main model alone, and attached
    // parts do not widen the view.
    if (object.getDefinition() && models.showMainModel(*object.getDefinition())) {
        frameCamera();
        showTurrets(object);
        if (object.getKind() == MapObjectKind::Ship)
            showCarriedPods(static_cast<const ShipOverworldObject&>(object));
    }
    showTexts(object, ships);
    // A drag that was still held when the screen was last left must not carry over into this
    // opening.
    rotating = false;
    centreShownCursor();
}

// Needs a main model, since its bounding box is read without a check. A model measuring 10 by 4 by
// 30 has a largest side of 30, which puts the far limit at 300. The starting distance depends on
// the rig's near limit instead, at one and a half times that value.
void ObjectDetails::frameCamera()
{
    const Ogre::Vector3 size = models.getMainModel()->getBoundingBox().getSize();
    const float largest = std::max(size.x, std::max(size.y, size.z));
    rig->setDistanceLimits(rig->getMinDistance(), framingFactor * largest);
    rig->orbit(models.getObjectNode(), false);
    rig->setDistance(viewingFactor * rig->getMinDistance());
    rig->setAngles(framingYaw, detailsFramingPitch);
    // Runs the rig once with no time passed, after the target, distance and angles are all set.
    rig->update(0.0f);
}

// A ship shows its mounts as its fitted upgrades changed them.
void ObjectDetails::showTurrets(const MapOverworldObject& object)
{
    // Stays empty for kinds other than platforms and ships, and for a platform whose station the
    // library lacks, so the loop below then adds nothing.
    std::vector<TurretMount> mounts;
    if (object.getKind() == MapObjectKind::Platform) {
        if (const Station_LibraryObject* station = library.getStation(object.getDefinition()->objectIDHash))
            mounts = station->turretMounts;
    } else if (object.getKind() == MapObjectKind::Ship) {
        mounts = static_cast<const ShipOverworldObject&>(object).getTurretList();
    }
    for (const TurretMount& mount : mounts)
        addTurret(mount);
}

// The i-th pod of the hold sits on the ship's i-th pod dock; pods beyond the docks stay at the ship's origin. A
// pod the library lacks is skipped but keeps its place in the count.
void ObjectDetails::showCarriedPods(const ShipOverworldObject& ship)
{
    // Only docks of the pod type count, in the order of the definition. With two such docks and
    // three pods, pods 0 and 1 take the docks' positions and turns, while pod 2 keeps the zero
    // position and no turn set below.
    std::vector<const DockRecord*> podDocks;
    for (const DockRecord& dock : ship.getShipDefinition().docks)
        if (dock.dockType == podDockType)
            podDocks.push_back(&dock);
    const std::vector<CargoPodTerms>& pods = ship.hold().pods();
    for (std::size_t index = 0; index < pods.size(); ++index) {
        // The commodity's numeric value serves as the key for the pod's definition.
        const CargoPod_LibraryObject* pod = library.getCargoPodByType(static_cast<int>(pods[index].commodity));
        if (!pod)
            continue;
        Ogre::Vector3 position = Ogre::Vector3::ZERO;
        Ogre::Quaternion turn = Ogre::Quaternion::IDENTITY;
        if (index < podDocks.size()) {
            position = models.getObjectNode()->getOrientation() * podDocks[index]->position;
            turn = podDockTurn(podDocks[index]->orientation);
        }
        models.addPart(pod->meshName, pod->materialName, position, turn);
    }
}

// The part is created unturned at the mount's position, and orientTurret then turns the node it
// gets back. If no part could be made there is no node to turn.
void ObjectDetails::addTurret(const TurretMount& mount)
{
    const Turret_LibraryObject* turret = library.getTurret(mount.turretID);
    if (!turret || turret->meshName.empty())
        return;
    if (Ogre::SceneNode* node =
            models.addPart(turret->meshName, turret->materialName, mount.position, Ogre::Quaternion::IDENTITY))
        orientTurret(*node, mount);
}

void ObjectDetails::showTexts(const MapOverworldObject& object, const std::vector<ShipOverworldObject*>& ships)
{
    // Without the sheet there are no text windows to fill, so the texts are not built either.
    if (!findLayoutRoot(detailsSheetName))
        return;
    setWindowText(factsWindow, ObjectDetailsText::facts(object, ships));
    setWindowText(descriptionWindow, ObjectDetailsText::description(object));
}

void ObjectDetails::update(float seconds)
{
    dt = seconds;
    rig->update(dt);
}

// Empties the stage but keeps scene, camera and bindings for the next opening. The rig lets go of
// the node first, as in show.
void ObjectDetails::clearPreview()
{
    rig->onNodeDestroyed(models.getObjectNode());
    models.clearPreview();
}

// Starts the orbit and hides the cursor; mouseReleased ends it and brings the cursor back.
void ObjectDetails::mousePressed(OIS::MouseButtonID button)
{
    if (button != orbitButton)
        return;
    rotating = true;
    hideMouseCursor();
}

void ObjectDetails::mouseReleased(OIS::MouseButtonID button)
{
    if (button != orbitButton)
        return;
    rotating = false;
    centreShownCursor();
}

void ObjectDetails::mouseMoved(float relativeX, float relativeY, float wheel)
{
    // Movement counts only during a drag: a move of 12 by 5 reaches the rig as 12 and 5 while
    // rotating, else as 0 and 0. The casts drop fractions, so a move of 0.8 becomes 0.
    const int yawInput = rotating ? static_cast<int>(relativeX) : 0;
    const int pitchInput = rotating ? static_cast<int>(relativeY) : 0;
    // The pointer stays at the centre, so the view never scrolls at a screen edge.
    rig->setMapInput(yawInput, pitchInput, static_cast<int>(wheel), 0.0f, 0.0f, 0.5f, 0.5f);
}
