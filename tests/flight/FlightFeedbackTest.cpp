#include "flight/ControllerFixture.h"

#include "view/HitDistortionEffect.h"
#include "view/ScreenEffectManager.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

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

// A ship bumped hard while its crew flew it is taken over without that old impact's sound.
TEST_F(FlightFeedback, ATakenShipBringsNoOldImpactAlong)
{
    wingman->onImpact(300.0f);
    ASSERT_TRUE(wingman->isHardHit());
    controller->setControlledShip(wingman, false);
    EXPECT_FALSE(wingman->isHardHit());
}

// A weapon's hit on the flown ship ripples the screen where the ship shows, while the player's hit distortion is
// on; switched off, the hit only plays its sound.
TEST_F(FlightFeedback, AHitOnTheFlownShipRipplesTheScreenOnlyWhileTheHitDistortionIsOn)
{
    if (!shell.screenEffects())
        shell.keepScreenEffects(shell.createScreenEffects());
    ScreenEffectManager* effects = shell.screenEffects();
    effects->enableHitDistortion();
    effects->disableHitDistortion();
    player->onHit(WeaponType::Projectile, 5.0f);
    controller->update(1.0f / 60.0f);
    const HitDistortionEffect* hits = effects->getHitDistortion();
    EXPECT_FALSE(hits->isHitActive(0)) << "switched off";

    effects->enableHitDistortion();
    player->onHit(WeaponType::Projectile, 5.0f);
    controller->update(1.0f / 60.0f);
    ASSERT_TRUE(hits->isHitActive(0));
    const Ogre::Vector4 ripple = hits->getHit(0);
    EXPECT_GE(ripple.x, 0.0f);
    EXPECT_LE(ripple.x, 1.0f);
    EXPECT_GE(ripple.y, 0.0f);
    EXPECT_LE(ripple.y, 1.0f);
    EXPECT_GT(ripple.z, 0.0f);
    controller->update(1.0f / 60.0f);
    EXPECT_FALSE(hits->isHitActive(1)) << "one hit, one ripple";
}

// The ripple sits where the flown ship shows, across and down the screen from its top left corner: seen by a
// still camera with a square 90° view from 1000 in front, the ship 200 to the side and 300 above or below the
// camera's axis shows a fifth of the half-width and three tenths of the half-height off the centre. A ship behind
// the camera (the cockpit view) ripples the centre.
TEST_F(FlightFeedback, TheHitRippleSitsWhereTheShipShowsOnTheScreen)
{
    if (!shell.screenEffects())
        shell.keepScreenEffects(shell.createScreenEffects());
    ScreenEffectManager* effects = shell.screenEffects();
    effects->enableHitDistortion();
    ShipCam* camera = controller->getCamera();
    ASSERT_NE(camera, nullptr);
    camera->stop();
    camera->detachToRoot();
    camera->getCamera()->setFOVy(Ogre::Degree(90.0f));
    camera->getCamera()->setAspectRatio(1.0f);
    const struct
    {
        const char* name;
        Ogre::Vector3 cameraAt; // looking along -Z at the ship at the origin
        float x;
        float y;
    } cases[] = {
        {"up and to the left", {200, -300, 1000}, 0.4f, 0.35f},
        {"down and to the right", {-200, 300, 1000}, 0.6f, 0.65f},
        {"behind the camera", {0, 0, -1000}, 0.5f, 0.5f},
    };
    const HitDistortionEffect* hits = effects->getHitDistortion();
    for (const auto& view : cases) {
        SCOPED_TRACE(view.name);
        effects->disableHitDistortion();
        effects->enableHitDistortion();
        camera->placeAt(Ogre::Quaternion::IDENTITY, view.cameraAt);
        player->onHit(WeaponType::Projectile, 5.0f);
        controller->update(1.0f / 60.0f);
        ASSERT_TRUE(hits->isHitActive(0));
        EXPECT_NEAR(hits->getHit(0).x, view.x, 0.001f);
        EXPECT_NEAR(hits->getHit(0).y, view.y, 0.001f);
    }
}

// A dying flown ship takes the camera out of the cockpit on a swing to the death view, once, with the wreck held
// back 1.5 s longer for it; the HUD goes.
TEST_F(FlightFeedback, ADyingShipSwingsTheCameraToTheDeathViewOnce)
{
    ShipCam* camera = controller->getCamera();
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(camera->getMode(), CameraMode::Cockpit);
    player->setDeathTimer(3.0f);
    player->startDying();
    controller->update(1.0f / 60.0f);
    EXPECT_EQ(camera->getMode(), CameraMode::Transition);
    EXPECT_EQ(camera->getReturnMode(), CameraMode::Death);
    EXPECT_FALSE(controller->getHud()->isShown());
    controller->update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(player->getDeathTimer(), 4.5f);
    settle();
    EXPECT_EQ(camera->getMode(), CameraMode::Death);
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

// The ship under the aiming point is the marker target: the HUD names it and the camera aims the turrets
// at its centre. It is held for 0.1 s after the point leaves it; then the camera's aim is its own again.
TEST_F(FlightFeedback, TheShipUnderTheAimingPointBecomesTheCamerasAim)
{
    settle();
    // The free mouse aims at the screen's centre.
    controller->setMouseModeGui();
    Ogre::SceneManager* scene = game.getWorld()->getShipSceneManager();
    Ogre::Entity* hull = scene->createEntity(Ogre::SceneManager::PT_CUBE);
    hull->getUserObjectBindings().setUserAny(Ogre::Any(static_cast<PhysicalObject*>(nearPirate)));
    nearPirate->getNode()->attachObject(hull);
    nearPirate->getNode()->_update(true, false);
    ShipCam* camera = controller->getCamera();
    controller->update(1.0f / 60.0f);
    EXPECT_EQ(controller->getHud()->getMarkerTarget(), nearPirate);
    EXPECT_TRUE(camera->isAimPointEnabled());
    EXPECT_EQ(camera->getAimPoint(), nearPirate->getPosition());

    nearPirate->getNode()->detachObject(hull);
    controller->update(0.05f);
    EXPECT_TRUE(camera->isAimPointEnabled()) << "held for 0.1 s";
    controller->update(0.06f);
    EXPECT_FALSE(camera->isAimPointEnabled());
    EXPECT_EQ(controller->getHud()->getMarkerTarget(), nullptr);
    scene->destroyEntity(hull);
}

} // namespace
