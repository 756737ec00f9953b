/*
 * Runs the base management screen against its loaded GUI sheet and compares what reaches the
 * bases, the windows and a recording host. Some tests raise GUI events to prove that the
 * subscriptions work, others call the screen directly to pin down its rules. Either way the result
 * is read back from a Base, from window text and slider positions, or from the host's lists of
 * cues and log entries. The sheet is shared by the whole suite, while bases, host and screen are
 * built anew for each test. Most tests set up their bases first and then call open(), which also
 * empties the host's records.
 */
#include "tactical/screens/BaseScreen.h"
#include "RecordingBaseHost.h"
#include "data/Station_LibraryObject.h"
#include "framework/GuiHelpers.h"
#include "objects/PhysicalObject.h"
#include "stations/ResearchLink.h"
#include "support/GuiTestSystem.h"
#include "support/XmlRecord.h"

#include <gtest/gtest.h>

#include <map>

namespace baseScreen {
namespace {

// Both prefixes end in a slash, so a window name can be appended as it stands.
const std::string main = "Base/Main/";
const std::string requests = "Base/Main/frmRequestResources/";

class RecordingHost : public RecordingBaseHost<BaseScreenHost>
{
public:
    // Looking up a base that isn't in the map adds a null entry and returns null. Tests rely on
    // this: clearing the map turns the shown base into one without a world object.
    PhysicalObject* findBaseObject(const Base& base) override { return objects[&base]; }

    // Keyed by address, with pointers to objects the fixture owns; nothing here is freed by the
    // host.
    std::map<const Base*, PhysicalObject*> objects;
};

class FakeResearch : public ResearchLink
{
public:
    bool isResearching() const override { return !current.empty(); }
    void addResearchPoints(float) override {}
    std::string getCurrentResearchName() const override { return current; }
    int getCurrentResearchPercent() const override { return 0; }
    std::string getFirstQueuedResearchName() const override { return ""; }
    std::string current;
};

// Raises the event on the window itself, so neither a mouse position nor an open screen is needed
// for it to arrive. MouseEventArgs is also a WindowEventArgs, which lets the same helper serve
// button clicks and mouse events. Subscribers have run by the time it returns.
void fire(const std::string& path, const CEGUI::String& event)
{
    CEGUI::MouseEventArgs args(getWindow(path));
    getWindow(path)->fireEvent(event, args);
}

// Reads the slider, not the base, so a test can tell a wrong share from a share that is right but
// not shown.
float shareShown(const std::string& slider)
{
    return getScrollbarPosition(main + slider);
}

// Returned as a temporary, which C++17 constructs straight in the fixture's member, without a copy
// or a move.
PhysicalObject baseObject(const std::string& name)
{
    return PhysicalObject(nullptr, name, name, ObjectType::AsteroidBase, nullptr, Ogre::Vector3::ZERO,
                          Ogre::Quaternion::IDENTITY);
}

// Three bases of the player in the sector and one outside it; the first is shown.
class BaseScreenTest : public ::testing::Test
{
protected:
    // Called once for the suite, not once per test. Text, ticks and visibility left in the sheet
    // by one test are still there in the next, so a test has to bring about the window state it
    // checks.
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    // The resources go in as energy, food, ore and crew, which is why north later shows 500, 300,
    // 200 and a population of 40/60. The amounts differ between the bases, so a text taken from
    // the wrong one is noticed. West is left out of both host lists; tests that need it add it
    // themselves.
    BaseScreenTest()
    {
        north.setCrewCapacity(60);
        north.addResources(500, 300, 200, 40);
        south.addResources(70, 80, 90, 0);
        host.bases = {&north, &south};
        host.objects = {{&north, &northObject}, {&south, &southObject}};
    }

    // Clears the cues and log entries that opening itself produces, so later counts cover only
    // what the test does. A failed ASSERT leaves this helper, not the test that called it.
    void open()
    {
        ASSERT_TRUE(screen.openBaseScreen());
        host.cues.clear();
        host.log.clear();
    }

    // Declaration order matters: the screen is built with a reference to the host, so the host has
    // to come before it, and both come after the bases and objects the host points to. Destruction
    // runs the other way, screen first. The host's lists are still empty while the screen is being
    // constructed.
    Base north{"north", "North Rock"};
    Base south{"south", "South Rock"};
    Base west{"west", "West Rock"};
    PhysicalObject northObject = baseObject("north");
    PhysicalObject southObject = baseObject("south");
    RecordingHost host;
    BaseScreen screen{host};
};

} // namespace

TEST_F(BaseScreenTest, EveryWindowOfTheSheetExists)
{
    std::vector<std::string> paths = {"Base/Bases", "Base/Bases/lstBases", "Base/txtMouseOver", "Base/txtNavTooltip"};
    for (const char* window : {"txtBaseName",
                               "txtPopulation",
                               "txtPNet",
                               "txtEYield",
                               "txtFYield",
                               "txtOYield",
                               "txtEnergy",
                               "txtFood",
                               "txtOre",
                               "txtEPP",
                               "txtFPP",
                               "txtOPP",
                               "txtENet",
                               "txtFNet",
                               "txtONet",
                               "txtProdTimer",
                               "EnergyPopSlider",
                               "FoodPopSlider",
                               "OrePopSlider",
                               "ResearchPopSlider",
                               "prgsEnergy",
                               "prgsFood",
                               "prgsOre",
                               "prgsResearch",
                               "chkLockEnergy",
                               "chkLockFood",
                               "chkLockOre",
                               "ResearchHolder",
                               "ResearchHolder/txtResearch",
                               "frmStationUpkeep",
                               "frmStationUpkeep/txtStatEnergy",
                               "frmStationUpkeep/txtStatOre",
                               "frmStationUpkeep/txtStatPopulation",
                               "frmColonyPlatform",
                               "frmColonyPlatform/txtCrew",
                               "frmColonyPlatform/txtFood",
                               "frmColonyPlatform/txtMorale",
                               "frmRequestResources"})
        paths.push_back(main + window);
    for (const char* window :
         {"txtBase", "txtEnergy", "txtFood", "txtOre", "txtCrew", "btnRequestEnergy", "btnRequestFood", "btnRequestOre",
          "btnRequestCrew", "btnClearRequests", "btnLeft", "btnRight"})
        paths.push_back(requests + window);
    for (const char* button : {"btnReturn", "btnBuild", "btnShipyard", "btnCommandShip", "btnResearch", "btnFormation",
                               "btnShipSwitch", "btnShipMode", "btnHelp"})
        paths.push_back(std::string("Base/") + button);
    // EXPECT instead of ASSERT, so that one run reports every missing path by name.
    for (const std::string& path : paths)
        EXPECT_NE(findWindowByPath(path), nullptr) << path;
}

TEST_F(BaseScreenTest, EverySubscriptionReachesItsHandler)
{
    // The lists have to be complete before open(), which picks the request target. West gives the
    // right button a second base to step to; with south alone, a step would end where it began.
    host.bases = {&north, &south, &west};
    open();
    // Fatal on purpose: the button checks below count requests on south and mean nothing with
    // another target.
    ASSERT_EQ(screen.getRequestTarget(), &south);
    const CEGUI::String& clicked = CEGUI::PushButton::EventClicked;
    const std::vector<std::pair<std::string, Base::Resource>> buttons = {{"btnRequestEnergy", Base::Energy},
                                                                         {"btnRequestFood", Base::Food},
                                                                         {"btnRequestOre", Base::Ore},
                                                                         {"btnRequestCrew", Base::Crew}};
    for (const auto& [button, kind] : buttons) {
        fire(requests + button, clicked);
        EXPECT_EQ(south.countDeliveryRequests(kind), 1) << button;
    }
    // The request is stored on the base that is asked, and names the world object of the shown
    // base as requester.
    EXPECT_EQ(south.getDeliveryRequests().front().requester, &northObject);
    fire(requests + "btnClearRequests", clicked);
    EXPECT_TRUE(south.getDeliveryRequests().empty());
    fire(requests + "btnRight", clicked);
    EXPECT_EQ(screen.getRequestTarget(), &west);
    fire(requests + "btnLeft", clicked);
    EXPECT_EQ(screen.getRequestTarget(), &south);

    // The sliders are tried before the lock boxes, because a share that holds the lock refuses to
    // move. Only the moved share is compared; the other two are rebalanced to make room for it.
    setScrollbarPosition(main + "EnergyPopSlider", 0.5f);
    EXPECT_FLOAT_EQ(north.getShare(Base::Energy), 0.5f);
    setScrollbarPosition(main + "FoodPopSlider", 0.6f);
    EXPECT_FLOAT_EQ(north.getShare(Base::Food), 0.6f);
    setScrollbarPosition(main + "OrePopSlider", 0.4f);
    EXPECT_FLOAT_EQ(north.getShare(Base::Ore), 0.4f);
    setScrollbarPosition(main + "ResearchPopSlider", 0.3f);
    EXPECT_FLOAT_EQ(north.getResearchShare(), 0.3f);

    const std::vector<std::pair<std::string, Base::ShareLock>> locks = {{"chkLockEnergy", Base::ShareLock::Energy},
                                                                        {"chkLockFood", Base::ShareLock::Food},
                                                                        {"chkLockOre", Base::ShareLock::Ore}};
    // No box is unticked in between: each tick has to replace the lock set by the one before.
    for (const auto& [box, lock] : locks) {
        setCheckboxSelected(main + box, true);
        EXPECT_EQ(north.getShareLock(), lock) << box;
    }

    // Raising the click event doesn't pick a row as a real click would, so the row is selected
    // first. Index 1 is the second base in the list, south.
    static_cast<CEGUI::Listbox*>(getWindow("Base/Bases/lstBases"))->setItemSelectState(std::size_t{1}, true);
    fire("Base/Bases/lstBases", CEGUI::Window::EventMouseClick);
    EXPECT_EQ(host.selectionBase, &south);
    fire("Base/Bases/lstBases", CEGUI::Window::EventMouseDoubleClick);
    EXPECT_EQ(host.last(), "followSelectionBase");
}

// The sheet stays loaded from one game to the next; the bases of the game before are gone by then.
TEST_F(BaseScreenTest, ANewScreenStartsWithoutTheRequestTargetOfTheOneBefore)
{
    {
        // The inner block ends the base's life before the next screen is built, so that screen
        // must start from null and not from a target kept elsewhere.
        Base gone{"gone", "Gone Rock"};
        screen.setRequestTarget(&gone);
    }
    const BaseScreen next(host);
    EXPECT_EQ(next.getRequestTarget(), nullptr);
    EXPECT_FALSE(getWindow(main + "frmRequestResources")->isVisible());
}

TEST_F(BaseScreenTest, OpeningTakesTheNearestBaseOrIsRefused)
{
    host.bases.clear();
    // The root window may still be the sheet from an earlier test. Clearing it makes the check
    // below show whether the refused call put the sheet up.
    guiContext().setRootWindow(nullptr);
    EXPECT_FALSE(screen.openBaseScreen());
    EXPECT_EQ(host.cues, std::vector<InterfaceCue>{InterfaceCue::Deny00});
    // The selection is tried first and the message follows once it has found nothing.
    EXPECT_EQ(host.log,
              std::vector<std::string>({"selectBase with shipyard", "message [colour='FFFF0000']No base to manage..."}))
        << "a refusal the player can read without sound";
    EXPECT_EQ(guiContext().getRootWindow(), nullptr) << "the refused screen was shown";

    // The host's records only grow, and the checks below compare whole lists, so the refusal's
    // entries have to go first.
    host.cues.clear();
    host.log.clear();
    host.bases = {&north, &south};
    ASSERT_TRUE(screen.openBaseScreen());
    EXPECT_EQ(host.selectionBase, &north);
    EXPECT_EQ(host.log, std::vector<std::string>{"selectBase with shipyard"});
    EXPECT_EQ(host.cues, std::vector<InterfaceCue>{InterfaceCue::TacticalMenuEnter});
    EXPECT_EQ(guiContext().getRootWindow(), findLayoutRoot("Base"));
    EXPECT_EQ(getWindowText(main + "txtBaseName"), "Base: North Rock");
    EXPECT_TRUE(getWindow("Base/Bases")->isVisible());

    // North is still on offer, yet the refresh doesn't choose it again: once the shown base is
    // gone, the screen is left.
    host.selectionBase = nullptr;
    host.bases = {&north};
    EXPECT_FALSE(screen.refreshBaseScreen());
    EXPECT_EQ(host.last(), "leaveToMainScreen");
}

TEST_F(BaseScreenTest, SharesMoveByTheLockRules)
{
    // shares and after are indexed by Base::Resource in the order energy, food, ore. position is
    // where the slider was dragged, which can differ from the share that results.
    struct Case
    {
        const char* name;
        Base::ShareLock lock;
        std::array<float, 3> shares;
        Base::Resource moved;
        float position;
        BaseScreen::ShareMove result;
        std::array<float, 3> after;
    };
    using Move = BaseScreen::ShareMove;
    // The shares keep a sum of 1, so a move is paid for by the unlocked kinds. Without a lock,
    // energy going from 0.4 to 0.5 takes 0.05 each from food and ore. With food locked, ore pays
    // alone: asking for 0.9 from 0.5 needs 0.4, ore has 0.3, so energy stops at 0.8. That still
    // counts as Moved, whereas a drag of the locked share itself is Refused.
    const std::vector<Case> cases = {
        {"no lock", Base::ShareLock::None, {0.4f, 0.3f, 0.3f}, Base::Energy, 0.5f, Move::Moved, {0.5f, 0.25f, 0.25f}},
        {"food locked, ore gives",
         Base::ShareLock::Food,
         {0.5f, 0.2f, 0.3f},
         Base::Energy,
         0.7f,
         Move::Moved,
         {0.7f, 0.2f, 0.1f}},
        {"food locked, ore runs out",
         Base::ShareLock::Food,
         {0.5f, 0.2f, 0.3f},
         Base::Energy,
         0.9f,
         Move::Moved,
         {0.8f, 0.2f, 0.0f}},
        {"energy locked, food takes",
         Base::ShareLock::Energy,
         {0.5f, 0.2f, 0.3f},
         Base::Ore,
         0.1f,
         Move::Moved,
         {0.5f, 0.4f, 0.1f}},
        {"ore locked, energy gives",
         Base::ShareLock::Ore,
         {0.5f, 0.2f, 0.3f},
         Base::Food,
         0.4f,
         Move::Moved,
         {0.3f, 0.4f, 0.3f}},
        {"own share locked",
         Base::ShareLock::Energy,
         {0.5f, 0.2f, 0.3f},
         Base::Energy,
         0.9f,
         Move::Refused,
         {0.5f, 0.2f, 0.3f}},
        {"same position",
         Base::ShareLock::None,
         {0.5f, 0.2f, 0.3f},
         Base::Food,
         0.2f,
         Move::Unchanged,
         {0.5f, 0.2f, 0.3f}},
    };
    for (const Case& c : cases) {
        Base base{"b"};
        base.setShareLock(c.lock);
        // Relies on Energy, Food and Ore being consecutive values that start at 0, as they also
        // index the arrays.
        for (int kind = Base::Energy; kind <= Base::Ore; ++kind)
            base.setShare(kind, c.shares[static_cast<std::size_t>(kind)]);
        EXPECT_EQ(BaseScreen::moveShare(base, c.moved, c.position), c.result) << c.name;
        // Shares come out of float additions and subtractions, so they are compared with a
        // tolerance.
        for (int kind = Base::Energy; kind <= Base::Ore; ++kind)
            EXPECT_NEAR(base.getShare(kind), c.after[static_cast<std::size_t>(kind)], 1e-5f) << c.name << " " << kind;
    }

    // No lock is set here. The food rate of 0 alone makes the move refused, as the base cannot
    // turn workers into food.
    Base barren{"barren"};
    barren.setBaseRates(1.0f, 0.0f, 1.0f);
    barren.redistributeShares();
    EXPECT_EQ(BaseScreen::moveShare(barren, Base::Food, 0.5f), BaseScreen::ShareMove::Refused);
}

TEST_F(BaseScreenTest, SlidersShowTheNewSharesAndSpringBackWhenLocked)
{
    open();
    north.setShareLock(Base::ShareLock::Food);
    north.setShare(Base::Energy, 0.5f);
    north.setShare(Base::Food, 0.2f);
    north.setShare(Base::Ore, 0.3f);
    // Setting shares on the base doesn't go through the sliders, so they are brought into line
    // before the drag.
    screen.refreshShareSliders(false);
    // The drag asks for 0.4 more, but with food locked only ore's 0.3 is to be had. The slider
    // therefore has to come back from 0.9 to 0.8.
    setScrollbarPosition(main + "EnergyPopSlider", 0.9f);
    EXPECT_NEAR(shareShown("EnergyPopSlider"), 0.8f, 1e-5f);
    EXPECT_NEAR(shareShown("OrePopSlider"), 0.0f, 1e-5f);
    // One drag, one sound: correcting the energy slider and moving the ore slider must not add
    // cues of their own.
    EXPECT_EQ(host.count(InterfaceCue::Scroll), 1);

    setScrollbarPosition(main + "FoodPopSlider", 0.6f);
    EXPECT_NEAR(shareShown("FoodPopSlider"), 0.2f, 1e-5f) << "the locked share springs back";
    EXPECT_NEAR(north.getShare(Base::Food), 0.2f, 1e-5f);
    // Still 1, so neither the refused drag nor the spring back makes a scroll sound.
    EXPECT_EQ(host.count(InterfaceCue::Scroll), 1);
}

TEST_F(BaseScreenTest, ShareBonusStartsAtAQuarter)
{
    open();
    north.setBaseRates(2.0f, 2.0f, 2.0f);
    setScrollbarPosition(main + "EnergyPopSlider", 0.5f); // food and ore 0.25 each
    // A share of 0.25 or more raises the rate by 0.15 times the share. Food at 0.25 gives 2 x
    // 1.0375 = 2.075, and energy at 0.5 gives 2 x 1.075 = 2.15.
    EXPECT_FLOAT_EQ(north.getModifiedRate(Base::Food), 2.0f * (1.0f + 0.15f * 0.25f));
    EXPECT_FLOAT_EQ(north.getModifiedRate(Base::Energy), 2.0f * (1.0f + 0.15f * 0.5f));
    // Energy at 0.52 leaves 0.48 for the other two, 0.24 each. That is just below the threshold,
    // so food falls back to its plain rate of 2.
    setScrollbarPosition(main + "EnergyPopSlider", 0.52f); // 0.24 each
    EXPECT_FLOAT_EQ(north.getModifiedRate(Base::Food), 2.0f);
}

TEST_F(BaseScreenTest, LockBoxesHoldOneLockAndTheFixedKinds)
{
    open();
    setCheckboxSelected(main + "chkLockEnergy", true);
    // A base holds one lock at a time, so ticking ore takes it from energy, and the energy box has
    // to be unticked to match.
    setCheckboxSelected(main + "chkLockOre", true);
    EXPECT_EQ(north.getShareLock(), Base::ShareLock::Ore);
    EXPECT_FALSE(isCheckboxSelected(main + "chkLockEnergy"));
    EXPECT_TRUE(screen.isAnyLockBoxChecked());
    setCheckboxSelected(main + "chkLockOre", false);
    EXPECT_EQ(north.getShareLock(), Base::ShareLock::None);
    EXPECT_FALSE(screen.isAnyLockBoxChecked());
    // Three boxes were clicked. The lower bound leaves open whether the box that the screen
    // unticks by itself is heard as well.
    EXPECT_GE(host.count(InterfaceCue::GoToPoint), 3);

    // With a food rate of 0 the box is ticked because the kind is fixed, not because the player
    // locked it. A ticked box and getShareLock() can therefore disagree, and both must be checked.
    north.setBaseRates(1.0f, 0.0f, 1.0f);
    north.redistributeShares();
    screen.refreshLockBoxes(false);
    EXPECT_TRUE(isCheckboxSelected(main + "chkLockFood"));
    setCheckboxSelected(main + "chkLockFood", false);
    EXPECT_TRUE(isCheckboxSelected(main + "chkLockFood")) << "a kind the base cannot produce stays locked";
    EXPECT_EQ(north.getShareLock(), Base::ShareLock::None) << "without taking the player's lock";
    // The player's one lock remains free for another kind, so two boxes can be ticked while the
    // base holds a single lock.
    setCheckboxSelected(main + "chkLockEnergy", true);
    EXPECT_EQ(north.getShareLock(), Base::ShareLock::Energy);
    EXPECT_TRUE(isCheckboxSelected(main + "chkLockFood"));
}

TEST_F(BaseScreenTest, RefreshWritesTheEconomy)
{
    open();
    north.setBaseRates(1.234f, 0.5f, 2.0f);
    north.setShare(Base::Energy, 0.5f);
    north.setShare(Base::Food, 0.25f);
    north.setShare(Base::Ore, 0.25f);
    // The shares were set directly on the base and not by a drag, so the bonuses are brought up to
    // date here; the yield text below includes them.
    north.updateShareBonuses();
    screen.refreshBaseScreen();
    // Crew present over crew capacity, both from the fixture's constructor.
    EXPECT_EQ(getWindowText(main + "txtPopulation"), "40/60");
    EXPECT_EQ(getWindowText(main + "txtPNet"), "0");
    EXPECT_EQ(getWindowText(main + "txtEnergy"), "500");
    EXPECT_EQ(getWindowText(main + "txtFood"), "300");
    EXPECT_EQ(getWindowText(main + "txtOre"), "200");
    EXPECT_EQ(getWindowText(main + "txtEPP"), "50%");
    EXPECT_EQ(getWindowText(main + "txtFPP"), "25%");
    // 1.234 x (1 + 0.075) = 1.32655, up to 1.33; 40 workers x 0.5 x 1.32655 / 10 = 2.65, an integer 2.
    EXPECT_EQ(getWindowText(main + "txtEYield"), "1.33/2");
    EXPECT_EQ(getWindowText(main + "txtProdTimer"), "6");
    // The optional frames stay hidden, as this base has neither a registered station nor a
    // research manager.
    EXPECT_FALSE(getWindow(main + "frmStationUpkeep")->isVisible());
    EXPECT_FALSE(getWindow(main + "frmColonyPlatform")->isVisible());
    EXPECT_FALSE(getWindow(main + "ResearchHolder")->isVisible());
}

TEST_F(BaseScreenTest, PlatformsShowUpkeepAndColonyBonusesToTheHundredth)
{
    auto colony = makeRecord<Station_LibraryObject>("<objectID attr1=\"colony\"/>");
    colony->stationClass = 4;
    // The crew that went into building the station is what the upkeep frame shows as its
    // population.
    colony->buildCost.crew = 12;
    colony->foodBonus = 0.1f;
    // More digits than are shown: 5.12345% is cut to 5.12%, while the food bonus of 0.1 reads 10%
    // without trailing zeros.
    colony->crewBonus = 0.0512345f;
    colony->noUpKeepNumber = 0;
    // Ore and energy differ, so swapped upkeep texts would be caught.
    colony->oreUpKeep = 3;
    colony->energyUpKeep = 5;
    north.registerStation(colony.get());
    open();
    screen.refreshBaseScreen();
    EXPECT_EQ(getWindowText(main + "frmStationUpkeep/txtStatEnergy"), "5");
    EXPECT_EQ(getWindowText(main + "frmStationUpkeep/txtStatOre"), "3");
    EXPECT_EQ(getWindowText(main + "frmStationUpkeep/txtStatPopulation"), "12");
    EXPECT_EQ(getWindowText(main + "frmColonyPlatform/txtCrew"), "0/0");
    EXPECT_EQ(getWindowText(main + "frmColonyPlatform/txtFood"), " +10%");
    EXPECT_EQ(getWindowText(main + "frmColonyPlatform/txtMorale"), "Morale Bonus +5.12%");
}

TEST_F(BaseScreenTest, ResearchHolderShowsTheRunningResearchAndItsCrew)
{
    FakeResearch research;
    north.setResearchManager(&research);
    north.setCanResearch(true);
    north.setResearchShare(0.26f);
    open();
    EXPECT_TRUE(getWindow(main + "ResearchHolder")->isVisible());
    EXPECT_NEAR(shareShown("ResearchPopSlider"), 0.26f, 1e-5f);
    // 26% of the 40 crew is 10.4, shown as 11: a started crew member counts as a whole one.
    EXPECT_EQ(getWindowText(main + "ResearchHolder/txtResearch"), "Research: IDLE Crew: 11 - 26%");
    // Changed behind the screen's back; the new name appears only once the screen is refreshed.
    research.current = "Ion Lances";
    screen.refreshBaseScreen();
    EXPECT_EQ(getWindowText(main + "ResearchHolder/txtResearch"), "Research: Ion Lances Crew: 11 - 26%");
}

TEST_F(BaseScreenTest, RequestTargetCyclesThroughTheOtherBases)
{
    // The shown base is never its own target, so a lone base leaves nobody to ask: the frame is
    // hidden and a step only gives the refusal sound.
    host.bases = {&north};
    open();
    EXPECT_EQ(screen.getRequestTarget(), nullptr);
    EXPECT_FALSE(getWindow("Base/Main/frmRequestResources")->isVisible());
    screen.nextRequestTarget();
    EXPECT_EQ(host.cues, std::vector<InterfaceCue>{InterfaceCue::Deny01});

    host.bases = {&north, &south};
    open();
    // With south as the only other base, stepping back wraps round to south again and still counts
    // as a successful step.
    screen.previousRequestTarget();
    EXPECT_EQ(screen.getRequestTarget(), &south);
    EXPECT_EQ(host.cues, std::vector<InterfaceCue>{InterfaceCue::GoToPoint});

    // Added without opening the screen again, so the step has to look at the host's current lists.
    // The cycle is now south, then west, with north left out as the shown base.
    host.outOfSector = {&west};
    screen.nextRequestTarget();
    EXPECT_EQ(screen.getRequestTarget(), &west) << "bases outside the sector can be asked too";
    screen.nextRequestTarget();
    EXPECT_EQ(screen.getRequestTarget(), &south) << "wraps to the first";
    screen.previousRequestTarget();
    EXPECT_EQ(screen.getRequestTarget(), &west) << "wraps to the last";
    EXPECT_EQ(getWindowText(requests + "txtBase"), "West Rock");

    // Removing a base that isn't the target changes nothing. Removing the target clears it and
    // hides the frame, even though the host still lists south: the screen doesn't move on to
    // another base by itself.
    screen.onBaseRemoved(&south);
    EXPECT_EQ(screen.getRequestTarget(), &west);
    screen.onBaseRemoved(&west);
    EXPECT_EQ(screen.getRequestTarget(), nullptr);
    EXPECT_FALSE(getWindow("Base/Main/frmRequestResources")->isVisible());
}

TEST_F(BaseScreenTest, RequestButtonsCountOpenRequests)
{
    open();
    screen.refreshBaseScreen();
    // These are the stocks of south, the base being asked, not those of the shown base north.
    EXPECT_EQ(getWindowText(requests + "txtEnergy"), "70");
    EXPECT_EQ(getWindowText(requests + "txtOre"), "90");
    EXPECT_EQ(getWindowText(requests + "btnRequestOre"), "Request");
    for (int i = 0; i < 3; ++i)
        screen.requestResource(Base::Ore);
    // The button's count is read after a refresh, which turns the plain label into one with the
    // number of open requests for that kind.
    screen.refreshBaseScreen();
    EXPECT_EQ(getWindowText(requests + "btnRequestOre"), "Requests 3");
    EXPECT_EQ(getWindowText(requests + "btnRequestFood"), "Request");
    EXPECT_EQ(host.count(InterfaceCue::GoToPoint), 3);

    // Without a world object for north there is no requester, so both asking and clearing do
    // nothing: no food request appears, the three for ore stay, and no cue is given.
    host.objects.clear();
    host.cues.clear();
    screen.requestResource(Base::Food);
    screen.clearRequests();
    EXPECT_EQ(south.countDeliveryRequests(Base::Food), 0) << "the shown base has no world object";
    EXPECT_EQ(south.countDeliveryRequests(Base::Ore), 3);
    EXPECT_TRUE(host.cues.empty());
}

} // namespace baseScreen
