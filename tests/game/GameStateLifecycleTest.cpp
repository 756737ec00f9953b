#include <OGRE/OgreRoot.h>

#include "game/GameFixture.h"

namespace {

using Lifecycle = GameFixture;

const std::vector<std::string> exitLines = {
    "Leaving GameState...",           "Cut Scene Deleted...", "Research Deleted...",     "Command Shipe Deleted...",
    "Player Ship Control Deleted...", "Tactical Deleted...",  "WorldFactory Deleted...", "Secene Managers Deleted...",
};

TEST_F(Lifecycle, EnterAndExitTwiceMakeAndDeleteEverythingInOrder)
{
    for (int run = 0; run < 2; ++run) {
        events.clear();
        enterSpace();
        ASSERT_NE(game.getWorld(), nullptr);
        EXPECT_EQ(game.getGameMode(), GameMode::Ship);
        EXPECT_EQ(events.front(), "Entering GameState...");
        EXPECT_LT(indexOf("map: readXml"), indexOf("map: resolveReferencesAfterLoad"));
        EXPECT_LT(indexOf("map: resolveReferencesAfterLoad"), indexOf("map: enterStartMode"));
        EXPECT_TRUE(shell.root()->hasSceneManager("GameSceneMgr"));

        events.clear();
        game.exit();
        long previous = -1;
        for (const std::string& line : exitLines) {
            const long at = indexOf(line);
            EXPECT_GT(at, previous) << line;
            previous = at;
        }
        EXPECT_LT(indexOf("cutscenes deleted"), indexOf("Cut Scene Deleted..."));
        EXPECT_LT(indexOf("tactical deleted"), indexOf("Tactical Deleted..."));
        EXPECT_LT(indexOf("map: world cleared"), indexOf("WorldFactory Deleted..."));
        EXPECT_LT(indexOf("map deleted"), indexOf("Secene Managers Deleted..."));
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
    ASSERT_NE(cues, nullptr);
    ASSERT_NE(music, nullptr);
    game.exit();
    game.enter();
    EXPECT_EQ(shell.cues, cues);
    EXPECT_EQ(shell.musicManager, music);
    game.exit();
}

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
    game.dock();
    events.clear();
    game.resume();
    EXPECT_EQ(events, (EventLog{"Resuming GameState...", "docked: resume"}));
    game.exit();
}

TEST_F(Lifecycle, ResetStateStartsAFreshGameInShipMode)
{
    game.enter();
    game.requestTransition(PendingTransition::Dock);
    game.pauseWorld();
    game.onPlayerDefeated(nullptr);
    game.resetState();
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    EXPECT_EQ(game.getPendingTransition(), PendingTransition::None);
    EXPECT_FALSE(game.isWorldPaused());
    EXPECT_FALSE(game.isGameOver());
    EXPECT_FLOAT_EQ(game.getGameOverTimer(), 120.0f);
    EXPECT_FLOAT_EQ(game.getAutosave().getTimeLeft(), 60.0f);
    EXPECT_TRUE(game.getModeStack().empty());
    game.exit();
}

TEST_F(Lifecycle, AMissingStartFileEndsTheGameWithTheFileNamed)
{
    std::filesystem::remove(folder.path("Data/MainGame/00-overworld.xml"));
    game.enter();
    ASSERT_EQ(shell.failures.size(), 1u);
    EXPECT_NE(shell.failures.front().find("Data/MainGame/00-overworld.xml"), std::string::npos);
    EXPECT_TRUE(game.isPopRequested());
    game.update(16);
    EXPECT_EQ(listener.pops, 1);
    game.exit();
}

} // namespace
