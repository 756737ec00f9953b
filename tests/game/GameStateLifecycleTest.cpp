/*
 * Checks what entering, leaving, pausing and resetting the game state do to the objects around it,
 * chiefly by the order of lines in the fixture's event log. The tests clear the log, drive one
 * step and then compare positions or whole lists, so a clear placed after the step would wipe the
 * evidence. Scenes and the world go with an exit, while the sound cues, the music and the screen
 * effects stay in the shell for the next entry. Several tests therefore enter twice on one game
 * object, to catch state left over from the run before.
 */
#include <OGRE/OgreRoot.h>

#include "flight/ShipController.h"
#include "game/GameFixture.h"
#include "view/ScreenEffectManager.h"

namespace {

using Lifecycle = GameFixture;

// The lines the exit logs, in the order asserted. They are looked up by their text, so the
// spellings here have to match the logged ones, odd as they are.
const std::vector<std::string> exitLines = {
    "Leaving GameState...",           "Cut Scene Deleted...", "Research Deleted...",     "Command Shipe Deleted...",
    "Player Ship Control Deleted...", "Tactical Deleted...",  "WorldFactory Deleted...", "Secene Managers Deleted...",
};

// What enter does before the new game starts, in order; the screen effects are made on the first entry only.
const std::vector<std::string> enterLines = {
    "Entering GameState...",
    "loading screen",
    "mouse cursor synchronised",
    "ship switch made",
    "comms made with the map",
    "map: setDifficulty 0",
    "Difficulty/Main/chkMemorable ticked",
    "Difficulty/Main/chkGameBreaking unticked",
    "map: readXml",
};

// The second run repeats all the checks on the same game object, so anything the first exit leaves
// behind shows up here.
TEST_F(Lifecycle, EnterAndExitTwiceMakeAndDeleteEverythingInOrder)
{
    for (int run = 0; run < 2; ++run) {
        events.clear();
        // The flags of the last game are reset before the entry is logged.
        game.requestTransition(PendingTransition::Dock);
        enterSpace();
        ASSERT_NE(game.getWorld(), nullptr);
        EXPECT_EQ(game.getGameMode(), GameMode::Ship);
        EXPECT_EQ(events.front(), "Entering GameState...");
        // Starts at -1 because the first expected line stands at index 0 of the log; the strict
        // comparison then makes every line come later than the one before it.
        long previousEntry = -1;
        for (const std::string& line : enterLines) {
            const long at = indexOf(line);
            EXPECT_GT(at, previousEntry) << line;
            previousEntry = at;
        }
        // The effects outlive the exit, so only run 0 may log their creation.
        EXPECT_EQ(logged("screen effects created"), run == 0);
        EXPECT_EQ(game.getPendingTransition(), PendingTransition::None);
        // References can point at objects read later in the file, so they are resolved after the
        // whole read and before the start mode uses them.
        EXPECT_LT(indexOf("map: readXml"), indexOf("map: resolveReferencesAfterLoad"));
        EXPECT_LT(indexOf("map: resolveReferencesAfterLoad"), indexOf("map: enterStartMode"));
        EXPECT_TRUE(shell.root()->hasSceneManager("GameSceneMgr"));

        // Drops the entry's lines, so the positions below count from the start of the exit.
        events.clear();
        game.exit();
        long previous = -1;
        for (const std::string& line : exitLines) {
            const long at = indexOf(line);
            EXPECT_GT(at, previous) << line;
            previous = at;
        }
        // An object's own deletion is logged ahead of the line that announces it, here and in the
        // next three checks.
        EXPECT_LT(indexOf("cutscenes deleted"), indexOf("Cut Scene Deleted..."));
        EXPECT_LT(indexOf("tactical deleted"), indexOf("Tactical Deleted..."));
        EXPECT_LT(indexOf("map: world cleared"), indexOf("WorldFactory Deleted..."));
        EXPECT_LT(indexOf("map deleted"), indexOf("Secene Managers Deleted..."));
        EXPECT_GT(indexOf("ship switch deleted"), indexOf("Research Deleted..."));
        EXPECT_LT(indexOf("ship switch deleted"), indexOf("Command Shipe Deleted..."));
        EXPECT_LT(indexOf("comms deleted"), indexOf("map deleted"));
        for (const char* scene : {"GameSceneMgr", "Tactical", "Overworld"})
            EXPECT_FALSE(shell.root()->hasSceneManager(scene)) << scene;
        EXPECT_EQ(game.getWorld(), nullptr);
        EXPECT_EQ(game.getOverworld(), nullptr);
    }
}

TEST_F(Lifecycle, TheFrameworkKeptObjectsAreMadeOnceAndReused)
{
    game.enter();
    InterfaceSoundCues* cues = shell.cues;
    MusicManager* music = shell.musicManager;
    ScreenEffectManager* effects = shell.screenEffects();
    ASSERT_NE(cues, nullptr);
    ASSERT_NE(music, nullptr);
    ASSERT_NE(effects, nullptr);
    game.exit();
    game.enter();
    EXPECT_EQ(shell.cues, cues);
    EXPECT_EQ(shell.musicManager, music);
    EXPECT_EQ(shell.screenEffects(), effects);
    // The effects object is the old one but the game scene is new, so the entry has to point the
    // effects at the new scene.
    EXPECT_EQ(effects->getSceneManager(), game.getGameSceneManager());
    game.exit();
}

// The fade rectangle lives in the game scene, which the exit destroys; the next game's entry and the
// program's end must not reach into the old scene.
TEST_F(Lifecycle, AFadeRunningAtTheExitGoesWithTheGameScene)
{
    game.enter();
    // No update follows, so the one-second fade is still running when the exit comes.
    shell.screenEffects()->fadeOutBlack(1.0f, false, 0.0f);
    ASSERT_NE(shell.screenEffects()->getFadeRectangle(), nullptr);
    game.exit();
    EXPECT_EQ(shell.screenEffects()->getFadeRectangle(), nullptr);
    game.enter();
    shell.screenEffects()->fadeInEnter();
    game.exit();
}

// The screen effects report the end of their fades to the game state.
TEST_F(Lifecycle, TheEnteringFadeHandsOverToShipMode)
{
    enterSpace();
    // Leaves flight by hand first; otherwise the mode and the controller would already be as the
    // fade's end should make them.
    game.getShipController()->leaveShipMode();
    game.setGameMode(GameMode::Overworld);
    ASSERT_FALSE(game.getShipController()->isInShipMode());
    ScreenEffectManager* effects = shell.screenEffects();
    effects->fadeInEnter();
    // The cap of 600 frames of 1/60 s is 10 s, so a fade that never ends fails the checks below
    // instead of hanging the test.
    for (int frame = 0; frame < 600 && effects->isFading(); ++frame)
        effects->update(1.0f / 60.0f);
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    EXPECT_TRUE(game.getShipController()->isInShipMode());
    game.exit();
}

// The lists are compared whole, so an accepted level must set all three boxes, and 3 and -1 must
// log nothing at all.
TEST_F(Lifecycle, DifficultyLevelsTickTheirBoxAndOtherValuesDoNothing)
{
    struct Case
    {
        int level;
        EventLog expected;
    };
    const Case cases[] = {
        {1,
         {"map: setDifficulty 1", "Difficulty/Main/chkMemorable unticked", "Difficulty/Main/chkForgiving ticked",
          "Difficulty/Main/chkGameBreaking unticked"}},
        {2,
         {"map: setDifficulty 2", "Difficulty/Main/chkMemorable unticked", "Difficulty/Main/chkForgiving unticked",
          "Difficulty/Main/chkGameBreaking ticked"}},
        {3, {}},
        {-1, {}},
    };
    game.enter();
    for (const Case& c : cases) {
        // The entry itself selects difficulty 0, and those lines must not count towards the first
        // case.
        events.clear();
        game.selectDifficulty(c.level);
        EXPECT_EQ(events, c.expected) << c.level;
    }
    game.exit();
}

// Docking puts one more object into the teardown: it goes after the world but before the map.
TEST_F(Lifecycle, ExitWhileDockedDeletesTheDockedModeBeforeTheSceneManagers)
{
    game.enter();
    game.dock();
    ASSERT_NE(game.getDocked(), nullptr);
    events.clear();
    game.exit();
    EXPECT_LT(indexOf("WorldFactory Deleted..."), indexOf("docked deleted"));
    EXPECT_LT(indexOf("docked deleted"), indexOf("map deleted"));
}

TEST_F(Lifecycle, PauseAndResume)
{
    game.enter();
    EXPECT_TRUE(game.pause());
    EXPECT_TRUE(logged("Pausing GameState..."));
    // Docked first, because the resume is then passed on to the docked mode as well.
    game.dock();
    events.clear();
    game.resume();
    EXPECT_EQ(events, (EventLog{"Resuming GameState...", "docked: resume"}));
    game.exit();
}

TEST_F(Lifecycle, ResetStateStartsAFreshGameInShipMode)
{
    game.enter();
    // Three kinds of state are dirtied before the reset: a pending transition, a paused world and
    // a lost game.
    game.requestTransition(PendingTransition::Dock);
    game.pauseWorld();
    game.onPlayerDefeated(nullptr);
    game.resetState();
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    EXPECT_EQ(game.getPendingTransition(), PendingTransition::None);
    EXPECT_FALSE(game.isWorldPaused());
    EXPECT_FALSE(game.isGameOver());
    // A defeat sets this timer to 180, so 120 shows that the reset put it back.
    EXPECT_FLOAT_EQ(game.getGameOverTimer(), 120.0f);
    EXPECT_FLOAT_EQ(game.getAutosave().getTimeLeft(), 60.0f);
    EXPECT_TRUE(game.getModeStack().empty());
    game.exit();
}

TEST_F(Lifecycle, AMissingOrMalformedStartFileEndsTheGameWithTheFileNamed)
{
    const std::string startFile = "Data/MainGame/00-overworld.xml";
    // The null entry stands for a missing file; the other text breaks off inside a tag.
    const char* const texts[] = {nullptr, "<?xml version=\"1.0\"?>\n<playerCredits attr1=\"5\"><ship_Object"};
    for (const char* text : texts) {
        std::filesystem::remove(folder.path(startFile));
        if (text)
            folder.write(startFile, text);
        shell.failures.clear();
        events.clear();
        // Counted afresh in each pass, so the single pop expected below belongs to this entry.
        listener.pops = 0;
        game.enter();
        ASSERT_EQ(shell.failures.size(), 1u) << (text ? "malformed" : "missing");
        EXPECT_NE(shell.failures.front().find(startFile), std::string::npos) << shell.failures.front();
        EXPECT_TRUE(game.isPopRequested());
        EXPECT_FALSE(logged("map: readXml"));
        EXPECT_FALSE(logged("map: enterStartMode"));
        // The failed entry only requests the pop; the next frame delivers it to the listener.
        game.update(16);
        EXPECT_EQ(listener.pops, 1);
        game.exit();
        // Nothing else is touched: the file stays as it was and no save is written.
        EXPECT_EQ(std::filesystem::exists(folder.path(startFile)), text != nullptr);
        if (text) {
            EXPECT_EQ(folder.read(startFile), text);
        }
        EXPECT_FALSE(std::filesystem::exists(folder.path("Save")));
    }
}

} // namespace
