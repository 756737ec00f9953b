// The map's own windows on the game's layouts (the GUI without a window): every window the screens name is
// there, each binding reaches its handler, the message line's timer, the proximity alert, the mission list,
// the fleet screen and the Escape key, with the game state's side recorded in order.
#include "overworld/MapShipFixture.h"

#include "data/Mission_LibraryObject.h"
#include "framework/GuiHelpers.h"
#include "framework/Random.h"
#include "framework/WindowPath.h"
#include "overworld/commands/GoToPositionOverworldCommand.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/screens/MapScreens.h"
#include "overworld/screens/MapScreensHost.h"
#include "overworld/screens/MapSelection.h"
#include "support/GuiTestSystem.h"

#include <CEGUI/CEGUI.h>

#include <cmath>

namespace {

// Stands in for the game state. Most calls append a short string to one list, so a test can
// compare what the screens asked for and in which order. Nothing here acts on a call: a recorded
// "map" leaves the root window and the sub state as they were, and tests that depend on such a
// change make it themselves.
class RecordingScreensHost : public MapScreensHost
{
public:
    // Returns a plain flag that no recorded call changes. After a "start dilation" the host still
    // reports false until the test sets dilationActive.
    bool isTimeDilationActive() const override { return dilationActive; }
    void startTimeDilation(float length, bool force) override { record("start dilation", length, force); }
    void changeTimeDilation(float length, bool force) override { record("change dilation", length, force); }
    void toggleTimeDilation() override { calls.push_back("toggle dilation"); }
    void switchFromMapToSpace(bool) override { calls.push_back("space"); }
    void playCue(InterfaceCue cue) override
    {
        // A cue is noted twice: here for its place among the other calls, below for which cue it
        // was.
        calls.push_back("cue");
        cues.push_back(cue);
    }
    void returnToMap(bool returnCue) override { calls.push_back(returnCue ? "map with cue" : "map"); }
    void openObjectDetails() override { calls.push_back("open details"); }
    void closeObjectDetails() override { calls.push_back("close details"); }
    void clearRouteMarker() override { calls.push_back("clear route"); }
    // The height the camera is sent to: the player's ship's at the time.
    void viewPlayerShip() override
    {
        // The height is read at the moment of the call, so the text also proves the order of
        // steps. The fixture's player starts at height 0, and "view player at 300" can appear only
        // if the ship was lifted first. The cast cuts off any fraction.
        calls.push_back("view player at " + std::to_string(static_cast<int>(player->getPosition().y)));
    }
    // Counted apart from the calls, so that handled events do not show up in the sequences the
    // tests compare.
    void guiEventHandled() override { ++guiEvents; }

    // Not owned. viewPlayerShip() reads it without a null check, so it has to be set before a test
    // opens the fleet screen; the fixture's constructor does that.
    const MapOverworldObject* player = nullptr;
    bool dilationActive = false;
    std::vector<std::string> calls;
    std::vector<InterfaceCue> cues;
    int guiEvents = 0;

private:
    void record(const std::string& what, float length, bool force)
    {
        // A length of 2.0 without force gives "start dilation 2". Since a forced call would end in
        // " forced", an expected text without that ending also checks that force was false.
        calls.push_back(what + " " + std::to_string(static_cast<int>(length)) + (force ? " forced" : ""));
    }
};

const char* const messageWindow = "Overworld/txtOverworldMessage";
const char* const alertText = "[colour='FFFF0000']Proximity Alert:[colour='FFFFFFFF'] Disabling time compression...";
const char* const alertOverText =
    "[colour='FF00FF00']Proximity Alert Over:[colour='FFFFFFFF'] Re-engaging time compression...";

// Wires real MapScreens to the recording host and to a selection on the same map lists. The member
// order matters: screens is built from selection and host, so both must be declared before it, and
// they are then destroyed after it. The members exist before the constructor's body runs, so the
// player is added to a map the screens already know.
class MapScreensTest : public MapShipFixture
{
protected:
    // The GUI is started once for the whole suite, so the windows and their contents outlive a
    // single test. A test that switches the root window or fills a list has to put it back.
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    MapScreensTest()
    {
        player = addPlayer(Ogre::Vector3(100, 0, 200));
        host.player = player;
        // Without this the events sent by fire() would find no handler.
        screens.subscribeEvents();
        // The row is counted from 0, so the button in txtMission3 reports 2.
        screens.setCancelMission([this](std::size_t row) { cancelled.push_back(row); });
    }

    // Sends the event straight to the window, without a pointer position or a hit test. It runs
    // the subscribed handlers but not the widget's own mouse handling, so a check box does not
    // toggle. The arguments are plain WindowEventArgs even for mouse events, so a handler that
    // needs mouse data cannot be driven this way.
    static void fire(const std::string& path, const CEGUI::String& event)
    {
        CEGUI::WindowEventArgs args(getWindow(path));
        getWindow(path)->fireEvent(event, args);
    }
    static bool visible(const std::string& path) { return getWindow(path)->isVisible(); }

    // Makes a ship that belongs to the player's fleet and is not in the map's ship list. A null
    // definition is passed on to addShip, which then picks its default.
    ShipOverworldObject* addFleetMember(const std::string& name, bool separated,
                                        const Ship_LibraryObject* definition = nullptr)
    {
        auto* ship = addShip(name, Ogre::Vector3(500, 0, 500), "player", definition);
        // Takes the new ship off the map's list again, which relies on addShip having appended it
        // last. Otherwise the ship would be listed on the map and in the fleet at once.
        map->lists().ships.pop_back();
        player->addToFleet(ship);
        ship->setSeparatedFromFleet(separated);
        return ship;
    }

    PlayerOverworldObject* player = nullptr;
    RecordingScreensHost host;
    // The two null arguments are the cue and the preview callback, so cues recorded by the host
    // come from the screens and not from the selection.
    MapSelection selection{map->lists(), map->factions(), nullptr, nullptr};
    MapScreens screens{map->frame(), map->lists(), map->registry(), selection, host};
    std::vector<std::size_t> cancelled;
};

TEST_F(MapScreensTest, EveryWindowTheScreensNameIsInTheLayouts)
{
    // The lookup gives null for a path that does not exist, and EXPECT lets the loop go on, so one
    // run names all the missing windows.
    for (const char* path : {"Overworld/txtOverworldMessage",
                             "Overworld/txtNavTooltip",
                             "Overworld/btnShipMode",
                             "Overworld/btnFleet",
                             "Overworld/btnHelp",
                             "Overworld/Selection",
                             "Overworld/Selection/rttImage",
                             "Overworld/Selection/btnDetails",
                             "Overworld/Selection/prgsStatus",
                             "Overworld/SelectionControl",
                             "Overworld/SelectionControl/btnGoTo",
                             "Overworld/SelectionControl/btnBaseInfo",
                             "Overworld/SelectionControl/Ship/btnReJoin",
                             "Overworld/SelectionControl/Ship/btnSeperate",
                             "Overworld/SelectionControl/Ship/btnDisband",
                             "Overworld/txtMissionOverworldText",
                             "Overworld/txtMission1/btnCancelMission",
                             "Overworld/txtMission2/btnCancelMission",
                             "Overworld/txtMission3/btnCancelMission",
                             "Overworld/unifiedHealthAndTime/chkDistresSignal",
                             "Overworld/unifiedHealthAndTime/chkTimeDilation",
                             "OverworldBaseInfo/BaseFrame/tabCtrl/Ships/lstShips",
                             "OverworldBaseInfo/BaseFrame/tabCtrl/Missions/lstMissions",
                             "OverworldBaseInfo/BaseFrame/btnBack",
                             "OverworldDetails/DetailsLeft/txtText",
                             "OverworldDetails/DetailsRight/txtText",
                             "OverworldDetails/btnBack",
                             "OverworldDetails/txtNavTooltip"})
        EXPECT_NE(findWindowByPath(path), nullptr) << path;
}

TEST_F(MapScreensTest, TheButtonsReachTheirHandlersAndEachEventIsMarkedHandled)
{
    const CEGUI::String& clicked = CEGUI::PushButton::EventClicked;
    struct Case
    {
        const char* path;
        // A reference is enough, as CEGUI's event names are static members that outlive the table.
        const CEGUI::String& event;
        const char* call;
    };
    const Case cases[] = {
        {"Overworld/btnShipMode", clicked, "space"},
        {"Overworld/Selection/btnDetails", clicked, "open details"},
        {"Overworld/unifiedHealthAndTime/chkTimeDilation", CEGUI::Window::EventMouseClick, "toggle dilation"},
        {"Overworld/btnFleet", clicked, "view player at 300"},
    };
    for (const Case& c : cases) {
        host.calls.clear();
        fire(c.path, c.event);
        // Must stop the test here, because front() on an empty vector is undefined.
        ASSERT_FALSE(host.calls.empty()) << c.path;
        // Looks at the first call alone, since one click may cause several: the fleet button
        // records the camera call and then a cue. Its "300" is the player's height after the lift
        // from 0.
        EXPECT_EQ(host.calls.front(), c.call) << c.path;
    }
    // The counter is not cleared in the loop, so four clicks must give exactly four handled
    // events.
    EXPECT_EQ(host.guiEvents, 4);
}

TEST_F(MapScreensTest, TheNavigationButtonsShowTheirToolTipAndHideItOnLeaving)
{
    const struct
    {
        const char* button;
        const char* tip;
    } cases[] = {
        {"Overworld/btnShipMode", "SHIP MODE"}, {"Overworld/btnFleet", "FLEET"}, {"Overworld/btnHelp", "GUIDE"}};
    // The three buttons share one tooltip window, so the text is checked for each button and the
    // window must be hidden again before the next one is entered.
    for (const auto& c : cases) {
        fire(c.button, CEGUI::Window::EventMouseEntersArea);
        EXPECT_TRUE(visible("Overworld/txtNavTooltip")) << c.button;
        EXPECT_EQ(getWindowText("Overworld/txtNavTooltip"), c.tip);
        fire(c.button, CEGUI::Window::EventMouseLeavesArea);
        EXPECT_FALSE(visible("Overworld/txtNavTooltip")) << c.button;
    }
}

TEST_F(MapScreensTest, TheDistressBoxSetsThePlayersSignalToItsState)
{
    const char* box = "Overworld/unifiedHealthAndTime/chkDistresSignal";
    // The box is set by hand before the click is fired, because the fired event does not toggle
    // it. The handler then takes over the state it finds, which is why two clicks with different
    // states give different signals.
    setCheckboxSelected(box, true);
    fire(box, CEGUI::Window::EventMouseClick);
    EXPECT_TRUE(player->hasDistressSignal());
    setCheckboxSelected(box, false);
    fire(box, CEGUI::Window::EventMouseClick);
    EXPECT_FALSE(player->hasDistressSignal());
}

TEST_F(MapScreensTest, ClickingABaseInformationListUndoesItsSelection)
{
    for (const char* path : {"OverworldBaseInfo/BaseFrame/tabCtrl/Ships/lstShips",
                             "OverworldBaseInfo/BaseFrame/tabCtrl/Missions/lstMissions"}) {
        auto* list = static_cast<CEGUI::Listbox*>(getWindow(path));
        // With multiple selection off, CEGUI would clear the first item when the second is
        // selected, and the test would not show that more than one selection is undone.
        list->setMultiselectEnabled(true);
        // The items are never freed here: a ListboxTextItem is deleted by its list by default,
        // which happens in resetList() below.
        for (const char* text : {"one", "two"})
            list->addItem(new CEGUI::ListboxTextItem(text));
        list->setItemSelectState(std::size_t(0), true);
        list->setItemSelectState(std::size_t(1), true);
        fire(path, CEGUI::Window::EventMouseClick);
        EXPECT_EQ(list->getSelectedCount(), 0u) << path;
        // Empties the list for later tests, as the window stays alive for the whole suite.
        list->resetList();
    }
}

// Returns the texts from top to bottom. The cast is unchecked, so the path has to name a Listbox.
std::vector<std::string> listRows(const std::string& path)
{
    std::vector<std::string> rows;
    const auto* list = static_cast<CEGUI::Listbox*>(getWindow(path));
    for (std::size_t row = 0; row < list->getItemCount(); ++row)
        rows.push_back(list->getListboxItemFromIndex(row)->getText().c_str());
    return rows;
}

// The base keeps a guard and a miner, has sent a patrol onto the map and lists the board of the player's stay.
TEST_F(MapScreensTest, TheBaseInfoButtonShowsTheSelectedBasesShipsAndBoardUntilBack)
{
    auto* base = addLandmark(map->lists().bases, MapObjectKind::Base, "Haven", Ogre::Vector3(0, 0, 90), 40);
    // The guard and the miner are created directly and handed to the base, while the patrol below
    // comes from addShip and so is on the map as well.
    base->addDefenseShip(new ShipOverworldObject(params("guard", Ogre::Vector3::ZERO, "civ"), *fighter));
    base->addMiningShip(new ShipOverworldObject(params("digger", Ogre::Vector3::ZERO, "civ"), *fighter));
    base->addSpawnedShip(*addShip("patrol", Ogre::Vector3(50, 0, 90)));
    auto courier = std::make_unique<Mission_LibraryObject>();
    courier->missionName = "Courier to Vega";
    // The board receives a raw pointer. The test keeps ownership, so the mission has to stay alive
    // while the list is filled.
    base->setListedMissions({courier.get()});
    const std::string button = "Overworld/SelectionControl/btnBaseInfo";

    selection.selectByKind(*base);
    EXPECT_FALSE(getWindow(button)->isDisabled());
    host.calls.clear();
    fire(button, CEGUI::PushButton::EventClicked);
    EXPECT_EQ(guiContext().getRootWindow()->getName(), "OverworldBaseInfo");
    EXPECT_EQ(map->frame().getSubState(), MapSubState::Screen2);
    EXPECT_EQ(host.cues.back(), InterfaceCue::TacticalMenuEnter);
    // The rows follow a fixed order: defence ships, then mining ships, then ships sent out. The
    // patrol is listed although it is not at the base.
    EXPECT_EQ(listRows("OverworldBaseInfo/BaseFrame/tabCtrl/Ships/lstShips"),
              (std::vector<std::string>{"guard", "digger", "patrol"}));
    EXPECT_EQ(listRows("OverworldBaseInfo/BaseFrame/tabCtrl/Missions/lstMissions"),
              (std::vector<std::string>{"Courier to Vega"}));

    host.calls.clear();
    fire("OverworldBaseInfo/BaseFrame/btnBack", CEGUI::PushButton::EventClicked);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"map with cue"}));
    // The deselection is done by the screens, since the host merely notes that it was asked to
    // return to the map.
    EXPECT_EQ(selection.getSelected(), nullptr);
    // The recording host does not switch layouts, so the base's window would remain the root for
    // the tests that follow.
    guiContext().setRootWindow(findLayoutRoot("Overworld"));
}

TEST_F(MapScreensTest, TheBaseInfoButtonIsRefusedWithoutASelectedBase)
{
    ShipOverworldObject* trader = addShip("trader", Ogre::Vector3(0, 0, 0));
    selection.selectByKind(*trader);
    EXPECT_TRUE(getWindow("Overworld/SelectionControl/btnBaseInfo")->isDisabled());
    // Called directly, because the disabled button is one barrier and the check inside
    // openBaseInfo() is another. The first call has a ship selected, the second nothing; both
    // answer with the deny cue and leave the sub state plain.
    screens.openBaseInfo();
    selection.deselect();
    screens.openBaseInfo();
    EXPECT_EQ(host.cues, (std::vector<InterfaceCue>{InterfaceCue::Deny00, InterfaceCue::Deny00}));
    EXPECT_EQ(map->frame().getSubState(), MapSubState::Plain);
}

TEST_F(MapScreensTest, AMessageHidesInTheFirstCountDownAfterItsTimeAndANewOneRestartsIt)
{
    screens.showMessage("first", 10.0f);
    EXPECT_TRUE(visible(messageWindow));
    // 99 steps of 0.1 s use up 9.9 of the 10 seconds.
    for (int step = 0; step < 99; ++step)
        screens.countDownMessage(0.1f);
    EXPECT_TRUE(visible(messageWindow)) << "0.1 s are left";
    // The new message replaces the remaining 0.1 s with its own 1.0 s. Without the restart the
    // next step of 0.5 s would already hide it; with it 0.5 s are left, and the step of 0.6 s
    // takes the time to about -0.1.
    screens.showMessage("second", 1.0f);
    screens.countDownMessage(0.5f);
    EXPECT_TRUE(visible(messageWindow));
    EXPECT_EQ(getWindowText(messageWindow), "second");
    screens.countDownMessage(0.6f);
    EXPECT_FALSE(visible(messageWindow));
    // Shown by hand to prove that hiding is not tied to the moment the time crosses 0: a later
    // countdown hides the window again.
    showWindow(messageWindow);
    screens.countDownMessage(0.01f);
    EXPECT_FALSE(visible(messageWindow)) << "hidden again while the time is below 0";
}

TEST_F(MapScreensTest, AProximityAlertStopsTimeCompressionOnceAndRestartsItWhenNothingIsClose)
{
    // proximitySeen tells whether the latest check found something close. raiseProximityAlert()
    // sets it, and endProximityAlert() has no effect until it has been cleared, which the test
    // does by hand here and below.
    map->frame().proximitySeen = false;
    screens.raiseProximityAlert();
    screens.raiseProximityAlert();
    host.dilationActive = true; // the first alert started it
    screens.raiseProximityAlert();
    EXPECT_TRUE(map->frame().proximityAlert);
    EXPECT_EQ(getWindowText(messageWindow), alertText);
    EXPECT_FLOAT_EQ(screens.getMessageTime(), 10.0f);

    screens.endProximityAlert();
    EXPECT_TRUE(map->frame().proximityAlert) << "the last check still saw something close";
    map->frame().proximitySeen = false;
    screens.endProximityAlert();
    screens.endProximityAlert();
    EXPECT_FALSE(map->frame().proximityAlert);
    EXPECT_EQ(getWindowText(messageWindow), alertOverText);
    // Six alert calls leave just three dilation calls. The second start is there because the host
    // still reported no dilation when the alert was raised again.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"start dilation 2", "start dilation 2", "change dilation 2"}));
}

TEST_F(MapScreensTest, WithTimeDilationRunningACloseObjectOnlyMarksTheCheck)
{
    host.dilationActive = true;
    // A marker text: if it is still there at the end, neither the alert nor its end has written a
    // message.
    setWindowText(messageWindow, "before");
    map->frame().proximitySeen = false;
    screens.raiseProximityAlert();
    EXPECT_TRUE(map->frame().proximitySeen);
    EXPECT_FALSE(map->frame().proximityAlert);
    map->frame().proximitySeen = false;
    // No alert was raised, so there is nothing to end, even though the check is now clear.
    screens.endProximityAlert();
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(getWindowText(messageWindow), "before");
}

TEST_F(MapScreensTest, TheMissionListShowsThreeRowsWithCancelButtonsOnlyWhereAllowed)
{
    // Four missions for three rows. The last value of an entry says whether its mission may be
    // cancelled.
    screens.refreshMissionList({{"Courier", {"Fly to A.\n"}, true},
                                {"Bounty", {"Kill B.\n", "Then dock.\n"}, false},
                                {"Scout", {}, true},
                                {"Fourth", {"never shown\n"}, true}});
    EXPECT_EQ(getWindowText("Overworld/txtMission1"), "Mission - Courier");
    EXPECT_EQ(getWindowText("Overworld/txtMission3"), "Mission - Scout");
    // The lines are joined without a separator, as they bring their own line breaks. Scout has no
    // lines and adds nothing, and the fourth mission's line is left out along with its row.
    EXPECT_EQ(getWindowText("Overworld/txtMissionOverworldText"), "Fly to A.\nKill B.\nThen dock.\n");
    EXPECT_TRUE(visible("Overworld/txtMission1/btnCancelMission"));
    EXPECT_FALSE(visible("Overworld/txtMission2/btnCancelMission"));
    EXPECT_TRUE(visible("Overworld/txtMission3/btnCancelMission"));

    // A shorter list must also clean up after the longer one: rows 2 and 3 are hidden and emptied,
    // and the joined text is cleared.
    screens.refreshMissionList({{"Only", {}, false}});
    EXPECT_TRUE(visible("Overworld/txtMission1"));
    EXPECT_FALSE(visible("Overworld/txtMission1/btnCancelMission"));
    for (const char* row : {"Overworld/txtMission2", "Overworld/txtMission3"}) {
        EXPECT_FALSE(visible(row)) << row;
        EXPECT_EQ(getWindowText(row), "") << row;
    }
    EXPECT_EQ(getWindowText("Overworld/txtMissionOverworldText"), "");
}

TEST_F(MapScreensTest, EachCancelButtonCancelsItsRowsMission)
{
    // Clicked from the bottom up, so that the expected rows 2, 1, 0 cannot come from merely
    // counting the clicks.
    for (int row = 3; row >= 1; --row)
        fire("Overworld/txtMission" + std::to_string(row) + "/btnCancelMission", CEGUI::PushButton::EventClicked);
    EXPECT_EQ(cancelled, (std::vector<std::size_t>{2, 1, 0}));
}

TEST_F(MapScreensTest, TheFleetScreenRaisesThePlayerAndShowsTheFleetAroundIt)
{
    ShipOverworldObject* member = addFleetMember("wingman", false);
    ShipOverworldObject* other = addShip("trader", Ogre::Vector3(0, 0, 0));
    screens.onFleetClicked();
    EXPECT_EQ(map->frame().getSubState(), MapSubState::Screen3);
    // The ship rises by 300 from its height of 0 and keeps its x and z.
    EXPECT_EQ(player->getPosition(), Ogre::Vector3(100, 300, 200));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"view player at 300", "cue"}))
        << "the camera goes up with the lifted ship";
    EXPECT_TRUE(other->isHidden());
    EXPECT_FALSE(player->isHidden());
    EXPECT_FALSE(member->isHidden());
    EXPECT_FLOAT_EQ(member->getPosition().y, 300.0f);

    // A second click while the fleet screen is open is refused with the deny cue instead of
    // lifting the ship again.
    screens.onFleetClicked();
    EXPECT_EQ(host.cues, (std::vector<InterfaceCue>{InterfaceCue::TacticalMenuEnter, InterfaceCue::Deny00}));
}

// Without models every size is 1: the fighters stand in a row beside the player's ship, the transport in the
// support row behind on the other side, and a ship of a class the rows leave out keeps its place.
TEST_F(MapScreensTest, TheFleetScreenLaysTheFleetOutInRowsByClass)
{
    ShipOverworldObject* first = addFleetMember("first", false);
    ShipOverworldObject* second = addFleetMember("second", false);
    ShipOverworldObject* hauler = addFleetMember("hauler", false, transport);
    ShipOverworldObject* drone = addFleetMember("drone", false, addShipDefinition("drone", 0));
    screens.openFleetScreen();
    // Hides the fixture's member of the same name: this is the player's position after the lift,
    // from which the rows are measured.
    const Ogre::Vector3 player(100, 300, 200);
    // The first fighter ends at (102.1, 300, 202.5), the second 1.5 further along x at 103.6, and
    // the transport at (100.1, 300, 256.5). The tolerance absorbs float rounding.
    EXPECT_TRUE(first->getPosition().positionEquals(player + Ogre::Vector3(1.1f + 1.0f, 0, 1.5f + 1.0f), 1e-4f));
    EXPECT_TRUE(second->getPosition().positionEquals(player + Ogre::Vector3(1.1f + 2.5f, 0, 1.5f + 1.0f), 1e-4f));
    EXPECT_TRUE(hauler->getPosition().positionEquals(player + Ogre::Vector3(1.1f - 1.0f, 0, 5.5f + 50 + 1), 1e-4f));
    // Compared exactly: the drone is neither moved nor raised to the height of the fleet.
    EXPECT_EQ(drone->getPosition(), Ogre::Vector3(500, 0, 500));
}

TEST_F(MapScreensTest, ClosingTheFleetScreenReleasesSeparatedShipsNearThePlayer)
{
    ShipOverworldObject* kept = addFleetMember("wingman", false);
    ShipOverworldObject* released = addFleetMember("scout", true);
    ShipOverworldObject* other = addShip("trader", Ogre::Vector3(0, 0, 0));
    // The released ship is sent to a random point. The fixed seed makes a run repeatable, while
    // the checks below test just the range.
    seedRandom(7);
    screens.openFleetScreen();
    host.calls.clear();

    EXPECT_TRUE(screens.backFromSubScreen());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"map with cue"}));
    EXPECT_EQ(player->getPosition(), Ogre::Vector3(100, 0, 200));
    EXPECT_FALSE(other->isHidden());
    EXPECT_TRUE(kept->isHidden());
    // The released ship has moved from the fleet to the end of the map's list. It starts at the
    // player's lowered position and flies from there to a point at most 19 away along x and along
    // z, at the same height.
    ASSERT_EQ(map->lists().ships.back(), released);
    EXPECT_FALSE(released->isSeparatedFromFleet());
    EXPECT_TRUE(released->isDiscovered());
    EXPECT_EQ(released->getPosition(), player->getPosition());
    // The cast gives null if there is no current order or it is of another type.
    const auto* order = dynamic_cast<const GoToPositionOverworldCommand*>(released->commands().current());
    ASSERT_NE(order, nullptr);
    const Ogre::Vector3 offset = order->getTargetPosition() - player->getPosition();
    EXPECT_LE(std::abs(offset.x), 19.0f);
    EXPECT_LE(std::abs(offset.z), 19.0f);
    EXPECT_FLOAT_EQ(offset.y, 0.0f);
    std::size_t fleet = 0;
    for (const auto& group : player->getFleetGroups())
        fleet += group.members.size();
    // Counted over the groups: only the wingman is left, so the released ship is not kept in both
    // places.
    EXPECT_EQ(fleet, 1u);
}

TEST_F(MapScreensTest, EscapeBacksOutOfEachSubScreenButNotThePlainMap)
{
    struct Case
    {
        MapSubState state;
        bool consumed;
        std::vector<std::string> calls;
    };
    // Each expected list is compared whole, so the route marker must be cleared before the return
    // to the map, and the plain map must cause no call at all. Screen3, the fleet screen, is
    // covered by the closing test above.
    const Case cases[] = {
        {MapSubState::Plain, false, {}},
        {MapSubState::Screen1, true, {"clear route", "map with cue"}},
        {MapSubState::Screen2, true, {"map with cue"}},
        {MapSubState::ObjectDetails, true, {"close details"}},
    };
    for (const Case& c : cases) {
        host.calls.clear();
        // The sub state is set directly without opening a screen, so it alone has to decide what
        // Escape does.
        map->frame().setSubState(c.state);
        EXPECT_EQ(screens.backFromSubScreen(), c.consumed) << static_cast<int>(c.state);
        EXPECT_EQ(host.calls, c.calls) << static_cast<int>(c.state);
    }
}

} // namespace
