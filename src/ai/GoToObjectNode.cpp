/*
 * Steers to an object by copying its position into the inherited goal before every steering step.
 * It replaces the inherited choice of speed with one that keeps up with a moving target and may
 * call on the afterburner. The target must be set whenever the node updates: once forgetObject has
 * answered true, the pointer is null and steering would use it unchecked.
 */
#include "ai/GoToObjectNode.h"

#include "ai/PathCheckNode.h"
#include "ai/ShipAIManager.h"
#include "ai/ShipMotion.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float approachOwnExtents = 2;
constexpr float approachTargetExtents = 1.5f;
constexpr float farEngageFactor = 1.5f;
constexpr float farSpeedDivisor = 10;
} // namespace

GoToObjectNode::GoToObjectNode(WorldFactory* world, Ship* ship, PhysicalObject* object, AINodeType nodeType)
    : GoTowardPositionNode(world, ship, object->getPosition(), nodeType), targetObject(object)
{
    setPeriodicSpeedChoice(true);
    // Leaves room for both hulls: a ship of extent 20 going to an object of extent 40 arrives
    // within 2 * 20 + 1.5 * 40 = 100. An object without an entity leaves the inherited distance as
    // it is.
    if (object->getEntity())
        goToDistance = approachOwnExtents * ship->getMaxExtent() + approachTargetExtents * object->getMaxExtent();
    // The goal itself must not count as an obstacle on the way to it.
    pathCheck->setIgnoredObject(object);
}

bool GoToObjectNode::update(float seconds)
{
    dt = seconds;
    askForLongTrip();
    return steerToObject();
}

void GoToObjectNode::start()
{
    AINode::start();
    longTripAsked = false;
    ship->setTargetDirect(targetObject);
}

// Asked on the first update rather than in start, so that the order's direct flag, set after it is placed,
// already counts.
void GoToObjectNode::askForLongTrip()
{
    if (!longTrips || longTripAsked || !targetObject)
        return;
    // Set before the request, so that there is one request per start whatever comes of it.
    longTripAsked = true;
    ship->getAIManager()->tryGravityDriveToObject(targetObject, isIdle());
}

std::string GoToObjectNode::getStatusText() const
{
    return "Going to " + (targetObject ? targetObject->getDisplayName() : std::string());
}

bool GoToObjectNode::forgetObject(PhysicalObject* object)
{
    GoTowardPositionNode::forgetObject(object);
    if (object != targetObject)
        return false;
    targetObject = nullptr;
    return true;
}

void GoToObjectNode::setTargetObject(PhysicalObject* object)
{
    targetObject = object;
    // The ship's own target changes too, and the goal position follows on the next update.
    ship->setTargetDirect(object);
}

void GoToObjectNode::retarget(PhysicalObject* object)
{
    targetObject = object;
    // The object must not be null here, unlike in setTargetObject.
    goToPosition = object->getPosition();
    pathCheck->setIgnoredObject(object);
    longTripAsked = false;
}

float GoToObjectNode::distanceToTarget()
{
    // Without a target the last known distance stands.
    if (targetObject)
        currentDistance = ship->getPosition().distance(targetObject->getPosition());
    return currentDistance;
}

bool GoToObjectNode::steerToObject()
{
    goToPosition = targetObject->getPosition();
    return steerStep();
}

void GoToObjectNode::chooseSpeed()
{
    setSpeed(approachSpeed());
    // Forward speeds are negative in the mover.
    if (goToSpeed > -motion().getCurrentSpeed() && motion().isAfterburnerCharged())
        motion().holdAfterburner();
}

float GoToObjectNode::approachSpeed()
{
    const float distance = distanceToTarget();
    // With an engage range of 2000 the far rule starts beyond 3000, so at 5000 the speed is 500.
    if (distance > farEngageFactor * ship->weapons().getEngageRange())
        return distance / farSpeedDivisor;
    const Ogre::Vector3 velocity = targetObject->getLinearVelocity();
    // The largest single axis stands in for the target's speed. For a velocity of (30, -140, 10)
    // and cruise speed 100 that is 140, giving 175 with the default factor; a slower target gives
    // 125.
    const float fastest = std::max({std::fabs(velocity.x), std::fabs(velocity.y), std::fabs(velocity.z)});
    const float cruise = motion().getCruiseSpeed();
    return (fastest > cruise ? fastest : cruise) * speedMatchFactor;
}

void GoToObjectNode::saveKeys(std::ostream& stream, bool isActive) const
{
    GoTowardPositionNode::saveKeys(stream, isActive);
    writeObjectKey(stream, objectKey(), targetObject);
}

int GoToObjectNode::legPlannedAgain(int stage)
{
    return stage == 3 || stage == 5 ? stage - 1 : stage;
}
