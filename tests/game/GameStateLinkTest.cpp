#include "flight/ShipController.h"
#include "game/GameFixture.h"

namespace {

using WorldCalls = GameFixture;

// The mission triggers' flags and the tutorial listener: the preserve flag lasts until the next reset, the
// listener is made once and deleted after the mission manager when the game ends.
TEST_F(WorldCalls, TriggerFlagsAndTheTutorialListener)
{
    enterSpace();
    GameStateLink& link = game;
    link.setPreserveShips(true);
    EXPECT_TRUE(game.isPreservingShips());
    game.resetState();
    EXPECT_FALSE(game.isPreservingShips());

    game.createMissionManager("Data/MainGame/Missions", "missions", true);
    events.clear();
    link.createTutorialListener();
    link.createTutorialListener();
    EXPECT_EQ(std::count(events.begin(), events.end(), "tutorial listener made"), 1);
    game.exit();
    EXPECT_LT(indexOf("missions deleted"), indexOf("tutorial listener deleted"));
    EXPECT_EQ(game.getTutorialListener(), nullptr);
}

// The game-over trigger defeats the player: the defeat screen and the countdown back to the menu.
TEST_F(WorldCalls, TheGameOverTriggerDefeatsThePlayer)
{
    enterSpace();
    GameStateLink& link = game;
    link.gameOver();
    EXPECT_TRUE(game.isGameOver());
    EXPECT_EQ(game.getGameOverTimer(), 180.0f);
    EXPECT_EQ(shell.sheet, GuiSheet::Defeat);
    // A second game over changes nothing.
    game.update(1000);
    link.gameOver();
    EXPECT_EQ(game.getGameOverTimer(), 179.0f);
    game.exit();
}

// An explosion asks the ship controller for the explosion's camera shake.
TEST_F(WorldCalls, AnExplosionShakesThePlayersCamera)
{
    enterSpace();
    GameStateLink& link = game;
    link.shakePlayerCamera();
    const CameraShake& shake = game.getShipController()->getShake();
    EXPECT_TRUE(shake.isActive());
    EXPECT_EQ(shake.getTimeLeft(), CameraShake::explosionSeconds);
    game.exit();
}

} // namespace
