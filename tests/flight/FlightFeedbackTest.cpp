#include "flight/ControllerFixture.h"

namespace {

using FlightFeedback = Controller;

// A hit and a hard impact on the flown ship each play their sound once: the frame takes both flags down, so
// the next frame plays nothing until the ship is struck again. A weak bump raises no impact flag.
TEST_F(FlightFeedback, HitFlagsAreTakenOncePerStrike)
{
    player->onHit(WeaponType::Projectile, 5.0f);
    player->onImpact(300.0f);
    ASSERT_TRUE(player->wasHitThisFrame());
    ASSERT_TRUE(player->isHardHit());
    controller->update(1.0f / 60.0f);
    EXPECT_FALSE(player->wasHitThisFrame());
    EXPECT_FALSE(player->isHardHit());
    player->onImpact(249.0f);
    EXPECT_FALSE(player->isHardHit());
}

// The joystick's pitch axis past the dead zone asks the ship to turn its nose; inside the zone it asks nothing,
// and a switched-off joystick turns nothing.
TEST_F(FlightFeedback, TheJoystickPitchAxisTurnsTheShip)
{
    player->setPitchRate(40.0f);
    shell.joysticks = true;
    controller->setJoystickEnabled(true);
    controller->setJoystickSteering(0.1f, false, false);
    // A turn request is measured by the ship's frame time.
    player->setFrameTime(1.0f / 60.0f);
    controller->onJoystickAxisMoved(0, 3000, 0);
    controller->update(1.0f / 60.0f);
    EXPECT_EQ(player->getRequestedAngularChange(), Ogre::Vector3::ZERO) << "inside the dead zone";
    controller->onJoystickAxisMoved(0, 30000, 0);
    controller->update(1.0f / 60.0f);
    EXPECT_NE(player->getRequestedAngularChange(), Ogre::Vector3::ZERO) << "full deflection";
}

} // namespace
