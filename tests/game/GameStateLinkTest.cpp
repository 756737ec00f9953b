#include "data/DataLibrary.h"
#include "flight/ControllerFixture.h"
#include "flight/ShipController.h"
#include "framework/Hash.h"
#include "game/GameFixture.h"
#include "objects/ExplosionManager.h"
#include "support/ScopedBaseFolder.h"
#include "world/WorldFactory.h"

#include <memory>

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

// A shaking explosion near the camera shakes the player's camera through the game's explosion link; one beyond its
// shake distance (400 for the shipped "explode01") leaves the camera still.
TEST_F(WorldCalls, AnExplosionNearTheCameraShakesThePlayersCamera)
{
    static const std::unique_ptr<DataLibrary> library = [] {
        ScopedBaseFolder content(KESTRAVA_SOURCE_DIR "/content");
        return std::make_unique<DataLibrary>();
    }();
    shell.library = library.get();
    enterSpace();
    ExplosionManager& explosions = *game.getWorld()->getExplosions();
    const Ogre::Vector3 camera = game.getCameraPosition();
    explosions.createExplosion(camera + Ogre::Vector3(0, 0, 500), hashString("explode01"), Ogre::Quaternion::IDENTITY,
                               Ogre::Vector3::ZERO, false);
    EXPECT_FALSE(game.getShipController()->getShake().isActive()) << "beyond the shake distance";
    explosions.createExplosion(camera + Ogre::Vector3(0, 0, 300), hashString("explode01"), Ogre::Quaternion::IDENTITY,
                               Ogre::Vector3::ZERO, false);
    const CameraShake& shake = game.getShipController()->getShake();
    EXPECT_TRUE(shake.isActive());
    EXPECT_EQ(shake.getTimeLeft(), CameraShake::explosionSeconds);
    game.exit();
}

using FlownShipCalls = Controller;

// The flown ship going into a gate pulls the camera out of the near view to the chase view; another ship of the
// player's going in leaves the view alone.
TEST_F(FlownShipCalls, TheFlownShipEnteringAGateTakesTheChaseView)
{
    GameStateLink& link = game;
    controller->setCameraCockpit();
    settle();
    ASSERT_TRUE(controller->getCamera()->isNearView());
    link.onPlayerShipEnteredGate(wingman);
    settle();
    EXPECT_TRUE(controller->getCamera()->isNearView());
    link.onPlayerShipEnteredGate(player);
    settle();
    EXPECT_TRUE(controller->getCamera()->isChaseView());
}

// The world measures its sounds and effects from the ship controller's camera in every mode, also in tactical
// mode where the mode's own camera position is the flown ship's.
TEST_F(FlownShipCalls, DistancesAreFromTheShipCamera)
{
    controller->getCamera()->setPosition(Ogre::Vector3(0, 40, 300));
    const Ogre::Vector3 point(0, 0, 500);
    const Ogre::Vector3 camera = controller->getCameraPosition();
    ASSERT_GT(camera.distance(player->getPosition()), 1.0f) << "the camera stands off the ship";
    for (GameMode mode : {GameMode::Ship, GameMode::Tactical}) {
        game.setGameMode(mode);
        EXPECT_FLOAT_EQ(game.getWorld()->distanceFromCamera(point), point.distance(camera)) << static_cast<int>(mode);
    }
}

} // namespace
