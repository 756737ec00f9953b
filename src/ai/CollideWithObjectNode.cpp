/*
 * Steers at a moving object until it is hit. Contacts arrive through onCollision, which notes the
 * object in lastCollider; the next steerToObject reads that note after steering and reports
 * completion if it is the target.
 */
#include "ai/CollideWithObjectNode.h"

#include "ai/ShipMotion.h"
#include "ships/Ship.h"

namespace {
constexpr float collideSpeedMatch = 1.5f;
constexpr float collideNeverArrive = -10;
constexpr float movingForwardSpeed = -0.1f;
} // namespace

CollideWithObjectNode::CollideWithObjectNode(WorldFactory* world, Ship* ship, PhysicalObject* object)
    : GoToObjectNode(world, ship, object, AINodeType::CollideWithObject)
{
    speedMatchFactor = collideSpeedMatch;
    // A distance cannot fall to -10, so arrival by distance is ruled out.
    goToDistance = collideNeverArrive;
}

Ogre::Vector3 CollideWithObjectNode::interceptPoint()
{
    float lead = 1;
    const float speed = motion().getCurrentSpeed();
    // Forward speed is negative here. At distance 1000, speed -100 and a dt of 0.1 the lead is
    // -9.9, and subtracting velocity times that puts the point 9.9 s ahead of the object. The -0.1
    // limit also keeps the division away from zero.
    if (speed < movingForwardSpeed)
        lead = distanceToTarget() / speed + dt;
    return targetObject->getPosition() - targetObject->getLinearVelocity() * lead;
}

bool CollideWithObjectNode::steerToObject()
{
    goToPosition = interceptPoint();
    steerStep();
    if (targetObject == lastCollider)
        return true;
    lastCollider = nullptr;
    return false;
}

void CollideWithObjectNode::onCollision(PhysicalObject* object)
{
    // A hit on the target is only noted and skips the general collision handling.
    if (object == targetObject) {
        lastCollider = object;
        return;
    }
    // Every contact with another object counts as a repeat of the last one.
    lastCollider = object;
    AINode::onCollision(object);
}

std::string CollideWithObjectNode::getStatusText() const
{
    return "Colliding with " + (targetObject ? targetObject->getDisplayName() : std::string());
}
