/*
 * Moves a ship to a point by comparing, in the ship's own axes, the offset to the point with the
 * velocity along each axis. update first takes targetPosition as the working target, lets
 * obstacleStep replace it with a detour, and then gives thrust on the first axis that needs it.
 * thrustAllAxes applies the same axis rule to all three axes at once. Both depend on dt and
 * workingTarget having been set earlier in the frame.
 */
#include "ai/ThrustToPositionNode.h"

#include "ai/PathCheckNode.h"
#include "ai/ShipMotion.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float minimumArrivalTolerance = 0.1f;

float smallestEdge(const Ogre::Vector3& size)
{
    return std::min({size.x, size.y, size.z});
}

} // namespace

ThrustToPositionNode::ThrustToPositionNode(WorldFactory* world, Ship* ship, const Ogre::Vector3& targetPosition)
    : AINode(world, ship, AINodeType::ThrustToPosition), targetPosition(targetPosition), workingTarget(targetPosition),
      arrivalDistance(ship->getMaxExtent()),
      arrivalTolerance(std::max(smallestEdge(ship->getSize()), minimumArrivalTolerance)),
      pathCheck(std::make_unique<PathCheckNode>(world, ship))
{}

ThrustToPositionNode::~ThrustToPositionNode() = default;

void ThrustToPositionNode::setIgnoredObject(PhysicalObject* object)
{
    pathCheck->setIgnoredObject(object);
}

void ThrustToPositionNode::setArrivalTolerance(float tolerance)
{
    // The floor keeps a very thin ship or a zero tolerance from demanding an exact hit on the
    // point.
    arrivalTolerance = std::max(tolerance, minimumArrivalTolerance);
}

bool ThrustToPositionNode::forgetObject(PhysicalObject* object)
{
    pathCheck->forgetObject(object);
    return AINode::forgetObject(object);
}

bool ThrustToPositionNode::wouldOvershoot(float distance, float velocity) const
{
    const float step = motion().getAccelerationRate() * dt;
    // Without acceleration or elapsed time the divisions below would be by zero; this counts as no
    // overshoot.
    if (step <= 0)
        return false;
    // step cancels out, so the test is speed times factor against distance: with factor 1, a speed
    // of 20 overshoots at distance 15 but not at 25.
    return std::fabs(velocity) / step * overshootFactor > distance / step;
}

int ThrustToPositionNode::axisCommand(float offset, float velocity) const
{
    // With tolerance 5 and factor 1, offset 12 at velocity 3 gives 1, the same offset at velocity
    // 15 gives 0, and offset 4 gives 0.
    if (offset >= 0 && offset >= arrivalTolerance && !wouldOvershoot(offset, velocity))
        return 1;
    if (offset <= 0 && offset <= -arrivalTolerance && !wouldOvershoot(-offset, velocity))
        return -1;
    return 0;
}

Ogre::Vector3 ThrustToPositionNode::localOffset() const
{
    return ship->getOrientation().Inverse() * (workingTarget - ship->getPosition());
}

void ThrustToPositionNode::obstacleStep()
{
    // The path check is skipped within about 1.4 units of the point, as the distance is compared
    // squared.
    if (ship->getPosition().squaredDistance(workingTarget) >= 2 && pathCheck->checkPath(dt, workingTarget))
        workingTarget = pathCheck->getTargetPosition();
}

bool ThrustToPositionNode::isWithinArrival() const
{
    return ship->getPosition().distance(targetPosition) < arrivalDistance;
}

bool ThrustToPositionNode::update(float seconds)
{
    dt = seconds;
    // Reset each frame, so a detour lasts only as long as the path check keeps asking for it.
    workingTarget = targetPosition;
    ShipMotion& controls = motion();
    controls.setReverseSpeed(0);
    controls.levelRoll();
    controls.levelPitch();
    obstacleStep();
    const Ogre::Vector3 offset = localOffset();
    const Ogre::Vector3 velocity = ship->getLocalLinearVelocity();
    // A zero command means either close enough or coasting to avoid an overshoot; both let the
    // next axis have its turn.
    if (const int y = axisCommand(offset.y, velocity.y)) {
        y > 0 ? controls.thrustUp(1) : controls.thrustDown();
        return false;
    }
    if (const int x = axisCommand(offset.x, velocity.x)) {
        x > 0 ? controls.strafeRight() : controls.strafeLeft();
        return false;
    }
    if (const int z = axisCommand(offset.z, velocity.z)) {
        z > 0 ? controls.accelerate() : controls.decelerate();
        return false;
    }
    // Measured to targetPosition, not to the working target, so reaching a detour point does not
    // complete the order.
    return isWithinArrival();
}

void ThrustToPositionNode::thrustAllAxes()
{
    ShipMotion& controls = motion();
    const Ogre::Vector3 offset = localOffset();
    const Ogre::Vector3 velocity = ship->getLocalLinearVelocity();
    if (const int x = axisCommand(offset.x, velocity.x))
        x > 0 ? controls.strafeRight() : controls.strafeLeft();
    if (const int y = axisCommand(offset.y, velocity.y))
        y > 0 ? controls.thrustUp(1) : controls.thrustDown();
    if (const int z = axisCommand(offset.z, velocity.z))
        z > 0 ? controls.accelerate() : controls.decelerate();
}

void ThrustToPositionNode::saveKeys(std::ostream& stream, bool) const
{
    writeXmlVector3(stream, "thrustToPosition", targetPosition, keyDepth);
}
