/*
 * Flies a ShipCam around a fake ship and checks where its nodes stand, which view it is in and
 * what it asks of the controller. Each test builds its rig on the scene, camera and environment of
 * the fixture, changes the ship or the input, and advances the rig where time matters. A change of
 * view can pass through Transition, with getReturnMode naming the view to come, while enterChase
 * takes effect at once and serves as a quick setup. In the cockpit and chase views the main node's
 * position is relative to the ship.
 */
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>

#include <cmath>

#include "view/CockpitModel.h"
#include "view/DustField.h"
#include "view/HudSway.h"
#include "view/RigFixture.h"
#include "view/ShipCam.h"
#include "view/ShipDoubles.h"

namespace {

using Ogre::Vector3;

// The places the tests expect come from here: cockpitActualPos is the seat, cockpitInitPos the
// near view, chaseInitPos the place behind the ship, and chaseTransLimit how far the sway may
// carry the chase camera on each axis.
const char* const shipXml = R"(
<objectID attr1="testShip"/>
<cockpitInitPos x="0" y="3" z="-4"/>
<cockpitTransLimit x="1" y="1" z="0"/>
<chaseInitPos x="0" y="15" z="60"/>
<chaseTransLimit x="4" y="3" z="8"/>
<cockpitActualPos x="0" y="1" z="-6"/>
)";

// Gives each test a fake ship away from the origin, so that a mix-up of ship space and world space
// shows in the numbers, and a controller that lists the calls it gets.
class ShipCamTest : public RigFixture
{
protected:
    ShipCamTest() : ship(addNode(Vector3(100, 0, 0)), shipXml) {}

    static bool called(const RecordingController& controller, const std::string& call)
    {
        return std::find(controller.calls.begin(), controller.calls.end(), call) != controller.calls.end();
    }

    FakeShip ship;
    RecordingController controller;
};

TEST_F(ShipCamTest, StartsInTheCockpitLookingAheadOfTheShip)
{
    ShipCam rig(scene(), cameraName, controller, &ship, environment);
    EXPECT_TRUE(rig.isCockpitView());
    EXPECT_EQ(rig.parentNode(), ship.node);
    // No primary weapons: 400 + the ship's depth ahead.
    EXPECT_FLOAT_EQ(rig.getLookAheadDistance(), 440.0f);
    // Ahead is negative Z in Ogre, so the look-at node sits at minus the look-ahead distance.
    EXPECT_EQ(rig.getLookAtNode()->getPosition(), Vector3(0, 0, -440));
    EXPECT_TRUE(rig.getMainNode()->getPosition().positionEquals(Vector3(0, 1, -6)));
    EXPECT_FLOAT_EQ(rig.getMinDistance(), 30.0f);
    EXPECT_FLOAT_EQ(rig.getMaxDistance(), 35.0f * 30.0f);
    EXPECT_FLOAT_EQ(rig.getVerticalLimit(), 35.0f);
    // The cockpit model at the cockpit position plus the cockpit's offset; the hull hidden.
    ASSERT_TRUE(rig.getCockpitModel().exists());
    // The seat at (0, 1, -6) plus the cockpit's own offset of (0, 0, -2).
    EXPECT_EQ(rig.getCockpitModel().getNode()->getPosition(), Vector3(0, 1, -8));
    EXPECT_EQ(rig.getCockpitModel().getEntity()->getQueryFlags(), 2u);
    EXPECT_FLOAT_EQ(rig.getCamera()->getNearClipDistance(), 0.1f);
    EXPECT_FALSE(ship.hullVisible);
    // The hiding is selective: the weapon effects stay in sight from the seat, while the engine
    // effects and the turrets go with the hull.
    EXPECT_TRUE(ship.weaponEffectsVisible);
    EXPECT_FALSE(ship.engineEffectsVisible);
    EXPECT_FALSE(ship.turretsVisible);
    EXPECT_TRUE(called(controller, "refresh cockpit weapons"));
}

// The game state creates the ship camera and hangs it on a node of its own before the controller's
// rig takes it.
TEST_F(ShipCamTest, TakesTheViewsCameraOffTheNodeItHangsOn)
{
    Ogre::Camera* camera = scene()->getCamera(cameraName);
    // Ogre throws when an object that already hangs on a node is attached to another, so the rig
    // has to detach the camera first.
    addNode(Vector3::ZERO)->attachObject(camera);
    ShipCam rig(scene(), cameraName, controller, &ship, environment);
    EXPECT_EQ(camera, rig.getCamera());
    EXPECT_TRUE(camera->getParentSceneNode()->getName().find("rollNode") != std::string::npos);
}

TEST_F(ShipCamTest, LooksAsFarAsItsWeaponsReachBeyondAHundred)
{
    // The weapon range counts only above 100: 100 itself still gives the default 440, while 101
    // gives 101, although that is nearer than the default.
    struct Case
    {
        bool primary;
        float range, lookAhead;
    } const cases[] = {{false, 0, 440}, {true, 100, 440}, {true, 101, 101}, {true, 1500, 1500}};
    for (const Case& c : cases) {
        ship.primaryWeapons = c.primary;
        ship.weaponRange = c.range;
        ShipCam rig(scene(), cameraName, controller, &ship, environment);
        EXPECT_FLOAT_EQ(rig.getLookAheadDistance(), c.lookAhead) << c.range;
    }
}

TEST_F(ShipCamTest, ChaseTransitionLeavesTheCockpitAndEndsBehindTheShip)
{
    ShipCam rig(scene(), cameraName, controller, &ship, environment);
    rig.toChase();
    // The mode is Transition until the flight ends; the view to come is kept apart as the return
    // mode. The cockpit model goes at the start, not on arrival.
    EXPECT_EQ(rig.getMode(), CameraMode::Transition);
    EXPECT_EQ(rig.getReturnMode(), CameraMode::Chase);
    EXPECT_FALSE(rig.getCockpitModel().exists());
    EXPECT_TRUE(called(controller, "show ship"));
    EXPECT_EQ(rig.getTransitionGoal(), Vector3(0, 15, 60));
    run(rig, 0.5f);
    EXPECT_EQ(rig.getMode(), CameraMode::Transition);
    run(rig, 2.0f);
    EXPECT_TRUE(rig.isChaseView());
    EXPECT_TRUE(rig.getMainNode()->getPosition().positionEquals(Vector3(0, 15, 60), 0.01f));
    // The chase view looks at the point ahead of the ship.
    const Vector3 view = rig.orientation() * Vector3::NEGATIVE_UNIT_Z;
    const Vector3 toLookAt = rig.getLookAtNode()->_getDerivedPosition() - rig.position();
    EXPECT_LT(view.angleBetween(toLookAt).valueDegrees(), 0.1f);
    // A request for the current view must not start a new transition.
    rig.toChase(); // already there
    EXPECT_TRUE(rig.isChaseView());
}

TEST_F(ShipCamTest, NearViewFromTheCockpitIsEnteredAtOnce)
{
    ShipCam rig(scene(), cameraName, controller, &ship, environment);
    rig.toNearView();
    EXPECT_TRUE(rig.isNearView());
    EXPECT_TRUE(rig.getMainNode()->getPosition().positionEquals(Vector3(0, 3, -4)));
}

TEST_F(ShipCamTest, OrbitTransitionSettlesOnTheSphereOfTheChaseDistance)
{
    ShipCam rig(scene(), cameraName, controller, &ship, environment);
    rig.enterChase();
    rig.toOrbit();
    EXPECT_EQ(rig.getReturnMode(), CameraMode::Orbit);
    // The chase position is 61.8 from the ship: the orbit keeps that radius.
    const float radius = Vector3(0, 15, 60).length();
    // 15 x 15 + 60 x 60 = 3825, whose root is about 61.85.
    EXPECT_NEAR(rig.getDistance(), radius, 0.01f);
    run(rig, 2.5f, 0.1f);
    EXPECT_TRUE(rig.isOrbitView());
    EXPECT_NEAR(rig.position().distance(ship.node->getPosition()), radius, 0.05f);
    rig.update(0.1f); // the orbit step keeps it there
    EXPECT_NEAR(rig.position().distance(ship.node->getPosition()), radius, 0.05f);
}

TEST_F(ShipCamTest, DeathViewStartsOnceAndFollowsTheWreck)
{
    ShipCam rig(scene(), cameraName, controller, &ship, environment);
    rig.toDeathView();
    rig.toDeathView();
    EXPECT_FLOAT_EQ(ship.death, 4.5f); // lengthened once
    EXPECT_EQ(rig.getReturnMode(), CameraMode::Death);
    run(rig, 1.6f, 0.1f);
    EXPECT_EQ(rig.getMode(), CameraMode::Death);
    // The camera now hangs on the pivot instead of the ship's node, so it can outlast the release
    // of the ship below.
    EXPECT_EQ(rig.parentNode(), rig.getPivotNode());
    EXPECT_EQ(rig.getPivotNode()->getPosition(), Vector3(100, 0, 0));
    // The ship drifts on and goes: the view drifts on with its last velocity.
    ship.linearVelocity = Vector3(0, 0, -50);
    // This step takes over the velocity while there still is a ship. The ship's node has not
    // moved, so the pivot stays at z 0; the one second after the release then adds -50 x 1.
    rig.update(0.1f);
    rig.releaseShip();
    rig.update(1.0f);
    EXPECT_TRUE(rig.getPivotNode()->getPosition().positionEquals(Vector3(100, 0, -50), 0.01f));
}

TEST_F(ShipCamTest, ShipSwitchWaitsASecondAndGivesUpAfterTen)
{
    ShipCam rig(scene(), cameraName, controller, &ship, environment);
    rig.enterChase();
    FakeShip other(addNode(Vector3(5000, 0, 0)), shipXml);
    const Vector3 before = rig.position();
    // The rig moves under the other ship's node at once, 4900 units away, so its local position
    // has to be worked out anew to keep its place in the world.
    rig.setShip(&other, true);
    EXPECT_EQ(rig.getReturnMode(), CameraMode::ShipSwitch);
    EXPECT_EQ(rig.parentNode(), other.node);
    EXPECT_TRUE(rig.position().positionEquals(before, 0.01f)); // it keeps its world place
    run(rig, 0.9f, 0.1f);
    EXPECT_TRUE(rig.position().positionEquals(before, 0.01f));
    EXPECT_EQ(controller.switchSounds, 0);
    run(rig, 1.0f, 0.1f);
    EXPECT_FALSE(rig.position().positionEquals(before, 1.0f));
    EXPECT_GT(controller.switchSounds, 0);
    EXPECT_FALSE(called(controller, "slow motion"));
    // At 11.9 seconds both the waiting second and the ten seconds of the limit are over, so the
    // chase view must be reached however far away the ship was.
    run(rig, 10.0f, 0.1f);
    EXPECT_TRUE(rig.isChaseView());
    EXPECT_TRUE(called(controller, "slow motion"));
    EXPECT_TRUE(called(controller, "manoeuvre mouse"));
}

// The all-turrets view starts a quarter turn round its circle and moves 10 degrees a second per unit of yaw
// input; past a full turn it restarts at 0, below 0 it becomes a full turn.
TEST_F(ShipCamTest, OrbitAngleWrapsAroundTheCircle)
{
    ShipCam rig(scene(), cameraName, controller, &ship, environment);
    FakeTurret turret;
    rig.toAllTurrets({&turret});
    run(rig, 2.5f, 0.1f);
    ASSERT_EQ(rig.getMode(), CameraMode::AllTurrets);
    const double twoPi = 2.0 * Ogre::Math::PI;
    // The first case is 90 + 3 x 10 = 120 degrees. The others overshoot, and the excess is
    // dropped, not carried over: 280 degrees forward end at exactly 0, 100 degrees back at exactly
    // a full turn.
    struct Case
    {
        int yawInput;
        double expected;
    } const cases[] = {{3, Ogre::Degree(120.0f).valueRadians()}, {28, 0.0}, {-10, twoPi}};
    for (const Case& c : cases) {
        rig.resetOrientation();
        rig.setInput(c.yawInput, 0, 0, 0.5f, 0.5f);
        rig.update(1.0f);
        EXPECT_NEAR(rig.getOrbitAngle(), c.expected, 1e-5) << c.yawInput;
    }
}

TEST_F(ShipCamTest, AllTurretsAimAtTheExternalPointWhateverTheView)
{
    ShipCam rig(scene(), cameraName, controller, &ship, environment);
    FakeTurret left, right;
    rig.toAllTurrets({&left, &right});
    run(rig, 2.5f, 0.1f);
    ASSERT_EQ(rig.getMode(), CameraMode::AllTurrets);
    rig.setAimPointEnabled(true);
    rig.setAimPoint(Vector3(7, 8, 9));
    rig.setShipAimEnabled(true);
    // This input would turn the view, which shows that the aim point wins over it; the ship gets
    // the same point because its own aiming is on.
    rig.setInput(5, 3, 0, 0.5f, 0.5f);
    rig.update(0.1f);
    EXPECT_EQ(left.aimPoint, Vector3(7, 8, 9));
    EXPECT_EQ(right.aimPoint, Vector3(7, 8, 9));
    EXPECT_EQ(ship.formationOffset, Vector3(7, 8, 9));
    // Without it they aim along the view, each at its range plus the orbit distance.
    rig.setAimPointEnabled(false);
    rig.update(0.1f);
    EXPECT_NEAR(left.aimPoint.distance(rig.position()), 900.0f + rig.getDistance(), 0.5f);
}

TEST_F(ShipCamTest, TurretViewCirclesTheTurretAndAimsIt)
{
    ShipCam rig(scene(), cameraName, controller, &ship, environment);
    FakeTurret turret;
    rig.selectTurret(&turret);
    EXPECT_EQ(rig.getMode(), CameraMode::Turret);
    EXPECT_TRUE(rig.isNearView() == false);
    // Orbit angle 90 degrees: the camera 20 behind the mount (+Z), 5 above it.
    EXPECT_TRUE(rig.getMainNode()->getPosition().positionEquals(Vector3(0, 10, 20), 0.01f))
        << rig.getMainNode()->getPosition();
    rig.update(0.1f);
    // Here the aim point lies at the turret's range of 900 from the camera itself, without the
    // orbit distance that the all-turrets view adds.
    EXPECT_NEAR(turret.aimPoint.distance(rig.position()), 900.0f, 0.5f);
}

TEST_F(ShipCamTest, SwayFollowsTheTurnRatesOnCameraAndHud)
{
    ShipCam rig(scene(), cameraName, controller, &ship, environment);
    rig.enterChase();
    // Each turn rate is taken as a share of a full rate, 90 degrees a second for yaw and 60 for
    // pitch, and held to 1. The share scales chaseTransLimit: half pitch is 30 / 60 x 3 = 1.5, so
    // 15 becomes 16.5. Shares below 0.005 count as rest: 0.4 / 90 is 0.0044 and 0.25 / 60 is
    // 0.0042.
    struct Case
    {
        const char* what;
        Vector3 turnDegrees;
        Vector3 place;
        float hudX, hudY;
    } const cases[] = {
        {"at rest", Vector3::ZERO, Vector3(0, 15, 60), 0, 0},
        {"full yaw", Vector3(0, 90, 0), Vector3(4, 15, 60), -30, 0},
        {"beyond the limit", Vector3(0, -180, 0), Vector3(-4, 15, 60), 30, 0},
        {"half pitch", Vector3(30, 0, 0), Vector3(0, 16.5f, 60), 0, -15},
        {"below half a percent", Vector3(0.25f, 0.4f, 0), Vector3(0, 15, 60), 0, 0},
    };
    for (const Case& c : cases) {
        ship.angularVelocity = c.turnDegrees * Ogre::Math::fDeg2Rad;
        // One step of a hundredth of a second already shows the full offset, as the sway follows
        // the turn rate without easing.
        rig.update(0.01f);
        EXPECT_TRUE(rig.getMainNode()->getPosition().positionEquals(c.place, 1e-3f))
            << c.what << ": " << rig.getMainNode()->getPosition();
        EXPECT_NEAR(rig.getHudSway().getXOffset(), c.hudX, 1e-3f) << c.what;
        EXPECT_NEAR(rig.getHudSway().getYOffset(), c.hudY, 1e-3f) << c.what;
    }
    // Full speed ahead pulls the chase camera back by its z amplitude; a roll tilts camera and HUD.
    ship.angularVelocity = Vector3(0, 0, 120 * Ogre::Math::fDeg2Rad);
    // Ahead is negative Z, so the speed is negative too; 60 plus the 8 of chaseTransLimit gives
    // 68.
    ship.speed = -200.0f;
    rig.update(0.01f);
    EXPECT_NEAR(rig.getMainNode()->getPosition().z, 68.0f, 1e-3f);
    EXPECT_NEAR(rig.getHudSway().getRotation(), -10.0f, 1e-3f);
    EXPECT_GT(ship.boostClears, 0);
}

// The field of view reset takes the look-around back to straight ahead and the camera back to its view's
// position: the chase position, or the cockpit's seat in the cockpit view.
TEST_F(ShipCamTest, FieldOfViewResetPutsTheCameraBackInItsView)
{
    ShipCam rig(scene(), cameraName, controller, &ship, environment);
    ASSERT_TRUE(rig.isCockpitView());
    // The first pass runs in the cockpit, the second in the chase view entered at the end of the
    // first, so the order of the places matters.
    for (const Vector3& place : {Vector3(0, 1, -6), Vector3(0, 15, 60)}) {
        rig.getYawNode()->yaw(Ogre::Degree(25.0f));
        rig.getMainNode()->setPosition(Vector3(7, 7, 7));
        rig.getCamera()->setFOVy(Ogre::Degree(70.0f));
        rig.applyFov();
        EXPECT_EQ(rig.getMainNode()->getPosition(), place);
        EXPECT_EQ(rig.getYawNode()->getOrientation(), Ogre::Quaternion::IDENTITY);
        EXPECT_FLOAT_EQ(rig.getCamera()->getFOVy().valueDegrees(), environment.halfFovOverAspect());
        rig.leaveCockpit();
        rig.enterChase();
    }
}

// Looking around from the chase view: the mouse turns the view, which then stays fixed in the world while the
// ship yaws or pitches under it; a roll of the ship rolls the view with it.
TEST_F(ShipCamTest, TheLookAroundKeepsItsDirectionWhileTheShipTurnsAndRollsWithIt)
{
    ShipCam rig(scene(), cameraName, controller, &ship, environment);
    rig.enterChase();
    // Read without a scene graph update in between, as the ship controller reads them within a frame.
    const auto view = [&rig] { return rig.orientation() * Vector3::NEGATIVE_UNIT_Z; };
    const auto up = [&rig] { return rig.orientation() * Vector3::UNIT_Y; };
    const Vector3 ahead = view();
    rig.setInput(60, 0, 0, 0, 0);
    rig.freeLookStep(1.0f / 60.0f);
    const Vector3 looked = view();
    EXPECT_GT(looked.x - ahead.x, 0.01f) << "a move to the right looks right";

    struct Case
    {
        const char* what;
        Vector3 spin; // radians per second about the ship's own axes
    } const cases[] = {{"yaw", Vector3(0, 0.6f, 0)}, {"pitch", Vector3(0.4f, 0, 0)}};
    for (const Case& c : cases) {
        const Vector3 before = view();
        ship.angularVelocity = c.spin;
        // The turn given to the node matches the angular velocity over one time step, so the two
        // descriptions of the ship's motion agree. It is made about the ship's own axes, the
        // default of rotate.
        ship.node->rotate(Ogre::Quaternion(Ogre::Radian(c.spin.length() * ship.timeStep), c.spin.normalisedCopy()));
        EXPECT_GT(view().angleBetween(before).valueDegrees(), 0.1f) << c.what << ": the ship carries the view";
        rig.counterShipTurn();
        EXPECT_LT(view().angleBetween(before).valueDegrees(), 0.05f) << c.what;
    }

    const Vector3 upBefore = up();
    // A roll is not countered: the up direction has to move by the whole angle of the roll.
    const Ogre::Radian roll(1.2f * ship.timeStep);
    ship.angularVelocity = Vector3(0, 0, 1.2f);
    ship.node->roll(roll);
    rig.counterShipTurn();
    EXPECT_NEAR(up().angleBetween(upBefore).valueDegrees(), Ogre::Degree(roll).valueDegrees(), 0.05f)
        << "the view rolls with the ship";
}

TEST_F(ShipCamTest, GravityDriveWidensTheViewUpToTheKick)
{
    ShipCam rig(scene(), cameraName, controller, &ship, environment);
    rig.enterChase();
    const float base = environment.halfFovOverAspect();
    ship.gravityDrive = true;
    // 3 degrees in 2 seconds make 1.5 a second, or 0.15 for each step of 0.1.
    run(rig, 2.0f, 0.1f);
    EXPECT_NEAR(rig.getCamera()->getFOVy().valueDegrees(), base + 3.0f, 0.01f);
    run(rig, 20.0f, 0.1f);
    const float widest = rig.getCamera()->getFOVy().valueDegrees();
    // The widening stops once 20 degrees are reached, so the last step may go over by up to its
    // own 0.15. Without the stop the 22 seconds would give 33.
    EXPECT_GE(widest, base + 20.0f);
    EXPECT_LT(widest, base + 20.0f + 0.15f + 1e-3f);
    ship.gravityDrive = false;
    run(rig, 2.0f, 0.1f);
    EXPECT_LE(rig.getCamera()->getFOVy().valueDegrees(), base + 0.01f);
}

TEST_F(ShipCamTest, ShakeInTheCockpitMovesTheModelNotTheCamera)
{
    ShipCam rig(scene(), cameraName, controller, &ship, environment);
    const Vector3 camera = rig.getMainNode()->getPosition();
    const Vector3 model = rig.getCockpitModel().getNode()->getPosition();
    // The cockpit shake is scaled by 0.0007, so 10 becomes 0.007; the chase shake at the end by
    // 0.01, so 10 x 0.5 becomes 0.05.
    rig.shakeCockpit(Vector3(10, 0, 0), 1.0f);
    rig.shakeChase(Vector3(10, 0, 0), 1.0f); // not in a chase view: nothing
    EXPECT_EQ(rig.getMainNode()->getPosition(), camera);
    EXPECT_TRUE(rig.getCockpitModel().getNode()->getPosition().positionEquals(model + Vector3(0.007f, 0, 0)));
    rig.refreshCockpit();
    EXPECT_TRUE(rig.getCockpitModel().getNode()->getPosition().positionEquals(model));

    rig.enterChase();
    rig.shakeChase(Vector3(10, 0, 0), 0.5f);
    EXPECT_TRUE(rig.getMainNode()->getPosition().positionEquals(Vector3(0.05f, 15, 60)));
}

TEST_F(ShipCamTest, LeavingTheShipViewsTakesEverythingOffTheShip)
{
    // Counted before the rig exists, so a node it leaves on the ship shows as a difference.
    const size_t shipChildren = ship.node->numChildren();
    {
        ShipCam rig(scene(), cameraName, controller, &ship, environment);
        rig.leaveShipViews();
        EXPECT_EQ(rig.getMode(), CameraMode::Idle);
        EXPECT_EQ(rig.parentNode(), rig.getPivotNode());
        EXPECT_EQ(rig.getLookAtNode(), nullptr);
        EXPECT_FALSE(rig.getCockpitModel().exists());
        EXPECT_EQ(ship.node->numChildren(), shipChildren);
        rig.update(0.1f); // idle: nothing moves
    }
    // The rig is destroyed by now. The search covers the whole scene, so a node taken off the ship
    // but not destroyed would still be found.
    EXPECT_FALSE(scene()->hasSceneNode("lookAtNode"));
}

} // namespace
