#include <gtest/gtest.h>

#include <OGRE/OgreSceneNode.h>

#include "flight/ShipController.h"
#include "game/GameFixture.h"
#include "platform/SoundListener.h"
#include "ships/Ship.h"
#include "view/ShipCam.h"
#include "world/WorldFactory.h"

namespace {

// A controller made while space holds no ship of the player's, which later takes one.
class ShipTakeOver : public GameFixture
{
protected:
    ShipTakeOver()
    {
        shell.environment.listener = &listener;
        enterSpace();
    }
    // A fresh controller over a world without the player's ship takes a new ship; true when the sound
    // listener, which rides on the active camera, moved onto the new camera.
    bool takeOverMovesTheListener(bool withCamera)
    {
        game.deleteShipController();
        game.ensureShipController(true);
        ShipController* controller = game.getShipController();
        EXPECT_EQ(controller->getCamera(), nullptr);
        WorldFactory* world = game.getWorld();
        auto* ship =
            new Ship(world, "late", "Latecomer", nullptr, false, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u);
        world->insertObject(ship);

        controller->setControlledShip(ship, withCamera);
        EXPECT_NE(controller->getCamera(), nullptr);
        return listener.getParentSceneNode() != nullptr;
    }
    ~ShipTakeOver() override { game.exit(); }

    platform::SoundListener listener;
};

// Taking the ship with its camera makes the new camera the active view; taking it without leaves the view
// where it was.
TEST_F(ShipTakeOver, TheFirstShipsCameraBecomesTheActiveView)
{
    EXPECT_TRUE(takeOverMovesTheListener(true));
}

TEST_F(ShipTakeOver, WithoutItsCameraTheViewStays)
{
    EXPECT_FALSE(takeOverMovesTheListener(false));
}

// A first ship taken before ship mode starts in its cockpit: there was no ship to fly over from.
TEST_F(ShipTakeOver, AFirstShipTakenBeforeShipModeStartsInItsCockpit)
{
    takeOverMovesTheListener(false);
    ShipController* controller = game.getShipController();
    controller->enterShipMode(false, nullptr, false);
    EXPECT_EQ(controller->getCamera()->getMode(), CameraMode::Cockpit);
}

} // namespace
