/*
 * Runs the simulator screen through its lists, tabs and buttons and checks which battle the host
 * is asked to start. The fixture fills a data library and an unlock manager, builds Docked with
 * both and opens the screen, so tests begin with filled lists. A start is read from the host as a
 * source number and a scenario id: 0 for the main list, 1 for the mod list and 4 for the editor's
 * battle. Some tests select rows without the click handler, which is how two lists can have a
 * selection at once.
 */
#include <CEGUI/widgets/Listbox.h>
#include <CEGUI/widgets/ListboxItem.h>

#include "data/DataLibrary.h"
#include "data/InstantActionScenario_LibraryObject.h"
#include "data/UnlockManager.h"
#include "docked/DockedFixture.h"
#include "framework/Hash.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"
#include "support/XmlRecord.h"

namespace {

const std::string mainList = SimulatorScreen::mainListPath;
const std::string modList = SimulatorScreen::modListPath;
const std::string customList = SimulatorScreen::customListPath;
// The info window shows this text when the picked row carries no scenario.
const std::string intro =
    "Instant Action Mode:\n\nSelect from pre-created scenarios on the left, or create a custom one "
    "via the battle editor.\nNew scenarios, ships and other objects are unlocked during "
    "gameplay.\n";

// Makes a scenario with two description elements, which the info window shows as two lines. The id
// is hashed for unlocks, the name is what a list row shows, and the mod mark decides which list it
// goes to.
std::unique_ptr<InstantActionScenario_LibraryObject> scenario(const std::string& id, const std::string& name,
                                                              bool fromMod)
{
    XmlDocument document;
    document.parse("<instantActionID attr1=\"" + id + "\"/>\n<displayName attr1=\"" + name +
                       "\"/>\n<description attr1=\"About " + name + "\"/>\n<description attr1=\"Line two\"/>\n",
                   "test definition");
    auto record = std::make_unique<InstantActionScenario_LibraryObject>(&document.document(), id + ".xml");
    if (fromMod)
        record->setFromMod();
    return record;
}

CEGUI::Listbox* listbox(const std::string& path)
{
    return static_cast<CEGUI::Listbox*>(getWindow(path));
}

// Copies the row texts in display order, so a whole list can be compared at once; an empty list
// gives an empty vector.
std::vector<std::string> rows(const std::string& path)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < listbox(path)->getItemCount(); ++i)
        texts.push_back(listbox(path)->getListboxItemFromIndex(i)->getText().c_str());
    return texts;
}

// The game's scenarios: "alpha" unlocked and new, "beta" unlocked, "gamma" never unlocked; the mod's
// "delta" has a new unlock item of its own, which the mod list ignores.
class SimulatorScreenTest : public DockedFixture
{
protected:
    void SetUp() override
    {
        DockedFixture::SetUp();
        // gamma is left out, so its row reads "LOCKED". An unlock starts out as new, which is why
        // beta's mark is cleared afterwards.
        for (const char* id : {"alpha", "beta", "delta"})
            unlocks->unlockInstantAction(hashString(id));
        unlocks->clearInstantActionNew(hashString("beta"));
        library.instantActionScenarios.push_back(scenario("alpha", "Alpha", false));
        library.instantActionScenarios.push_back(scenario("beta", "Beta", false));
        library.instantActionScenarios.push_back(scenario("gamma", "Gamma", false));
        library.instantActionScenarios.push_back(scenario("delta", "Delta", true));
        // Docked gets the library and unlocks through its constructor, so it is rebuilt after both
        // are filled.
        docked.reset();
        docked = std::make_unique<Docked>(
            host, Docked::Services{Ogre::Root::getSingleton(), nullptr, environment, &library, unlocks.get()});
        docked->setMapLink(&map);
        docked->beginDocking();
        click("DockedMain/btnSimulation");
        docked->update(0.016f);
        // Forgets fades from docking and opening the screen, so a test compares just those it
        // causes itself.
        host.fades.clear();
    }

    // Selects the row of that list as a click does, with the list's own click handler.
    void pick(const std::string& path, std::size_t index)
    {
        // Without this an earlier row could stay selected in a list that allows several.
        listbox(path)->clearAllSelections();
        listbox(path)->setItemSelectState(index, true);
        fire(path, CEGUI::Window::EventMouseClick);
    }

    // The order of these members matters: the folder exists before the base folder points to it,
    // and both before the unlock manager uses them. Destruction runs the other way, so the manager
    // goes while its folder is still there.
    TempFolder folder;
    ScopedBaseFolder base{folder.path()};
    std::unique_ptr<UnlockManager> unlocks = std::make_unique<UnlockManager>();
    DataLibrary library;
};

TEST_F(SimulatorScreenTest, TheListsShowUnlockedNewLockedAndModScenarios)
{
    EXPECT_EQ(rootName(), "Simulator");
    EXPECT_EQ(docked->getScreen(), DockedScreen::Simulator);
    // A locked scenario keeps its row but hides its name.
    EXPECT_EQ(rows(mainList), (std::vector<std::string>{"Alpha - NEW", "Beta", "LOCKED"}));
    EXPECT_EQ(rows(modList), std::vector<std::string>{"Delta"});
    EXPECT_EQ(rows(customList), std::vector<std::string>{});

    pick(mainList, 1);
    EXPECT_EQ(getWindowText(SimulatorScreen::infoPath), "About Beta\nLine two\n");
    // The locked row carries no scenario, so it shows the introduction.
    pick(mainList, 2);
    EXPECT_EQ(getWindowText(SimulatorScreen::infoPath), intro);
    pick(modList, 0);
    EXPECT_EQ(getWindowText(SimulatorScreen::infoPath), "About Delta\nLine two\n");
    // Picking in the mod list has cleared the locked row picked before it in the main list.
    EXPECT_EQ(listbox(mainList)->getSelectedCount(), 0u);
}

// Which battle a start takes: the main list first, then the mod list, then the editor's battle; the sounds
// fade and the start kind becomes the main game's whether or not it starts.
TEST_F(SimulatorScreenTest, AStartTakesTheFirstSelectionOrTheEditorsBattle)
{
    struct Case
    {
        const char* name;
        // A row of -1 means that the list has no selection, and a null started means that the
        // start must be refused.
        int mainRow;
        int modRow;
        bool request;
        const char* started;
    };
    // "main over mod" offers all three sources and must take the main list. "locked row" has a
    // selection but no scenario behind it, so it is refused like an empty choice.
    const Case cases[] = {
        {"main row", 1, -1, false, "0 beta"}, {"main over mod", 0, 0, true, "0 alpha"},
        {"mod row", -1, 0, true, "1 delta"},  {"editor's battle", -1, -1, true, "4 lastBattleAutoSave"},
        {"nothing", -1, -1, false, nullptr},  {"locked row", 2, -1, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.simulatorStarts.clear();
        host.cues.clear();
        host.fades.clear();
        host.startKind = StartKind::LoadGame;
        // The request is set for each case, because a start may have lowered the flag in the case
        // before.
        host.battle = {c.request, "lastBattleAutoSave"};
        listbox(mainList)->clearAllSelections();
        listbox(modList)->clearAllSelections();
        // The rows are set directly, without the click handler, because a click in one list clears
        // the other and "main over mod" could not be set up.
        if (c.mainRow >= 0)
            listbox(mainList)->setItemSelectState(static_cast<std::size_t>(c.mainRow), true);
        if (c.modRow >= 0)
            listbox(modList)->setItemSelectState(static_cast<std::size_t>(c.modRow), true);
        click(SimulatorScreen::startPath);
        EXPECT_EQ(host.startKind, StartKind::MainGame);
        EXPECT_EQ(host.fades, std::vector<InterfaceCue>{InterfaceCue::HangarAmbient});
        if (c.started) {
            EXPECT_EQ(host.simulatorStarts, std::vector<std::string>{c.started});
            EXPECT_FALSE(host.played(InterfaceCue::Deny00));
        } else {
            EXPECT_TRUE(host.simulatorStarts.empty());
            EXPECT_TRUE(host.played(InterfaceCue::Deny00));
        }
    }
    // Four of the six cases start a battle; the two refused ones must not tell the map that the
    // simulator was entered.
    EXPECT_EQ(map.shopFake.simulatorEntries, 4);
}

TEST_F(SimulatorScreenTest, StartingANewScenarioClearsItsMarkInTheProgressFile)
{
    pick(mainList, 0);
    click(SimulatorScreen::startPath);
    ASSERT_EQ(host.simulatorStarts, std::vector<std::string>{"0 alpha"});
    // A fresh manager reads the progress file, so the cleared mark is shown to be saved.
    unlocks.reset();
    UnlockManager reloaded;
    // Stops here if the item is missing, since the next line dereferences it.
    ASSERT_NE(reloaded.findInstantActionItem(hashString("alpha")), nullptr);
    EXPECT_FALSE(reloaded.findInstantActionItem(hashString("alpha"))->isNew());
}

TEST_F(SimulatorScreenTest, TabsAndDoubleClicksClearTheOtherListsAndOnlyTheMainListStarts)
{
    pick(mainList, 1);
    // Now both lists have a selection. If the tab click left Beta selected, the main list would
    // win and "0 beta" would start.
    listbox(modList)->setItemSelectState(static_cast<std::size_t>(0), true);
    fire(SimulatorScreen::modTabPath, CEGUI::Window::EventMouseClick);
    EXPECT_EQ(listbox(mainList)->getSelectedCount(), 0u);
    click(SimulatorScreen::startPath);
    EXPECT_EQ(host.simulatorStarts, std::vector<std::string>{"1 delta"});

    host.simulatorStarts.clear();
    // A double click in the mod list starts nothing, while the same action in the main list starts
    // its row.
    fire(modList, CEGUI::Window::EventMouseDoubleClick);
    EXPECT_TRUE(host.simulatorStarts.empty());
    pick(mainList, 1);
    fire(mainList, CEGUI::Window::EventMouseDoubleClick);
    EXPECT_EQ(host.simulatorStarts, std::vector<std::string>{"0 beta"});
}

TEST_F(SimulatorScreenTest, TheEditorAndTheArenaLeaveTheMainListUnselected)
{
    pick(mainList, 1);
    click(SimulatorScreen::editorPath);
    EXPECT_EQ(host.editorOpenings, 1);
    EXPECT_EQ(host.fades, std::vector<InterfaceCue>{InterfaceCue::HangarAmbient});
    EXPECT_EQ(listbox(mainList)->getSelectedCount(), 0u);

    // The editor button cleared the selection, so a row is picked again to check the arena button
    // separately.
    pick(mainList, 1);
    click(SimulatorScreen::arenaPath);
    EXPECT_EQ(rootName(), SimulatorScreen::arenaSheet);
    EXPECT_EQ(listbox(mainList)->getSelectedCount(), 0u);
    // The arena keeps the simulator's screen code, so the menu key leads back to the main screen.
    EXPECT_TRUE(docked->backToMainScreen());
    EXPECT_EQ(rootName(), "DockedMain");
}

TEST_F(SimulatorScreenTest, CloseGoesBackToTheMainScreen)
{
    click(SimulatorScreen::closePath);
    docked->update(0.016f);
    EXPECT_EQ(docked->getScreen(), DockedScreen::Main);
    EXPECT_EQ(rootName(), "DockedMain");
}

// The editor's battle starts once when the game resumes; a later resume (after the guide) shows the main
// screen instead of starting it again. A mod selection left before the editor opened wins.
TEST_F(SimulatorScreenTest, ResumingWithTheEditorsBattleStartsItOnce)
{
    host.battle = {true, "lastBattleAutoSave"};
    docked->resume();
    EXPECT_EQ(host.simulatorStarts, std::vector<std::string>{"4 lastBattleAutoSave"});
    // The start must lower the request through the host, or the next resume would start the same
    // battle again.
    EXPECT_FALSE(host.battle.raised);
    docked->resume();
    docked->update(0.016f);
    EXPECT_EQ(host.simulatorStarts.size(), 1u);
    EXPECT_EQ(rootName(), "DockedMain");

    click("DockedMain/btnSimulation");
    listbox(modList)->setItemSelectState(static_cast<std::size_t>(0), true);
    // The flag was lowered by the first start, so it is raised again to compete with the mod row.
    // Source 1 in the result shows that the row won over the editor's battle.
    host.battle = {true, "lastBattleAutoSave"};
    docked->resume();
    // The editor's earlier start is still in the list, so the last entry is the one to look at.
    EXPECT_EQ(host.simulatorStarts.back(), "1 delta");
}

} // namespace
