/*
 * Runs the save and load screen against CEGUI layouts and a temporary folder. Tests write save
 * files with chosen ages, open or refresh the screen, then read its list boxes or fire button
 * events. The outcome shows in two places: the recording owner receives the load, back and quick
 * save calls, and the framework object holds the pending save name and whether it is an autosave.
 * The GUI and framework live for the whole suite, while the folder, owner and screens are new in
 * each test.
 */
#include "support/GuiTestSystem.h"
#include "support/TempFolder.h"

#include "framework/FileHelpers.h"
#include "framework/GuiHelpers.h"
#include "framework/OgreFramework.h"
#include "frontend/SaveAndLoad.h"
#include "frontend/SaveAndLoadOwner.h"
#include "support/XmlDeclaration.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const char* const saveList = "SaveAndLoad/LoadParent/Load/lstLoadGames";
const char* const autosaveList = "SaveAndLoad/LoadParent/AutoSave/lstLoadGames";
const char* const notice = "SaveAndLoad/LoadParent/txtNotice";

// loadPendingSave has no argument, so the name is copied from the framework at the moment of the
// call. The screen must therefore set pendingSaveName before it calls its owner.
class RecordingSaveOwner : public SaveAndLoadOwner
{
public:
    void loadPendingSave() override { loads.push_back(OgreFramework::getSingleton().pendingSaveName); }
    void back() override { ++backs; }
    void quickSave(const std::string& name) override { quickSaves.push_back(name); }
    std::vector<std::string> loads;
    std::vector<std::string> quickSaves;
    int backs = 0;
};

// The GUI on its null renderer with the game's layouts, and a framework object that only holds the
// GUI fields the screen uses (no engine is started).
class SaveAndLoadTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The GUI has to run first, because the framework fields point to its system and to a
        // layout root it provides. Teardown goes the other way round.
        GuiTestSystem::start();
        framework = new OgreFramework();
        framework->guiSystem = CEGUI::System::getSingletonPtr();
        framework->saveAndLoadLayout = findLayoutRoot("SaveAndLoad");
    }
    static void TearDownTestSuite()
    {
        delete framework;
        GuiTestSystem::stop();
    }

    // previousBase is initialised before the body changes the base folder, so the destructor can
    // restore the old one.
    SaveAndLoadTest() : previousBase(baseFolder()) { setBaseFolder(folder.path()); }
    ~SaveAndLoadTest() override { setBaseFolder(previousBase); }

    // A save whose file time lies `age` seconds in the past.
    void writeSave(const std::string& relative, const std::string& date, int age)
    {
        // An empty date leaves out the dateSaved element, which gives a well-formed save with no
        // date to show.
        const std::string body = date.empty() ? "" : "<dateSaved attr1=\"" + date + "\"/>\n";
        const std::string path = folder.write(relative, xmlDeclaration + body);
        // Setting the time makes the order independent of how quickly the files are written. A
        // larger age means an older save.
        std::filesystem::last_write_time(path,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::seconds(age));
    }
    static std::vector<std::string> items(const char* path)
    {
        std::vector<std::string> texts;
        auto* list = static_cast<CEGUI::Listbox*>(getWindow(path));
        for (std::size_t i = 0; i < list->getItemCount(); ++i)
            texts.push_back(list->getListboxItemFromIndex(i)->getText().c_str());
        return texts;
    }
    static void select(const char* path, std::size_t index)
    {
        auto* list = static_cast<CEGUI::Listbox*>(getWindow(path));
        list->setItemSelectState(index, true);
    }
    // Fires the clicked event directly on the window, so no mouse position is involved.
    static void click(const std::string& path)
    {
        CEGUI::WindowEventArgs args(getWindow(path));
        getWindow(path)->fireEvent(CEGUI::PushButton::EventClicked, args);
    }

    static inline OgreFramework* framework = nullptr;
    TempFolder folder;
    std::string previousBase;
    RecordingSaveOwner menu;
};

// A counter hands out its current number and then moves on. Quick saves wrap after 5 and docking
// autosaves after 3, so the sixth quick save is 1 again and the file then holds 2, the number the
// next run starts with.
TEST_F(SaveAndLoadTest, CountersNumberOnAcrossRunsAndWrapAtTheirLimits)
{
    SaveAndLoad first;
    first.gameState = &menu;
    for (int i = 0; i < 6; ++i)
        first.quickSave();
    EXPECT_EQ((std::vector<std::string>{"Quick Save 1", "Quick Save 2", "Quick Save 3", "Quick Save 4", "Quick Save 5",
                                        "Quick Save 1"}),
              menu.quickSaves);
    EXPECT_EQ(std::string(xmlDeclaration) + "<quickSaveNumber attr1=\"2\"/>\n",
              folder.read("Save/quickSaveNumber.xml"));
    const int docking[] = {first.nextLastDockAutoSaveNumber(), first.nextLastDockAutoSaveNumber(),
                           first.nextLastDockAutoSaveNumber(), first.nextLastDockAutoSaveNumber()};
    EXPECT_EQ((std::vector<int>{1, 2, 3, 1}), std::vector<int>(std::begin(docking), std::end(docking)));

    struct Case
    {
        const char* autoSave;
        std::vector<int> expected;
    };
    // The wrap is decided only after a number is handed out. A stored 9 is therefore used once
    // before 1 follows, and -2 counts up through 0 without being corrected.
    const Case cases[] = {
        {"4", {4, 5, 1}},
        {"9", {9, 1, 2}},
        {"-2", {-2, -1, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        folder.write("Save/Autosave/autoSaveNumber.xml",
                     std::string(xmlDeclaration) + "<autoSaveNumber attr1=\"" + c.autoSave + "\"/>\n");
        folder.write("Save/Autosave/lastDockAutoSaveNumber.xml",
                     std::string(xmlDeclaration) + "<lastDockAutoSaveNumber attr1=\"2\"/>\n");
        SaveAndLoad restored;
        std::vector<int> numbers;
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            numbers.push_back(restored.nextAutoSaveNumber());
        EXPECT_EQ(c.expected, numbers) << c.autoSave;
        // The docking counter continues from its own file, however many autosave numbers were
        // taken before.
        EXPECT_EQ(2, restored.nextLastDockAutoSaveNumber());
    }
}

// The two files fail differently: the first is not closed, while the second is well-formed but
// lacks the expected element.
TEST_F(SaveAndLoadTest, DamagedOrEmptyNumberingFilesStartAtOne)
{
    folder.write("Save/quickSaveNumber.xml", "<quickSaveNumber attr1=\"3\"");
    folder.write("Save/Autosave/autoSaveNumber.xml", std::string(xmlDeclaration) + "<other attr1=\"3\"/>\n");
    SaveAndLoad counters;
    EXPECT_EQ(1, counters.nextQuickSaveNumber());
    EXPECT_EQ(1, counters.nextAutoSaveNumber());
}

// File times decide the order, so the undated save has a place too: ages of 100, 200, 300, 400 and
// 500 seconds give newer, undated, older, broken and twice. The numbering file in the same folder
// must not appear.
TEST_F(SaveAndLoadTest, ListsShowSavesNewestFirstWithTheirDates)
{
    writeSave("Save/older.sav1", "12/01/2026 9:15AM", 300);
    writeSave("Save/newer.sav1", "12/02/2026 12:30AM", 100);
    writeSave("Save/undated.sav1", "", 200);
    // Written without the helper because its content breaks off inside the element. The save must
    // still be listed, only without a date.
    folder.write("Save/broken.sav1", "<dateSaved attr1=");
    std::filesystem::last_write_time(folder.path("Save/broken.sav1"),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::seconds(400));
    // Only the last extension is removed, so this one is listed as twice.sav1.
    writeSave("Save/twice.sav1.sav1", "", 500);
    folder.write("Save/quickSaveNumber.xml", std::string(xmlDeclaration) + "<quickSaveNumber attr1=\"3\"/>\n");
    SaveAndLoad screen{framework};
    screen.openLoad(0);
    EXPECT_TRUE(screen.shown);
    EXPECT_EQ((std::vector<std::string>{"newer     - 12/02/2026 12:30AM", "undated", "older     - 12/01/2026 9:15AM",
                                        "broken", "twice.sav1"}),
              items(saveList));
    EXPECT_FALSE(getWindow("SaveAndLoad/LoadParent/AutoSave")->isVisible());
    EXPECT_EQ(findLayoutRoot("SaveAndLoad"), CEGUI::System::getSingleton().getDefaultGUIContext().getRootWindow());

    // The first autosave makes the panel appear, but only once refresh has looked at the folder
    // again.
    writeSave("Save/Autosave/AutoSave1.sav1", "12/03/2026 1:00PM", 50);
    screen.refresh();
    EXPECT_TRUE(getWindow("SaveAndLoad/LoadParent/AutoSave")->isVisible());
    EXPECT_EQ((std::vector<std::string>{"AutoSave1     - 12/03/2026 1:00PM"}), items(autosaveList));
}

TEST_F(SaveAndLoadTest, ChoosingASaveHandsItToTheOpener)
{
    writeSave("Save/mine.sav1", "", 100);
    writeSave("Save/Autosave/AutoSave2.sav1", "", 50);
    SaveAndLoad screen{framework};
    screen.menuState = &menu;
    screen.openLoad(0);

    screen.loadSelected(); // nothing selected
    EXPECT_TRUE(menu.loads.empty());

    select(saveList, 0);
    select(autosaveList, 0); // selecting here clears the other list
    EXPECT_EQ(nullptr, static_cast<CEGUI::Listbox*>(getWindow(saveList))->getFirstSelectedItem());
    click("SaveAndLoad/LoadParent/LoadButtons/btnLoadOk");
    EXPECT_EQ((std::vector<std::string>{"AutoSave2"}), menu.loads);
    EXPECT_EQ(1, framework->getStartKind());
    EXPECT_TRUE(framework->pendingSaveIsAutosave);
    EXPECT_FALSE(screen.shown);

    // Loading an ordinary save after an autosave shows that pendingSaveIsAutosave is set back to
    // false and not left over.
    screen.openLoad(0);
    select(saveList, 0);
    screen.loadSelected();
    EXPECT_EQ("mine", menu.loads.back());
    EXPECT_FALSE(framework->pendingSaveIsAutosave);

    click("SaveAndLoad/LoadParent/LoadButtons/btnLoadCancel");
    EXPECT_EQ(1, menu.backs);
}

TEST_F(SaveAndLoadTest, ContinueLastTakesTheNewestAndTheAutosaveOnATie)
{
    SaveAndLoad screen{framework};
    screen.menuState = &menu;
    screen.openLoad(0);
    EXPECT_EQ("No saved games yet: save from the in-game menu, or wait for an autosave.", getWindowText(notice));
    EXPECT_TRUE(getWindow(notice)->isVisible());
    screen.continueLast(0); // no saves at all
    EXPECT_TRUE(menu.loads.empty());
    EXPECT_EQ("No saved game to continue yet.", getWindowText(notice)) << "the button says why it did nothing";

    writeSave("Save/old.sav1", "", 300);
    writeSave("Save/new.sav1", "", 100);
    // Nothing refreshes the screen between writing and continuing, so continueLast must find saves
    // made after it was opened.
    screen.continueLast(0);
    EXPECT_EQ("new", menu.loads.back());

    writeSave("Save/Autosave/AutoSave3.sav1", "", 200);
    screen.refresh();
    EXPECT_FALSE(getWindow(notice)->isVisible()) << "saves listed, nothing to explain";
    screen.continueLast(0);
    EXPECT_EQ("new", menu.loads.back());

    // Copying the time gives an exact tie, which two separate readings of the clock would not
    // ensure.
    const auto time = std::filesystem::last_write_time(folder.path("Save/new.sav1"));
    std::filesystem::last_write_time(folder.path("Save/Autosave/AutoSave3.sav1"), time);
    screen.continueLast(0);
    EXPECT_EQ("AutoSave3", menu.loads.back());
    EXPECT_TRUE(framework->pendingSaveIsAutosave);
}

TEST_F(SaveAndLoadTest, DeletingRemovesTheChosenSaveOrAllSavesButNotTheNumbering)
{
    writeSave("Save/keep.sav1", "", 300);
    writeSave("Save/drop.sav1", "", 100);
    writeSave("Save/Autosave/AutoSave1.sav1", "", 200);
    folder.write("Save/quickSaveNumber.xml", std::string(xmlDeclaration) + "<quickSaveNumber attr1=\"3\"/>\n");
    SaveAndLoad screen{framework};
    screen.openLoad(0);
    // The drop save has the smaller age, so it is first in the list.
    select(saveList, 0);
    screen.deleteSelected();
    EXPECT_FALSE(fileExists("drop.sav1", "Save"));
    EXPECT_EQ((std::vector<std::string>{"keep"}), items(saveList));

    screen.deleteSelected(); // nothing selected after the refresh
    EXPECT_TRUE(fileExists("keep.sav1", "Save"));

    screen.askDeleteAll();
    EXPECT_TRUE(screen.deleteAllShown);
    EXPECT_TRUE(getWindow("SaveAndLoad/LoadParent/DeleteAll")->isVisible());
    // back works in two steps. With the confirmation open it closes only that and returns true;
    // otherwise it closes the screen and returns false, as the end of this test checks.
    EXPECT_TRUE(screen.back()); // only closes the confirmation
    EXPECT_FALSE(getWindow("SaveAndLoad/LoadParent/DeleteAll")->isVisible());
    EXPECT_TRUE(screen.shown);

    screen.askDeleteAll();
    click("SaveAndLoad/LoadParent/DeleteAll/btnOk");
    EXPECT_FALSE(screen.deleteAllShown);
    EXPECT_FALSE(fileExists("keep.sav1", "Save"));
    EXPECT_FALSE(fileExists("AutoSave1.sav1", "Save/Autosave"));
    // Deleting all saves takes the .sav1 files in both folders but leaves the counter, so quick
    // save numbering goes on from 3.
    EXPECT_TRUE(fileExists("quickSaveNumber.xml", "Save"));
    EXPECT_TRUE(items(saveList).empty());

    screen.askDeleteAll(); // nothing left to delete
    EXPECT_FALSE(screen.deleteAllShown);
    EXPECT_FALSE(screen.back());
    EXPECT_FALSE(screen.shown);
}

} // namespace
