/*
 * Runs the scenario editor's screen: it owns the object lists, the selection, the mouse handling,
 * the camera and the panels, and passes each frame, key and button press on to them. The
 * constructor builds these parts in order of dependency, fills the widgets and only then binds the
 * handlers. After that, update() drives the frame, while additions and removals go through the
 * shared object lists. A scenario is read out of those lists and rebuilt into them. Objects have
 * to leave the selection and the camera before they are deleted, and both removeSelected() and
 * clearScene() keep to that order.
 */
#include "editor/InstantEditor.h"

#include "data/DataLibrary.h"
#include "data/EnemySpawner_LibraryObject.h"
#include "data/Faction_LibraryObject.h"
#include "data/Other_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/UnlockManager.h"
#include "editor/EditorCommand.h"
#include "editor/EditorWindows.h"
#include "editor/Enemy_Object.h"
#include "editor/Light_Object.h"
#include "editor/Ship_Object.h"
#include "editor/Station_Object.h"
#include "framework/GuiHelpers.h"
#include "framework/GuiInput.h"
#include "framework/Hash.h"
#include "framework/MathHelpers.h"
#include "framework/WindowPath.h"
#include "frontend/InterfaceCue.h"
#include "frontend/MappedCommandCommon.h"
#include "frontend/Options.h"
#include "view/MapCam.h"
#include "view/RttImageHandler.h"

#include <CEGUI/GUIContext.h>
#include <CEGUI/widgets/Combobox.h>
#include <CEGUI/widgets/ListboxTextItem.h>
#include <CEGUI/widgets/PushButton.h>
#include <OGRE/OgreCamera.h>
#include <OGRE/OgreSceneNode.h>

namespace {

// Used when the battle has no asteroid base to stand beside, or is of another start kind.
const Ogre::Vector3 commandShipPlace(50, 0, 700);
// Skirmish battles place the command ship beside the first asteroid base.
constexpr StartKind besideBaseKind = StartKind::InstantActionMod;
constexpr float cameraYaw = 45.0f;
constexpr float cameraPitch = -45.0f;
// Added to the camera's own minimum distance, so with a minimum of 100 a reset camera stands 300
// away.
constexpr float cameraExtraDistance = 200.0f;

const char* const cameraName = "InstantCam";
// How an object gets into the scene is said nowhere else on the editor's screen.
const char* const placingHint = "To place an object: pick it in the list, then press Add in its window...";

// Reuses a camera of this name if the scene manager already has one, because Ogre throws when a
// camera name is created twice. The MapCam gets only the name, so the camera has to exist before
// it is constructed.
std::unique_ptr<MapCam> makeCamera(Ogre::SceneManager* sceneManager, const CameraEnvironment& environment)
{
    if (!sceneManager->hasCamera(cameraName))
        sceneManager->createCamera(cameraName);
    return std::make_unique<MapCam>(sceneManager, cameraName, environment);
}

} // namespace

InstantEditor::InstantEditor(Ogre::SceneManager* sceneManager, const Services& services)
    : services(services), sceneManager(sceneManager),
      placementWorld(std::make_unique<PlacementCollisionWorld>(sceneManager)),
      cam(makeCamera(sceneManager, services.cameraEnvironment)), statusLines(services.library), markerSet(sceneManager),
      sceneAids(sceneManager)
{
    // The lists keep working with the placement world and the marker set, so both are constructed
    // earlier, in the initializer list.
    lists = std::make_unique<EditorObjects>(
        ObjectServices{sceneManager, placementWorld.get(), &services.library, &markerSet}, services.library);
    selected = std::make_unique<EditorSelection>(*lists, services.cues, services.unlocks, services.unlockAll);
    pointer = std::make_unique<EditorMouse>(sceneManager, *cam, *selected, statusLines);
    // The callbacks capture the editor and look up environmentPanel and modelPreview when they
    // run. That lets the palette be built before either of them exists; the preview may also stay
    // null for good, hence the test inside.
    objectPalette = std::make_unique<ObjectPalette>(
        ObjectPalette::Links{services.library, services.unlocks, services.options, services.cues,
                             [this](const PhysicalObject_LibraryObject* definition) { return addObject(definition); },
                             services.unlockAll, [this](Object& base) { environmentPanel->applyDifficulty(base); },
                             [this](const PhysicalObject_LibraryObject& definition) {
                                 if (modelPreview)
                                     modelPreview->showRecord(&definition);
                             }});
    environmentPanel = std::make_unique<EnvironmentPanel>(
        EnvironmentPanel::Links{*lists, *selected, services.cues, services.library,
                                [this](Object* object) { releaseObject(object); }, services.startKind});
    resetCamera();
    if (services.createPreview)
        modelPreview = services.createPreview();
    // The widgets get their first contents before bindWindows() subscribes, so filling them does
    // not run the handlers bound there.
    setUpGui();
    bindWindows();
}

// The order matters. The selection and the camera let go of the objects while these still exist,
// then the objects are deleted while the placement world is still there. The mouse handling holds
// a reference to the MapCam and goes before it, and the Ogre camera is destroyed after the MapCam
// that drives it.
InstantEditor::~InstantEditor()
{
    modelPreview.reset();
    selected->deselectAll();
    cam->releaseTarget();
    lists.reset();
    pointer.reset();
    cam.reset();
    sceneManager->destroyCamera(cameraName);
}

void InstantEditor::setUpGui()
{
    // Without the layout, the GUI keeps the root window it has.
    if (CEGUI::Window* root = findLayoutRoot(editorwindows::root))
        guiContext().setRootWindow(root);
    fillSideList();
    environmentPanel->reset();
    // Without options the checkbox keeps the state it already has.
    if (services.options)
        setCheckboxSelected("InstantEditor/Main/tabMain/Objects/chkHideLocked", services.options->getHideLocked());
    objectPalette->fill();
    selected->hidePanel();
    showWindow(editorwindows::main);
    for (const char* panel : {editorwindows::objectInfo, editorwindows::savePanel, editorwindows::loadPanel,
                              editorwindows::exitPanel, editorwindows::message, editorwindows::mouseOver})
        hideWindow(panel);
    // The dust setting is taken from the checkbox, after reset() above has run, and showSettings()
    // then brings the panel into line with the settings.
    environmentPanel->settings().dust = isCheckboxSelected("InstantEditor/Main/tabMain/Environment/chkDust");
    environmentPanel->showSettings();
    environmentPanel->setDifficulty(Difficulty::Medium);
    // Comes after the loop that hides the message window, so that the hint is not hidden again.
    statusLines.showMessage(placingHint);
}

// Empties the list first, so that a second call does not double the entries. Factions marked
// bNoShow get no entry and cannot be chosen as a side.
void InstantEditor::fillSideList()
{
    resetComboboxList(editorwindows::side);
    for (const auto& faction : services.library.factions) {
        if (faction->bNoShow)
            continue;
        CEGUI::ListboxTextItem* item = addComboboxItem(editorwindows::side, faction->instantEditorText);
        const Ogre::ColourValue colour = faction->textColor;
        item->setTextColours(CEGUI::Colour(colour.r, colour.g, colour.b, colour.a));
        // The item carries a plain pointer to the library's faction record, which the side handler
        // in bindWindows() casts back. The library has to outlive the list entries.
        item->setUserData(faction.get());
    }
}

// Every handler captures the editor itself, and the subscriptions are held in connections, so they
// end with the editor.
void InstantEditor::bindWindows()
{
    const CEGUI::String& clicked = CEGUI::PushButton::EventClicked;
    connections.subscribe("InstantEditor/Main/btnResetClear", clicked, [this] { resetAndClear(); });
    connections.subscribe("InstantEditor/Main/btnResetCamera", clicked, [this] {
        resetCamera();
        services.cues.play(InterfaceCue::Select);
    });
    connections.subscribe(editorwindows::duplicate, clicked, [this] { duplicateSelected(); });
    // removeSelected() plays no cue of its own, so the button adds one and the delete key stays
    // without.
    connections.subscribe(editorwindows::remove, clicked, [this] {
        removeSelected();
        services.cues.play(InterfaceCue::Select);
    });
    // The button works while held: pressing and releasing only switch the flag, and update()
    // spreads the selection a little in each frame in between.
    connections.subscribe(editorwindows::moveApart, CEGUI::PushButton::EventMouseButtonDown,
                          [this] { movingApart = true; });
    connections.subscribe(editorwindows::moveApart, CEGUI::PushButton::EventMouseButtonUp,
                          [this] { movingApart = false; });
    connections.subscribe("InstantEditor/Main/tabMain/Other/btnAddCommandShip", clicked, [this] { addCommandShip(); });
    connections.subscribe(editorwindows::side, CEGUI::Combobox::EventListSelectionAccepted, [this] {
        auto* box = static_cast<CEGUI::Combobox*>(getWindow(editorwindows::side));
        const CEGUI::ListboxItem* item = box->getSelectedItem();
        // The list can be accepted with nothing selected, and then there is no user data to read.
        if (!item)
            return;
        const auto* faction = static_cast<const Faction_LibraryObject*>(item->getUserData());
        // A refused change is only signalled by sound; the panel is refreshed either way, so it
        // shows the side that really applies.
        if (!selected->setSide(faction->objectIDHash))
            services.cues.play(InterfaceCue::Deny00);
        selected->refreshPanel();
        // An empty range from 0 to 0 removes the text highlight in the combobox's edit field; the
        // chosen entry stays.
        box->setSelection(0, 0);
    });
    connections.subscribe(editorwindows::startingShip, CEGUI::Window::EventMouseClick,
                          [this] { selected->setStartingShip(isCheckboxSelected(editorwindows::startingShip)); });
    objectPalette->bind(connections);
    environmentPanel->bind(connections);
}

// Runs in a fixed order: objects are spread and the camera moved first, so that the objects'
// screen positions and markers below are computed from this frame's places and view.
void InstantEditor::update(float seconds)
{
    frameTime = seconds;
    pointer->setFrameTime(seconds);
    updateMouseOver();
    if (movingApart)
        lists->moveApart(selected->list(), seconds);
    cam->update(seconds);
    if (modelPreview)
        modelPreview->update(seconds);
    placementWorld->update(seconds);
    const Ogre::Camera* camera = cam->getCamera();
    // Ogre multiplies matrices with column vectors, so the view matrix stands on the right and is
    // applied first. The product is computed once and shared by all objects of the frame.
    const Ogre::Matrix4 viewProjection = camera->getProjectionMatrix() * camera->getViewMatrix();
    for (Object* object : lists->all()) {
        object->update(seconds);
        object->updateScreenPosition(viewProjection);
        object->updateMarkers(*camera, viewProjection);
    }
    statusLines.updateMessage(seconds);
    statusLines.updateShipCount(seconds, lists->countShipsByFaction());
}

// The key is looked up together with the modifiers held at that moment, so the same key can mean
// different commands. Select and orbit may be bound to keys too; they then take the same path as
// the mouse buttons, including the test whether a widget is under the cursor. Commands not listed
// here do nothing.
void InstantEditor::keyPressed(int keyCode)
{
    if (!services.commands)
        return;
    const int modifier = services.commands->getPressedModifier();
    const auto command = static_cast<EditorCommand>(services.commands->findCommandByKeys(keyCode, modifier));
    if (command == EditorCommand::MouseSelect)
        pointer->selectPressed(isMouseOverGui());
    else if (command == EditorCommand::MouseOrbit)
        pointer->orbitPressed(isMouseOverGui());
    else if (command == EditorCommand::Delete)
        removeSelected();
    else if (command == EditorCommand::Follow)
        focusCamera();
}

void InstantEditor::pollHeldKeys()
{
    if (!services.commands)
        return;
    // Each held command is applied on its own, so Forward and Right held together move the camera
    // diagonally.
    for (const CommandBinding* held : services.commands->getHeldCommands()) {
        const auto command = static_cast<EditorCommand>(held->commandID);
        if (command == EditorCommand::Forward)
            cam->inputMinusZ();
        else if (command == EditorCommand::Backward)
            cam->inputPlusZ();
        else if (command == EditorCommand::Up)
            cam->inputPlusY();
        else if (command == EditorCommand::Down)
            cam->inputMinusY();
        else if (command == EditorCommand::Right)
            cam->inputPlusX();
        else if (command == EditorCommand::Left)
            cam->inputMinusX();
    }
}

Object* InstantEditor::addObject(const PhysicalObject_LibraryObject* definition)
{
    // The point (0.5, 0.5) is the middle of the view in coordinates that run from 0 to 1. The
    // result may be null, and callers get it unchanged.
    Object* object = lists->addObject(definition, cam->pickPlanePointAt(0.5f, 0.5f));
    // Only a definition that was really placed loses its "new" mark.
    if (object && services.unlocks)
        services.unlocks->clearNew(definition->objectIDHash, definition->objectType);
    return object;
}

// Keeps the battle at one command ship: if one exists, nothing is created or moved and only the
// camera goes to it. Returns null, with the deny cue, when there is none and the library lacks the
// ship definition or the player's faction.
Ship_Object* InstantEditor::addCommandShip()
{
    Ship_Object* ship = lists->findCommandShip();
    const Faction_LibraryObject* player = services.library.getFaction(hashString("player"));
    const Ship_LibraryObject* definition = services.library.getShip(hashString("wardrum"));
    if (!ship && definition && player) {
        ship = static_cast<Ship_Object*>(addObject(definition));
        // Replaces the spot under the camera that addObject() chose.
        ship->setPosition(commandShipPlace);
        ship->setFaction(player->objectIDHash);
        ship->reorient();
        ship->setCommandShip(true);
        if (services.startKind == besideBaseKind) {
            // Only the first asteroid base in the list counts; the loop ends there. Without a base
            // the ship stays at commandShipPlace.
            for (Object* base : lists->placed) {
                if (base->kind() != ObjectType::AsteroidBase)
                    continue;
                const Ogre::Vector3 baseSize = base->getSize();
                const Ogre::Vector3 shipSize = ship->getSize();
                // The gap grows with both sizes so that the two do not overlap. With a base 400
                // wide and deep and a ship of 100 by 100, the ship is put 400 * 1.25 + 100 = 600
                // along x and -(400 * 1.05 + 100) = -520 along z. The offset follows the world
                // axes and is not turned with the base.
                ship->setPosition(base->getPosition() + Ogre::Vector3(baseSize.x * 1.25f + shipSize.x, 0,
                                                                      -(baseSize.z * 1.05f + shipSize.z)));
                ship->setOrientation(base->getOrientation());
                break;
            }
        }
    }
    if (!ship) {
        services.cues.play(InterfaceCue::Deny00);
        return nullptr;
    }
    cam->orbitOrMap(ship->getSceneNode());
    services.cues.play(InterfaceCue::Select);
    return ship;
}

// Only cuts the ties; the object is still alive afterwards and deleting it is up to the caller.
// The environment panel calls this too, through the link given to it in the constructor.
void InstantEditor::releaseObject(Object* object)
{
    if (selected->contains(object)) {
        object->deselect();
        selected->forget(object);
    }
    Ogre::SceneNode* node = object->getSceneNode();
    // A camera attached to this node or aimed at it would be left with a dangling node once the
    // object is deleted, so it goes back to map mode first.
    if (cam->parentNode() == node || cam->getTargetNode() == node) {
        cam->releaseTarget();
        cam->enterMapMode(true);
    }
    cam->onNodeDestroyed(node);
    lists->clearReferencesTo(object);
}

void InstantEditor::removeSelected()
{
    // Counted now because the loop empties the list.
    const size_t removed = selected->list().size();
    // Takes the first entry again each time instead of iterating, since releaseObject() shrinks
    // the list during the loop. With three objects selected it runs three times, and it ends
    // because each pass takes its object out, the light included.
    while (!selected->empty()) {
        Object* object = selected->list().front();
        releaseObject(object);
        // The main light stays: it only leaves the selection.
        if (object != lists->light())
            lists->destroyObject(object);
    }
    selected->hidePanel();
    // Pressing delete with nothing selected leaves the current message alone.
    if (removed > 0)
        statusLines.showMessage(std::to_string(removed) + " object(s) removed...");
    pointer->endMouseMode();
}

// The selection and the camera are released before the objects are deleted, for the same reason as
// in removeSelected(). Both resetAndClear() and applyScenario() start from here.
void InstantEditor::clearScene()
{
    if (modelPreview)
        modelPreview->clearModel();
    selected->deselectAll();
    cam->releaseTarget();
    lists->removeAll();
}

void InstantEditor::resetAndClear()
{
    clearScene();
    resetCamera();
    // The main light is still there after clearScene(), so it is moved back to the origin rather
    // than created again.
    lists->light()->setPosition(Ogre::Vector3::ZERO);
    statusLines.showMessage("All objects removed... Light position re-set... Camera re-set...");
    // The empty scene no longer belongs to the file it was loaded from or saved to.
    loadedFile.clear();
    services.cues.play(InterfaceCue::Select);
}

// Originals always stay selected. With the preserve checkbox set, the copies join them in the
// selection; otherwise the copies are placed but not selected.
void InstantEditor::duplicateSelected()
{
    const bool preserve = isCheckboxSelected(editorwindows::preserveOnDuplicate);
    // Copies are collected first and selected after the loop, because select() would change the
    // list that the loop is walking through.
    std::vector<Object*> copies;
    for (Object* source : selected->list()) {
        // Spawners are kept in a list of their own and so have their own way of being copied. A
        // copy that could not be made is left out.
        Object* copy = source->pickClass() == PickClass::Spawner
                           ? lists->duplicateSpawner(static_cast<Enemy_Object*>(source))
                           : lists->duplicateObject(source);
        if (copy)
            copies.push_back(copy);
    }
    services.cues.play(InterfaceCue::Select);
    if (!preserve)
        return;
    for (Object* copy : copies)
        selected->select(copy);
}

void InstantEditor::resetCamera()
{
    // The pivot goes to the origin and the orbit target is dropped before the angles and distance
    // are set; placeFromAngles() comes last because it works from those values.
    cam->getPivotNode()->setPosition(Ogre::Vector3::ZERO);
    cam->orbit(nullptr, false);
    cam->setAngles(cameraYaw, cameraPitch);
    cam->setDistance(cam->getMinDistance() + cameraExtraDistance);
    cam->placeFromAngles();
}

// Chooses the target in a fixed order: the object under the mouse, then a single selected object,
// then nothing at all, and with several selected the middle of them. An object under the mouse
// therefore wins even over an existing selection.
void InstantEditor::focusCamera()
{
    if (Object* under = pointer->findObjectUnderMouse()) {
        cam->orbitOrMap(under->getSceneNode());
        return;
    }
    const auto& list = selected->list();
    if (list.size() == 1) {
        cam->orbitOrMap(list.front()->getSceneNode());
        return;
    }
    if (list.empty()) {
        cam->orbitOrMap(nullptr);
        return;
    }
    std::vector<Ogre::Vector3> positions;
    // The derived position is the one in the world, with parent nodes included, so objects
    // attached to others are averaged correctly. Two objects at x 0 and x 400 send the camera to x
    // 200.
    for (const Object* object : list)
        positions.push_back(object->getSceneNode()->_getDerivedPosition());
    cam->moveTo(averagePosition(positions));
}

void InstantEditor::updateMouseOver()
{
    // While a selection rectangle is drawn or an orbit click is undecided, the info box would only
    // get in the way.
    if (pointer->mode() == MouseMode::Rectangle || pointer->isOrbitClickPending()) {
        statusLines.hideMouseOver();
        return;
    }
    Object* under = pointer->findObjectUnderMouse();
    if (!under) {
        statusLines.hideMouseOver();
        return;
    }
    const Ogre::Vector2 at = pointer->mousePosition();
    statusLines.showMouseOver(under->getInfoLines(), at.x, at.y);
}

// The flag is kept both here and in the mouse handling, so it has to be changed through this
// method to keep the two in step.
void InstantEditor::setPanelOpen(bool open)
{
    panelOpen = open;
    pointer->setPanelOpen(open);
}

void InstantEditor::closePanels()
{
    for (const char* panel : {editorwindows::exitPanel, editorwindows::loadPanel, editorwindows::savePanel})
        hideWindow(panel);
    showWindow(editorwindows::main);
    showWindow(editorwindows::shipCount);
    // The selection's window comes back only if something is still selected.
    if (!selected->empty())
        showWindow(editorwindows::selectedObjects);
    setPanelOpen(false);
    // Ends typing into a name box as well; otherwise later keys would still be typed as text.
    textEntryActive = false;
}

void InstantEditor::hidePanels()
{
    for (const char* window :
         {editorwindows::exitPanel, editorwindows::loadPanel, editorwindows::savePanel, editorwindows::selectedObjects,
          editorwindows::main, editorwindows::objectInfo, editorwindows::shipCount})
        hideWindow(window);
    // Already marks a panel as open, so the caller has to show one right after, as openExitPanel()
    // does.
    setPanelOpen(true);
}

void InstantEditor::openExitPanel()
{
    hidePanels();
    showWindow(editorwindows::exitPanel);
}

// Works as a toggle: with any panel open it closes them, otherwise it brings up the exit panel.
bool InstantEditor::escapePressed()
{
    if (panelOpen)
        closePanels();
    else
        openExitPanel();
    return true;
}

bool InstantEditor::isMouseOverGui()
{
    // The root window covers the whole screen, so it is excepted; otherwise every click would
    // count as a click on the GUI.
    return windowTakesClicks(guiContext().getWindowContainingMouse(), {editorwindows::root});
}

Scenario InstantEditor::toScenario()
{
    environmentPanel->unlinkAll();
    Scenario scenario;
    scenario.environment = environmentPanel->settings();
    // The light can be moved in the scene like an object, so its place is read from the light
    // itself and overrides the one in the copied settings.
    scenario.environment.lightPosition = lists->light()->getPosition();
    for (Object* object : lists->placed)
        scenario.objects.push_back(object->record());
    for (Enemy_Object* spawner : lists->spawners)
        scenario.spawners.push_back(spawner->spawnerRecord());
    scenario.cameraPosition = cam->position();
    scenario.cameraOrientation = cam->orientation();
    return scenario;
}

// Rebuilds the battle in steps that depend on each other: clear the scene, create the placed
// objects, link them, then add spawners, environment and camera. Records whose definition is not
// found are passed over and the rest still loads.
void InstantEditor::applyScenario(const Scenario& scenario)
{
    clearScene();
    for (const EditorObjectRecord& record : scenario.objects) {
        std::unique_ptr<Object> made = lists->createObject(definitionOf(record));
        if (!made)
            continue;
        // The whole record is copied first. The setters that follow then apply the values that
        // have to reach the object itself and not just its record.
        made->settings() = record;
        if (made->kind() == ObjectType::Ship) {
            auto& ship = static_cast<Ship_Object&>(*made);
            ship.setPlayerShip(record.ship.playerShip);
            ship.setCommandShip(record.ship.commandShip);
        }
        made->setFaction(record.faction);
        made->setOrientation(record.orientation);
        made->setPosition(record.position);
        // Hands ownership to the list, so made is empty afterwards.
        lists->adopt(lists->placed, std::move(made));
    }
    // Waits until all placed objects exist, because a ship's target may come later in the list
    // than the ship.
    relinkByName();
    for (const EnemySpawnerRecord& record : scenario.spawners) {
        const EnemySpawner_LibraryObject* definition = services.library.getEnemySpawner(hashString(record.objectID));
        if (!definition)
            continue;
        Enemy_Object* spawner = lists->addSpawner(*definition, record.position);
        spawner->spawnerSettings() = record;
        spawner->setFaction(record.faction);
    }
    environmentPanel->settings() = scenario.environment;
    environmentPanel->showSettings();
    // Counterpart of toScenario(): the light's place is stored with the environment but belongs to
    // the light object.
    lists->light()->setPosition(scenario.environment.lightPosition);
    cam->placeAt(scenario.cameraOrientation, scenario.cameraPosition);
}

// Records hold the definition's text ID, while the library is searched by its hash. Null when the
// library has no match.
const PhysicalObject_LibraryObject* InstantEditor::definitionOf(const EditorObjectRecord& record) const
{
    const std::uint32_t hash = hashString(record.objectID);
    if (record.kind == ObjectType::Other)
        return services.library.getOther(hash);
    return services.library.getPhysicalDefinition(hash, record.kind);
}

void InstantEditor::relinkByName()
{
    // The first object with the name wins if several share it. An empty name matches nothing, so
    // unnamed objects are not linked to each other by accident.
    auto named = [this](const std::string& name) -> Object* {
        for (Object* object : lists->placed)
            if (!name.empty() && object->settings().name == name)
                return object;
        return nullptr;
    };
    // An unknown or empty name passes null on, which leaves the ship without a target or the
    // station without a parent.
    for (Object* object : lists->placed) {
        if (object->kind() == ObjectType::Ship)
            static_cast<Ship_Object*>(object)->setTarget(named(object->settings().ship.targetName));
        else if (object->kind() == ObjectType::Station)
            static_cast<Station_Object*>(object)->setParent(named(object->settings().station.parentName));
    }
}
