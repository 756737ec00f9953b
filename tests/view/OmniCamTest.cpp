/*
 * Runs OmniCam on headless Ogre and checks its node chain, its orbit, follow, move-to and
 * free-move modes, its timed transitions, and its picking and visibility queries. A typical test
 * builds a rig on the fixture's scene, camera and environment, chooses a mode or angles, feeds
 * input, steps time with update and then reads back positions, angles or the mode. Input has to be
 * given again before an update that should see it; frames run without it count as a released key.
 * Small subclasses of OmniCam reach the protected mode and transition members where the public
 * interface does not lead to the state under test.
 */
#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "view/OmniCam.h"
#include "view/RigFixture.h"

namespace {

using Ogre::Vector3;

class OmniCamTest : public RigFixture
{
protected:
    // The angle in degrees between the camera's view direction and the direction to point.
    static float aimError(const OmniCam& rig, const Vector3& point)
    {
        // An Ogre camera looks along its own negative Z, so turning that axis by the rig's
        // orientation gives the view direction in world space.
        const Vector3 view = rig.orientation() * Vector3::NEGATIVE_UNIT_Z;
        // The derived position includes all the nodes above the camera, so the error is measured
        // from where the camera really stands.
        return view.angleBetween(point - rig.getCamera()->getDerivedPosition()).valueDegrees();
    }
};

TEST_F(OmniCamTest, BuildsItsNodeChainAroundTheCameraAndTakesItDownAgain)
{
    // Compared again after the inner scope has destroyed the rig: an equal count means that no
    // node was left under the root.
    const size_t nodesBefore = scene()->getRootSceneNode()->numChildren();
    {
        OmniCam rig(scene(), cameraName, environment);
        EXPECT_EQ(rig.getMainNode()->getName(), "TestCammainNode");
        EXPECT_EQ(rig.getYawNode()->getParent(), rig.getMainNode());
        EXPECT_EQ(rig.getPitchNode()->getParent(), rig.getYawNode());
        EXPECT_EQ(rig.getRollNode()->getParent(), rig.getPitchNode());
        EXPECT_EQ(rig.getPitchNode()->getName(), "TestCampitchNode");
        EXPECT_EQ(rig.getCamera()->getParentSceneNode(), rig.getRollNode());
        EXPECT_EQ(rig.parentNode(), scene()->getRootSceneNode());
        EXPECT_FALSE(rig.getPivotNode()->getInheritOrientation());
        EXPECT_EQ(rig.getMode(), CameraMode::Orbit);
        EXPECT_EQ(rig.getCamera()->getQueryFlags(), 2u); // picking skips the camera
        EXPECT_FLOAT_EQ(rig.getCamera()->getNearClipDistance(), 1.0f);
        // The field of view: the options' 120 over two over the aspect ratio.
        EXPECT_FLOAT_EQ(rig.getFovY(), 120.0f / 2.0f / 1.6f);
        // 120 / 2 / 1.6 = 37.5 degrees: the camera itself must have the value that the rig
        // reports.
        EXPECT_FLOAT_EQ(rig.getCamera()->getFOVy().valueDegrees(), 37.5f);
        rig.createCameraLight();
        // Ogre refuses a second light of the same name in a scene, so this repeated call must cope
        // with the light that is already there.
        rig.createCameraLight();
        EXPECT_EQ(rig.getLight()->getName(), "TestCamPlayer Camera Light");
    }
    // The camera is the view's: it survives the rig, unattached; every node and the light are gone.
    EXPECT_EQ(scene()->getRootSceneNode()->numChildren(), nodesBefore);
    EXPECT_FALSE(scene()->getCamera(cameraName)->isAttached());
    EXPECT_FALSE(scene()->hasSceneNode("TestCammainNode"));
    EXPECT_FALSE(scene()->hasLight("TestCamPlayer Camera Light"));
}

TEST_F(OmniCamTest, OrbitCirclesItsNodeAtTheDistanceFacingIt)
{
    OmniCam rig(scene(), cameraName, environment);
    Ogre::SceneNode* ship = addNode(Vector3(100, 0, -300));
    rig.orbit(ship, false);
    EXPECT_EQ(rig.parentNode(), ship);
    // This is a starting value, not a measured one: the ship stands about 316 from the scene's
    // origin.
    EXPECT_FLOAT_EQ(rig.getDistance(), 100.0f);
    rig.setDistance(400.0f);
    rig.setAngles(90.0f, -30.0f);
    // A frame of zero length places the camera from the angles without any movement. The pitch
    // turns (0, 0, 400) into (0, 200, 346.4), the yaw turns that into (346.4, 200, 0), and the
    // ship's position makes it (446.4, 200, -300).
    rig.update(0.0f);
    // Yaw 90 about Y and pitch -30 about X turn (0, 0, 400) to the node's +X side, 200 up.
    EXPECT_TRUE(rig.position().positionEquals(Vector3(100 + 400 * 0.8660254f, 200, -300), 0.01f)) << rig.position();
    EXPECT_LT(aimError(rig, ship->getPosition()), 0.01f);
}

TEST_F(OmniCamTest, ClampsOrbitAngles)
{
    OmniCam rig(scene(), cameraName, environment);
    // Yaw above 360 restarts at 0 instead of keeping the remainder, so 361 gives 0 and not 1,
    // while exactly 360 is left alone. Pitch stops at 75 degrees either way, which keeps the orbit
    // off the poles.
    struct Case
    {
        float yaw, pitch, yawAfter, pitchAfter;
    } const cases[] = {
        {361, 0, 0, 0}, {-1, 0, 359, 0}, {360, 80, 360, 75}, {10, -90, 10, -75}, {180, 75, 180, 75},
    };
    for (const Case& c : cases) {
        rig.setAngles(c.yaw, c.pitch);
        rig.clampAngles();
        EXPECT_FLOAT_EQ(rig.getYawDegrees(), c.yawAfter) << c.yaw;
        EXPECT_FLOAT_EQ(rig.getPitchDegrees(), c.pitchAfter) << c.pitch;
    }
}

TEST_F(OmniCamTest, HeldKeyReachesTwiceTheOrbitSpeedAndDecaysLinearly)
{
    OmniCam rig(scene(), cameraName, environment);
    rig.orbit(addNode(Vector3::ZERO), false);
    rig.setDistance(500.0f);
    for (int frame = 0; frame < 150; ++frame) { // 2.5 s of input at acceleration 50
        // The input is repeated in every frame of the loop because a held key is input that keeps
        // coming; the runs below give none, and that is the release.
        rig.setInput(1, 0, 0, 0.5f, 0.5f);
        rig.update(1.0f / 60.0f);
    }
    // 2.5 s at 50 a second would reach 125, so exactly 100 shows that the speed is held at its
    // limit.
    EXPECT_FLOAT_EQ(rig.getVelocity().x, 100.0f);
    const float yawAtRelease = rig.getYawDegrees();
    // Released: 5 x the limit per second, so 0.2 s to stop.
    run(rig, 0.1f, 0.01f);
    // The speed falls by 500 a second, so 0.1 s takes 50 off the 100. The tolerance of 5 is one
    // frame's worth, since the rounding of the summed time in run may add a frame.
    EXPECT_NEAR(rig.getVelocity().x, 50.0f, 5.0f);
    run(rig, 0.2f, 0.01f);
    EXPECT_FLOAT_EQ(rig.getVelocity().x, 0.0f);
    // A speed falling evenly from 100 to 0 in 0.2 s averages 50, which turns the camera by 10
    // degrees more.
    EXPECT_NEAR(rig.getYawDegrees() - yawAtRelease, 100.0f * 0.2f / 2.0f, 1.5f);
}

TEST_F(OmniCamTest, AutomaticOrbitReachesItsGoalOrYieldsToThePlayer)
{
    OmniCam rig(scene(), cameraName, environment);
    rig.orbit(addNode(Vector3::ZERO), false);
    // The 300 acts as a change of distance: the orbit starts at 100, and the distance ends near
    // 400.
    rig.startAutoOrbit(90.0f, -20.0f, 300.0f, false);
    run(rig, 5.0f);
    EXPECT_FALSE(rig.isAutoOrbitActive());
    // The tolerances are wide because the automatic orbit may end close to its goal instead of
    // exactly on it.
    EXPECT_NEAR(rig.getYawDegrees(), 90.0f, 10.0f);
    EXPECT_NEAR(rig.getPitchDegrees(), -20.0f, 10.0f);
    EXPECT_NEAR(rig.getDistance(), 400.0f, 40.0f);

    rig.startAutoOrbit(200.0f, 0.0f, 0.0f, false);
    rig.update(0.1f);
    EXPECT_TRUE(rig.isAutoOrbitActive());
    // A single frame of input on the third axis ends the automatic orbit within the same update,
    // long before the goal.
    rig.setInput(0, 0, 1, 0.5f, 0.5f);
    rig.update(0.1f);
    EXPECT_FALSE(rig.isAutoOrbitActive());
}

TEST_F(OmniCamTest, FollowEndsInAnOrbitOfItsTarget)
{
    OmniCam rig(scene(), cameraName, environment);
    Ogre::SceneNode* target = addNode(Vector3(1000, 0, 0));
    // Angles other than zero, so that the zeros at the end prove that the arrival resets them.
    rig.setAngles(45.0f, 30.0f);
    rig.follow(target);
    EXPECT_EQ(rig.getMode(), CameraMode::Follow);
    // During the flight the rig hangs on its own pivot; the target becomes its parent when the
    // orbit begins, and is then no longer held as the target node.
    EXPECT_EQ(rig.parentNode(), rig.getPivotNode());
    run(rig, 5.0f);
    EXPECT_EQ(rig.getMode(), CameraMode::Orbit);
    EXPECT_EQ(rig.parentNode(), target);
    EXPECT_EQ(rig.getTargetNode(), nullptr);
    EXPECT_FLOAT_EQ(rig.getDistance(), rig.getMinDistance());
    EXPECT_FLOAT_EQ(rig.getYawDegrees(), 0.0f);
    EXPECT_FLOAT_EQ(rig.getPitchDegrees(), 0.0f);
}

TEST_F(OmniCamTest, MoveToFliesThePivotToThePointLookingAtIt)
{
    OmniCam rig(scene(), cameraName, environment);
    rig.moveTo(Vector3(0, 0, -2000));
    EXPECT_EQ(rig.getReturnMode(), CameraMode::Map);
    rig.update(0.1f);
    // Checked after the first frame, because the camera has to face the point from the start of
    // the flight and not just at its end.
    EXPECT_LT(aimError(rig, Vector3(0, 0, -2000)), 0.01f);
    run(rig, 5.0f);
    EXPECT_LT(rig.getPivotNode()->getPosition().distance(Vector3(0, 0, -2000)), 5.0f);
}

TEST_F(OmniCamTest, TransitionEndsAtItsTimeLimitEvenShortOfItsGoal)
{
    // A transition whose goal stays 100 away: only its time limit ends it.
    struct StuckRig : OmniCam
    {
        using OmniCam::OmniCam;
        void transitionStep() override
        {
            // The time has to be advanced before the check, which compares it with the limit. The
            // vector passed is the way still to go, and it never shrinks here.
            transitionElapsed += dt;
            checkTransitionDone(Vector3(100, 0, 0));
        }
        void endTransition() override
        {
            endedAfter = transitionElapsed;
            mode = CameraMode::Orbit;
        }
        // Replaces the base's frame so that nothing but the transition step can change the mode.
        void update(float frameTime) override
        {
            dt = frameTime;
            if (mode == CameraMode::Transition)
                transitionStep();
        }
        void begin()
        {
            mode = CameraMode::Transition;
            setTransitionParams(4, 4, 0.5f, 0);
        }
        float endedAfter = -1;
    } rig(scene(), cameraName, environment);
    rig.begin();
    run(rig, 1.0f, 0.1f);
    EXPECT_EQ(rig.getMode(), CameraMode::Orbit);
    // The limit is 0.5 s and has to be passed, not just reached: the fifth frame of 0.1 s brings
    // the time to 0.5, and the sixth ends the transition at 0.6.
    EXPECT_NEAR(rig.endedAfter, 0.6f, 1e-4f);
}

// A rig whose default view is free flight.
class FlyingRig : public OmniCam
{
public:
    FlyingRig(Ogre::SceneManager* scene, const std::string& name, const CameraEnvironment& environment)
        : OmniCam(scene, name, environment)
    {
        // The base constructor has already run, so this decides where restoreDefaultMode goes.
        defaultMode = CameraMode::Fly;
    }
};

TEST_F(OmniCamTest, RestoresItsDefaultMode)
{
    OmniCam rig(scene(), cameraName, environment);
    // The default orbit has no node to circle: it circles the pivot.
    rig.stop();
    rig.restoreDefaultMode();
    EXPECT_EQ(rig.getMode(), CameraMode::Orbit);
    EXPECT_EQ(rig.parentNode(), rig.getPivotNode());

    scene()->createCamera("FlyingCam");
    FlyingRig flying(scene(), "FlyingCam", environment);
    // Leaves an input pending, which must not show up as velocity after the mode is restored.
    flying.inputPlusX();
    flying.restoreDefaultMode();
    EXPECT_EQ(flying.getMode(), CameraMode::Fly);
    EXPECT_EQ(flying.getVelocity(), Vector3::ZERO);
}

TEST_F(OmniCamTest, ResetOrientationLeavesARigThatIgnoresItsParentsTurn)
{
    OmniCam rig(scene(), cameraName, environment);
    const Ogre::Quaternion turned(Ogre::Degree(40), Vector3::UNIT_Y);
    rig.setOrientationAll(turned);
    // With this flag off, the parent's turn does not reach the rig, and resetOrientation must
    // leave the 40 degrees on the yaw node.
    rig.getMainNode()->setInheritOrientation(false);
    rig.resetOrientation();
    EXPECT_TRUE(rig.getYawNode()->getOrientation().equals(turned, Ogre::Radian(1e-4f)));
    rig.followParentOrientation();
    EXPECT_TRUE(rig.getYawNode()->getOrientation().equals(Ogre::Quaternion::IDENTITY, Ogre::Radian(1e-4f)));
}

TEST_F(OmniCamTest, FreeMoveForwardStaysLevelWhileLookingDown)
{
    // Mode 2 is entered by the map camera; its step is the base's.
    struct FreeMovingRig : OmniCam
    {
        using OmniCam::OmniCam;
        void enterFreeMove() { mode = CameraMode::FreeMove; }
    } rig(scene(), cameraName, environment);
    rig.detachToRoot();
    // Looks down at 45 degrees: a step along the view itself would end near (0, -141, -141)
    // instead of (0, 0, -200).
    rig.aimAt(Vector3(0, -1000, -1000));
    rig.enterFreeMove();
    for (int frame = 0; frame < 60; ++frame) {
        rig.inputMinusZ();
        rig.update(1.0f / 60.0f);
    }
    // 200 units a second forward (-Z) along the heading, none of it downward.
    EXPECT_TRUE(rig.getPivotNode()->getPosition().positionEquals(Vector3(0, 0, -200), 1.0f))
        << rig.getPivotNode()->getPosition();
}

TEST_F(OmniCamTest, PlaceAtPutsTheTurnOnTheAngleNodes)
{
    OmniCam rig(scene(), cameraName, environment);
    Ogre::SceneNode* ship = addNode(Vector3(50, 0, 0));
    ship->yaw(Ogre::Degree(90));
    rig.attachTo(ship);
    // The order yaw, pitch, roll is that of the node chain, so the three nodes can hold this turn
    // exactly.
    const Ogre::Quaternion turn = Ogre::Quaternion(Ogre::Degree(30), Vector3::UNIT_Y) *
                                  Ogre::Quaternion(Ogre::Degree(-20), Vector3::UNIT_X) *
                                  Ogre::Quaternion(Ogre::Degree(10), Vector3::UNIT_Z);
    // The place and turn are in world space, so the ship's offset and its 90 degrees must be
    // cancelled out. The main node stays unturned, which leaves the turn to the angle nodes.
    rig.placeAt(turn, Vector3(10, 20, 30));
    EXPECT_TRUE(rig.position().positionEquals(Vector3(10, 20, 30), 1e-3f));
    EXPECT_TRUE(rig.orientation().equals(turn, Ogre::Radian(1e-3f)));
    EXPECT_TRUE(rig.getMainNode()->getOrientation().equals(Ogre::Quaternion::IDENTITY, Ogre::Radian(1e-4f)));
}

TEST_F(OmniCamTest, DetachToRootKeepsThePlaceOfARootChild)
{
    OmniCam rig(scene(), cameraName, environment);
    Ogre::SceneNode* ship = addNode(Vector3(300, 20, 0));
    rig.attachTo(ship);
    rig.getMainNode()->setPosition(0, 0, 50);
    const Vector3 before = rig.position();
    rig.detachToRoot();
    // Hanging on the rig's own pivot does not count as attached.
    EXPECT_FALSE(rig.isAttached());
    EXPECT_EQ(rig.parentNode(), rig.getPivotNode());
    EXPECT_TRUE(rig.position().positionEquals(before, 1e-3f));
}

TEST_F(OmniCamTest, PicksPointsOfTheHorizontalPlaneThroughTheViewport)
{
    OmniCam rig(scene(), cameraName, environment);
    rig.setPosition(Vector3(0, 500, 500));
    // The centre of the viewport looks along the view direction, so picking there must return the
    // point aimed at.
    rig.aimAt(Vector3(200, 0, -100));
    EXPECT_TRUE(rig.pickPlanePointAt(0.5f, 0.5f).positionEquals(Vector3(200, 0, -100), 0.5f))
        << rig.pickPlanePointAt(0.5f, 0.5f);
    // The lower edge of the view lands nearer the camera than the centre, the upper edge further.
    EXPECT_GT(rig.pickPlanePointAt(0.5f, 0.9f).z, -100.0f);
    EXPECT_LT(rig.pickPlanePointAt(0.5f, 0.1f).z, -100.0f);
    // A height h picks the plane at that height: y = h, above and below the origin alike.
    EXPECT_NEAR(rig.pickPlanePoint(0.5f, 0.5f, 100.0f).y, 100.0f, 0.01f);
    EXPECT_NEAR(rig.pickPlanePoint(0.5f, 0.5f, -100.0f).y, -100.0f, 0.01f);
    // Looking up, the ray meets neither plane: the origin.
    rig.aimAt(Vector3(0, 1000, 0));
    EXPECT_EQ(rig.pickPlanePointAt(0.5f, 0.5f), Vector3::ZERO);
    // Looking up from 500, the plane at 600 lies ahead; the one at -600 lies behind, and its mirror at 600 is not
    // taken for it.
    EXPECT_NEAR(rig.pickPlanePoint(0.5f, 0.5f, 600.0f).y, 600.0f, 0.01f);
    // The optional tells a miss from a hit at the origin, which pickPlanePoint cannot do because
    // it returns zero for both.
    EXPECT_FALSE(rig.planePointUnder(0.5f, 0.5f, -600.0f).has_value());
    EXPECT_EQ(rig.pickPlanePoint(0.5f, 0.5f, -600.0f), Vector3::ZERO);
}

TEST_F(OmniCamTest, TellsWhichNodesAreInView)
{
    OmniCam rig(scene(), cameraName, environment);
    rig.setPosition(Vector3::ZERO);
    rig.aimAt(Vector3(0, 0, -100));
    Ogre::SceneNode* ahead = addNode(Vector3(0, 0, -500));
    Ogre::SceneNode* behind = addNode(Vector3(0, 0, 500));
    // A node without objects has empty bounds, so both need an entity before their visibility
    // means anything.
    for (Ogre::SceneNode* node : {ahead, behind})
        node->attachObject(scene()->createEntity(Ogre::SceneManager::PT_CUBE));
    // No frame is rendered here, so the nodes' world bounds have to be brought up to date by hand.
    ahead->_update(true, false);
    behind->_update(true, false);
    EXPECT_TRUE(rig.isNodeVisible(ahead));
    EXPECT_FALSE(rig.isNodeVisible(behind));
    // The camera's matrices map the point ahead into the view volume.
    const Vector3 projected = rig.viewProjectionMatrix() * Vector3(0, 0, -500);
    // Multiplying by the matrix also divides by w, so a point on the view axis lands at x = 0, and
    // a depth from -1 to 1 lies between the clip planes.
    EXPECT_NEAR(projected.x, 0.0f, 1e-4f);
    EXPECT_LE(std::abs(projected.z), 1.0f);
}

} // namespace
