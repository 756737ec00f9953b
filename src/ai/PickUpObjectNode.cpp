/*
 * Collects an object in two phases: an approach to a set distance, then a thrust run into it. The
 * collision callback records the latest contact and update reads it, so contact, not the thrust
 * node's result, completes the order.
 */
#include "ai/PickUpObjectNode.h"

#include "ai/GoToObjectNode.h"
#include "ai/ThrustToPositionNode.h"
#include "ships/Ship.h"

PickUpObjectNode::PickUpObjectNode(PhysicalObject* object, WorldFactory* world, Ship* ship)
    : AINode(world, ship, AINodeType::PickUpObject), goToNode(std::make_unique<GoToObjectNode>(world, ship, object)),
      thrustNode(std::make_unique<ThrustToPositionNode>(world, ship, object->getPosition())), object(object)
{
    const float bothExtents = ship->getMaxExtent() + object->getMaxExtent();
    // Extents of 20 and 5 end the approach 125 units from the object, leaving room for the final
    // run.
    goToNode->setArrivalDistance(bothExtents + approachClearance);
    // The run ends on contact, never by distance.
    thrustNode->setArrivalDistance(-bothExtents);
    thrustNode->setArrivalTolerance(object->getMinExtent() / 2);
    thrustNode->setIgnoredObject(object);
}

PickUpObjectNode::~PickUpObjectNode() = default;

void PickUpObjectNode::start()
{
    AINode::start();
    ship->setTargetDirect(object);
}

bool PickUpObjectNode::update(float seconds)
{
    dt = seconds;
    // The approach is asked again in every update, so if it stops reporting arrival because the
    // object drifted off, the run pauses and the approach resumes.
    if (!goToNode->update(seconds))
        return false;
    // Aimed afresh each time, since the object may be moving.
    thrustNode->setTargetPosition(object->getPosition());
    thrustNode->update(seconds);
    if (lastTouched == object)
        return true;
    // A contact with something else is dropped once examined, so it counts for one update of the
    // run only.
    lastTouched = nullptr;
    return false;
}

void PickUpObjectNode::onCollision(PhysicalObject* other)
{
    lastTouched = other;
    if (other != object)
        AINode::onCollision(other);
}

std::string PickUpObjectNode::getStatusText() const
{
    return "Picking up " + (object ? object->getDisplayName() : std::string());
}

bool PickUpObjectNode::forgetObject(PhysicalObject* removed)
{
    AINode::forgetObject(removed);
    goToNode->forgetObject(removed);
    thrustNode->forgetObject(removed);
    if (lastTouched == removed)
        lastTouched = nullptr;
    return removed == object;
}

void PickUpObjectNode::saveKeys(std::ostream& stream, bool) const
{
    writeObjectKey(stream, "pickUpObject", object);
}
