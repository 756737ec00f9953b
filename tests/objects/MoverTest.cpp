// The mover's requests and per-frame steps on a real Bullet body: thrust with its stop at zero, speed
// control with its band and overshoot cut, strafe decay under the threshold, turning under the rate,
// damping of free rotation, turn demands, locks, engines off, suspensions, the zero time to cruise and the
// kinematic path; and a shipped ship that flies to its cruise speed through the world.

#include "objects/Mover.h"
#include "data/Mover_LibraryObject.h"
#include "framework/MathHelpers.h"
#include "support/CombatWorld.h"
#include "world/physics/SpacePhysics.h"

#include <OgreSceneNode.h>

#include <cmath>

namespace {

constexpr float frame = 1.0f / 60;

// A mover with a 2-unit box body; the test steps its frame by hand.
class BoxMover : public Mover
{
public:
    BoxMover(WorldFactory* world, Mover_LibraryObject* definition)
        : Mover(world, "box", "box", ObjectType::Other, definition, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY)
    {
        body = world->getPhysics()->addBoxMover(this, 2, 2, 2, false);
        setFrameTime(frame);
    }
    using Mover::computeSpeedStep;
};

class MoverTest : public CombatWorld
{
protected:
    MoverTest() : definition(ObjectType::Other)
    {
        mover = std::make_unique<BoxMover>(world.get(), &definition);
        // 300 units a second reached in one second: a step of 5 per 60th of a second.
        mover->setMaxSpeed(300);
        mover->setAcceleration(1);
        mover->setPitchRate(30);
        mover->setYawRate(30);
        mover->setRollRate(30);
        // Sets the step threshold (300 x 0.025 / 60 = 0.125) for the requests that follow.
        mover->updateLinearMotion();
    }
    ~MoverTest() override { mover.reset(); }

    // Applies the frame's requests the way a kind's update does.
    void step()
    {
        mover->updateAngularMotion();
        mover->updateSpeedControl();
        mover->updateLinearMotion();
    }
    float pitchSpeed() const { return mover->getLocalAngularVelocity().x; }

    Mover_LibraryObject definition;
    std::unique_ptr<BoxMover> mover;
};

TEST_F(MoverTest, DirectThrustStepsByTheAccelerationAndStopsAtZero)
{
    struct Case
    {
        const char* name;
        float localZ;
        bool forward;
        float requested;
    };
    const Case cases[] = {
        {"forward from rest", 0, true, -5},
        {"backward from rest", 0, false, 5},
        {"forward while drifting back at 2 stops at 0", 2, true, -2},
        {"backward while flying forward at 3 stops at 0", -3, false, 3},
        {"forward while flying forward keeps the full step", -50, true, -5},
    };
    for (const Case& c : cases) {
        mover->setLinearVelocity(Ogre::Vector3(0, 0, c.localZ));
        c.forward ? mover->thrustForward(true) : mover->thrustBackward(true);
        EXPECT_FLOAT_EQ(mover->getRequestedLinearChange().z, c.requested) << c.name;
        EXPECT_TRUE(mover->hasForwardChanged()) << c.name;
        EXPECT_TRUE(c.forward ? mover->isForwardInput() : mover->isBackwardInput()) << c.name;
        mover->updateLinearMotion();
        EXPECT_NEAR(mover->getLinearVelocity().z, c.localZ + c.requested, 1e-4) << c.name;
        EXPECT_FALSE(mover->isForwardInput() || mover->isBackwardInput()) << c.name;
    }
}

TEST_F(MoverTest, ThrustFollowsTheMoversOwnAxes)
{
    // Turned a quarter left, forward (-Z) is world -X.
    mover->setOrientation(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y));
    mover->thrustForward(true);
    mover->updateLinearMotion();
    EXPECT_NEAR(mover->getLinearVelocity().x, -5, 1e-4);
    EXPECT_NEAR(mover->getLinearVelocity().z, 0, 1e-4);
    EXPECT_NEAR(mover->getLocalVelocity().z, -5, 1e-4);
}

TEST_F(MoverTest, SpeedControlSteersToTheTargetSpeed)
{
    struct Case
    {
        const char* name;
        float localZ;
        float target;
        float requested;
        bool flagged;
    };
    const Case cases[] = {
        {"inside the 1 % band nothing is done", -99.5f, -100, 0, false},
        {"slower than a forward target thrusts forward", 0, -100, -5, true},
        {"faster than a forward target thrusts backward", -150, -100, 5, true},
        {"a step past the target is cut to land on it", -98, -100, -2, false},
        {"a step past a stop is cut to land on it", 3, 0, -3, false},
    };
    for (const Case& c : cases) {
        mover->setBraking(true);
        mover->setLinearVelocity(Ogre::Vector3(0, 0, c.localZ));
        mover->setTargetSpeed(c.target);
        mover->updateSpeedControl();
        EXPECT_FLOAT_EQ(mover->getRequestedLinearChange().z, c.requested) << c.name;
        EXPECT_EQ(mover->isForwardInput() || mover->isBackwardInput(), c.flagged) << c.name;
        mover->updateLinearMotion();
        mover->clearChangeFlags();
    }
}

TEST_F(MoverTest, SpeedControlLeavesAThrustOfTheFrameAlone)
{
    mover->setBraking(true);
    mover->setTargetSpeed(0);
    mover->thrustForward(true);
    mover->updateSpeedControl();
    EXPECT_FLOAT_EQ(mover->getRequestedLinearChange().z, -5);
}

TEST_F(MoverTest, SpeedControlBringsTheMoverToItsCruiseSpeedAndHoldsIt)
{
    mover->setBraking(true);
    mover->setMaxSpeed(20);
    mover->setAcceleration(2); // 10 a second
    mover->applyCruiseSpeed();
    for (int i = 0; i < 60 * 3; ++i)
        step();
    // Speed control rests once within 1 % of the target.
    const float reached = mover->getLocalVelocity().z;
    EXPECT_NEAR(reached, -20, 0.2f);
    for (int i = 0; i < 60; ++i)
        step();
    EXPECT_FLOAT_EQ(mover->getLocalVelocity().z, reached);
}

TEST_F(MoverTest, StrafeDecayBelowTheThresholdIsAppliedWithoutFlags)
{
    mover->setBraking(true);
    mover->setLinearVelocity(Ogre::Vector3(0.01f, -0.02f, 0));
    mover->updateSpeedControl();
    EXPECT_FLOAT_EQ(mover->getRequestedLinearChange().x, -0.01f);
    EXPECT_FLOAT_EQ(mover->getRequestedLinearChange().y, 0.02f);
    EXPECT_FALSE(mover->hasStrafeChanged());
    EXPECT_FALSE(mover->isLeftInput() || mover->isUpInput());
    mover->updateLinearMotion();
    EXPECT_NEAR(mover->getLinearVelocity().x, 0, 1e-6);
    EXPECT_NEAR(mover->getLinearVelocity().y, 0, 1e-6);
}

TEST_F(MoverTest, StrafeDecayAboveTheThresholdIsAFlaggedStep)
{
    mover->setBraking(true);
    mover->setLinearVelocity(Ogre::Vector3(-40, 0, 0));
    mover->updateSpeedControl();
    EXPECT_FLOAT_EQ(mover->getRequestedLinearChange().x, 5);
    EXPECT_TRUE(mover->hasStrafeChanged());
    EXPECT_TRUE(mover->isRightInput());
}

TEST_F(MoverTest, DirectStrafesStepEachAxis)
{
    mover->strafeLeft(true);
    mover->thrustUp(true);
    EXPECT_TRUE(mover->getRequestedLinearChange().positionEquals(Ogre::Vector3(-5, 5, 0), 1e-4));
    EXPECT_TRUE(mover->isLeftInput() && mover->isUpInput());
    mover->strafeRight(true);
    mover->thrustDown(true);
    EXPECT_TRUE(mover->getRequestedLinearChange().positionEquals(Ogre::Vector3(5, -5, 0), 1e-4));
}

TEST_F(MoverTest, PitchUpGrowsToTheRateAndStaysThere)
{
    const float perFrame = degreesToRadians(30) * frame;
    for (int i = 1; i < 60; ++i) {
        mover->pitchUp(1);
        step();
        ASSERT_NEAR(pitchSpeed(), i * perFrame, 1e-5) << "frame " << i;
    }
    for (int i = 0; i < 120; ++i) {
        mover->pitchUp(1);
        step();
        ASSERT_NEAR(pitchSpeed(), degreesToRadians(30), perFrame + 1e-5) << "frame " << i;
    }
    EXPECT_TRUE(mover->hasTurnedThisFrame());
}

TEST_F(MoverTest, AWeakerInputSlowsATurnToItsShare)
{
    mover->setAngularVelocity(Ogre::Vector3(degreesToRadians(30), 0, 0));
    // Half the rate: 15 degrees too fast, more than a frame's change, so a full step down.
    mover->pitchUp(0.5f);
    EXPECT_NEAR(mover->getRequestedAngularChange().x, -degreesToRadians(30) * frame, 1e-6);
    // Within a frame's change of the wanted 15 degrees a second: landed exactly.
    mover->setAngularVelocity(Ogre::Vector3(degreesToRadians(15.2f), 0, 0));
    mover->pitchUp(0.5f);
    EXPECT_NEAR(mover->getRequestedAngularChange().x, -degreesToRadians(0.2f), 1e-6);
    step();
    EXPECT_NEAR(pitchSpeed(), degreesToRadians(15), 1e-5);
}

TEST_F(MoverTest, EachTurnRequestDrivesItsAxisAndDirection)
{
    struct Case
    {
        const char* name;
        void (Mover::*request)(float);
        Ogre::Vector3 direction;
    };
    const Case cases[] = {
        {"pitchUp", &Mover::pitchUp, Ogre::Vector3::UNIT_X},   {"pitchDown", &Mover::pitchDown, -Ogre::Vector3::UNIT_X},
        {"yawLeft", &Mover::yawLeft, Ogre::Vector3::UNIT_Y},   {"yawRight", &Mover::yawRight, -Ogre::Vector3::UNIT_Y},
        {"rollLeft", &Mover::rollLeft, Ogre::Vector3::UNIT_Z}, {"rollRight", &Mover::rollRight, -Ogre::Vector3::UNIT_Z},
    };
    for (const Case& c : cases) {
        mover->setAngularVelocity(Ogre::Vector3::ZERO);
        ((*mover).*c.request)(1);
        mover->updateAngularMotion();
        const Ogre::Vector3 expected = c.direction * degreesToRadians(30) * frame;
        EXPECT_TRUE(mover->getLocalAngularVelocity().positionEquals(expected, 1e-6)) << c.name;
    }
}

TEST_F(MoverTest, FreeRotationIsDamped)
{
    // Below 0.015 rad/s the spin is stopped exactly; above, it is slowed by a full step.
    mover->setAngularVelocity(Ogre::Vector3(0, 0.01f, 0));
    mover->updateAngularMotion();
    EXPECT_FLOAT_EQ(mover->getLocalAngularVelocity().y, 0);

    mover->setAngularVelocity(Ogre::Vector3(0, 0.02f, -0.5f));
    mover->updateAngularMotion();
    EXPECT_NEAR(mover->getLocalAngularVelocity().y, 0.02f - degreesToRadians(30) * frame, 1e-6);
    EXPECT_NEAR(mover->getLocalAngularVelocity().z, -0.5f + degreesToRadians(30) * frame, 1e-6);

    // A driven axis is not damped.
    mover->setAngularVelocity(Ogre::Vector3(0, 0.01f, 0));
    mover->yawLeft(1);
    mover->updateAngularMotion();
    EXPECT_GT(mover->getLocalAngularVelocity().y, 0.01f);
}

TEST_F(MoverTest, ASpinSlowerThanALongFramesStepStopsThere)
{
    // A frame of 5/60 s steps 30 degrees per second squared by 0.0436 rad/s: against a spin of 0.02 rad/s a full
    // step would leave -0.0236, which the next frame's step would turn back to 0.02, and so on.
    mover->setFrameTime(5.0f / 60);
    mover->setAngularVelocity(Ogre::Vector3(0.02f, -0.04f, 0.3f));
    mover->updateAngularMotion();
    EXPECT_FLOAT_EQ(mover->getLocalAngularVelocity().x, 0);
    EXPECT_FLOAT_EQ(mover->getLocalAngularVelocity().y, 0);
    EXPECT_NEAR(mover->getLocalAngularVelocity().z, 0.3f - degreesToRadians(30) * 5 / 60, 1e-6);
}

TEST_F(MoverTest, TurnTowardsAnswersOnYawAndPitchOnly)
{
    EXPECT_TRUE(mover->turnTowards(0.2f, 0.2f, 5));
    EXPECT_EQ(mover->getLastTurnDemand(), Ogre::Vector3(0.2f, 0.2f, 5));
    EXPECT_FLOAT_EQ(mover->getRequestedAngularChange().x, 0);
    EXPECT_FLOAT_EQ(mover->getRequestedAngularChange().y, 0);
    EXPECT_GT(mover->getRequestedAngularChange().z, 0);

    EXPECT_FALSE(mover->turnTowards(-10, 0, 0));
    EXPECT_LT(mover->getRequestedAngularChange().y, 0);
    EXPECT_FALSE(mover->turnTowards(0, 40, 0));
    EXPECT_NEAR(mover->getRequestedAngularChange().x, degreesToRadians(30) * frame, 1e-6);
}

TEST_F(MoverTest, TurnTowardsPointTurnsTowardIt)
{
    // A point to the left and above: yaw left and pitch up.
    EXPECT_FALSE(mover->turnTowardsPoint(Ogre::Vector3(-100, 100, -100)));
    EXPECT_GT(mover->getRequestedAngularChange().y, 0);
    EXPECT_GT(mover->getRequestedAngularChange().x, 0);
    // Straight ahead: reached.
    EXPECT_TRUE(mover->turnTowardsPoint(Ogre::Vector3(0, 0, -100)));
}

TEST_F(MoverTest, LevellingTurnsBackToLevel)
{
    mover->setOrientation(Ogre::Quaternion(Ogre::Degree(20), Ogre::Vector3::UNIT_X));
    EXPECT_FALSE(mover->levelPitch());
    EXPECT_LT(mover->getRequestedAngularChange().x, 0);
    mover->setOrientation(Ogre::Quaternion(Ogre::Degree(-20), Ogre::Vector3::UNIT_Z));
    EXPECT_FALSE(mover->levelRoll());
    EXPECT_GT(mover->getRequestedAngularChange().z, 0);
    mover->setOrientation(Ogre::Quaternion(Ogre::Degree(0.5f), Ogre::Vector3::UNIT_X));
    EXPECT_TRUE(mover->levelPitch());
    EXPECT_TRUE(mover->levelRoll());
}

TEST_F(MoverTest, LockedControlsRefuseThrustButNotTurns)
{
    mover->lockControls(true);
    mover->thrustForward(true);
    mover->strafeLeft(true);
    mover->thrustUp(true);
    EXPECT_EQ(mover->getRequestedLinearChange(), Ogre::Vector3::ZERO);
    EXPECT_FALSE(mover->hasForwardChanged() || mover->hasStrafeChanged());

    mover->yawLeft(1);
    mover->turnTowards(0, 10, 0);
    EXPECT_GT(mover->getRequestedAngularChange().y, 0);
    EXPECT_GT(mover->getRequestedAngularChange().x, 0);

    // The locked speed keeps its target; speed control still holds it.
    mover->setTargetSpeed(-100);
    mover->setSpeedLocked(true);
    mover->setTargetSpeed(-10);
    mover->decreaseTargetSpeed(50);
    EXPECT_FLOAT_EQ(mover->getTargetSpeed(), -100);
    mover->setBraking(true);
    mover->updateSpeedControl();
    EXPECT_FLOAT_EQ(mover->getRequestedLinearChange().z, -5);
}

TEST_F(MoverTest, EnginesOffApplyNoRotation)
{
    mover->setEnginesOff(true);
    mover->setAngularVelocity(Ogre::Vector3(0.3f, 0, 0));
    mover->pitchDown(1);
    mover->updateAngularMotion();
    EXPECT_FLOAT_EQ(mover->getLocalAngularVelocity().x, 0.3f);
}

TEST_F(MoverTest, AccelerationFollowsTheMaximumSpeedAndAZeroTimeIsInstant)
{
    definition.cruiseSpeed = 40;
    definition.timeTillCruise = 4;
    BoxMover fresh(world.get(), &definition);
    fresh.setAcceleration(4);
    EXPECT_FLOAT_EQ(fresh.getAcceleration(), 0) << "no maximum speed yet";
    fresh.applyMotionDefinition(definition);
    EXPECT_FLOAT_EQ(fresh.getAcceleration(), 10);
    EXPECT_FLOAT_EQ(fresh.getMaxSpeed(), 40);

    // No time to the maximum speed: speed control lands on its target in one frame, a direct thrust or strafe
    // takes the whole maximum speed at once, and nothing divides by zero.
    fresh.setMaxSpeed(40);
    fresh.setAcceleration(0);
    EXPECT_TRUE(std::isfinite(fresh.getStepThreshold()));
    fresh.setBraking(true);
    fresh.setForwardSpeed(25);
    fresh.updateAngularMotion();
    fresh.updateSpeedControl();
    fresh.updateLinearMotion();
    EXPECT_TRUE(fresh.getLocalVelocity().positionEquals(Ogre::Vector3(0, 0, -25), 1e-3f));
    fresh.setBraking(false);
    fresh.strafeLeft(true);
    fresh.updateLinearMotion();
    EXPECT_TRUE(fresh.getLocalVelocity().positionEquals(Ogre::Vector3(-40, 0, -25), 1e-3f));

    fresh.setLinearVelocity(Ogre::Vector3::ZERO);
    fresh.setMaxSpeed(0);
    fresh.setAcceleration(0);
    fresh.thrustForward(true);
    fresh.updateLinearMotion();
    EXPECT_EQ(fresh.getLinearVelocity(), Ogre::Vector3::ZERO) << "nothing to reach";
}

TEST_F(MoverTest, SuspensionsAddTimeOnlyBelowTheLimit)
{
    mover->suspendLinearControl(1.5f, 0);
    mover->suspendLinearControl(2, 1);
    mover->thrustForward(true);
    mover->updateLinearMotion();
    EXPECT_EQ(mover->getLinearVelocity(), Ogre::Vector3::ZERO) << "suspended";

    // 1.5 s less a frame left: a request with limit 1 does nothing; 0.5 s left takes 2 more.
    BoxMover fresh(world.get(), &definition);
    fresh.suspendLinearControl(1.5f, 0);
    fresh.suspendLinearControl(2, 1);
    int frames = 0;
    while (fresh.isLinearControlSuspended() && frames < 1000) {
        fresh.updateLinearMotion();
        ++frames;
    }
    EXPECT_NEAR(frames * frame, 1.5f, 3 * frame);

    BoxMover other(world.get(), &definition);
    other.suspendAngularControl(0.5f, 0);
    other.suspendAngularControl(2, 1);
    frames = 0;
    while (other.isAngularControlSuspended() && frames < 1000) {
        other.updateAngularMotion();
        ++frames;
    }
    EXPECT_NEAR(frames * frame, 2.5f, 3 * frame);
}

TEST_F(MoverTest, SuspendedLinearControlKeepsItsRequestForLater)
{
    mover->suspendLinearControl(0.01f, 0);
    mover->thrustForward(true);
    mover->updateLinearMotion();
    EXPECT_EQ(mover->getLinearVelocity(), Ogre::Vector3::ZERO);
    mover->updateLinearMotion();
    mover->updateLinearMotion();
    EXPECT_NEAR(mover->getLinearVelocity().z, -5, 1e-4);
}

TEST_F(MoverTest, KinematicPathMovesAndTurnsTheNodeUnderItsRate)
{
    mover->thrustForward(true);
    mover->moveNodeByVelocity();
    EXPECT_TRUE(mover->getPosition().positionEquals(Ogre::Vector3(0, 0, -5 * frame), 1e-6));
    EXPECT_EQ(mover->getRequestedLinearChange(), Ogre::Vector3::ZERO);

    // A point straight to the left: one frame turns at most 30 degrees a second.
    mover->getNode()->setPosition(Ogre::Vector3::ZERO);
    mover->turnNodeToward(Ogre::Vector3(-100, 0, 0));
    const Ogre::Radian yaw = getYawFromQuaternion(mover->getNode()->getOrientation());
    EXPECT_NEAR(yaw.valueRadians(), degreesToRadians(30) * frame, 1e-5);
    // Nearly ahead (within 0.1 radians): no turn.
    mover->getNode()->setOrientation(Ogre::Quaternion::IDENTITY);
    mover->turnNodeToward(Ogre::Vector3(-5, 0, -100));
    EXPECT_EQ(mover->getNode()->getOrientation(), Ogre::Quaternion::IDENTITY);
}

TEST_F(CombatWorld, AShippedShipFliesToItsCruiseSpeedAndComesToRest)
{
    Ship* ship = addShip("hornet", "Swift", "player");
    ASSERT_TRUE(ship->isBraking());
    ASSERT_GT(ship->getMaxSpeed(), 0);
    ship->applyCruiseSpeed();
    const float seconds = ship->getAccelerationTime() + 2;
    for (int i = 0; i < seconds * 60; ++i)
        world->update(frame);
    EXPECT_NEAR(ship->getLocalVelocity().z, -ship->getMaxSpeed(), ship->getMaxSpeed() * 0.011f);
    EXPECT_LT(ship->getPosition().z, 0);

    ship->setForwardSpeed(0);
    for (int i = 0; i < seconds * 60; ++i)
        world->update(frame);
    EXPECT_NEAR(ship->getLinearVelocity().length(), 0, 0.01f);
}

} // namespace
