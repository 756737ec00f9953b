/*
 * Drives the editor's save, load and exit panels through their real windows, with scenario files
 * written below a temporary folder. The tests place objects, work the panels, and then look at
 * window visibility, the status line, the files on disk and the requests that reached the
 * recording state link. That link stands where the game state would be, so a requested battle or
 * exit is noted and nothing is started. Failures are staged on disk, by a folder in the place of a
 * file or by broken XML.
 */
#include "editor/EditorFilePanels.h"
#include "InstantEditorFixture.h"
#include "editor/EditorStateLink.h"
#include "editor/ScenarioStore.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"

#include <CEGUI/widgets/Listbox.h>
#include <CEGUI/widgets/ListboxItem.h>
#include <CEGUI/widgets/PushButton.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace {

class RecordingStateLink : public EditorStateLink
{
public:
    StartKind kind = StartKind::ArenaStart;
    // Saves do not show up here as they go to disk; tests look for them with saved().
    std::vector<std::string> calls;

    StartKind startKind() const override { return kind; }
    void requestStart() override { calls.push_back("requestStart"); }
    void requestBattle(const std::string& name) override { calls.push_back("requestBattle " + name); }
    void requestLeave() override { calls.push_back("requestLeave"); }
    void openGuide(int page) override { calls.push_back("openGuide " + std::to_string(page)); }
};

class EditorFilePanelsTest : public InstantEditorFixture
{
protected:
    TempFolder folder;
    // Needs the folder's path, so it follows the folder; members are destroyed in reverse, which
    // ends the base folder's scope before the temporary folder goes.
    ScopedBaseFolder base{folder.path()};
    RecordingStateLink state;
    // The state link is handed over here alone, so a request found in its calls came by way of
    // these panels.
    EditorFilePanels panels{*editor, library, cues, state};

    // The fatal assertion needs a function returning void and leaves only this helper, not the
    // calling test. It keeps an empty list from being asked for its first item.
    static void selectFirst(const char* list)
    {
        auto* box = static_cast<CEGUI::Listbox*>(getWindow(list));
        ASSERT_GT(box->getItemCount(), 0u);
        box->setItemSelectState(box->getListboxItemFromIndex(0), true);
    }

    static std::size_t items(const char* list) { return static_cast<CEGUI::Listbox*>(getWindow(list))->getItemCount(); }

    // Goes the way a player does. The name is set after the panel opens because opening empties
    // the name box.
    void saveAs(const std::string& name)
    {
        panels.openSavePanel();
        setWindowText("InstantEditor/Save/edtSaveFileName", name);
        panels.saveFromPanel();
    }

    // Tests pass the bare name: "duel" is looked for as Save/CustomBattle/duel.xml. A folder of
    // that name counts as existing too, so this proves a save only where no such folder was made.
    bool saved(const std::string& name) const
    {
        return std::filesystem::exists(folder.path("Save/CustomBattle/" + name + ".xml"));
    }

    // Two hostile ships and a sun; the first ship placed is the player's.
    void placeBattle()
    {
        // No faction is set here, yet the load test expects this ship back as the player's.
        place(ObjectType::Ship, "wardrum", Ogre::Vector3(0, 0, 600));
        place(ObjectType::Ship, "raider", Ogre::Vector3(0, 0, -600))->setFaction(hashString("pirates"));
        place(ObjectType::Sun, "sol", Ogre::Vector3(3000, 0, 0));
    }
};

TEST_F(EditorFilePanelsTest, TheSavePanelHidesTheEditorAndStartsWithAnEmptyNameBox)
{
    saveAs("first");
    EXPECT_TRUE(saved("first"));
    // The second opening is the one examined: the box must not still hold "first", and the list
    // must show the file just saved.
    panels.openSavePanel();
    EXPECT_TRUE(visible("InstantEditor/Save"));
    for (const char* hidden : {"InstantEditor/Main", "InstantEditor/txtShipCount", "InstantEditor/SelectedObjects"})
        EXPECT_FALSE(visible(hidden)) << hidden;
    EXPECT_EQ(text("InstantEditor/Save/edtSaveFileName"), "");
    EXPECT_TRUE(editor->isTextEntryActive());
    EXPECT_TRUE(editor->isPanelOpen());
    EXPECT_EQ(items("InstantEditor/Save/lstSaveGames"), 1u);

    // Picking a listed save copies its name into the box, without the extension, and plays the
    // selection cue once.
    selectFirst("InstantEditor/Save/lstSaveGames");
    EXPECT_EQ(text("InstantEditor/Save/edtSaveFileName"), "first");
    EXPECT_EQ(cues.count(InterfaceCue::ListBoxItemSelect), 1);
}

TEST_F(EditorFilePanelsTest, ASavedBattleIsLoadedBackThroughTheLoadPanel)
{
    placeBattle();
    saveAs("duel");
    // Emptied so that whatever is found after loading can only come from the file.
    editor->objects().removeAll();
    ASSERT_TRUE(editor->objects().placed.empty());

    panels.openLoadPanel();
    EXPECT_TRUE(visible("InstantEditor/Load"));
    panels.loadFromPanel(); // nothing selected: nothing happens
    EXPECT_TRUE(visible("InstantEditor/Load"));
    selectFirst("InstantEditor/Load/lstLoadGames");
    panels.loadFromPanel();

    EXPECT_FALSE(visible("InstantEditor/Load"));
    EXPECT_TRUE(visible("InstantEditor/Main"));
    EXPECT_EQ(editor->currentFile(), "duel.xml");
    std::vector<std::pair<ObjectType, std::uint32_t>> loaded;
    for (Object* object : editor->objects().placed)
        loaded.emplace_back(object->settings().kind, object->settings().faction);
    // The sun was placed last but is expected first after loading. Its faction is compared with
    // itself, so only its kind is checked, while both ships must match in kind and faction.
    const std::uint32_t player = hashString("player");
    const std::uint32_t pirates = hashString("pirates");
    EXPECT_EQ(loaded,
              (std::vector<std::pair<ObjectType, std::uint32_t>>{
                  {ObjectType::Sun, loaded.at(0).second}, {ObjectType::Ship, player}, {ObjectType::Ship, pirates}}));
    // Index 1 is the player's ship, behind the sun. The test set neither its flag nor its name, so
    // both were filled in along the way.
    EXPECT_TRUE(editor->objects().placed[1]->settings().ship.playerShip);
    EXPECT_FALSE(editor->objects().placed[1]->settings().name.empty());
}

TEST_F(EditorFilePanelsTest, AFailedSaveAndADamagedFileAreReportedOnTheStatusLine)
{
    // A folder already bearing the file's name makes the write fail. The panel stays open
    // afterwards.
    std::filesystem::create_directories(folder.path("Save/CustomBattle/taken.xml"));
    saveAs("taken");
    EXPECT_EQ(text("InstantEditor/txtMessage"), "Can't save: the file for \"taken\" could not be written.");
    EXPECT_TRUE(visible("InstantEditor/Save"));

    // The ship_Object element is never closed, so this is not well-formed XML. The message must
    // name the file, but its other wording is left free.
    folder.write("Save/CustomBattle/broken.xml", "<ship_Object><objectID a='raider'/>");
    EXPECT_FALSE(panels.loadScenario(ScenarioStore::customBattleFolder, "broken"));
    EXPECT_NE(text("InstantEditor/txtMessage").find("Save/CustomBattle/broken.xml"), std::string::npos)
        << text("InstantEditor/txtMessage");
}

TEST_F(EditorFilePanelsTest, PlayRefusesWithoutAPlayersShipAndStartsOnlyAfterTheAutosave)
{
    // The same editor is used for both halves: the pirate ship alone is refused, and adding one
    // ship of the player's is enough to start.
    place(ObjectType::Ship, "raider", Ogre::Vector3(0, 0, 0))->setFaction(hashString("pirates"));
    EXPECT_FALSE(panels.play());
    EXPECT_EQ(text("InstantEditor/txtMessage"), "Can't start: need at least one ship for you to command.");
    EXPECT_FALSE(saved("lastBattleAutoSave"));
    EXPECT_TRUE(state.calls.empty());

    place(ObjectType::Ship, "wardrum", Ogre::Vector3(0, 0, 900))->setFaction(hashString("player"));
    EXPECT_TRUE(panels.play());
    EXPECT_TRUE(saved("lastBattleAutoSave"));
    EXPECT_EQ(state.calls, (std::vector<std::string>{"requestStart", "requestBattle lastBattleAutoSave"}));
}

TEST_F(EditorFilePanelsTest, APlayWhoseAutosaveCannotBeWrittenRequestsNothing)
{
    place(ObjectType::Ship, "wardrum", Ogre::Vector3(0, 0, 0))->setFaction(hashString("player"));
    // The autosave's own name is blocked, so validation passes and the write is what fails; no
    // request may have gone out before it.
    std::filesystem::create_directories(folder.path("Save/CustomBattle/lastBattleAutoSave.xml"));
    EXPECT_FALSE(panels.play());
    EXPECT_TRUE(state.calls.empty());
    EXPECT_EQ(text("InstantEditor/txtMessage"),
              "Can't save: the file for \"lastBattleAutoSave\" could not be written.");
}

TEST_F(EditorFilePanelsTest, EachPanelHidesEveryOtherEditorWindow)
{
    const std::pair<const char*, std::function<void()>> panelOpeners[] = {
        {"InstantEditor/Save", [this] { panels.openSavePanel(); }},
        {"InstantEditor/Load", [this] { panels.openLoadPanel(); }},
        {"InstantEditor/Exit", [this] { editor->openExitPanel(); }},
    };
    const char* const editorWindows[] = {"InstantEditor/Save",         "InstantEditor/Load",
                                         "InstantEditor/Exit",         "InstantEditor/Main",
                                         "InstantEditor/txtShipCount", "InstantEditor/SelectedObjects",
                                         "InstantEditor/ObjectInfo"};
    for (const auto& [panel, open] : panelOpeners) {
        // Closing first gives each panel the same starting point, so a window hidden by the panel
        // before cannot pass for one hidden by this one.
        editor->closePanels();
        open();
        EXPECT_TRUE(editor->isPanelOpen()) << panel;
        // One comparison covers both directions: the opened panel must be visible and the other
        // six windows must not.
        for (const char* window : editorWindows)
            EXPECT_EQ(visible(window), std::string(window) == panel) << panel << " open, " << window;
    }
    // Shows that the hiding is undone on closing.
    editor->closePanels();
    EXPECT_TRUE(visible("InstantEditor/txtShipCount"));
}

TEST_F(EditorFilePanelsTest, TheExitPanelLeavesThroughTheState)
{
    editor->escapePressed();
    EXPECT_TRUE(visible("InstantEditor/Exit"));
    CEGUI::Window* yes = getWindow("InstantEditor/Exit/btnYes");
    // The click is fired straight at the button, so no mouse position or input is involved.
    CEGUI::WindowEventArgs click(yes);
    yes->fireEvent(CEGUI::PushButton::EventClicked, click);
    EXPECT_EQ(state.calls, (std::vector<std::string>{"requestLeave"}));
}

// The guide button opens the guide on the battle editor's page (11), whatever page the game below showed last.
TEST_F(EditorFilePanelsTest, TheGuideButtonOpensTheBattleEditorsPage)
{
    CEGUI::Window* guide = getWindow("InstantEditor/Main/btnGuide");
    CEGUI::WindowEventArgs click(guide);
    guide->fireEvent(CEGUI::PushButton::EventClicked, click);
    EXPECT_EQ(state.calls, (std::vector<std::string>{"openGuide 11"}));
}

} // namespace
