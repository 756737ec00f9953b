/*
 * Binds the map's CEGUI windows to handlers and moves the map in and out of its sub-screens. A
 * bound event first tells the host that a window took it, then runs its handler, which works on
 * the lists, the selection or the frame, or asks the host. The fleet screen lifts the player's
 * ship, lays the fleet out round it and, on closing, sends off the ships marked as separated.
 * Alerts and other messages share one line and one timer, so the caller has to keep calling
 * countDownMessage. Escape and the base sheet's back button both leave through backFromSubScreen,
 * which cleans up according to the sub-state.
 */
#include "overworld/screens/MapScreens.h"

#include <CEGUI/CEGUI.h>
#include <OgreQuaternion.h>

#include "data/Ship_LibraryObject.h"
#include "framework/GuiHelpers.h"
#include "framework/Random.h"
#include "framework/WindowPath.h"
#include "overworld/MapFrame.h"
#include "overworld/MapObjectLists.h"
#include "overworld/MapObjectRegistry.h"
#include "overworld/objects/MissionSpaceOverworldObject.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/SunOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/fields/DebrisFieldOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/screens/BaseInfoSheet.h"
#include "overworld/screens/MapScreensHost.h"
#include "overworld/screens/MapSelection.h"

namespace {

const char* const navTooltip = "Overworld/txtNavTooltip";
const char* const missionText = "Overworld/txtMissionOverworldText";
const char* const distressSignalBox = "Overworld/unifiedHealthAndTime/chkDistresSignal";
const char* const baseShipList = "OverworldBaseInfo/BaseFrame/tabCtrl/Ships/lstShips";
const char* const baseMissionList = "OverworldBaseInfo/BaseFrame/tabCtrl/Missions/lstMissions";
// The CEGUI colour tags are in AARRGGBB order: the heading is opaque red, the rest of the line
// white.
const char* const alertText = "[colour='FFFF0000']Proximity Alert:[colour='FFFFFFFF'] Disabling time compression...";
const char* const alertOverText =
    "[colour='FF00FF00']Proximity Alert Over:[colour='FFFFFFFF'] Re-engaging time compression...";
// The fleet screen's rows, class codes in the order they are laid out: the small combat ships, the large ones
// beside them, and the support ships in a row of their own behind.
const int smallCombatClasses[] = {2, 3};
// Order matters within these arrays: each class starts from the offset that the class before it
// left.
const int largeCombatClasses[] = {4, 8, 12, 13, 14};
const int supportClasses[] = {5, 6, 7, 10};

// A template because the lists hold pointers to different classes, and a vector of derived
// pointers does not convert to a vector of base pointers.
template <class T>
void hideEach(const std::vector<T*>& list)
{
    for (T* object : list)
        object->hide();
}

template <class T>
void showEach(const std::vector<T*>& list)
{
    for (T* object : list)
        object->show();
}

} // namespace

MapScreens::MapScreens(MapFrame& frame, MapObjectLists& lists, MapObjectRegistry& registry, MapSelection& selection,
                       MapScreensHost& host)
    : frame(frame), lists(lists), registry(registry), selection(selection), host(host)
{}

// The subscribed handlers capture this, so they must be cut off before the object goes: a window
// that outlived it would call into freed memory.
MapScreens::~MapScreens()
{
    for (CEGUI::Event::Connection& connection : connections)
        connection->disconnect();
}

// Rows count from 0 in the code but from 1 in the layout: row 0 is "Overworld/txtMission1".
std::string MapScreens::missionRowPath(std::size_t row)
{
    return "Overworld/txtMission" + std::to_string(row + 1);
}

std::string MapScreens::cancelButtonPath(std::size_t row)
{
    return missionRowPath(row) + "/btnCancelMission";
}

// ---------------------------------------------------------------------------------------------
// Bindings.

void MapScreens::subscribe(const std::string& path, const CEGUI::String& event, std::function<void()> handler)
{
    // A window that is missing now gets no binding later either, as nothing here tries again.
    CEGUI::Window* window = findWindowByPath(path);
    if (!window)
        return;
    // The host is told before the handler runs, so the note is in place whatever the handler does,
    // even when it changes the screen. Returning true marks the event as handled for CEGUI. The
    // connection is kept for the destructor.
    connections.push_back(
        window->subscribeEvent(event, CEGUI::Event::Subscriber([this, handler](const CEGUI::EventArgs&) {
                                   host.guiEventHandled();
                                   handler();
                                   return true;
                               })));
}

void MapScreens::subscribeEvents()
{
    const CEGUI::String& clicked = CEGUI::PushButton::EventClicked;
    const CEGUI::String& mouseClick = CEGUI::Window::EventMouseClick;
    for (std::size_t row = 0; row < missionRows; ++row)
        subscribe(cancelButtonPath(row), clicked, [this, row] {
            // Tested at the click and not at binding time, so setCancelMission may be called after
            // subscribeEvents; until then the button does nothing.
            if (cancelMission)
                cancelMission(row);
        });
    // A click in either of the base sheet's lists clears its selection at once, so no row stays
    // picked.
    subscribe(baseShipList, mouseClick, [] { clearListboxSelection(baseShipList); });
    subscribe(baseMissionList, mouseClick, [] { clearListboxSelection(baseMissionList); });
    subscribe("Overworld/btnShipMode", clicked, [this] { host.switchFromMapToSpace(false); });
    subscribe("Overworld/btnFleet", clicked, [this] { onFleetClicked(); });
    const CEGUI::String& enters = CEGUI::Window::EventMouseEntersArea;
    subscribe("Overworld/btnShipMode", enters, [this] { showNavTooltip("SHIP MODE"); });
    subscribe("Overworld/btnFleet", enters, [this] { showNavTooltip("FLEET"); });
    subscribe("Overworld/btnHelp", enters, [this] { showNavTooltip("GUIDE"); });
    for (const char* button : {"Overworld/btnShipMode", "Overworld/btnFleet", "Overworld/btnHelp"})
        subscribe(button, CEGUI::Window::EventMouseLeavesArea, [] { hideWindow(navTooltip); });
    subscribe("Overworld/Selection/btnDetails", clicked, [this] { host.openObjectDetails(); });
    subscribe("Overworld/SelectionControl/btnBaseInfo", clicked, [this] { openBaseInfo(); });
    subscribe("OverworldBaseInfo/BaseFrame/btnBack", clicked, [this] { backFromSubScreen(); });
    subscribe("Overworld/SelectionControl/btnGoTo", clicked, [this] { selection.onGoToClicked(); });
    subscribe("Overworld/SelectionControl/Ship/btnReJoin", clicked, [this] { selection.onReJoinClicked(); });
    subscribe("Overworld/SelectionControl/Ship/btnSeperate", clicked, [this] { selection.onSeparateClicked(); });
    subscribe("Overworld/SelectionControl/Ship/btnDisband", clicked, [this] { selection.onDisbandClicked(); });
    subscribe(distressSignalBox, mouseClick, [this] {
        // The ship takes over the box's state instead of flipping its own, so the two cannot drift
        // apart through clicks.
        if (lists.playerShip)
            lists.playerShip->setDistressSignal(isCheckboxSelected(distressSignalBox));
    });
    subscribe("Overworld/unifiedHealthAndTime/chkTimeDilation", mouseClick, [this] { host.toggleTimeDilation(); });
}

// ---------------------------------------------------------------------------------------------
// Message line and tool-tip.

void MapScreens::showMessage(const std::string& text, float seconds)
{
    // A new message replaces the current one and restarts the time; nothing is queued. The time is
    // set even when the window is missing.
    if (findWindowByPath(messageWindow))
        setWindowText(messageWindow, text);
    messageTime = seconds;
}

void MapScreens::countDownMessage(float dt)
{
    // The time has to fall below 0, not just reach it: a 10 s message counted down in steps of 0.5
    // stands at exactly 0 after 20 calls and is hidden by the 21st. From then on each call hides
    // the window again until showMessage sets a new time.
    messageTime -= dt;
    if (messageTime < 0.0f && findWindowByPath(messageWindow))
        hideWindow(messageWindow);
}

void MapScreens::showNavTooltip(const std::string& text)
{
    setWindowText(navTooltip, text);
}

// ---------------------------------------------------------------------------------------------
// Proximity alert.

void MapScreens::raiseProximityAlert()
{
    // Marked before the early return: while the dilation that the alert started is still running,
    // later calls end at the test below, yet the mark must still hold endProximityAlert back.
    frame.proximitySeen = true;
    if (host.isTimeDilationActive())
        return;
    host.startTimeDilation(alertDilationLength, false);
    // Set only when the alert itself started the dilation, so endProximityAlert does not undo one
    // that was already running.
    frame.proximityAlert = true;
    showMessage(alertText, alertMessageSeconds);
}

void MapScreens::endProximityAlert()
{
    // The alert ends only once proximitySeen has been cleared since the last raise. Neither of
    // these two methods clears it; that is up to the code that runs the proximity check.
    if (!frame.proximityAlert || frame.proximitySeen)
        return;
    host.changeTimeDilation(alertDilationLength, false);
    showMessage(alertOverText, alertMessageSeconds);
    frame.proximityAlert = false;
}

// ---------------------------------------------------------------------------------------------
// Mission list.

void MapScreens::clearMissionList()
{
    // The text has to be emptied here because refreshMissionList only appends to it.
    setWindowText(missionText, "");
    for (std::size_t row = 0; row < missionRows; ++row) {
        hideWindow(missionRowPath(row));
        getWindow(missionRowPath(row))->setText("");
        hideWindow(cancelButtonPath(row));
    }
}

void MapScreens::refreshMissionList(const std::vector<MissionListRow>& rows)
{
    // Clearing first keeps a shorter list from leaving old rows behind: after three missions, a
    // refresh with two leaves the third row and its cancel button hidden. With five missions the
    // last two add neither a name nor their text lines.
    clearMissionList();
    for (std::size_t row = 0; row < rows.size() && row < missionRows; ++row) {
        setWindowText(missionRowPath(row), "Mission - " + rows[row].name);
        for (const std::string& line : rows[row].overworldText)
            appendWindowText(missionText, line);
        if (rows[row].canBeCancelled)
            showWindow(cancelButtonPath(row));
    }
}

// ---------------------------------------------------------------------------------------------
// Fleet screen.

void MapScreens::onFleetClicked()
{
    // The check keeps a second click from running openFleetScreen again, which would lift the
    // player's ship by another fleetScreenHeight.
    if (frame.getSubState() == MapSubState::Screen3) {
        host.playCue(InterfaceCue::Deny00);
        return;
    }
    openFleetScreen();
}

// Flattens the fleet's groups into a list of its own, so callers can take ships out of the fleet
// or erase entries while they walk it. Without a player's ship it is empty.
std::vector<ShipOverworldObject*> MapScreens::collectFleet() const
{
    std::vector<ShipOverworldObject*> fleet;
    if (!lists.playerShip)
        return fleet;
    for (const auto& group : lists.playerShip->getFleetGroups())
        fleet.insert(fleet.end(), group.members.begin(), group.members.end());
    return fleet;
}

void MapScreens::hideAllButPlayer()
{
    hideEach(lists.suns);
    hideEach(lists.asteroidFields);
    hideEach(lists.debrisFields);
    hideEach(lists.platforms);
    hideEach(lists.bases);
    hideEach(lists.ships);
    hideEach(lists.missionSpaces);
    // Shown after the lists are hidden, so the ship ends up visible even if one of them holds it.
    if (lists.playerShip)
        lists.playerShip->show();
}

// Goes through the same seven lists as hideAllButPlayer; a list added to one has to be added to
// the other, or its objects stay hidden after the fleet screen or stand in the middle of it.
void MapScreens::showMapObjects()
{
    showEach(lists.suns);
    showEach(lists.asteroidFields);
    showEach(lists.debrisFields);
    showEach(lists.platforms);
    showEach(lists.bases);
    showEach(lists.ships);
    showEach(lists.missionSpaces);
}

// Rows of the fleet's classes in the player's ship's own frame; ships of other classes keep their places.
void MapScreens::arrangeFleet()
{
    // Needs a player's ship; openFleetScreen has checked for one and has already lifted it, so the
    // rows are laid out at the raised height.
    const PlayerOverworldObject& player = *lists.playerShip;
    std::vector<ShipOverworldObject*> remaining = collectFleet();
    for (ShipOverworldObject* ship : remaining)
        ship->setOrientation(player.getOrientation());
    const Ogre::Vector3 size = player.getScaledSize();
    // For a player's ship with a scaled size of 10 in x and 20 in z, the first row starts from x
    // 11, z 30.
    Ogre::Vector3 offset(1.1f * size.x, 0.0f, 1.5f * size.z);
    for (const int shipClass : smallCombatClasses)
        placeFleetGroup(remaining, shipClass, 1.0f, offset);
    // Only x goes back to the start; z keeps the depth the small ships reached, so the two sets do
    // not begin at the same spot.
    offset.x = 1.1f * size.x;
    for (const int shipClass : largeCombatClasses)
        placeFleetGroup(remaining, shipClass, 1.0f, offset);
    // With the same size of 10 and 20 this is x 11, z 160. The side of -1 then runs the row
    // towards lower x.
    offset = Ogre::Vector3(1.1f * size.x, 0.0f, 5.5f * size.z + 50.0f);
    for (const int shipClass : supportClasses)
        placeFleetGroup(remaining, shipClass, -1.0f, offset);
}

// The offset is in the player's ship's own frame and carries on from class to class. From x 11, z
// 30 with side +1, two ships of size 4 in x and 6 in z stand at x 15 and x 21, both at z 36, and
// leave x 27 for the next class. Only the first ship of a class moves z, so a class with no ships
// changes nothing.
void MapScreens::placeFleetGroup(std::vector<ShipOverworldObject*>& remaining, int shipClass, float side,
                                 Ogre::Vector3& offset)
{
    const PlayerOverworldObject& player = *lists.playerShip;
    bool first = true;
    for (auto it = remaining.begin(); it != remaining.end();) {
        ShipOverworldObject& ship = **it;
        if (ship.getShipDefinition().shipClass != shipClass) {
            ++it;
            continue;
        }
        const Ogre::Vector3 size = ship.getScaledSize();
        if (first) {
            offset.x += size.x * side;
            offset.z += size.z;
            first = false;
        }
        ship.setPosition(player.getPosition() + player.getOrientation() * offset);
        ship.show();
        offset.x += 1.5f * size.x * side;
        // erase returns the next entry, so the iterator moves on by itself only for ships of
        // another class.
        it = remaining.erase(it);
    }
}

void MapScreens::openFleetScreen()
{
    PlayerOverworldObject* player = lists.playerShip;
    if (!player)
        return;
    hideAllButPlayer();
    player->hideRouteLine();
    // The lift must come before arrangeFleet, which places the ships relative to the player's
    // position.
    player->setPosition(player->getPosition() + Ogre::Vector3(0.0f, fleetScreenHeight, 0.0f));
    selection.deselect();
    arrangeFleet();
    // The lifted ship and its fleet stand above the map the camera looked at: the camera goes with the ship.
    host.viewPlayerShip();
    host.playCue(InterfaceCue::TacticalMenuEnter);
    frame.setSubState(MapSubState::Screen3);
}

// Carries out the separations that were only marked while the fleet screen was open. Without a
// player's ship collectFleet is empty, so the loop never touches the null pointer.
void MapScreens::releaseSeparatedShips()
{
    PlayerOverworldObject* player = lists.playerShip;
    for (ShipOverworldObject* ship : collectFleet()) {
        if (!ship->isSeparatedFromFleet())
            continue;
        player->takeFromFleet(*ship);
        ship->setPosition(player->getPosition());
        ship->setDiscovered(true);
        registry.unregisterObject(*ship);
        // The z offset is drawn first.
        const int z = randomSign() * randomInt(releaseOffsetLimit);
        const int x = randomSign() * randomInt(releaseOffsetLimit);
        // The ship starts at the player's position and flies a short way off: with x -7 and z 12,
        // a player at (100, 0, 50) gives the target (93, 0, 62).
        ship->orderGoToPosition(
            player->getPosition() + Ogre::Vector3(static_cast<float>(x), 0.0f, static_cast<float>(z)), true);
        ship->setSeparatedFromFleet(false);
        lists.ships.push_back(ship);
    }
}

void MapScreens::closeFleetScreen()
{
    PlayerOverworldObject* player = lists.playerShip;
    if (player) {
        const Ogre::Vector3 position = player->getPosition();
        // The height is set to 0 before the release, so that released ships start, and get their
        // targets, on the map plane.
        player->setPosition(Ogre::Vector3(position.x, 0.0f, position.z));
        showMapObjects();
        releaseSeparatedShips();
        // Collected anew after the release, so only ships still in the fleet are hidden and the
        // released ones stay visible.
        hideEach(collectFleet());
    }
    selection.deselect();
    frame.setSubState(MapSubState::Screen3);
}

// ---------------------------------------------------------------------------------------------
// Base information sheet.

void MapScreens::openBaseInfo()
{
    const MapOverworldObject* selected = selection.getSelected();
    // The order of the tests matters: the cast is valid only once the kind is known to be Base. A
    // sheet that fails to show gets the deny cue too, and the sub-state stays as it was.
    if (!selected || selected->getKind() != MapObjectKind::Base ||
        !BaseInfoSheet::show(static_cast<const BaseOverworldObject&>(*selected))) {
        host.playCue(InterfaceCue::Deny00);
        return;
    }
    frame.setSubState(MapSubState::Screen2);
    host.playCue(InterfaceCue::TacticalMenuEnter);
}

bool MapScreens::backFromSubScreen()
{
    // False means nothing was open, so the caller may use the key for something else. Route
    // marker, selection and fleet are tidied up before the host brings the map back.
    switch (frame.getSubState()) {
    case MapSubState::Plain:
        return false;
    case MapSubState::Screen1:
        host.clearRouteMarker();
        break;
    case MapSubState::Screen2:
        selection.deselect();
        break;
    case MapSubState::Screen3:
        closeFleetScreen();
        break;
    case MapSubState::ObjectDetails:
        // Closing the details screen is itself the return to the map, cue included.
        host.closeObjectDetails();
        return true;
    }
    host.returnToMap(true);
    return true;
}
