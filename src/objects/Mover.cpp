/*
 * Turns steering requests into changes of speed and spin. Thrust and turn methods write wanted
 * changes, in the mover's own axes, into requestedLinear and requestedAngular and mark what was
 * driven; updateSpeedControl and dampAxis add corrections for what was not. updateLinearMotion and
 * updateAngularMotion then apply the sums to the body and clear them, so a frame's requests have
 * to come before them. Forward is negative Z, which makes forward speeds negative. Movers steered
 * without physics use moveNodeByVelocity and turnNodeToward.
 */
#include "objects/Mover.h"

#include "data/Mover_LibraryObject.h"
#include "framework/MathHelpers.h"
#include "framework/SceneHelpers.h"
#include "platform/PhysicsMotionState.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <OgreSceneNode.h>

#include <cmath>

namespace {

// Turn demands within this many degrees count as reached.
constexpr float turnDeadBand = 0.25f;
// Below this angular speed (radians per second) an undriven axis is stopped outright.
constexpr float rotationStopSpeed = 0.015f;
// Levelling stops within this many degrees of level.
constexpr float levelTolerance = 1.0f;
// The kinematic path leaves angles within this many radians alone.
constexpr float nodeTurnDeadBand = 0.1f;
// A full step is acceleration times frame time, so the threshold made from this is 2.5 percent of
// a full step.
constexpr float thresholdPerAcceleration = 0.025f;

// A step that would carry the speed across zero stops it exactly there.
float clampStep(float current, float step)
{
    // With a speed of 3 and a step of -5 the answer is -3. From a standstill the step passes
    // unchanged.
    if ((current > 0 && current + step < 0) || (current < 0 && current + step > 0))
        return -current;
    return step;
}

// True when the step reaches past the target; the step is then cut to land on it.
bool overshootCheck(float current, float target, float& step)
{
    // With a speed of -10, a target of -12 and a step of -5, the step becomes -2.
    if ((current > target && target > current + step) || (current < target && target < current + step)) {
        step = target - current;
        return true;
    }
    return false;
}

// Both ends are excluded, so a threshold of zero lets no value count as within it.
bool withinThreshold(float value, float threshold)
{
    return -threshold < value && value < threshold;
}

Ogre::Quaternion bodyRotation(const btRigidBody* body)
{
    return platform::toOgre(body->getWorldTransform().getRotation());
}

// One turn of the kinematic path: toward the angle, no further than the limit.
float limitedNodeTurn(float angle, float limit)
{
    if (angle > nodeTurnDeadBand)
        return std::min(angle, limit);
    if (angle < -nodeTurnDeadBand)
        return std::max(angle, -limit);
    return 0;
}

} // namespace

Mover::Mover(WorldFactory* world, const std::string& name, const std::string& displayName, ObjectType objectType,
             Mover_LibraryObject* definition, const Ogre::Vector3& position, const Ogre::Quaternion& orientation)
    : PhysicalObject(world, name, displayName, objectType, definition, position, orientation)
{
    resetRates();
}

// The speed has to be set before the acceleration, which is worked out from it. A cruise speed of
// 200 reached in 4 s gives 50 units per second squared.
void Mover::applyMotionDefinition(const Mover_LibraryObject& motion)
{
    maxSpeed = motion.cruiseSpeed;
    setAcceleration(motion.timeTillCruise);
    setYawRate(motion.yaw);
    setPitchRate(motion.pitch);
    setRollRate(motion.roll);
}

// One number serves as the top spin, as the spin gained per second and as the node's turn per
// second. At 90 degrees per second the limit is about 1.57 radians, and reaching full spin from
// rest takes one second.
void Mover::setAxisRate(TurnAxis& axis, float degreesPerSecond)
{
    axis.rate = degreesPerSecond;
    axis.nodeTurnLimit = axis.accelerationLimit = degreesToRadians(degreesPerSecond);
}

void Mover::setYawRate(float degreesPerSecond)
{
    setAxisRate(yawAxis, degreesPerSecond);
}

void Mover::setPitchRate(float degreesPerSecond)
{
    setAxisRate(pitchAxis, degreesPerSecond);
}

void Mover::setRollRate(float degreesPerSecond)
{
    setAxisRate(rollAxis, degreesPerSecond);
}

void Mover::setAcceleration(float seconds)
{
    accelerationTime = seconds;
    // No time to the maximum speed has no rate to divide out: such a mover changes speed at once.
    instantAcceleration = seconds <= 0;
    // Zero here also makes the step threshold zero, so small corrections are not dropped for
    // movers that change speed at once.
    acceleration = instantAcceleration ? 0 : maxSpeed / seconds;
    stepThresholdFactor = acceleration * thresholdPerAcceleration;
}

void Mover::resetRates()
{
    setThrustFactors(1, 1, 1);
}

void Mover::setThrustFactors(int forward, int backward, int strafe)
{
    forwardThrustFactor = forward;
    backwardThrustFactor = backward;
    strafeFactor = strafe;
}

void Mover::setTargetSpeed(float value)
{
    if (!speedLocked)
        targetSpeed = value;
}

// As forward speeds are negative, lowering the target asks for more speed forward.
void Mover::decreaseTargetSpeed(float amount)
{
    if (!speedLocked)
        setTargetSpeed(targetSpeed - amount);
}

// The plain step depends on the rate and the frame time alone; current speed, thrust factor and
// input flag do not change it.
float Mover::computeSpeedStep(float, float rate, int, bool&)
{
    return rate * frameTime;
}

float Mover::computeStrafeStep(float currentSpeed, float rate, int factor, bool& inputFlag)
{
    return computeSpeedStep(currentSpeed, rate, factor, inputFlag);
}

// Linear requests.

void Mover::speedStep(float sign, int factor, bool& inputFlag, bool immediate)
{
    // The lock holds back immediate requests. Corrections from speed control pass through with
    // immediate false and go on working.
    if (controlsLocked && immediate)
        return;
    const float current = localVelocity.z;
    float step =
        instantAcceleration ? sign * maxSpeed : computeSpeedStep(current, sign * acceleration, factor, inputFlag);
    // The request is assigned and not added up, so the last one made on this axis in a frame
    // counts.
    requestedLinear.z = step;
    if (immediate) {
        // Thrust against the motion stops at zero first: at a speed of -10 a step of 15 is cut to
        // 10, and the next frame can start the other way.
        requestedLinear.z = clampStep(current, step);
    } else if (speedControl) {
        if (overshootCheck(current, targetSpeed, step)) {
            // The cut step lands on the target speed and is kept as a correction, without marking
            // the axis as driven by input.
            requestedLinear.z = step;
            return;
        }
        if (withinThreshold(step, stepThreshold))
            return;
    }
    forwardChanged = true;
    inputFlag = true;
}

void Mover::thrustForward(bool immediate)
{
    speedStep(-1, forwardThrustFactor, forwardInput, immediate);
}

void Mover::thrustBackward(bool immediate)
{
    speedStep(1, backwardThrustFactor, backwardInput, immediate);
}

// Index 0 is sideways and 1 is up and down. Here the clamp to zero applies to the automatic
// request, which cancels drift and must not start a drift the other way; an immediate request
// keeps its whole step.
void Mover::strafeStep(int index, float sign, bool& inputFlag, bool immediate)
{
    if (controlsLocked && immediate)
        return;
    const float current = localVelocity[index];
    const float step = instantAcceleration ? sign * maxSpeed
                                           : computeStrafeStep(current, sign * acceleration, strafeFactor, inputFlag);
    if (immediate) {
        requestedLinear[index] = step;
    } else {
        requestedLinear[index] = clampStep(current, step);
        if (withinThreshold(requestedLinear[index], stepThreshold))
            return;
    }
    strafeChanged = true;
    inputFlag = true;
}

void Mover::thrustUp(bool immediate)
{
    strafeStep(1, 1, upInput, immediate);
}

void Mover::thrustDown(bool immediate)
{
    strafeStep(1, -1, downInput, immediate);
}

void Mover::strafeLeft(bool immediate)
{
    strafeStep(0, -1, leftInput, immediate);
}

void Mover::strafeRight(bool immediate)
{
    strafeStep(0, 1, rightInput, immediate);
}

// Angular requests. Wanted speeds are in degrees per second; requested changes in radians per second.

float Mover::axisSpeed(const TurnAxis& axis) const
{
    return getLocalAngularVelocity()[axis.index];
}

void Mover::markDriven(TurnAxis& axis)
{
    axis.driven = true;
    turnedThisFrame = true;
}

// Asks for one frame's worth of spin. Past the top spin it asks for nothing and leaves the axis
// undriven, so dampAxis can slow it in the same frame.
void Mover::fullPositiveStep(TurnAxis& axis)
{
    if (axisSpeed(axis) > axis.accelerationLimit)
        return;
    requestedAngular[axis.index] = axis.accelerationLimit * frameTime;
    markDriven(axis);
}

void Mover::fullNegativeStep(TurnAxis& axis)
{
    if (axisSpeed(axis) < -axis.accelerationLimit)
        return;
    requestedAngular[axis.index] = -axis.accelerationLimit * frameTime;
    markDriven(axis);
}

// Steers the spin towards a wanted positive speed. Take a rate of 90 and a frame of 0.02 s, which
// allow 1.8 degrees per second of change, with an immediate wanted speed of 20. At 15 it takes a
// full step up, at 21 it takes off exactly 1, and at 30 the excess of 10 goes to negativeEntry,
// which brakes by a full step.
void Mover::turnAxisPositive(TurnAxis& axis, float wanted, bool immediate)
{
    const float current = radiansToDegrees(axisSpeed(axis));
    if (!immediate)
        wanted *= turnGain;
    if (wanted >= current) {
        fullPositiveStep(axis);
        return;
    }
    const float excess = current - wanted;
    if (excess < axis.rate * frameTime) {
        requestedAngular[axis.index] = -degreesToRadians(excess);
        markDriven(axis);
        return;
    }
    negativeEntry(axis, excess, immediate);
}

// The mirror of turnAxisPositive: wanted is a positive size for a speed below zero. With a speed
// of -30 and 20 wanted, the shortfall is 10 and the spin is pushed back up.
void Mover::turnAxisNegative(TurnAxis& axis, float wanted, bool immediate)
{
    const float current = radiansToDegrees(axisSpeed(axis));
    if (!immediate)
        wanted *= turnGain;
    if (-wanted <= current) {
        fullNegativeStep(axis);
        return;
    }
    const float shortfall = -current - wanted;
    if (shortfall < axis.rate * frameTime) {
        requestedAngular[axis.index] = degreesToRadians(shortfall);
        markDriven(axis);
        return;
    }
    positiveEntry(axis, shortfall, immediate);
}

// A wanted speed at or above the axis rate skips the comparison with the present speed and takes a
// full step, which still respects the top spin.
void Mover::positiveEntry(TurnAxis& axis, float wanted, bool immediate)
{
    if (wanted < axis.rate)
        turnAxisPositive(axis, wanted, immediate);
    else
        fullPositiveStep(axis);
}

void Mover::negativeEntry(TurnAxis& axis, float wanted, bool immediate)
{
    if (wanted < axis.rate)
        turnAxisNegative(axis, wanted, immediate);
    else
        fullNegativeStep(axis);
}

void Mover::pitchUp(float input)
{
    turnAxisPositive(pitchAxis, pitchAxis.rate * input, true);
}

void Mover::pitchDown(float input)
{
    turnAxisNegative(pitchAxis, pitchAxis.rate * input, true);
}

void Mover::yawLeft(float input)
{
    turnAxisPositive(yawAxis, yawAxis.rate * input, true);
}

void Mover::yawRight(float input)
{
    turnAxisNegative(yawAxis, yawAxis.rate * input, true);
}

void Mover::rollLeft(float input)
{
    turnAxisPositive(rollAxis, rollAxis.rate * input, true);
}

void Mover::rollRight(float input)
{
    turnAxisNegative(rollAxis, rollAxis.rate * input, true);
}

bool Mover::turnTowards(float yaw, float pitch, float roll)
{
    return turnTowardsImpl(yaw, pitch, roll, true);
}

// The angle left to turn is passed on as the wanted speed, so a turn slows down as it nears its
// end: at a rate of 90, an immediate demand of 120 degrees turns at full rate and one of 30 asks
// for 30 degrees per second. An axis within the dead band gets no request and is left for dampAxis
// to stop.
bool Mover::turnTowardsImpl(float yaw, float pitch, float roll, bool immediate)
{
    lastTurnDemand = Ogre::Vector3(yaw, pitch, roll);
    // Ordered as the local axes X, Y and Z, unlike lastTurnDemand, which keeps yaw, pitch and
    // roll.
    const float demands[3] = {pitch, yaw, roll};
    TurnAxis* axes[3] = {&pitchAxis, &yawAxis, &rollAxis};
    // Yaw first, then pitch, then roll.
    for (int i : {1, 0, 2}) {
        if (demands[i] > turnDeadBand)
            positiveEntry(*axes[i], demands[i], immediate);
        else if (demands[i] < -turnDeadBand)
            negativeEntry(*axes[i], -demands[i], immediate);
    }
    // Roll has no part in the answer. True speaks of the demanded angles, not of the spin, which
    // may still be running down.
    return std::fabs(yaw) <= turnDeadBand && std::fabs(pitch) <= turnDeadBand;
}

bool Mover::turnTowardsPoint(const Ogre::Vector3& point)
{
    const Ogre::Vector3 angles = getAnglesTo(point);
    return turnTowards(angles.x, angles.y, angles.z);
}

// Answers yaw, pitch and roll in degrees as x, y and z. A point at the mover's own position has no
// direction and gives zeros, which turnTowards takes as reached.
Ogre::Vector3 Mover::getAnglesTo(const Ogre::Vector3& point) const
{
    if (!node || point == getPosition())
        return Ogre::Vector3::ZERO;
    Ogre::Degree yaw, pitch, roll;
    getRelativeYawPitchRoll(node, point - getPosition(), yaw, pitch, roll);
    return Ogre::Vector3(yaw.valueDegrees(), pitch.valueDegrees(), roll.valueDegrees());
}

// Asks for a spin against the present pitch and answers true once it is within the tolerance. The
// request is not immediate, so turnGain scales the wanted speed.
bool Mover::levelPitch()
{
    const float angle = radiansToDegrees(getPitchAngle());
    if (angle > levelTolerance) {
        negativeEntry(pitchAxis, angle, false);
        return false;
    }
    if (angle < -levelTolerance) {
        positiveEntry(pitchAxis, -angle, false);
        return false;
    }
    return true;
}

bool Mover::levelRoll()
{
    const float angle = getRollFromQuaternion(getOrientation()).valueDegrees();
    if (angle > levelTolerance) {
        negativeEntry(rollAxis, angle, false);
        return false;
    }
    if (angle < -levelTolerance) {
        positiveEntry(rollAxis, -angle, false);
        return false;
    }
    return true;
}

// Per-frame steps.

void Mover::dampAxis(TurnAxis& axis)
{
    // An axis that was steered this frame keeps its request; damping would overwrite it.
    if (axis.driven)
        return;
    const float speed = axisSpeed(axis);
    if (speed == 0)
        return;
    // A full step against a spin it would carry past zero stops the spin there instead: in a long frame the step
    // outgrows the stopping band, and the spin would flip from side to side for good.
    if (std::fabs(speed) < rotationStopSpeed || std::fabs(speed) <= axis.accelerationLimit * frameTime) {
        requestedAngular[axis.index] = -speed;
        markDriven(axis);
    } else if (speed > 0) {
        turnAxisNegative(axis, radiansToDegrees(speed), false);
    } else {
        turnAxisPositive(axis, -radiansToDegrees(speed), false);
    }
}

// The time is tested before it is lowered, and the frame that ends the suspension still counts as
// suspended. With 0.03 s left and 0.02 s frames, three frames are held back and the fourth is
// free.
bool Mover::countSuspension(bool& suspended, float& timeLeft)
{
    if (!suspended)
        return false;
    if (timeLeft < 0)
        suspended = false;
    timeLeft -= frameTime;
    return true;
}

void Mover::updateAngularMotion()
{
    // Counted before the engine test, so the suspension runs down even while the engines are off.
    const bool suspended = countSuspension(angularSuspended, angularSuspensionLeft);
    if (enginesOff || suspended)
        return;
    dampAxis(pitchAxis);
    dampAxis(yawAxis);
    dampAxis(rollAxis);
    // Requests are in the mover's own axes and the body's spin is in world axes, hence the turn by
    // the body's rotation.
    if (body)
        addAngularVelocity(bodyRotation(body) * requestedAngular);
    requestedAngular = Ogre::Vector3::ZERO;
    pitchAxis.driven = yawAxis.driven = rollAxis.driven = false;
}

// Cancels sideways and vertical drift on axes without input, then pulls the forward speed to its
// target. It reads the input flags, so it belongs after the steering and before
// updateLinearMotion, which clears them.
void Mover::updateSpeedControl()
{
    if (!speedControl)
        return;
    if (!upInput && !downInput) {
        if (localVelocity.y < 0)
            thrustUp(false);
        else if (localVelocity.y > 0)
            thrustDown(false);
    }
    if (!leftInput && !rightInput) {
        if (localVelocity.x < 0)
            strafeRight(false);
        else if (localVelocity.x > 0)
            strafeLeft(false);
    }
    if (forwardInput || backwardInput)
        return;
    const float current = localVelocity.z;
    // Within one percent of the target the speed is left alone: for a target of -100, -99.5 gives
    // 0.995. A target of zero gives an infinite ratio or none at all, both fail the test, and the
    // comparisons below decide.
    const float ratio = current / targetSpeed;
    if (ratio > 0.99f && ratio < 1.01f)
        return;
    if (current > targetSpeed)
        thrustForward(false);
    else if (current < targetSpeed)
        thrustBackward(false);
}

void Mover::updateLinearMotion()
{
    // Set before the early return, so the threshold follows the frame time even while linear
    // control is off.
    stepThreshold = stepThresholdFactor * frameTime;
    const bool suspended = countSuspension(linearSuspended, linearSuspensionLeft);
    if (linearControlOff || suspended)
        return;
    if (body) {
        PhysicalObject::setLinearVelocity(getLinearVelocity() + bodyRotation(body) * requestedLinear);
        // The speed is read back from the body because the next requests are measured against it,
        // and collisions or pushes may have changed it.
        localVelocity = getLocalLinearVelocity();
    }
    requestedLinear = Ogre::Vector3::ZERO;
    forwardInput = backwardInput = leftInput = rightInput = upInput = downInput = false;
}

// Suspensions add up until the time left exceeds the limit. With a limit of 1 and 0.5 s left, a
// further 2 s makes 2.5, and more is refused until it has fallen to 1.
void Mover::suspendLinearControl(float seconds, float limit)
{
    if (linearSuspensionLeft > limit)
        return;
    linearSuspensionLeft += seconds;
    linearSuspended = true;
}

void Mover::suspendAngularControl(float seconds, float limit)
{
    if (angularSuspensionLeft > limit)
        return;
    angularSuspensionLeft += seconds;
    angularSuspended = true;
}

// Refreshes the local copy too; otherwise thrust requests would go on comparing with the old
// speed.
void Mover::setLinearVelocity(const Ogre::Vector3& velocity)
{
    PhysicalObject::setLinearVelocity(velocity);
    localVelocity = getLocalLinearVelocity();
}

// Kinematic path.

void Mover::moveNodeByVelocity()
{
    localVelocity += requestedLinear;
    if (node)
        node->translate(localVelocity * frameTime, Ogre::Node::TS_LOCAL);
    requestedLinear = Ogre::Vector3::ZERO;
    forwardInput = backwardInput = leftInput = rightInput = upInput = downInput = false;
}

void Mover::turnNodeToward(const Ogre::Vector3& point)
{
    if (!node)
        return;
    const Ogre::Vector3 direction = point - getPosition();
    if (direction.isZeroLength())
        return;
    const Ogre::Quaternion before = node->_getDerivedOrientation();
    const Ogre::Quaternion local = node->getOrientation();
    // The node is turned fully to the point just to measure the difference, then put back, so that
    // the limited turns below start from its real orientation.
    node->setDirection(direction, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    const Ogre::Quaternion after = node->_getDerivedOrientation();
    node->setOrientation(local);
    Ogre::Radian yaw, pitch, roll;
    quaternionToEulerYXZ(before.Inverse() * after, yaw, pitch, roll);
    // At 90 degrees per second and a 0.02 s frame the limit is about 0.031 radians, so an angle of
    // 0.5 is worked off over several frames.
    const float yawTurn = limitedNodeTurn(yaw.valueRadians(), yawAxis.nodeTurnLimit * frameTime);
    const float pitchTurn = limitedNodeTurn(pitch.valueRadians(), pitchAxis.nodeTurnLimit * frameTime);
    const float rollTurn = limitedNodeTurn(roll.valueRadians(), rollAxis.nodeTurnLimit * frameTime);
    node->yaw(Ogre::Radian(yawTurn));
    node->pitch(Ogre::Radian(pitchTurn));
    node->roll(Ogre::Radian(rollTurn));
}

// Queries.

Ogre::Vector3 Mover::getLocalAngularVelocity() const
{
    // The inverse orientation brings the world spin into the mover's own axes, in which the turn
    // axes and requests are expressed.
    return getOrientation().Inverse() * getAngularVelocity();
}

// In radians, so levelPitch converts it before comparing with its tolerance in degrees.
float Mover::getPitchAngle() const
{
    return getPitchFromQuaternion(getOrientation()).valueRadians();
}
