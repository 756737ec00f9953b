/*
 * Connects the strategic map to the running game. The constructor builds the map controller, its
 * scene, selection, pointer and screens; later calls pass input and host requests to them and
 * decide what is shown when the map is entered, resumed or left. showMap folds a space encounter
 * back into the map, and buildSpaceFromMap goes the other way. On the map, update takes the view
 * back if that is pending, steps the frame, which has this object as its view and host, and then
 * writes log lines. The flags viewPending, viewUnsettled and playerWasMoving carry state between
 * frames.
 */
#include "overworld/OverworldMode.h"

#include <CEGUI/CEGUI.h>
#include <OgreCamera.h>

#include <cmath>
#include <iomanip>
#include <sstream>

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/ObjectType.h"
#include "data/Ship_LibraryObject.h"
#include "framework/GuiHelpers.h"
#include "framework/GuiInput.h"
#include "framework/WindowPath.h"
#include "frontend/CommandBinding.h"
#include "frontend/MappedCommandCommon.h"
#include "frontend/Options.h"
#include "frontend/TacticalCommand.h"
#include "frontend/TacticalModeCommands.h"
#include "overworld/Overworld.h"
#include "overworld/economy/MapFactions.h"
#include "overworld/links/MapCommsLink.h"
#include "overworld/links/MapDockedLink.h"
#include "overworld/missions/MissionEncounters.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/fields/DebrisFieldOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/scene/MapScene.h"
#include "overworld/screens/BaseInfoSheet.h"
#include "overworld/screens/MapHeldKeys.h"
#include "overworld/screens/MapHoverText.h"
#include "overworld/screens/MapPointer.h"
#include "overworld/screens/MapScreens.h"
#include "overworld/screens/MapSelection.h"
#include "ships/Ship.h"
#include "view/MapCam.h"
#include "view/RttImageHandler.h"
#include "world/WorldFactory.h"

namespace {

const char* const hoverWindow = "Overworld/txtMouseOver";
const char* const routeHint = "Route: click to go there, Shift + click adds a way-point, Escape drops it.";
const float routeHintSeconds = 8.0f;
const char* const previewWindow = "Overworld/Selection/rttImage";
const float hoverOffset = 0.02f;
// Positions are shares of the window. Past this share the hover text moves to the other side of
// the cursor, so that it does not run off the edge.
const float hoverFlip = 0.82f;
const float hoverFlipOffset = 0.2f;
const float playerReachRadius = 500.0f; // the player's ship's reach on the map
const float fadeInSeconds = 1.0f;
const float fadeInDelay = 0.25f;
// A started time compression holds the time still, then ramps it up.
const float timeScaleHold = 4.0f;
const float timeScaleLength = 3.0f;
// The time scale starts this long after the map is shown.
const float timeCompressionDelay = 1.0f;
const float ambienceFadeSeconds = 0.5f;
const float timeSlowedFadeSeconds = 0.2f;

using Cue = InterfaceSoundCues::Cue;

Ogre::Vector2 cursorFraction()
{
    const CEGUI::Vector2f at = guiContext().getMouseCursor().getPosition();
    const CEGUI::Sizef size = guiContext().getSurfaceSize();
    // A surface without width or height would mean a division by zero, so the middle is given
    // instead.
    if (size.d_width <= 0.0f || size.d_height <= 0.0f)
        return Ogre::Vector2(0.5f, 0.5f);
    return Ogre::Vector2(at.d_x / size.d_width, at.d_y / size.d_height);
}

// Whether the cursor is over a window that takes clicks (the map's own sheets do not).
bool isMouseOverGui()
{
    return windowTakesClicks(guiContext().getWindowContainingMouse(), {"Overworld", "OverworldBaseInfo"});
}

void centreMapCursor()
{
    const CEGUI::Sizef size = guiContext().getSurfaceSize();
    // Halved as whole numbers to land on a full pixel: a width of 1365 gives 682.
    guiContext().getMouseCursor().setPosition(CEGUI::Vector2f(static_cast<float>(static_cast<int>(size.d_width) / 2),
                                                              static_cast<float>(static_cast<int>(size.d_height) / 2)));
}

std::string positionText(const Ogre::Vector3& position)
{
    std::ostringstream text;
    // The map is read from above, so only x and z are given, with one decimal.
    text << std::fixed << std::setprecision(1) << position.x << " " << position.z;
    return text.str();
}

// The map ships other than the player's, their fleets' members included: what a return from space is
// checked against.
std::size_t countOtherShips(const MapObjectLists& lists)
{
    std::size_t count = 0;
    for (const ShipOverworldObject* ship : lists.ships) {
        // Skips the player's whole entry, so the ships in the player's own fleet are not counted
        // either.
        if (ship == lists.playerShip)
            continue;
        ++count;
        for (const auto& group : ship->getFleetGroups())
            count += group.members.size();
    }
    return count;
}

// What a save keeps of the map, in one log line: the player's place and purse, its fleet and the other ships.
std::string savedStateText(const MapObjectLists& lists)
{
    const PlayerOverworldObject* player = lists.playerShip;
    // Also guards the subtraction below: the player's ship is itself in the list, so with it
    // present the size is at least 1. The other ships are counted here without their fleets,
    // unlike in countOtherShips.
    if (!player)
        return "no player ship";
    std::size_t fleet = 0;
    for (const auto& group : player->getFleetGroups())
        fleet += group.members.size();
    return "player ship at " + positionText(player->getPosition()) + ", " +
           std::to_string(player->account().getCredits()) + " credits, " + std::to_string(fleet) + " in its fleet, " +
           std::to_string(lists.ships.size() - 1) + " other ships";
}

} // namespace

OverworldMode::OverworldMode(MapHost& host, const Services& services) : host(host), modeServices(services)
{
    Ogre::SceneManager* sceneManager = host.getMapSceneManager();
    overworld = std::make_unique<Overworld>(services.library, sceneManager, nullptr, MapLog(services.log));
    // The host is held by reference in this and the following callbacks, so it has to outlive the
    // map.
    overworld->worldLink().setWatchRequest([&host](PhysicalObject* object) { host.refreshWatchedObject(object); });
    overworld->worldLink().setHostCalls(
        {[&host](bool allowed) { host.setLeaveSpaceAllowed(allowed); }, [&host] { host.saveLastDockAutoSave(); }});
    MapScene::Services sceneServices;
    sceneServices.sounds = services.sounds.get();
    const DataLibrary& library = services.library;
    sceneServices.explosions = [&library](std::uint32_t id) { return library.getExplosion(id); };
    // Looked up at every call instead of stored, because the player's ship may not exist yet or
    // may be gone later.
    sceneServices.playerReach = [this]() -> std::optional<MapExplosionPool::PlayerReach> {
        const PlayerOverworldObject* player = overworld->lists().playerShip;
        if (!player)
            return std::nullopt;
        return MapExplosionPool::PlayerReach{player->getPosition(), playerReachRadius};
    };
    sceneServices.mapViewActive = [this] { return overworld->frame().isActive(); };
    mapScene =
        std::make_unique<MapScene>(sceneManager, services.environment, services.windowAspect, std::move(sceneServices));
    // The preview needs both a maker and its window in the layout; without either it stays null,
    // and its users test for that.
    if (services.makePreview && findWindowByPath(previewWindow))
        selectionPreview = services.makePreview("Overworld", {previewWindow});
    mapSelection = std::make_unique<MapSelection>(
        overworld->lists(), overworld->factions(), [&host](InterfaceCue cue) { host.playCue(cue); },
        [this](const PhysicalObject_LibraryObject* definition) { showSelectionPreview(definition); });
    MapPointer::Gui gui;
    gui.cursor = cursorFraction;
    gui.overGui = isMouseOverGui;
    gui.showCursor = [](bool shown) { shown ? showDefaultMouseCursor() : hideMouseCursor(); };
    gui.centreCursor = centreMapCursor;
    gui.playGoToPoint = [&host] { host.playCue(Cue::GoToPoint); };
    gui.playConfirm = [&host] { host.playCue(Cue::Confirm02); };
    // mapScreens is created further down. The callback runs only on later input, when the pointer
    // has been set, and must not be called during construction.
    gui.routeStarted = [this] { mapScreens->showMessage(routeHint, routeHintSeconds); };
    mapPointer = std::make_unique<MapPointer>(sceneManager, overworld->frame(), *mapScene, *mapSelection,
                                              overworld->lists(), std::move(gui));
    // Map objects place markers and start effects through these two, so they are set before any
    // object is loaded.
    overworld->setMarkerView(&mapScene->markers());
    overworld->setEffects(mapScene.get());
    overworld->economy().setBountyCue([&host] { host.playCue(Cue::Bounty); });
    overworld->frame().setView(this);
    overworld->frame().setHost(this);
    // The registry keeps this raw pointer, so the destructor takes the listener off before the
    // selection is destroyed.
    overworld->registry().addListener(mapSelection.get());
    dockedFace = std::make_unique<MapDockedLink>(*overworld);
    commsFace = std::make_unique<MapCommsLink>(*overworld);
    mapScreens = std::make_unique<MapScreens>(overworld->frame(), overworld->lists(), overworld->registry(),
                                              *mapSelection, *this);
    mapScreens->setCancelMission([this](std::size_t row) { cancelListedMission(row); });
    overworld->missionLifeCycle().setCues(this);
    heldKeys = std::make_unique<MapHeldKeys>(services.commands, mapScene->camera());
    // Writes to the camera and the pointer, so both must exist by now.
    applySettings();
    setUpMapScreen();
}

void OverworldMode::applySettings()
{
    // Without settings, camera and pointer keep the values they have.
    const OptionSettings* settings = host.settings();
    if (!settings)
        return;
    OverworldCam& camera = mapScene->camera();
    camera.setCameraSpeed(settings->zoomSpeed);
    camera.setOrbitSpeed(settings->orbitSpeed);
    camera.setFreeMoveSpeed(settings->mapMoveSpeed);
    // The detail view is not there at all times; when it is, it gets the same zoom and orbit
    // speeds as the map.
    if (objectDetails) {
        objectDetails->camera().setZoomSpeed(settings->zoomSpeed);
        objectDetails->camera().setOrbitSpeed(settings->orbitSpeed);
    }
    // The signs multiply the mouse movement: -1 turns an axis round, 1 leaves it.
    mapPointer->setInvertSigns(settings->bFlipMouseRot ? -1 : 1, settings->bFlipMouseVertRot ? -1 : 1);
    mapPointer->setMouseFactor(settings->mouseSpeedMultiplier);
}

void OverworldMode::pollCommands()
{
    const int modifier = modeServices.commands ? modeServices.commands->getPressedModifier() : BindingValue::noModifier;
    // Kept for mouseReleased, which needs to know whether a click adds a way-point or confirms the
    // route.
    shiftHeld = modifier == BindingValue::shift;
    mapPointer->setRectangleColour(modifier == BindingValue::ctrl, modifier == BindingValue::alt);
    heldKeys->poll();
}

int OverworldMode::mouseCommand(OIS::MouseButtonID button) const
{
    // -1 stands for a button without a command, also when there is no command set.
    return modeServices.commands ? modeServices.commands->getCommandId(button) : -1;
}

void OverworldMode::showSelectionPreview(const PhysicalObject_LibraryObject* definition)
{
    if (selectionPreview)
        selectionPreview->showRecord(definition);
}

OverworldMode::~OverworldMode()
{
    // Comes first, so that the mission life cycle cannot call back into an object that is being
    // taken down.
    overworld->missionLifeCycle().setCues(nullptr);
    objectDetails.reset();
    heldKeys.reset();
    // The screens hold references to the selection, the frame and this object, so they go while
    // those still exist.
    mapScreens.reset();
    overworld->registry().removeListener(mapSelection.get());
    // The frame is owned by the map, which is destroyed further down; until then it must not call
    // a view or host that is half gone.
    overworld->frame().setView(nullptr);
    overworld->frame().setHost(nullptr);
    overworld->setMarkerView(nullptr);
    // The objects go before the scene pieces their markers live in, and while the scene is still theirs to
    // take their pings off: a ping left behind keeps its name in the scene manager, and the next game's
    // object of that name could not make its own.
    commsFace.reset();
    dockedFace.reset();
    mapPointer.reset();
    mapSelection.reset();
    overworld.reset();
    mapScene.reset();
}

// ---------------------------------------------------------------------------------------------
// The map screen.

void OverworldMode::setUpMapScreen()
{
    // Without the map's layout there are no windows to subscribe to or hide, so nothing is set up.
    if (!findLayoutRoot(mapSheetName))
        return;
    mapScreens->subscribeEvents();
    hideWindow("Overworld/Selection");
    hideWindow("Overworld/SelectionControl");
    hideWindow("Overworld/txtNavTooltip/imgBackground");
    setWindowText(hoverWindow, " ");
    hideWindow(hoverWindow);
    hideWindow(MapScreens::messageWindow);
    // The sheet outlives the game that ran before: its mission rows start empty, filled as this map's missions come.
    mapScreens->clearMissionList();
}

void OverworldMode::showMapSheet()
{
    CEGUI::Window* sheet = findLayoutRoot(mapSheetName);
    if (sheet) {
        guiContext().setRootWindow(sheet);
        sheet->show();
    }
    // The state and the pointer are reset even when the layout is missing, so the frame and the
    // input agree that the plain map is showing.
    overworld->frame().setSubState(MapSubState::Plain);
    mapPointer->setPointerModeNormal();
    showDefaultMouseCursor();
}

void OverworldMode::countDownMessage(float dt)
{
    mapScreens->countDownMessage(dt);
}

void OverworldMode::raiseProximityAlert()
{
    mapScreens->raiseProximityAlert();
}

void OverworldMode::endProximityAlert()
{
    mapScreens->endProximityAlert();
}

bool OverworldMode::getReturnStatusText(bool quiet)
{
    // The answer is whether the encounter may be left; quiet is passed on to the check.
    return overworld->encounterChecks().canLeaveEncounter(quiet);
}

// ---------------------------------------------------------------------------------------------
// Showing and leaving the map.

void OverworldMode::showMap()
{
    // Back from space, before the world is deleted: the map keeps what happened there.
    if (overworld->worldLink().getWorld()) {
        overworld->foldBack().returnFromSpace();
        // Looked up after the fold-back, which brings the map up to date with what happened in
        // space. Without a player the log shows 0 credits.
        const PlayerOverworldObject* player = overworld->lists().playerShip;
        overworld->log().line("back from space with " + std::to_string(player ? player->account().getCredits() : 0) +
                              " credits, " + std::to_string(countOtherShips(overworld->lists())) +
                              " other ships on the map");
    }
    // Done on every entry to the map, whether or not there was a world to return from.
    overworld->encounter().unlinkFactionScores();
    if (findWindowByPath(MapScreens::messageWindow))
        hideWindow(MapScreens::messageWindow);
    overworld->frame().setForceSwitchToSpace(false);
    overworld->frame().proximityAlert = false;
    overworld->frame().armTimeCompression(timeCompressionDelay);
    overworld->frame().setActive(true);
    showMapSheet();
    mapSelection->deselect();
    if (PlayerOverworldObject* player = overworld->lists().playerShip) {
        // The camera does not follow a docked ship, but it is still framed below.
        if (!player->isDocked())
            mapScene->followPlayerWithCamera(player->getNode(), player->getPosition());
        logPlayerPosition("shown at");
    }
    mapScene->frameMapCamera();
    completeMissionsOnMapReturn();
    refreshMapAmbience();
    // Held only now, so that the ambience of a map shown in normal time plays.
    host.holdTimeDilation();
    host.fadeInBlack(fadeInSeconds, fadeInDelay);
    // Makes logViewOnceSettled report what is in view once the camera has come to rest.
    viewUnsettled = true;
}

void OverworldMode::startTimeCompression()
{
    // No return sound here, since the player did not come back from another screen.
    returnToMap(false);
    host.setTimeScale(timeScaleHold, timeScaleLength, false);
    // The map view is restored here (a press in progress is let go), so the log tells when the map is settled.
    overworld->log().line("time compression started");
}

void OverworldMode::buildSpaceFromMap()
{
    // The music is handed over before the build, so that the encounter has it from the start.
    overworld->encounter().setMusic(host.getMusic());
    // The damage setting kept with the save goes into the build. A null result means the encounter
    // has no map object and lies in empty space.
    const MapOverworldObject* place = overworld->encounter().buildSpaceFromMap(overworld->saves().getDamageSetting());
    const EncounterList& encounter = overworld->encounter().list();
    overworld->log().line("encounter built at " + (place ? place->getName() : std::string("empty space")) + " with " +
                          std::to_string(encounter.membersOfKind(MapObjectKind::Ship).size()) + " ships");
}

void OverworldMode::launchEncounterForObject()
{
    // The helper is made anew for each encounter; what it needs to remember lies in the map's own
    // objects.
    MissionEncounters(*overworld).launchEncounterForObject();
}

void OverworldMode::resume()
{
    // Offers the player left without accepting are cleared before the map runs again.
    overworld->missionLifeCycle().dropUnacceptedMissions();
    overworld->frame().setActive(true);
    mapScene->camera().activate();
    mapPointer->setPointerModeNormal();
    // The plain map gets its sheet and normal state back and the base screen is shown again; in
    // any other sub-state the sheet on display is left as it is.
    if (overworld->frame().getSubState() == MapSubState::Plain)
        showMapSheet();
    else if (overworld->frame().getSubState() == MapSubState::Screen2)
        BaseInfoSheet::showAgain();
    refreshMapAmbience();
}

void OverworldMode::leave()
{
    // The counterpart of resume: the frame stops, the selection is dropped and the looping sounds
    // fade.
    overworld->frame().setActive(false);
    mapSelection->deselect();
    fadeOutMapSounds();
}

void OverworldMode::refreshMapAmbience()
{
    // In slowed time the ambience gives way, so this must run after each change of time or view
    // that could affect it.
    if (host.isTimeDilationEngaged())
        host.fadeOutCue(Cue::TacticalAmbient, ambienceFadeSeconds);
    else
        host.playCue(Cue::TacticalAmbient);
}

// The map's looping sounds stop with the map view: its ambience and the slowed time's sound.
void OverworldMode::fadeOutMapSounds()
{
    host.fadeOutCue(Cue::TacticalAmbient, ambienceFadeSeconds);
    host.fadeOutCue(Cue::TimeSlowed, timeSlowedFadeSeconds);
}

void OverworldMode::pushSheet()
{
    // Changes only the root window; unlike showMapSheet, it leaves the sub-state and the pointer
    // alone.
    if (CEGUI::Window* sheet = findLayoutRoot(mapSheetName))
        guiContext().setRootWindow(sheet);
}

DockedMapLink* OverworldMode::dockedLink()
{
    return dockedFace.get();
}

CommsMapLink* OverworldMode::commsLink()
{
    return commsFace.get();
}

void OverworldMode::prepareLaunchFromBase()
{
    PlayerOverworldObject* player = overworld->lists().playerShip;
    // Only a ship docked at a base can launch; the check also makes it valid to dereference the
    // docked base below.
    if (!player || !player->isDockedAtBase())
        return;
    // Taken before undock, because the base is still needed afterwards for the log line.
    BaseOverworldObject& base = *player->getDockedBase();
    // A ship restricted to large docks gets its own launch point, and the cutscene below is chosen
    // by the same flag.
    base.placeAtLaunchPoint(player->getShip(), player->getShipDefinition().bLargeDockOnly);
    // The ship leaves the bay set to its cruise, as a ship coming out of a hop into space does.
    if (Ship* ship = player->getShip())
        ship->applyCruiseSpeed();
    // Both sides of the docking are undone, the base's list and the ship's own state; doing one
    // alone would leave them in disagreement.
    base.removeDockedShip(*player);
    player->undock();
    // Missions accepted in the hangar start only now, with the ship already undocked.
    overworld->missionLifeCycle().startDockedAcceptedMissions();
    overworld->log().line("player ship launched from " + base.getDisplayName());
    // The launch is shown from outside the base; the ship's view takes over when the cutscene ends.
    host.playCutscenes({player->getShipDefinition().bLargeDockOnly ? "01-baseLeaveLarge" : "00-baseLeave"});
}

void OverworldMode::enterStartMode()
{
    overworld->frame().enterStartMode();
}

// ---------------------------------------------------------------------------------------------
// The game state's questions and the save.

OverworldLink& OverworldMode::worldLink()
{
    return overworld->worldLink();
}

// The campaign's standings count again as they stood before the battle.
void OverworldMode::endSimulator()
{
    overworld->frame().setSimulator(false);
    overworld->factions().setOverrides(false);
}

bool OverworldMode::isSimulator() const
{
    return overworld->frame().isSimulator();
}

bool OverworldMode::isTacticalModePermitted() const
{
    return overworld->worldLink().isTacticalModePermitted();
}

bool OverworldMode::isShipChangePermitted() const
{
    return overworld->worldLink().isShipChangePermitted();
}

Faction* OverworldMode::getPlayerFaction()
{
    return overworld->worldLink().getPlayerFaction();
}

void OverworldMode::readXml(XmlNode* document)
{
    overworld->saves().readMap(document);
}

bool OverworldMode::readCounts(XmlNode* document)
{
    const bool usable = overworld->saves().readCounts(document);
    // Logged whatever the result, so the line shows what was read even when the save is reported
    // as unusable.
    overworld->log().line("loaded, " + savedStateText(overworld->lists()));
    return usable;
}

void OverworldMode::writeXml(std::ostream& out)
{
    overworld->saves().writeXml(out);
    overworld->log().line("saved, " + savedStateText(overworld->lists()));
}

void OverworldMode::setDifficulty(int level)
{
    // The game's difficulty is kept as the save section's damage setting, the same value
    // buildSpaceFromMap hands to the encounter.
    overworld->saves().setDamageSetting(level);
}

int OverworldMode::getDifficulty() const
{
    return overworld->saves().getDamageSetting();
}

void OverworldMode::resolveReferencesAfterLoad()
{
    overworld->loader().resolveReferencesAfterLoad();
}

// ---------------------------------------------------------------------------------------------
// Frames.

void OverworldMode::update(float seconds, float scaledSeconds)
{
    // A new game or a load finishes its loading screen after the start mode, which takes the GUI sheet and
    // the viewport's camera: the map takes them back on its first frame.
    if (viewPending) {
        // Cleared before the call, so the view is taken back once for each entry.
        viewPending = false;
        resume();
    }
    overworld->frame().update(seconds, scaledSeconds);
    if (selectionPreview)
        selectionPreview->update(seconds);
    // Goes before the view log because an arrival marks the view as unsettled; with the camera at
    // rest, both are logged in the same frame.
    logArrival();
    logViewOnceSettled();
}

void OverworldMode::updateInSpace(float seconds, float scaledSeconds)
{
    overworld->frame().updateInSpace(seconds, scaledSeconds);
}

void OverworldMode::refreshStatusPanel()
{
    const PlayerOverworldObject* player = overworld->lists().playerShip;
    if (!player || !findLayoutRoot(mapSheetName))
        return;
    MapStatus status;
    status.creditsText = player->account().getCreditsText();
    status.wanted = player->isWanted();
    status.wantedText = player->account().getWantedText();
    status.healthFraction = player->getHealthFraction();
    status.timeDilationActive = host.isTimeDilationActive();
    // Compares with the state shown last time, so the log gets one line per change and not one per
    // frame.
    if (status.timeDilationActive != dilationShown)
        overworld->log().line(status.timeDilationActive ? "time dilation on" : "time dilation off");
    dilationShown = status.timeDilationActive;
    statusFrame.updateStatusFrame(status, overworld->frame().getDt());
    // Runs each time the panel is refreshed, so the selection's figures follow the object as it
    // changes.
    mapSelection->updateSelectionStatus(mapSelection->getSelected());
}

bool OverworldMode::evaluateMouseOver()
{
    const PlayerOverworldObject* player = overworld->lists().playerShip;
    // With the player docked or no map layout there is no hover at all, and the last hovered
    // object is left as it was.
    if (!findLayoutRoot(mapSheetName) || (player && player->isDocked()))
        return false;
    const MapMouseMode mode = overworld->frame().getMouseMode();
    // Nothing is picked while the mouse turns the camera, draws a rectangle or has an order press
    // pending, nor while it is over a window that takes clicks.
    const bool canHover = mode != MapMouseMode::Orbit && mode != MapMouseMode::Rectangle &&
                          !mapPointer->isOrderPressArmed() && !isMouseOverGui();
    MapOverworldObject* object = canHover ? mapPointer->pickObjectAtPointer() : nullptr;
    if (!object) {
        hideWindow(hoverWindow);
        // Forgetting the object means that coming back to it counts as a new hover and is logged
        // again.
        hovered = nullptr;
        mapSelection->previewHovered(nullptr);
        return false;
    }
    const Ogre::Vector2 at = cursorFraction();
    showHover(*object, at.x, at.y);
    // An object resting under the pointer is logged once. The stored pointer is only compared
    // here, never followed, so it does not matter if its object has since been removed.
    if (hovered != object)
        logHover(*object);
    hovered = object;
    mapSelection->previewHovered(object);
    return true;
}

void OverworldMode::logHover(const MapOverworldObject& object)
{
    std::string line = "hovering " + object.getDisplayName();
    const ShipOverworldObject* ship = mapPointer->getOrderedShipFor(&object);
    // The order is added only when a different ship would carry it out and has something to say
    // about this object.
    if (ship && ship != &object && !ship->getOrderText(object).empty())
        line += ", Command >> " + ship->getOrderText(object);
    overworld->log().line(line);
}

void OverworldMode::showHover(MapOverworldObject& object, float x, float y)
{
    setWindowText(hoverWindow, MapHoverText::compose(object, mapPointer->getOrderedShipFor(&object)));
    // With the values above, a cursor at 0.5 puts the text at 0.52, and one at 0.9 puts it at 0.7.
    // Each axis is decided on its own.
    const float left = x > hoverFlip ? x - hoverFlipOffset : x + hoverOffset;
    const float top = y > hoverFlip ? y - hoverFlipOffset : y + hoverOffset;
    CEGUI::Window* window = getWindow(hoverWindow);
    // Placed by the relative part of the coordinates, so the shares hold at any window size.
    window->setPosition(CEGUI::UVector2(CEGUI::UDim(left, 0.0f), CEGUI::UDim(top, 0.0f)));
    // A hidden hover text (nothing was under the pointer) comes back with the next object.
    window->show();
}

void OverworldMode::setHoverCursor(bool hovering)
{
    hovering ? showHoverMouseCursor() : showDefaultMouseCursor();
}

void OverworldMode::drawPlannedRoute()
{
    // Null asks for the ship that would take an order with no object under the pointer; without
    // such a ship there is no route to draw.
    if (ShipOverworldObject* ship = mapPointer->getOrderedShipFor(nullptr))
        mapScene->drawPlannedRoute(ship->getPosition());
}

Ogre::Matrix4 OverworldMode::getViewProjection() const
{
    const Ogre::Camera* camera = mapScene->camera().getCamera();
    // The point is multiplied on the right, so the view is applied first and the projection
    // second; the order cannot be swapped.
    return camera->getProjectionMatrix() * camera->getViewMatrix();
}

void OverworldMode::updateExplosions(float dt)
{
    mapScene->explosions().update(dt);
}

void OverworldMode::updateCamera(float dt)
{
    mapScene->camera().update(dt);
}

// ---------------------------------------------------------------------------------------------
// Mode changes the frame asks for.

// The hangar has its own ambience: the map's sounds do not go on in it.
void OverworldMode::enterDockedMode()
{
    fadeOutMapSounds();
    host.requestTransition(PendingTransition::Dock);
}

void OverworldMode::launchFromDockIntoSpace()
{
    host.requestTransition(PendingTransition::Undock);
}

void OverworldMode::enterOverworldMode()
{
    // The host changes mode before the map is shown. The pending flag is raised last, so the first
    // update calls resume and takes the sheet and camera back.
    host.enterMapMode();
    showMap();
    viewPending = true;
}

void OverworldMode::switchFromMapToSpace(bool /*flag*/)
{
    host.requestTransition(PendingTransition::SwitchOverworldSpace);
}

// ---------------------------------------------------------------------------------------------
// Input: the buttons and keys the player bound to the tactical command set ("mouse_select", "mouse_orbit",
// "hold"); Shift is read from the keyboard every frame.

void OverworldMode::keyPressed(OIS::KeyCode key)
{
    const MappedCommandCommon* commands = modeServices.commands;
    if (!commands)
        return;
    // The modifier is part of the lookup, so a key bound together with Shift is found only while
    // Shift is held.
    const int command = commands->findCommandByKeys(key, commands->getPressedModifier());
    if (static_cast<TacticalCommand>(command) != TacticalCommand::Hold)
        return;
    mapPointer->onHoldPressed();
    // The hold ends whatever route the ship flew: the log tells which key did it.
    overworld->log().line("hold ordered by the key " + commands->getCommandKeyText("hold"));
}

// Keys act on their press only.
void OverworldMode::keyReleased(OIS::KeyCode /*key*/) {}

void OverworldMode::mouseMoved(const PointerMotion& motion)
{
    // While the detail screen is open it takes the mouse alone. Its camera is fed directly, so the
    // player's axis signs are applied here.
    if (objectDetails && overworld->frame().getSubState() == MapSubState::ObjectDetails) {
        objectDetails->mouseMoved(motion.relativeX * static_cast<float>(mapPointer->getHorizontalSign()),
                                  motion.relativeY * static_cast<float>(mapPointer->getVerticalSign()),
                                  motion.relativeZ);
        return;
    }
    mapPointer->moveMapMouse({motion.relativeX, motion.relativeY, motion.relativeZ, motion.x, motion.y});
    // The wheel zooms the map, which changes where objects appear, so they are to be logged again.
    if (motion.relativeZ != 0.0f)
        viewUnsettled = true;
}

void OverworldMode::mousePressed(OIS::MouseButtonID button)
{
    // The detail screen takes the press as a raw button, without going through the player's
    // bindings.
    if (objectDetails && overworld->frame().getSubState() == MapSubState::ObjectDetails) {
        objectDetails->mousePressed(button);
        return;
    }
    const auto command = static_cast<TacticalCommand>(mouseCommand(button));
    if (command == TacticalCommand::MouseSelect)
        mapPointer->onSelectPressed();
    else if (command == TacticalCommand::MouseOrbit)
        mapPointer->onOrderPressed();
}

void OverworldMode::mouseReleased(OIS::MouseButtonID button)
{
    if (objectDetails && overworld->frame().getSubState() == MapSubState::ObjectDetails) {
        objectDetails->mouseReleased(button);
        return;
    }
    const auto command = static_cast<TacticalCommand>(mouseCommand(button));
    if (command == TacticalCommand::MouseSelect) {
        // Mode and route are read before the release is handled, since handling it can end the
        // planning and clear the points.
        const bool confirming = overworld->frame().getMouseMode() == MapMouseMode::RoutePlanning && !shiftHeld;
        const std::vector<Ogre::Vector3> route = mapScene->getGoToPoints();
        mapPointer->onSelectReleased(shiftHeld);
        // A plain click that ends a route logs its last point as the destination; with Shift held
        // the click only extends the route and is not logged.
        if (confirming && !route.empty())
            overworld->log().line("player ship ordered to " + positionText(route.back()));
        // Read after the release, so it names the object the click has just selected, or one that
        // was selected before and still is.
        if (MapOverworldObject* selected = mapSelection->getSelected())
            overworld->log().line("selected " + selected->getDisplayName());
    } else if (command == TacticalCommand::MouseOrbit) {
        // A null result means the release gave no order onto an object, for example after turning
        // the camera.
        if (const MapOverworldObject* target = mapPointer->onOrderReleased())
            overworld->log().line("ordered onto " + target->getDisplayName());
    }
}

// ---------------------------------------------------------------------------------------------
// The log's record of the player's ship on the map.

void OverworldMode::logPlayerPosition(const char* what)
{
    const PlayerOverworldObject* player = overworld->lists().playerShip;
    if (player)
        overworld->log().line(std::string("player ship ") + what + " " + positionText(player->getPosition()));
}

void OverworldMode::logViewOnceSettled()
{
    // Waits for the camera to stand still, since positions taken on the way would be out of date
    // at once. An entry to the map, the wheel or an arrival raises the flag again.
    if (!viewUnsettled || mapScene->camera().isMoving())
        return;
    viewUnsettled = false;
    const MapObjectLists& lists = overworld->lists();
    for (const BaseOverworldObject* base : lists.bases)
        logInView("base " + base->getDisplayName(), *base);
    for (const AsteroidFieldOverworldObject* field : lists.asteroidFields)
        logInView("field " + field->getDisplayName(), *field);
    for (const DebrisFieldOverworldObject* field : lists.debrisFields)
        logInView("field " + field->getDisplayName(), *field);
    // Loose debris shares its shown name with its kind, so the log names it by its own unique name.
    for (const DebrisOverworldObject* wreck : lists.debris)
        logInView("debris " + wreck->getName(), *wreck);
    overworld->log().line("view settled");
}

// The object's own place (its kind marker is drawn a little below it), in shares of the window.
void OverworldMode::logInView(const std::string& label, const MapOverworldObject& object)
{
    // Ogre divides by w in this product, so what lies in the window comes out between -1 and 1 on
    // both axes.
    const Ogre::Vector3 clip = getViewProjection() * object.getPosition();
    // Undiscovered objects are left out, so the log does not give away what the player has not
    // found.
    if (std::abs(clip.x) > 1.0f || std::abs(clip.y) > 1.0f || !object.isDiscovered())
        return;
    std::ostringstream text;
    // Turns -1 to 1 into 0 to 1, with y counted from the top: clip (0, 0.5) becomes 0.500 0.250.
    text << std::fixed << std::setprecision(3) << (clip.x + 1.0f) / 2.0f << " " << (1.0f - clip.y) / 2.0f;
    overworld->log().line(label + " in view at " + text.str());
}

void OverworldMode::logArrival()
{
    const PlayerOverworldObject* player = overworld->lists().playerShip;
    // A missing player counts as standing still; if it vanishes on the way, no position is logged,
    // but the view still counts as new.
    const bool moving = player && player->isMoving();
    // The camera follows the ship, so where it stops the view is a new one.
    if (playerWasMoving && !moving) {
        logPlayerPosition("stopped at");
        viewUnsettled = true;
    }
    // Stored last, so the comparison above sees the previous frame's value.
    playerWasMoving = moving;
}

// ---------------------------------------------------------------------------------------------
// Back to the map from its screens.

void OverworldMode::returnToMap(bool returnCue)
{
    // The hover text belongs to the view that was left and would otherwise stay up until the next
    // hover check.
    if (findWindowByPath(hoverWindow))
        hideWindow(hoverWindow);
    showMapSheet();
    if (returnCue)
        host.playCue(Cue::TacticalReturn);
}
