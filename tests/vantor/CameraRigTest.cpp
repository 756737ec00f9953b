/*
 * Flies, turns, orbits and destroys a camera rig on a windowless engine, then checks where the
 * camera stands and looks. The fixture builds engine, camera and rig anew for each test. Tests
 * feed input through calls such as turn, orbit and zoomAndMove, then read world position and view
 * direction through helpers that first update the scene graph. A derived fixture starts with the
 * rig attached to a target node and focused on it. Since input calls take a duration in seconds,
 * the expected numbers are input times rate times time.
 */
#include <gtest/gtest.h>

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneNode.h>

#include <cmath>

#include "support/HeadlessOgre.h"
#include "vantor/CameraRig.h"

namespace {

using vantor::CameraRig;

void expectNear(const Ogre::Vector3& actual, const Ogre::Vector3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

class CameraRigTest : public ::testing::Test
{
protected:
    // What the next frame shows: the scene graph updates before it is drawn.
    Ogre::Vector3 rigPosition()
    {
        engine.sceneManager()->getRootSceneNode()->_update(true, false);
        return rig->rigNode()->_getDerivedPosition();
    }
    Ogre::Vector3 viewDirection()
    {
        engine.sceneManager()->getRootSceneNode()->_update(true, false);
        return camera->getDerivedDirection();
    }

    // One second of flight with the given keys held (each a unit along its axis).
    void fly(const Ogre::Vector3& keys, float seconds = 1.0f)
    {
        // addMove fills the move vector and zoomAndMove spends it, so the order matters. The zero
        // wheel value leaves the keys as the sole cause of movement.
        rig->addMove(keys);
        rig->zoomAndMove(0.0f, seconds);
    }

    // Declaration order matters: the rig takes the scene manager and the camera, so it is declared
    // last and destroyed first, while the scene it cleans up still exists.
    HeadlessOgre engine;
    Ogre::Camera* camera = engine.sceneManager()->createCamera("mainCam");
    std::unique_ptr<CameraRig> rig = std::make_unique<CameraRig>(engine.sceneManager(), camera);
};

TEST_F(CameraRigTest, StartsAtTheOriginLookingDownMinusZWithTheCameraUnpickable)
{
    expectNear(rigPosition(), Ogre::Vector3::ZERO);
    expectNear(viewDirection(), Ogre::Vector3::NEGATIVE_UNIT_Z);
    EXPECT_EQ(camera->getQueryFlags(), 2u);
    // In OGRE a far clip distance of 0 means an infinite view distance.
    EXPECT_EQ(camera->getFarClipDistance(), 0.0f);
    EXPECT_TRUE(engine.sceneManager()->hasLight("light"));
}

TEST_F(CameraRigTest, KeysFlyAlongTheViewFrameBySpeedTimesSeconds)
{
    fly(Ogre::Vector3::NEGATIVE_UNIT_Z); // W
    expectNear(rigPosition(), {0.0f, 0.0f, -1.0f});

    // A quarter turn to the left (mouse moving left) makes W fly along -X.
    rig->turn(-90.0f / 25.0f, 0.0f, 1.0f);
    // -90 / 25 is -3.6 units, and at 25 degrees per unit and second that makes 90 degrees.
    expectNear(viewDirection(), Ogre::Vector3::NEGATIVE_UNIT_X);
    rig->faster();
    fly(Ogre::Vector3::NEGATIVE_UNIT_Z, 0.5f);
    // The speed was 1 and is now 2, so half a second covers one unit along the turned -X axis.
    expectNear(rigPosition(), {-1.0f, 0.0f, -1.0f});

    fly(Ogre::Vector3::UNIT_Y, 0.25f); // Q lifts
    expectNear(rigPosition(), {-1.0f, 0.5f, -1.0f});
    EXPECT_EQ(rig->getMoveVector(), Ogre::Vector3::ZERO) << "the frame's movement clears the move vector";
}

TEST_F(CameraRigTest, SpeedZeroStopsTheKeysAndNeverGoesBelowZero)
{
    rig->slower();
    rig->slower();
    EXPECT_EQ(rig->getMoveSpeed(), 0.0f);
    fly(Ogre::Vector3::NEGATIVE_UNIT_Z);
    expectNear(rigPosition(), Ogre::Vector3::ZERO);
}

TEST_F(CameraRigTest, TheWheelFliesThreeHundredUnitsPerWheelUnitAndSecond)
{
    rig->zoomAndMove(2.0f, 0.5f);
    expectNear(rigPosition(), {0.0f, 0.0f, -300.0f});
}

TEST_F(CameraRigTest, LeavingTheLimitCubeHoldsTheAxisAtTheLimitAndKeepsTheOthers)
{
    rig->rigNode()->setPosition(29990.0f, 5.0f, -7.0f);
    rig->turn(90.0f / 25.0f, 0.0f, 1.0f); // facing +X
    rig->addMove({0.0f, 1.0f, -1.0f});    // forward and up
    rig->zoomAndMove(0.0f, 20.0f);
    // Twenty seconds at speed 1 would end at x 30010 and y 25. x is held at 30000 and y stays at
    // 5, so the step that crosses the limit is dropped on the other axes too.
    expectNear(rigPosition(), {30000.0f, 5.0f, -7.0f});

    fly(Ogre::Vector3::UNIT_Z, 10.0f); // back again
    expectNear(rigPosition(), {29990.0f, 5.0f, -7.0f});

    rig->rigNode()->setPosition(0.0f, -29999.0f, 0.0f);
    fly(Ogre::Vector3::NEGATIVE_UNIT_Y, 5.0f);
    expectNear(rigPosition(), {0.0f, -30000.0f, 0.0f});
}

TEST_F(CameraRigTest, LookingUpStopsAndSnapsToStraightUp)
{
    rig->turn(0.0f, -10.0f, 1.0f); // mouse up by 250 degrees' worth
    const Ogre::Quaternion q = rig->pitchNode()->getOrientation();
    // A turn of 90 degrees about X has w = cos 45 and x = sin 45, so the 250 degrees were cut to
    // 90.
    EXPECT_FLOAT_EQ(q.w, std::sqrt(0.5f));
    EXPECT_FLOAT_EQ(q.x, std::sqrt(0.5f));
    expectNear(viewDirection(), Ogre::Vector3::UNIT_Y);

    rig->turn(0.0f, 6.0f, 1.0f); // 150 degrees down: 60 below the horizon
    // 90 - 150 = -60, so y is -sin 60 and z is -cos 60.
    expectNear(viewDirection(), {0.0f, -std::sin(Ogre::Math::PI / 3.0f), -0.5f});
    rig->turn(0.0f, 2.0f, 1.0f); // 50 more stops at straight down
    expectNear(viewDirection(), Ogre::Vector3::NEGATIVE_UNIT_Y);
}

class FocusedRigTest : public CameraRigTest
{
protected:
    FocusedRigTest()
    {
        target = engine.sceneManager()->getRootSceneNode()->createChildSceneNode("target", {5.0f, 0.0f, -40.0f});
        // Focusing has to discard this position and put the rig on its orbit.
        rig->rigNode()->setPosition(3.0f, 4.0f, 5.0f);
        // Focusing works on the rig's parent, so attaching comes first.
        rig->attachRigTo(target);
        rig->focusOnParent(2.0f); // a 2 x 1 x 1 box
    }
    Ogre::SceneNode* target = nullptr;
};

TEST_F(FocusedRigTest, FocusOrbitsFromThePlusZSideAtTheLargestExtentPlusTen)
{
    EXPECT_TRUE(rig->isFocused());
    EXPECT_FLOAT_EQ(rig->getOrbitDistance(), 12.0f);
    // The extent 2 plus 10 gives a distance of 12, and the target's z of -40 plus 12 gives -28.
    expectNear(rigPosition(), {5.0f, 0.0f, -28.0f});
    expectNear(viewDirection(), Ogre::Vector3::NEGATIVE_UNIT_Z);
}

TEST_F(FocusedRigTest, OrbitPitchStopsAtSeventyFiveAndYawWrapsRound)
{
    rig->orbit(0.0f, 1.0f, 1.0f); // 100 degrees up
    EXPECT_FLOAT_EQ(rig->getOrbitPitch().valueDegrees(), 75.0f);
    rig->orbit(0.0f, -2.0f, 1.0f);
    // 75 - 200 = -125, held at -75.
    EXPECT_FLOAT_EQ(rig->getOrbitPitch().valueDegrees(), -75.0f);

    rig->orbit(3.59f, 0.0f, 1.0f); // 359 degrees
    EXPECT_NEAR(rig->getOrbitYaw().valueDegrees(), 359.0f, 1e-3f);
    rig->orbit(0.02f, 0.0f, 1.0f); // past 360
    // 359 + 2 = 361 starts again at exactly 0, not at 1, whereas 0 - 10 below comes round to 350.
    EXPECT_EQ(rig->getOrbitYaw().valueRadians(), 0.0f);
    rig->orbit(-0.1f, 0.0f, 1.0f); // below 0
    EXPECT_NEAR(rig->getOrbitYaw().valueDegrees(), 350.0f, 1e-3f);

    // Wherever it orbits, the camera faces the focused object.
    rig->aimAtFocus();
    const Ogre::Vector3 view = viewDirection();
    const Ogre::Vector3 toTarget = (target->_getDerivedPosition() - camera->getDerivedPosition()).normalisedCopy();
    expectNear(view, toTarget);
}

TEST_F(FocusedRigTest, ZoomingInNeverComesCloserThanTheMinimum)
{
    rig->zoomAndMove(1000.0f, 1.0f);
    EXPECT_FLOAT_EQ(rig->getOrbitDistance(), 0.1f);
    expectNear(rigPosition(), {5.0f, 0.0f, -39.9f});

    // Zooming out: a tenth of the distance per wheel unit and second, but at least 10.
    rig->zoomAndMove(-1.0f, 1.0f);
    // A tenth of 0.1 is only 0.01, so the minimum step of 10 applies: 0.1 + 10.
    EXPECT_FLOAT_EQ(rig->getOrbitDistance(), 10.1f);
}

TEST_F(FocusedRigTest, ReleasingTheFocusKeepsTheRigWhereItIsAndMovingTheObjectNoLongerMovesIt)
{
    rig->detachRig();
    EXPECT_FALSE(rig->isFocused());
    EXPECT_EQ(rig->rigNode()->getParentSceneNode(), engine.sceneManager()->getRootSceneNode());
    expectNear(rigPosition(), {5.0f, 0.0f, -28.0f});
    target->translate(100.0f, 0.0f, 0.0f);
    expectNear(rigPosition(), {5.0f, 0.0f, -28.0f});
}

TEST_F(CameraRigTest, LookAtFacesTheFixedPointWhileFlying)
{
    rig->rigNode()->setPosition(100.0f, 0.0f, -100.0f);
    rig->faceLookAtPoint();
    // Looking along -X from here means that the fixed point has y 0, z -100 and an x below 100.
    expectNear(viewDirection(), Ogre::Vector3::NEGATIVE_UNIT_X);
}

TEST_F(CameraRigTest, TheCameraLightGoesAndComesBack)
{
    rig->setLightOn(false);
    EXPECT_FALSE(engine.sceneManager()->hasLight("light"));
    rig->setLightOn(true);
    // getLight throws for a missing name, so the test has to stop here if the light did not
    // return.
    ASSERT_TRUE(engine.sceneManager()->hasLight("light"));
    EXPECT_EQ(engine.sceneManager()->getLight("light")->getParentSceneNode(), rig->pitchNode());
}

TEST_F(CameraRigTest, ResetPutsTheRigBackAtItsParentsOrigin)
{
    fly({3.0f, 2.0f, -1.0f});
    rig->reset();
    expectNear(rigPosition(), Ogre::Vector3::ZERO);
}

TEST_F(CameraRigTest, DestroyingTheRigTakesItsNodesCameraAndLight)
{
    // This is the smart pointer's reset, which deletes the rig, unlike rig->reset(), which moves
    // it home. The camera goes with it and the camera member dangles, so the checks below go by
    // name.
    rig.reset();
    Ogre::SceneManager* scene = engine.sceneManager();
    EXPECT_FALSE(scene->hasSceneNode("mainMoveNode"));
    EXPECT_FALSE(scene->hasSceneNode("yawNode"));
    EXPECT_FALSE(scene->hasSceneNode("pitchNode"));
    EXPECT_FALSE(scene->hasCamera("mainCam"));
    EXPECT_FALSE(scene->hasLight("light"));
}

} // namespace
