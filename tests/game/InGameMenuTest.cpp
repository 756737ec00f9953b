// The in-game menu's buttons, its save dialog, the difficulty screen, the defeat screen's buttons and the order in
// which Escape steps back through them. The GUI runs on its NullRenderer, so the load screen has its windows; the
// game state's own windows go through the recording shell, whose fire() clicks what the state bound.
#include <filesystem>
#include <functional>

#include "frontend/GuidePages.h"
#include "frontend/SaveAndLoad.h"
#include "game/GameFixture.h"
#include "support/GuiTestSystem.h"

namespace {

class InGameMenu : public GameFixture
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    // The game on the strategic map with the menu open.
    void openMenuOnTheMap()
    {
        game.enter();
        game.setGameMode(GameMode::Overworld);
        game.openInGameMenu();
    }
    void escape() { game.keyPressed(OIS::KeyEvent(nullptr, OIS::KC_ESCAPE, 0)); }
    // The last visibility the state gave the window: 1 shown, 0 hidden, -1 never set.
    int lastVisibility(const std::string& window) const
    {
        for (auto line = events.rbegin(); line != events.rend(); ++line) {
            if (*line == window + " shown")
                return 1;
            if (*line == window + " hidden")
                return 0;
        }
        return -1;
    }
};

// The shown buttons stand one under the other: over space, where saving is not offered, the load button takes
// the save button's place and the exit closes up behind it; on the map every button keeps its slot.
TEST_F(InGameMenu, TheShownButtonsLeaveNoGap)
{
    const float slot0 = 0.22f;
    const float step = 0.065f;
    openMenuOnTheMap();
    EXPECT_FLOAT_EQ(shell.tops["InGameMenu/btnResume"], slot0);
    EXPECT_FLOAT_EQ(shell.tops["InGameMenu/btnSave"], slot0 + step);
    EXPECT_FLOAT_EQ(shell.tops["InGameMenu/btnLoad"], slot0 + 2 * step);
    EXPECT_FLOAT_EQ(shell.tops["InGameMenu/btnExit"], slot0 + 7 * step);
    escape();
    game.exit();

    shell.tops.clear();
    enterSpace();
    game.enterShipMode(false, false);
    modes.map->simulator = true;
    escape();
    ASSERT_EQ(game.getGameMode(), GameMode::InGameMenu);
    EXPECT_EQ(shell.tops.count("InGameMenu/btnSave"), 0u);
    EXPECT_EQ(shell.tops.count("InGameMenu/btnExit"), 0u);
    EXPECT_FLOAT_EQ(shell.tops["InGameMenu/btnLoad"], slot0 + step);
    EXPECT_FLOAT_EQ(shell.tops["InGameMenu/btnGuide"], slot0 + 5 * step);
    EXPECT_FLOAT_EQ(shell.tops["InGameMenu/btnExitSimulator"], slot0 + 6 * step);
    game.exit();
}

TEST_F(InGameMenu, EveryButtonOfTheMenuTheDifficultyAndTheDefeatScreenIsBound)
{
    game.enter();
    for (const char* button : {"InGameMenu/btnResume",
                               "InGameMenu/btnGuide",
                               "InGameMenu/btnSave",
                               "InGameMenu/btnLoad",
                               "InGameMenu/btnOptions",
                               "InGameMenu/btnControlMapping",
                               "InGameMenu/btnDifficulty",
                               "InGameMenu/btnExit",
                               "InGameMenu/btnExitSimulator",
                               "InGameMenu/Save/btnSaveOk",
                               "InGameMenu/Save/btnSaveCancel",
                               "Defeat/btnLoadLastSave",
                               "Defeat/btnHintsAndTips",
                               "Difficulty/btnBack",
                               "Difficulty/btnGuide",
                               "Difficulty/btnDifficulty10",
                               "Difficulty/btnDifficulty20",
                               "Difficulty/btnDifficulty30",
                               "Overworld/btnHelp",
                               "DockedMain/btnHelp",
                               "Research/btnHelp",
                               "Shipyard/btnHelp"})
        EXPECT_TRUE(shell.handlers.count({button, GuiEvent::Clicked})) << button;
    for (const char* box :
         {"Difficulty/Main/chkMemorable", "Difficulty/Main/chkForgiving", "Difficulty/Main/chkGameBreaking"})
        EXPECT_TRUE(shell.handlers.count({box, GuiEvent::MouseClick})) << box;
    game.exit();
}

// Saving is offered on the map and in the docked mode, not over space and not after a defeat; the simulator shows
// its own exit in place of the exit to the main menu.
TEST_F(InGameMenu, TheMenuShowsTheButtonsThatApply)
{
    openMenuOnTheMap();
    EXPECT_EQ(lastVisibility("InGameMenu/btnSave"), 1);
    EXPECT_EQ(lastVisibility("InGameMenu/btnExit"), 1);
    EXPECT_EQ(lastVisibility("InGameMenu/btnExitSimulator"), 0);
    EXPECT_EQ(lastVisibility("InGameMenu/Save"), 0);
    EXPECT_EQ(shell.sheet, GuiSheet::InGameMenu);
    escape();
    game.exit();

    enterSpace();
    game.enterShipMode(false, false);
    modes.map->simulator = true;
    events.clear();
    escape();
    ASSERT_EQ(game.getGameMode(), GameMode::InGameMenu);
    EXPECT_EQ(lastVisibility("InGameMenu/btnSave"), 0);
    EXPECT_EQ(lastVisibility("InGameMenu/btnExit"), 0);
    EXPECT_EQ(lastVisibility("InGameMenu/btnExitSimulator"), 1);
    // Back from the difficulty screen and from the controls screen the menu is still over space: no save, and the
    // load button in the save button's slot.
    const struct
    {
        const char* screen;
        std::function<void()> back;
    } screens[] = {{"InGameMenu/btnDifficulty", [this] { ASSERT_TRUE(shell.fire("Difficulty/btnBack")); }},
                   {"InGameMenu/btnControlMapping", [this] { escape(); }}};
    for (const auto& screen : screens) {
        shell.tops.clear();
        ASSERT_TRUE(shell.fire(screen.screen));
        screen.back();
        ASSERT_EQ(game.getGameMode(), GameMode::InGameMenu) << screen.screen;
        EXPECT_EQ(lastVisibility("InGameMenu/btnSave"), 0) << screen.screen;
        EXPECT_EQ(shell.tops.count("InGameMenu/btnSave"), 0u) << screen.screen;
        EXPECT_FLOAT_EQ(shell.tops["InGameMenu/btnLoad"], 0.22f + 0.065f) << screen.screen;
    }
    game.exit();
}

TEST_F(InGameMenu, TheSaveDialogNamesTakesAListedNameAndSaves)
{
    openMenuOnTheMap();
    events.clear();
    ASSERT_TRUE(shell.fire("InGameMenu/btnSave"));
    EXPECT_EQ(lastVisibility("InGameMenu/Save"), 1);
    for (const char* button : {"InGameMenu/btnResume", "InGameMenu/btnLoad", "InGameMenu/btnExit"})
        EXPECT_EQ(lastVisibility(button), 0) << button;
    EXPECT_TRUE(logged("InGameMenu/Save/lstSaveGames filled from Save"));
    EXPECT_TRUE(logged("InGameMenu/Save/edtSaveFileName activated"));
    EXPECT_EQ(game.getMenuScreen(), MenuScreen::Save);

    shell.selectedSave = "Old";
    ASSERT_TRUE(shell.fire("InGameMenu/Save/lstSaveGames", GuiEvent::SelectionChanged));
    EXPECT_TRUE(logged("InGameMenu/Save/edtSaveFileName text \"Old\""));

    shell.typedSaveName = "Mine";
    events.clear();
    ASSERT_TRUE(shell.fire("InGameMenu/Save/btnSaveOk"));
    EXPECT_TRUE(std::filesystem::exists(folder.path("Save/Mine.sav1")));
    EXPECT_EQ(lastVisibility("InGameMenu/Save"), 0);
    EXPECT_EQ(lastVisibility("InGameMenu/btnResume"), 1);
    EXPECT_FALSE(game.isMenuScreenOpen());

    // Cancel writes nothing and brings the buttons back.
    shell.fire("InGameMenu/btnSave");
    shell.typedSaveName = "Never";
    shell.fire("InGameMenu/Save/btnSaveCancel");
    EXPECT_FALSE(std::filesystem::exists(folder.path("Save/Never.sav1")));
    EXPECT_EQ(lastVisibility("InGameMenu/Save"), 0);
    EXPECT_EQ(lastVisibility("InGameMenu/btnLoad"), 1);
    game.exit();
}

// Escape steps back one screen at a time: the delete confirmation, then the load screen, then the menu itself.
TEST_F(InGameMenu, EscapeStepsBackFromTheLoadScreensConfirmationToTheGame)
{
    folder.write("Save/Old.sav1", "<?xml version=\"1.0\"?>\n<version attr1=\"8888\"/>\n");
    openMenuOnTheMap();
    ASSERT_TRUE(shell.fire("InGameMenu/btnLoad"));
    SaveAndLoad* loadScreen = shell.saveAndLoad();
    ASSERT_TRUE(loadScreen->shown);
    EXPECT_EQ(loadScreen->opener, 1);
    loadScreen->askDeleteAll();
    ASSERT_TRUE(loadScreen->deleteAllShown);

    escape();
    EXPECT_FALSE(loadScreen->deleteAllShown);
    EXPECT_TRUE(loadScreen->shown);
    EXPECT_TRUE(game.isMenuScreenOpen());
    EXPECT_TRUE(std::filesystem::exists(folder.path("Save/Old.sav1")));

    escape();
    EXPECT_FALSE(loadScreen->shown);
    EXPECT_FALSE(game.isMenuScreenOpen());
    EXPECT_EQ(game.getGameMode(), GameMode::InGameMenu);
    EXPECT_EQ(shell.sheet, GuiSheet::InGameMenu);

    escape();
    EXPECT_EQ(game.getGameMode(), GameMode::Overworld);
    game.exit();
}

TEST_F(InGameMenu, TheGuideOpenedInSpaceShowsThePageOfTheTacticalScreenInUse)
{
    enterSpace();
    game.enterShipMode(false, false);
    modes.tactical->guideTopic = static_cast<int>(GuidePageNumber::FirstTacticalTopic) + 2;
    events.clear();
    // The ship-switch panel's help, shown over the flight view.
    ASSERT_TRUE(shell.fire("ShipSwitch/btnHelp"));
    EXPECT_TRUE(logged("guide page 5"));
    game.exit();
}

TEST_F(InGameMenu, TheDifficultyScreenTicksTheStoredLevelAndLeadsBack)
{
    modes.mapSavedDifficulty = 1;
    openMenuOnTheMap();
    ASSERT_TRUE(shell.fire("InGameMenu/btnDifficulty"));
    EXPECT_EQ(game.getGameMode(), GameMode::Difficulty);
    EXPECT_EQ(shell.sheet, GuiSheet::Difficulty);
    EXPECT_TRUE(shell.isCheckboxSelected("Difficulty/Main/chkForgiving"));
    EXPECT_FALSE(shell.isCheckboxSelected("Difficulty/Main/chkMemorable"));

    // The click has already unticked the box when the handler reads it.
    shell.setCheckboxSelected("Difficulty/Main/chkMemorable", false);
    events.clear();
    shell.fire("Difficulty/Main/chkMemorable", GuiEvent::MouseClick);
    EXPECT_TRUE(logged("map: setDifficulty 1")) << "unticking Memorable selects level 1";
    shell.fire("Difficulty/btnGuide");
    EXPECT_TRUE(logged("guide page 21"));

    escape();
    EXPECT_EQ(game.getGameMode(), GameMode::InGameMenu);
    shell.fire("InGameMenu/btnDifficulty");
    shell.fire("Difficulty/btnBack");
    EXPECT_EQ(game.getGameMode(), GameMode::InGameMenu);
    EXPECT_EQ(shell.sheet, GuiSheet::InGameMenu);
    game.exit();
}

// After a defeat the load button opens the save list over the menu, so that the player can pick a save and the
// list's back leads to the menu; the hints open the guide's tips without a mission.
TEST_F(InGameMenu, TheDefeatScreenLoadsASaveOrShowsTheHints)
{
    folder.write("Save/Before.sav1", "<?xml version=\"1.0\"?>\n<version attr1=\"8888\"/>\n");
    enterSpace();
    game.enterShipMode(false, false);
    game.onPlayerDefeated(nullptr);
    game.showDefeatScreen();
    ASSERT_EQ(shell.sheet, GuiSheet::Defeat);

    events.clear();
    ASSERT_TRUE(shell.fire("Defeat/btnHintsAndTips"));
    EXPECT_TRUE(logged("guide page 12"));

    ASSERT_TRUE(shell.fire("Defeat/btnLoadLastSave"));
    EXPECT_EQ(game.getGameMode(), GameMode::InGameMenu);
    EXPECT_EQ(game.getMenuScreen(), MenuScreen::Load);
    EXPECT_TRUE(shell.saveAndLoad()->shown);

    shell.saveName = "Before"; // what the load screen hands the framework
    shell.saveAndLoad()->loadByName("Before", false);
    EXPECT_TRUE(logged("map: readCounts")) << "the save loads in place";
    game.exit();
}

TEST_F(InGameMenu, ExitReturnsToTheMainMenu)
{
    openMenuOnTheMap();
    shell.fire("InGameMenu/btnExit");
    EXPECT_TRUE(game.isPopRequested());
    game.exit();
}

} // namespace
