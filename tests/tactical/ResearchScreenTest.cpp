/*
 * Drives the research screen through its CEGUI windows: the tests click, double click, select rows
 * and move the scrollbar, then read back window texts, list rows, the ResearchManager and the cues
 * kept by RecordingHost. Research comes from add, which puts a parsed record into the shared
 * library and registers it with the test's own manager; bases come from addBase, which lists them
 * with the host. The manager has to be given to the screen before it can open. Lists follow a
 * change only after enough refresh time, so tests step refreshResearchScreen before they read rows
 * again.
 */
#include "tactical/screens/ResearchScreen.h"
#include "data/DataLibrary.h"
#include "data/ResearchCue.h"
#include "data/ResearchManager.h"
#include "data/Research_LibraryObject.h"
#include "data/UnlockManager.h"
#include "framework/GuiHelpers.h"
#include "stations/Base.h"
#include "support/CombatWorld.h"
#include "support/GuiTestSystem.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"
#include "support/XmlRecord.h"
#include "tactical/screens/ResearchScreenHost.h"

#include <gtest/gtest.h>

namespace researchScreen {
namespace {

const std::string shipList = "Research/frmMain/ButtonsFrame/lstShips";
const std::string stationList = "Research/frmMain/ButtonsFrame/lstStations";
const std::string queueList = "Research/frmMain/lstUpgradeQueue";
const std::string baseName = "Research/frmMain/ResearchHolder/txtResearchBase";
const std::string scrollPP = "Research/frmMain/ResearchHolder/scrollPP";

class RecordingHost : public ResearchScreenHost
{
public:
    void playCue(InterfaceCue cue) override { cues.push_back(cue); }
    void showResearchedModel(ResearchType type, std::uint32_t objectId) override { shownModel = {type, objectId}; }
    std::vector<Base*> researchBases() override { return bases; }
    // An unknown name gives null. Where two bases share a name the first in the list wins, so
    // tests give their bases different names.
    Base* findBaseByDisplayName(const std::string& name) override
    {
        for (Base* base : bases)
            if (base->getDisplayName() == name)
                return base;
        return nullptr;
    }
    int count(InterfaceCue cue) const { return static_cast<int>(std::count(cues.begin(), cues.end(), cue)); }

    std::vector<InterfaceCue> cues;
    std::vector<Base*> bases;
    // Empty until the screen asks for a preview, which tells "never asked" from any real id. Only
    // the latest request is kept.
    std::optional<std::pair<ResearchType, std::uint32_t>> shownModel;
};

// The manager has to be given a cue object; this one makes completion silent.
class SilentCue : public ResearchCue
{
public:
    void playResearchComplete() override {}
};

// Gives each row's whole text, including a state suffix such as " - Active". The cast is
// unchecked, so the path must name a list box.
std::vector<std::string> rows(const std::string& path)
{
    std::vector<std::string> texts;
    const auto* list = static_cast<CEGUI::Listbox*>(getWindow(path));
    for (std::size_t i = 0; i < list->getItemCount(); ++i)
        texts.push_back(list->getListboxItemFromIndex(i)->getText().c_str());
    return texts;
}

// The description without the line break that the edit box adds to its text.
std::string description()
{
    std::string text = getWindowText("Research/frmItem/multiDescription");
    // Takes off one line break at most, so breaks within the text stay. The test for empty comes
    // first because back() needs a character.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// Fires the event straight at the button, and the handlers have run when this returns. Neither
// visibility nor the disabled state is asked, so a test that cares about them must check them
// itself.
void click(const std::string& path)
{
    CEGUI::WindowEventArgs args(getWindow(path));
    getWindow(path)->fireEvent(CEGUI::PushButton::EventClicked, args);
}

// Counts from zero in the rows as they stand now. CEGUI reports a selection change only if the row
// wasn't selected yet, and it throws for an index past the end.
void selectRow(const std::string& path, std::size_t index)
{
    auto* list = static_cast<CEGUI::Listbox*>(getWindow(path));
    list->setItemSelectState(index, true);
}

// The event names no row, so the tests select the row they mean beforehand.
void doubleClick(const std::string& path)
{
    CEGUI::MouseEventArgs args(getWindow(path));
    getWindow(path)->fireEvent(CEGUI::Window::EventMouseDoubleClick, args);
}

class ResearchScreenTest : public ::testing::Test
{
protected:
    // One GUI system serves all tests of the suite and is not restarted between them.
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    // The id doubles as the name and, after "About ", as the text. Research is chained through
    // objects: one whose required object equals another's researched object waits for that other,
    // as cruiser waits for frigateHull. With 0 units the research counts as completed from the
    // start. The values go into the XML unescaped, so they must not contain quotes or ampersands.
    Research& add(const char* id, int units, const char* researched, const char* required = "",
                  const char* type = "ship_research")
    {
        std::string xml = std::string("<researchID attr1=\"") + id + "\"/><researchType attr1=\"" + type +
                          "\"/><researchName attr1=\"" + id + "\"/><researchText attr1=\"About " + id +
                          "\"/><researchUnitsNeeded attr1=\"" + std::to_string(units) +
                          "\"/><researchedObjectID attr1=\"" + researched + "\"/><bUnlockForInstant attr1=\"0\"/>";
        // Tests the first character: an empty string leaves the element out, and the record has no
        // prerequisite.
        if (*required)
            xml += std::string("<requiredObjectID attr1=\"") + required + "\"/>";
        // The library owns the record and the manager gets a plain pointer, so the record has to
        // stay in the library while the manager is used.
        library.research.push_back(makeRecord<Research_LibraryObject>(xml));
        return *manager.addResearch(library.research.back().get());
    }

    // share is a fraction, so 0.25 stands for 25% of the crew. The fixture owns the base and the
    // host only points to it, so a test may shorten host.bases without destroying one.
    Base& addBase(const char* name, float share)
    {
        bases.push_back(std::make_unique<Base>(name, name));
        bases.back()->setCanResearch(true);
        bases.back()->setResearchShare(share);
        host.bases.push_back(bases.back().get());
        return *bases.back();
    }

    // The size was taken before the test added anything, so exactly the records appended by add
    // are cut off and the shared library is left as long as it was found.
    ~ResearchScreenTest() override { library.research.resize(knownResearch); }

    // The order of these members matters: the base folder needs the path, the manager needs
    // library, unlocks and cue, and the screen needs the host. Destruction runs the other way
    // round.
    TempFolder folder;
    ScopedBaseFolder base{folder.path()};
    DataLibrary& library = *combat::engine().library;
    const std::size_t knownResearch = library.research.size();
    UnlockManager unlocks;
    SilentCue cue;
    ResearchManager manager{1, {library, unlocks, cue, 0}};
    RecordingHost host;
    std::vector<std::unique_ptr<Base>> bases;
    ResearchScreen screen{host};
};

} // namespace

TEST_F(ResearchScreenTest, EveryWindowOfTheSheetExists)
{
    // Expects rather than asserts, so a single run names each missing window.
    for (const char* path : {"Research/frmMain/ButtonsFrame/btnShip",
                             "Research/frmMain/ButtonsFrame/btnStations",
                             "Research/frmMain/ButtonsFrame/txtHeader",
                             "Research/frmMain/ButtonsFrame/lstShips",
                             "Research/frmMain/ButtonsFrame/lstStations",
                             "Research/frmMain/lstUpgradeQueue",
                             "Research/frmMain/btnStopResearch",
                             "Research/frmMain/btnStopResearchAll",
                             "Research/frmMain/ResearchHolder",
                             "Research/frmMain/ResearchHolder/txtResearchBase",
                             "Research/frmMain/ResearchHolder/txtBasePP",
                             "Research/frmMain/ResearchHolder/scrollPP",
                             "Research/frmMain/ResearchHolder/prgsResearch",
                             "Research/frmMain/ResearchHolder/leftBase",
                             "Research/frmMain/ResearchHolder/rightBase",
                             "Research/frmItem",
                             "Research/frmItem/txtName",
                             "Research/frmItem/txtCost",
                             "Research/frmItem/multiDescription",
                             "Research/frmItem/rttImage",
                             "Research/frmItem/btnUpgrade",
                             "Research/txtMouseOver",
                             "Research/btnReturn",
                             "Research/btnBase",
                             "Research/btnShipyard",
                             "Research/btnBuild",
                             "Research/btnCommandShip",
                             "Research/btnFormation",
                             "Research/btnShipSwitch",
                             "Research/btnShipMode",
                             "Research/btnHelp"})
        EXPECT_NE(findWindowByPath(path), nullptr) << path;
}

TEST_F(ResearchScreenTest, OpeningNeedsResearchToShow)
{
    // The first refusal is for want of a manager, the second for a manager without research. Each
    // plays Deny00, which makes the two counted below.
    EXPECT_FALSE(screen.openResearchScreen());
    screen.setResearchManager(&manager);
    EXPECT_FALSE(screen.openResearchScreen());
    EXPECT_EQ(host.count(InterfaceCue::Deny00), 2);

    add("a", 10, "hull");
    EXPECT_TRUE(screen.openResearchScreen());
    EXPECT_EQ(guiContext().getRootWindow(), findLayoutRoot("Research"));
    EXPECT_FALSE(getWindow("Research/frmItem")->isVisible());
    EXPECT_EQ(host.count(InterfaceCue::TacticalMenuEnter), 1);
    // Without a research base the holder stays hidden.
    EXPECT_FALSE(getWindow("Research/frmMain/ResearchHolder")->isVisible());
    // Having no base plays a refusal cue although the screen itself opens.
    EXPECT_EQ(host.count(InterfaceCue::Deny01), 1);
}

TEST_F(ResearchScreenTest, ListsShowAvailableResearchByTypeAndStateAndFollowCompletion)
{
    Research& frigate = add("frigate", 10, "frigateHull");
    add("cruiser", 10, "cruiserHull", "frigateHull");
    Research& dock = add("dock", 0, "dockHull", "", "station_research");
    Research& gun = add("gun", 10, "gunHull");
    screen.setResearchManager(&manager);
    // frigate becomes the running research and gun waits behind it. The 4 points go to frigate,
    // and 4 of 10 units give the 40% expected below.
    manager.startResearch(frigate);
    manager.startResearch(gun);
    manager.addPoints(4);
    ASSERT_TRUE(screen.openResearchScreen());

    // cruiser is missing because frigateHull isn't there yet. gun is queued, but only the running
    // research gets the "Active" suffix.
    EXPECT_EQ(rows(shipList), (std::vector<std::string>{"frigate - Active", "gun"}));
    EXPECT_EQ(rows(stationList), (std::vector<std::string>{"dock - Completed"}));
    screen.refreshResearchScreen(0.1f);
    EXPECT_EQ(rows(queueList), (std::vector<std::string>{"frigate 40%", "gun"}));
    (void)dock;

    manager.completeInstantly(frigate);
    // The lists aren't rebuilt on each call. The steps since opening add up to 0.1 + 1.0 + 1.5 =
    // 2.6 with the old two rows still standing, and the next call, with 0.1, brings the new ones.
    screen.refreshResearchScreen(1.0f);
    EXPECT_EQ(rows(shipList).size(), 2u);
    screen.refreshResearchScreen(1.5f);
    EXPECT_EQ(rows(shipList).size(), 2u);
    screen.refreshResearchScreen(0.1f);
    // Rows keep the order in which the research was added, so cruiser appears between the two. gun
    // still shows as waiting, with neither suffix nor percentage.
    EXPECT_EQ(rows(shipList), (std::vector<std::string>{"frigate - Completed", "cruiser", "gun"}));
    EXPECT_EQ(rows(queueList), (std::vector<std::string>{"gun"}));

    screen.setResearchManager(nullptr);
    EXPECT_FALSE(screen.refreshResearchScreen(0.1f));
}

TEST_F(ResearchScreenTest, CategoryButtonsSwitchListsAndHeader)
{
    add("a", 10, "hull");
    screen.setResearchManager(&manager);
    ASSERT_TRUE(screen.openResearchScreen());
    // Drops the cues from opening, so the count below covers just the two clicks.
    host.cues.clear();

    click("Research/frmMain/ButtonsFrame/btnStations");
    EXPECT_EQ(screen.getResearchCategory(), ObjectType::Station);
    EXPECT_FALSE(getWindow(shipList)->isVisible());
    EXPECT_TRUE(getWindow(stationList)->isVisible());
    // The button of the category on show is disabled and the other one enabled, so the pair also
    // tells the player which list is up.
    EXPECT_TRUE(isWindowDisabled("Research/frmMain/ButtonsFrame/btnStations"));
    EXPECT_FALSE(isWindowDisabled("Research/frmMain/ButtonsFrame/btnShip"));
    EXPECT_EQ(getWindowText("Research/frmMain/ButtonsFrame/txtHeader"), "CATEGORY: PLATFORM");

    click("Research/frmMain/ButtonsFrame/btnShip");
    EXPECT_EQ(screen.getResearchCategory(), ObjectType::Ship);
    EXPECT_TRUE(getWindow(shipList)->isVisible());
    EXPECT_FALSE(getWindow(stationList)->isVisible());
    EXPECT_TRUE(isWindowDisabled("Research/frmMain/ButtonsFrame/btnShip"));
    EXPECT_FALSE(isWindowDisabled("Research/frmMain/ButtonsFrame/btnStations"));
    EXPECT_EQ(getWindowText("Research/frmMain/ButtonsFrame/txtHeader"), "CATEGORY: SHIP");
    EXPECT_EQ(host.count(InterfaceCue::GoToPoint), 2);

    // Planet has no list on this screen, so the request is ignored and the former category stays.
    screen.setResearchCategory(ObjectType::Planet);
    EXPECT_EQ(screen.getResearchCategory(), ObjectType::Ship);
}

TEST_F(ResearchScreenTest, ChosenItemShowsCostPrerequisiteAndWhatItLeadsTo)
{
    add("frigate", 10, "frigateHull");
    add("cruiser", 100, "cruiserHull", "frigateHull");
    // No research here yields the object that odd requires, so it stays out of the list: after
    // frigate is completed there are two rows, not three.
    add("odd", 5, "oddHull", "nothing");
    screen.setResearchManager(&manager);
    ASSERT_TRUE(screen.openResearchScreen());

    selectRow(shipList, 0);
    EXPECT_TRUE(getWindow("Research/frmItem")->isVisible());
    EXPECT_EQ(getWindowText("Research/frmItem/txtName"), "Research: frigate");
    EXPECT_EQ(getWindowText("Research/frmItem/txtCost"), "Cost: 10");
    // What a research unlocks is found from the other side: cruiser is named because it requires
    // frigateHull, the object that frigate yields.
    EXPECT_EQ(description(), "About frigate\n \nRequires: N/AUnlocks: cruiser");
    // The preview shows the ship the research leads to.
    ASSERT_TRUE(host.shownModel.has_value());
    EXPECT_EQ(host.shownModel->first, ResearchType::Ship);
    EXPECT_EQ(host.shownModel->second, hashString("frigateHull"));

    manager.completeInstantly(*manager.findResearch(hashString("frigate")));
    // One step past the period and then a short one, because the rows change only on the call
    // after the time has run out.
    screen.refreshResearchScreen(ResearchScreen::refreshPeriod + 1.0f);
    screen.refreshResearchScreen(0.1f);
    ASSERT_EQ(rows(shipList).size(), 2u);
    selectRow(shipList, 1);
    EXPECT_EQ(description(), "About cruiser\n \nRequires: frigateUnlocks: N/A");
    // Completed research keeps its row, and its cost of 10 gives way to the state.
    selectRow(shipList, 0);
    EXPECT_EQ(getWindowText("Research/frmItem/txtCost"), "Completed");
}

TEST_F(ResearchScreenTest, ButtonsQueueAndStopResearch)
{
    add("a", 10, "aHull");
    add("b", 10, "bHull");
    // Needs no units and so is complete at once; it serves below as the row that can be shown but
    // not queued.
    add("done", 0, "doneHull");
    screen.setResearchManager(&manager);
    ASSERT_TRUE(screen.openResearchScreen());

    selectRow(shipList, 0);
    click("Research/frmItem/btnUpgrade");
    EXPECT_EQ(manager.currentName(), "a");
    // a is already running, so a double click must not queue it a second time. queued() leaves the
    // running research out, which is why it is empty here.
    doubleClick(shipList);
    EXPECT_TRUE(manager.queued().empty());

    static_cast<CEGUI::Listbox*>(getWindow(shipList))->clearAllSelections();
    selectRow(shipList, 1);
    doubleClick(shipList);
    EXPECT_EQ(manager.queued().size(), 1u);
    selectRow(shipList, 2);
    doubleClick(shipList);
    EXPECT_EQ(getWindowText("Research/frmItem/txtName"), "Research: done");
    EXPECT_EQ(manager.queued().size(), 1u);

    // Stop works in steps: the first click takes the waiting b away while a runs on, and the
    // second stops a itself.
    click("Research/frmMain/btnStopResearch");
    EXPECT_TRUE(manager.queued().empty());
    EXPECT_TRUE(manager.isResearching());
    click("Research/frmMain/btnStopResearch");
    EXPECT_FALSE(manager.isResearching());

    // Builds up a running and a waiting research again, so that a single click has both to clear.
    manager.startResearch(*manager.findResearch(hashString("a")));
    manager.startResearch(*manager.findResearch(hashString("b")));
    click("Research/frmMain/btnStopResearchAll");
    EXPECT_FALSE(manager.isResearching());
    EXPECT_TRUE(manager.queued().empty());
}

TEST_F(ResearchScreenTest, ResearchBasesStepAndTakeTheCrewShare)
{
    add("a", 10, "aHull");
    Base& first = addBase("Alpha", 0.333f);
    Base& second = addBase("Beta", 0.5f);
    Base& third = addBase("Gamma", 0.0f);
    screen.setResearchManager(&manager);
    ASSERT_TRUE(screen.openResearchScreen());

    EXPECT_TRUE(getWindow("Research/frmMain/ResearchHolder")->isVisible());
    EXPECT_EQ(getWindowText(baseName), "Alpha");
    // 33.3% is shown as 34, so the label rounds up, while the scrollbar and the base keep the
    // exact 0.333. Filling the window must not write a rounded share back.
    EXPECT_EQ(getWindowText("Research/frmMain/ResearchHolder/txtBasePP"), "Crew: 34%");
    EXPECT_FLOAT_EQ(getScrollbarPosition(scrollPP), 0.333f);
    EXPECT_FLOAT_EQ(first.getResearchShare(), 0.333f);

    // The left button steps forward through the list, from Alpha to Beta. The right button steps
    // back to Alpha and then wraps round to Gamma, the last.
    click("Research/frmMain/ResearchHolder/leftBase");
    EXPECT_EQ(getWindowText(baseName), "Beta");
    click("Research/frmMain/ResearchHolder/rightBase");
    click("Research/frmMain/ResearchHolder/rightBase");
    EXPECT_EQ(getWindowText(baseName), "Gamma");

    // Moving the scrollbar writes to the base on show, which is Gamma, and leaves Beta's share
    // alone.
    setScrollbarPosition(scrollPP, 0.25f);
    EXPECT_FLOAT_EQ(third.getResearchShare(), 0.25f);
    EXPECT_EQ(getWindowText("Research/frmMain/ResearchHolder/txtBasePP"), "Crew: 25%");
    EXPECT_FLOAT_EQ(second.getResearchShare(), 0.5f);

    // Gamma is still on show but no longer listed, and with a single base left a step is refused:
    // one Deny01, and the name stays.
    host.bases = {&first};
    host.cues.clear();
    click("Research/frmMain/ResearchHolder/leftBase");
    EXPECT_EQ(host.count(InterfaceCue::Deny01), 1);
    EXPECT_EQ(getWindowText(baseName), "Gamma");
    host.bases.clear();
    host.cues.clear();
    click("Research/frmMain/ResearchHolder/rightBase");
    // With no base at all the same kind of click plays the cue twice, against once with a single
    // base.
    EXPECT_EQ(host.count(InterfaceCue::Deny01), 2);
}

} // namespace researchScreen
