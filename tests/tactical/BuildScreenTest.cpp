/*
 * Drives the build screen on real layouts against a host that records what the screen asks of it.
 * Opening chooses a base and fills the lists, choosing a row shows its costs, and starting a
 * placement hands the record to the host, which later supplies the placement status that the
 * screen shows and checks before it builds. The tests set the host's bases, platforms and status
 * first, call the screen or fire a window event, and then read window texts, the log and the cues.
 * The log and cues keep growing, so tests clear them before a step whose calls must be told apart
 * from earlier ones. The rules for distance, facing and upkeep are static functions, tested
 * directly with plain numbers.
 */
#include "tactical/screens/BuildScreen.h"
#include "RecordingBaseHost.h"
#include "data/Station_LibraryObject.h"
#include "framework/GuiHelpers.h"
#include "stations/Base.h"
#include "support/GuiTestSystem.h"
#include "support/XmlRecord.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

namespace buildScreen {
namespace {

const std::string buildList = "Build/Main/listForBuild";
const std::string baseList = "Build/Bases/lstBases";

// Answers the screen's questions from fields that a test fills and writes its requests to the
// inherited log, so one comparison covers both what was asked and in which order.
class RecordingHost : public RecordingBaseHost<BuildScreenHost>
{
public:
    std::vector<const Station_LibraryObject*> buildableStations(Base&) override { return buildable; }
    // The lookup adds a count of 0 for a platform that has no entry, so tests set counts just for
    // the platforms that should already stand.
    int countBaseStations(Base&, const Station_LibraryObject& definition) override { return standing[&definition]; }
    void showStationModel(const Station_LibraryObject& definition) override
    {
        log.push_back("model " + definition.name);
    }
    void placeStation(const Station_LibraryObject& definition, Base&) override
    {
        log.push_back("place " + definition.name);
    }
    // Empty until a test assigns a status, which stands for no placement going on.
    std::optional<PlacementStatus> placementStatus() override { return placement; }
    // Logs the attempt before it answers, so a failed build still leaves "build" in the log and
    // can be told from one that was never tried.
    bool buildAtPlaceholder() override
    {
        log.push_back("build");
        return buildSucceeds;
    }

    std::vector<const Station_LibraryObject*> buildable;
    std::map<const Station_LibraryObject*, int> standing;
    std::optional<PlacementStatus> placement;
    bool buildSucceeds = true;
};

std::vector<std::string> rows(const std::string& path)
{
    std::vector<std::string> texts;
    const auto* list = static_cast<CEGUI::Listbox*>(getWindow(path));
    for (std::size_t i = 0; i < list->getItemCount(); ++i)
        texts.push_back(list->getListboxItemFromIndex(i)->getText().c_str());
    return texts;
}

CEGUI::Listbox* listbox(const std::string& path)
{
    return static_cast<CEGUI::Listbox*>(getWindow(path));
}

void fire(const std::string& path, const CEGUI::String& event)
{
    CEGUI::MouseEventArgs args(getWindow(path));
    getWindow(path)->fireEvent(event, args);
}

std::string colourOf(const std::string& path)
{
    return getWindow(path)->getProperty("TextColours").c_str();
}

// Three platforms (one too dear) and two bases of the player; the first base pays for the cheap ones.
class BuildScreenTest : public ::testing::Test
{
protected:
    // The suite setup runs before the first fixture is constructed, so the GUI is already up when
    // the screen member is built, and it is shared by the tests of this suite.
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    BuildScreenTest()
    {
        north.setCrewCapacity(60);
        // The amounts are energy, a second resource, ore and crew, as the stock texts below show:
        // 1000 energy, 1000 ore and a population of 40 out of 60. The palace at 5000 ore is
        // therefore out of reach.
        north.addResources(1000, 100, 1000, 40);
        host.bases = {&north};
        host.buildable = {trader.get(), guard.get(), palace.get()};
    }

    static std::unique_ptr<Station_LibraryObject> platform(const std::string& name, int stationClass, int ore)
    {
        auto definition = makeRecord<Station_LibraryObject>("<objectID attr1=\"" + name + "\"/>");
        definition->name = name;
        definition->displayName = "The " + name;
        definition->stationClass = stationClass;
        // The order is time, crew, energy, a further resource and ore. For the trader this reads
        // as 12.5, 5, 10, 0 and 100 on the info panel.
        definition->buildCost = {12.5f, 5, 10, 0, ore};
        definition->health = 900;
        definition->descriptionText = {"Sturdy.", "Cheap."};
        definition->noUpKeepNumber = 2;
        definition->oreUpKeep = 3;
        definition->energyUpKeep = 2;
        return definition;
    }

    Base north{"north", "North Rock"};
    Base south{"south", "South Rock"};
    std::unique_ptr<Station_LibraryObject> trader = platform("trader", 0, 100);
    std::unique_ptr<Station_LibraryObject> guard = platform("guard", 1, 300);
    std::unique_ptr<Station_LibraryObject> palace = platform("palace", 4, 5000);
    // The host must be declared before the screen, which is constructed with a reference to it.
    // Members are destroyed in reverse order, so the screen also goes first and never outlives its
    // host.
    RecordingHost host;
    BuildScreen screen{host};
};

} // namespace

TEST_F(BuildScreenTest, EveryWindowOfBothSheetsExists)
{
    std::vector<std::string> paths = {"Build/Bases",
                                      baseList,
                                      "Build/Main",
                                      buildList,
                                      "Build/Main/btnPlaceScaffold",
                                      "Build/Main/txtStatus",
                                      "Build/Main/txtBaseName",
                                      "Build/Main/txtPopulation",
                                      "Build/Main/txtEnergy",
                                      "Build/Main/txtOre",
                                      "Build/BuildInfo",
                                      "Build/txtMouseOver"};
    for (const char* info :
         {"txtName", "txtType", "txtCrew", "txtEnergy", "txtOre", "txtTime", "txtHealth", "multiDesc", "rttImage"})
        paths.push_back(std::string("Build/BuildInfo/") + info);
    for (const char* button : {"btnReturn", "btnBase", "btnShipyard", "btnCommandShip", "btnResearch", "btnFormation",
                               "btnShipSwitch", "btnShipMode", "btnHelp", "txtNavTooltip"})
        paths.push_back(std::string("Build/") + button);
    for (const char* window : {"txtDistanceMsg", "txtPhysicsMsg", "txtInfoRotate", "txtInfoUpDown", "Selection",
                               "Selection/txtName", "Selection/rttImage", "Selection/SelectionsTarget/rttImage"})
        paths.push_back(std::string("MoveObject/") + window);
    // A missing window is reported with its path and the loop goes on, so one run names every
    // window that a changed layout has lost.
    for (const std::string& path : paths)
        EXPECT_NE(findWindowByPath(path), nullptr) << path;
}

TEST_F(BuildScreenTest, EverySubscriptionReachesItsHandler)
{
    host.bases = {&north, &south};
    ASSERT_TRUE(screen.openBuildScreen());
    // The index is written as std::size_t because a plain 0 could also convert to a null item
    // pointer, which would make the overloaded call ambiguous.
    listbox(buildList)->setItemSelectState(std::size_t{0}, true);
    EXPECT_EQ(host.last(), "model trader") << "selection changed";
    fire("Build/Main/btnPlaceScaffold", CEGUI::PushButton::EventClicked);
    EXPECT_EQ(host.last(), "place trader");
    // Without the clearing, the entry left by the button would satisfy the check after the double
    // click even if that event reached no handler.
    host.log.clear();
    fire(buildList, CEGUI::Window::EventMouseDoubleClick);
    EXPECT_EQ(host.last(), "place trader");
    listbox(baseList)->setItemSelectState(std::size_t{1}, true);
    fire(baseList, CEGUI::Window::EventMouseClick);
    EXPECT_EQ(host.selectionBase, &south);
    fire(baseList, CEGUI::Window::EventMouseDoubleClick);
    EXPECT_EQ(host.last(), "followSelectionBase");
}

TEST_F(BuildScreenTest, OpeningTakesTheNearestBaseOrIsRefused)
{
    host.bases.clear();
    // The root window is emptied first so that the check below can tell a refused screen from one
    // that an earlier test left showing.
    guiContext().setRootWindow(nullptr);
    EXPECT_FALSE(screen.openBuildScreen());
    EXPECT_EQ(host.cues, std::vector<InterfaceCue>{InterfaceCue::Deny00});
    EXPECT_EQ(host.last(), "message [colour='FFFF0000']No base to build from...");
    EXPECT_EQ(guiContext().getRootWindow(), nullptr) << "the refused screen was shown";

    host.cues.clear();
    host.log.clear();
    host.bases = {&north};
    ASSERT_TRUE(screen.openBuildScreen());
    EXPECT_EQ(host.selectionBase, &north);
    EXPECT_EQ(host.log.front(), "selectBase with shipyard");
    EXPECT_EQ(host.cues, std::vector<InterfaceCue>{InterfaceCue::TacticalMenuEnter});
    EXPECT_EQ(guiContext().getRootWindow(), findLayoutRoot("Build"));
    EXPECT_FALSE(getWindow("Build/BuildInfo")->isVisible());
    // One base: no list to choose from.
    EXPECT_FALSE(getWindow("Build/Bases")->isVisible());
    EXPECT_TRUE(rows(baseList).empty());
    EXPECT_EQ(rows(buildList), (std::vector<std::string>{"trader", "guard", "palace"}));
    // The row carries the platform's record as user data, so the screen can get from a chosen row
    // to its platform without parsing the text, which may have a count added to it.
    EXPECT_EQ(listbox(buildList)->getListboxItemFromIndex(0)->getUserData(), trader.get());
    const auto colour = [](std::size_t row) {
        auto* item = static_cast<CEGUI::ListboxTextItem*>(listbox(buildList)->getListboxItemFromIndex(row));
        return item->getTextColours().d_top_left;
    };
    // The trader at 100 ore is within the base's 1000 and shows green. The palace at 5000 is not,
    // so its row is greyed, though it stays in the list.
    EXPECT_EQ(colour(0), CEGUI::Colour(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(colour(2), CEGUI::Colour(0.7f, 0.7f, 0.7f, 0.7f));

    // The south base comes first in the list this time, yet the selected row is the second one,
    // because the north base is the current base from the opening before.
    host.bases = {&south, &north};
    ASSERT_TRUE(screen.openBuildScreen());
    EXPECT_TRUE(getWindow("Build/Bases")->isVisible());
    EXPECT_EQ(rows(baseList), (std::vector<std::string>{"South Rock", "North Rock"}));
    EXPECT_EQ(listbox(baseList)->getFirstSelectedItem()->getUserData(), &north);
}

TEST_F(BuildScreenTest, RowsTellTheStationsStandingAndKeepTheirPositionOnRefill)
{
    // A platform that already stands gets its count after the name, as in "guard - 2", while those
    // with a count of 0 keep the bare name.
    host.standing[guard.get()] = 2;
    ASSERT_TRUE(screen.openBuildScreen());
    EXPECT_EQ(rows(buildList), (std::vector<std::string>{"trader", "guard - 2", "palace"}));

    listbox(buildList)->setItemSelectState(std::size_t{2}, true);
    host.buildable = {guard.get(), trader.get(), palace.get()};
    screen.fillBuildList();
    EXPECT_EQ(listbox(buildList)->getFirstSelectedItem()->getUserData(), palace.get());

    // The remembered row lies past the end of the shorter list: nothing is chosen.
    host.buildable = {trader.get(), guard.get()};
    screen.fillBuildList();
    EXPECT_EQ(listbox(buildList)->getFirstSelectedItem(), nullptr);
    EXPECT_EQ(rows(buildList).size(), 2u);
}

TEST_F(BuildScreenTest, TheBaseListKeepsItsPositionOnlyWhenTheListIsLongEnough)
{
    Base west{"west", "West Rock"};
    host.bases = {&north, &south, &west};
    ASSERT_TRUE(screen.openBuildScreen());
    // The west base is merely highlighted here, without the click event that would make it the
    // current base. Its row 2 is gone once the list shrinks to two bases.
    listbox(baseList)->setItemSelectState(std::size_t{2}, true);
    host.bases = {&north, &south};
    ASSERT_TRUE(screen.openBuildScreen());
    // Only the current base is chosen again by its record.
    EXPECT_EQ(listbox(baseList)->getFirstSelectedItem()->getUserData(), &north);
    EXPECT_EQ(listbox(baseList)->getSelectedCount(), 1u);
}

TEST_F(BuildScreenTest, RefreshShowsTheStocksRefillsOnTimeAndLeavesWithoutABase)
{
    ASSERT_TRUE(screen.openBuildScreen());
    screen.refreshBuildScreen(0.1f);
    EXPECT_EQ(getWindowText("Build/Main/txtBaseName"), "Base: North Rock");
    EXPECT_EQ(getWindowText("Build/Main/txtPopulation"), "40/60");
    EXPECT_EQ(getWindowText("Build/Main/txtEnergy"), "1000");
    EXPECT_EQ(getWindowText("Build/Main/txtOre"), "1000");

    host.buildable = {trader.get()};
    // The time adds up to 2.4 s. The next call brings the timer to its end but does not refill
    // yet, because the timer is checked before it is counted down. The call with 0.0 then finds it
    // run out and refills.
    screen.refreshBuildScreen(2.3f);
    EXPECT_EQ(rows(buildList).size(), 3u) << "2.4 s of the 2.5 s period";
    screen.refreshBuildScreen(0.2f);
    EXPECT_EQ(rows(buildList).size(), 3u) << "the timer reached 0 only now";
    screen.refreshBuildScreen(0.0f);
    EXPECT_EQ(rows(buildList), std::vector<std::string>{"trader"});

    // A lost base makes the refresh return false after it has sent the player to the main screen,
    // so the caller knows that the screen is no longer open.
    host.selectionBase = nullptr;
    EXPECT_FALSE(screen.refreshBuildScreen(0.1f));
    EXPECT_EQ(host.last(), "leaveToMainScreen");
}

TEST_F(BuildScreenTest, ChoosingABaseRefillsAtOnce)
{
    host.bases = {&north, &south};
    ASSERT_TRUE(screen.openBuildScreen());
    host.cues.clear();
    // The stock of platforms changes before the click, so the single row afterwards proves that
    // the list was filled at once and not by the periodic timer, which is never advanced here.
    host.buildable = {palace.get()};
    listbox(baseList)->setItemSelectState(std::size_t{1}, true);
    screen.onBuildBaseClicked();
    EXPECT_EQ(host.selectionBase, &south);
    EXPECT_EQ(host.log.back(), "selectBase with shipyard");
    EXPECT_EQ(rows(buildList), std::vector<std::string>{"palace"});
    EXPECT_EQ(getWindowText("Build/Main/txtBaseName"), "Base: South Rock");
    EXPECT_EQ(host.cues, std::vector<InterfaceCue>{InterfaceCue::GoToPoint});

    // A click beside the rows chooses the current base again.
    listbox(baseList)->clearAllSelections();
    screen.onBuildBaseClicked();
    EXPECT_EQ(listbox(baseList)->getFirstSelectedItem()->getUserData(), &south);
}

TEST_F(BuildScreenTest, BuildInfoShowsCostsAndUpkeepOfTheStationsBeyondTheFreeOnes)
{
    ASSERT_TRUE(screen.openBuildScreen());
    // The two counts differ on purpose. "Currently built" shows the 3 given by the host, while the
    // upkeep uses the 4 registered at the base, of which 2 are free: ore 3^2 = 9 and energy 2^2 =
    // 4.
    host.standing[trader.get()] = 3;
    for (int i = 0; i < 4; ++i)
        north.registerStation(trader.get());
    screen.showBuildInfo(*trader);
    EXPECT_EQ(host.last(), "model trader");
    EXPECT_TRUE(getWindow("Build/BuildInfo")->isVisible());
    EXPECT_EQ(getWindowText("Build/BuildInfo/txtName"), "The trader");
    EXPECT_EQ(getWindowText("Build/BuildInfo/txtType"), "Trading Platform");
    EXPECT_EQ(getWindowText("Build/BuildInfo/txtCrew"), "5");
    EXPECT_EQ(getWindowText("Build/BuildInfo/txtEnergy"), "10");
    EXPECT_EQ(getWindowText("Build/BuildInfo/txtOre"), "100");
    EXPECT_EQ(getWindowText("Build/BuildInfo/txtTime"), "12.5");
    EXPECT_EQ(getWindowText("Build/BuildInfo/txtHealth"), "900");
    EXPECT_EQ(BuildScreen::buildInfoText(*trader, 3, north),
              "Sturdy.\nCheap.\n\nAllowed built before up keep: 2\nCurrently built: 3\nUpkeep: \n"
              "  Ore: 9 - 3^2\n  Energy: 4 - 2^2\n");

    Base fresh{"fresh"};
    // Two registered platforms just use up the free number of 2, so nothing is left to charge. The
    // upkeep part is then left out, along with the line break after the built count.
    fresh.registerStation(trader.get());
    fresh.registerStation(trader.get());
    EXPECT_EQ(BuildScreen::buildInfoText(*trader, 0, fresh),
              "Sturdy.\nCheap.\n\nAllowed built before up keep: 2\nCurrently built: 0");
}

TEST_F(BuildScreenTest, UpkeepHoldsAtTheLargestIntInsteadOfOverflowing)
{
    trader->oreUpKeep = 10;
    // With no free platforms, all 12 registered ones count. 10^12 is beyond the largest int, so
    // the ore upkeep stays at that limit, whereas 2^12 = 4096 still fits and is shown exactly.
    trader->noUpKeepNumber = 0;
    for (int i = 0; i < 12; ++i)
        north.registerStation(trader.get());
    const std::string text = BuildScreen::buildInfoText(*trader, 12, north);
    EXPECT_NE(text.find("  Ore: " + std::to_string(INT_MAX) + " - 10^12\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  Energy: 4096 - 2^12\n"), std::string::npos) << text;
}

TEST_F(BuildScreenTest, PlacementStartsOnlyWhenTheBaseCanPay)
{
    ASSERT_TRUE(screen.openBuildScreen());
    host.cues.clear();
    screen.startPlacement();
    EXPECT_TRUE(host.cues.empty()) << "no row chosen";

    listbox(buildList)->setItemSelectState(std::size_t{2}, true);
    // Cleared after the row is chosen, so a cue that the selection itself may cause cannot be
    // taken for one from the placement.
    host.cues.clear();
    screen.startPlacement();
    EXPECT_EQ(getWindowText("Build/Main/txtStatus"), "Need resources...");
    EXPECT_EQ(host.cues, std::vector<InterfaceCue>{InterfaceCue::Deny00});
    EXPECT_NE(host.last(), "place palace");

    listbox(buildList)->setItemSelectState(std::size_t{1}, true);
    host.cues.clear();
    screen.startPlacement();
    EXPECT_EQ(host.last(), "place guard");
    EXPECT_EQ(host.cues, std::vector<InterfaceCue>{InterfaceCue::GoToPoint});
    // Starting a placement just checks the price. The guard's 300 ore is still in the stock of
    // 1000, so a cancelled placement has nothing to give back.
    EXPECT_EQ(north.getResource(Base::Ore), 1000) << "nothing is paid before the confirmation";
}

TEST_F(BuildScreenTest, DistanceRuleKeepsBothBoundsOut)
{
    struct Case
    {
        float distance;
        int stationClass;
        bool valid;
    };
    // Both limits are exclusive: 100 and 400 fail while 100.01 and 399.9 pass. Classes 1, 3, 5 and
    // 6 reach up to 800. For 2, 4 and 7 a distance of 500 is already too far. A negative distance
    // means overlapping bounds and fails as well.
    const std::vector<Case> cases = {
        {100.0f, 0, false}, {100.01f, 0, true}, {399.9f, 0, true},  {400.0f, 0, false}, {-20.0f, 0, false},
        {799.0f, 1, true},  {800.0f, 1, false}, {799.0f, 3, true},  {799.0f, 5, true},  {799.0f, 6, true},
        {500.0f, 2, false}, {500.0f, 4, false}, {500.0f, 7, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildScreen::isDistanceValid(c.distance, c.stationClass), c.valid)
            << c.distance << " class " << c.stationClass;
}

TEST_F(BuildScreenTest, DistanceIsBetweenTheBoundsAndStartAndFacingFollowTheBase)
{
    // A quarter turn about Y takes +Z to +X, so the local box centre (0, 0, 10) ends up at (10, 0,
    // 0). The radius is half of the longest side, 100 / 2 = 50, and does not depend on the turn.
    const Ogre::Quaternion turned(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    const BuildScreen::PlacementBounds base =
        BuildScreen::boundsOf(Ogre::Vector3::ZERO, turned, Ogre::Vector3(0, 0, 10), Ogre::Vector3(40, 20, 100));
    EXPECT_TRUE(base.centre.positionEquals(Ogre::Vector3(10, 0, 0), 1e-3f));
    EXPECT_FLOAT_EQ(base.radius, 50.0f);
    const BuildScreen::PlacementBounds far{Ogre::Vector3(310, 0, 0), 20.0f};
    // The centres are 300 apart, less the radii 50 and 20, which leaves 230. In the overlapping
    // case they are 50 apart, so the result is 50 - 70 = -20 and is not cut off at 0.
    EXPECT_FLOAT_EQ(BuildScreen::placementDistance(base, far), 230.0f);
    const BuildScreen::PlacementBounds overlapping{Ogre::Vector3(60, 0, 0), 20.0f};
    EXPECT_FLOAT_EQ(BuildScreen::placementDistance(base, overlapping), -20.0f);

    // The start follows the base's own orientation: 1.5 x 100 = 150 along its negative Z axis,
    // which this turn points to -X, so x becomes 5 - 150 = -145.
    EXPECT_TRUE(BuildScreen::startPosition(Ogre::Vector3(5, 0, 0), turned, 100.0f)
                    .positionEquals(Ogre::Vector3(-145, 0, 0), 1e-3f));

    // The first point stands 50 above the base's level, and the front still comes out as pure +X,
    // so the height difference is ignored and the platform does not tilt.
    const Ogre::Quaternion facing = BuildScreen::facingBase(Ogre::Vector3(0, 50, 0), Ogre::Vector3(100, 0, 0));
    EXPECT_TRUE((facing * Ogre::Vector3::UNIT_Z).positionEquals(Ogre::Vector3::UNIT_X, 1e-4f)) << "level, at the base";
}

TEST_F(BuildScreenTest, PlacementLinesTellDistanceAndCollisions)
{
    struct Case
    {
        PlacementStatus status;
        std::string distance;
        std::string distanceColour;
        std::string physics;
        std::string physicsColour;
    };
    const std::string green = "tl:FF00FF00 tr:FF00FF00 bl:FF00FF00 br:FF00FF00";
    const std::string red = "tl:FFFF0000 tr:FFFF0000 bl:FFFF0000 br:FFFF0000";
    // The status fields are distance, distance valid, paused, has a volume and volume clear. The
    // shown distance is rounded up, 150.2 to 151 and -12.5 to -12. A pause takes precedence over
    // the collision result, and without a volume the clear flag is not looked at.
    const std::vector<Case> cases = {
        {{150.2f, true, false, true, true}, "Distance to base valid: 151", green, "No collisions", green},
        {{-12.5f, false, false, true, false}, "Distance to base too close/far: -12", red, "Collision detected", red},
        {{450.0f, false, true, true, false},
         "Distance to base too close/far: 450",
         red,
         "Paused - Collisions not tested",
         red},
        {{200.0f, true, false, false, false}, "Distance to base valid: 200", green, "No collisions", green},
    };
    for (const Case& c : cases) {
        host.placement = c.status;
        screen.refreshPlacement();
        EXPECT_EQ(getWindowText("MoveObject/txtDistanceMsg"), c.distance);
        EXPECT_EQ(colourOf("MoveObject/txtDistanceMsg"), c.distanceColour) << c.distance;
        EXPECT_EQ(getWindowText("MoveObject/txtPhysicsMsg"), c.physics);
        EXPECT_EQ(colourOf("MoveObject/txtPhysicsMsg"), c.physicsColour) << c.physics;
    }

    screen.showPlacementWindows(1);
    EXPECT_EQ(getWindowText("MoveObject/Selection/txtName"), "Defense Platform");
    for (const char* window : {"MoveObject/txtInfoRotate", "MoveObject/txtInfoUpDown", "MoveObject/Selection"})
        EXPECT_TRUE(getWindow(window)->isVisible()) << window;
}

TEST_F(BuildScreenTest, ConfirmingBuildsOnlyAValidUnpausedPlacement)
{
    struct Case
    {
        PlacementStatus status;
        bool buildSucceeds;
        std::vector<std::string> log;
        std::vector<InterfaceCue> cues;
    };
    // The first case has everything valid except the pause, which answers with a message and no
    // deny cue. The next three each break one condition: distance, missing volume, touched volume.
    // The last two differ just in the build result, and a failed build gives no cue.
    const std::vector<Case> cases = {
        {{150.0f, true, true, true, true}, true, {"message Cannot build while paused..."}, {}},
        {{150.0f, false, false, true, true}, true, {}, {InterfaceCue::Deny00}},
        {{150.0f, true, false, false, true}, true, {}, {InterfaceCue::Deny00}},
        {{150.0f, true, false, true, false}, true, {}, {InterfaceCue::Deny00}},
        {{150.0f, true, false, true, true}, true, {"build"}, {InterfaceCue::GoToPoint}},
        {{150.0f, true, false, true, true}, false, {"build"}, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        host.log.clear();
        host.cues.clear();
        // The status is replaced for every case after the log and cues are emptied, so the
        // comparison holds exactly what this one confirmation caused.
        host.placement = cases[i].status;
        host.buildSucceeds = cases[i].buildSucceeds;
        screen.confirmPlacement();
        EXPECT_EQ(host.log, cases[i].log) << "case " << i;
        EXPECT_EQ(host.cues, cases[i].cues) << "case " << i;
    }
}

} // namespace buildScreen
