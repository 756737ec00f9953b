/*
 * Backs a ship off an object by flying it to a single computed point for a limited time. The point
 * is worked out once, when the object is set, and handed to one child steering node that later
 * retargets reuse. Each update then only runs the timer down and lets the child fly, so the point
 * does not follow the object if it moves.
 */
#include "ai/MoveAwayFromObjectNode.h"

#include "ai/ThrustAndTurnToPositionNode.h"
#include "framework/Random.h"
#include "ships/Ship.h"

namespace {
constexpr float moveAwaySeconds = 4;
constexpr float gateEscapeSeconds = 6;
constexpr float gateEscapeSide = 100;
constexpr float gateEscapeFactor = 3.5f;
constexpr float baseAwayFactor = 5;
constexpr float awayFactor = 3;
} // namespace

MoveAwayFromObjectNode::MoveAwayFromObjectNode(WorldFactory* world, Ship* ship, PhysicalObject* object)
    : AINode(world, ship, AINodeType::MoveAwayFromObject)
{
    temporary = true;
    retarget(object);
}

MoveAwayFromObjectNode::~MoveAwayFromObjectNode() = default;

void MoveAwayFromObjectNode::retarget(PhysicalObject* object)
{
    awayFrom = object;
    // The ordinary time goes in before the point is computed, because computeAwayPoint replaces it
    // with the longer gate time when the ship is inside a gate's span.
    timer = moveAwaySeconds;
    const Ogre::Vector3 point = computeAwayPoint();
    if (!child)
        child = std::make_unique<ThrustAndTurnToPositionNode>(world, ship, point);
    child->setTargetPosition(point);
}

Ogre::Vector3 MoveAwayFromObjectNode::computeAwayPoint()
{
    if (!awayFrom)
        return ship->getPosition();
    const Ogre::Vector3 separation = awayFrom->getPosition() - ship->getPosition();
    if (awayFrom->getObjectType() == ObjectType::Gate && awayFrom->getSize().x > separation.length()) {
        timer = gateEscapeSeconds;
        const float side = static_cast<float>(randomSign()) * gateEscapeSide;
        // Separation runs from the ship to the gate, so adding it leads out on the far side: a
        // ship 50 units short of the gate aims 175 units past it, shifted 100 units along the
        // gate's own Z axis.
        return awayFrom->getPosition() + awayFrom->getOrientation() * Ogre::Vector3(0, 0, side) +
               separation * gateEscapeFactor;
    }
    const float factor = awayFrom->getObjectType() == ObjectType::AsteroidBase ? baseAwayFactor : awayFactor;
    // Here the separation is subtracted, which leads away: an object 200 units off gives a point
    // 600 units behind the ship, or 1000 for an asteroid base.
    return ship->getPosition() - separation * factor;
}

Ogre::Vector3 MoveAwayFromObjectNode::getTargetPosition() const
{
    return child ? child->getTargetPosition() : ship->getPosition();
}

bool MoveAwayFromObjectNode::update(float seconds)
{
    dt = seconds;
    timer -= seconds;
    if (timer < 0)
        return true;
    return child->update(seconds);
}

std::string MoveAwayFromObjectNode::getStatusText() const
{
    return "Moving away from " + (awayFrom ? awayFrom->getDisplayName() : std::string()) + "...";
}

bool MoveAwayFromObjectNode::forgetObject(PhysicalObject* object)
{
    child->forgetObject(object);
    if (awayFrom != object)
        return AINode::forgetObject(object);
    awayFrom = nullptr;
    AINode::forgetObject(object);
    return true;
}
