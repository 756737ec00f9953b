/*
 * Turns a ship until it faces the same way as another object, by moving the target of an inner
 * turn node on each update. The target is set relative to the ship, so only the object's
 * orientation matters, not where it is.
 */
#include "ai/AlignWithObjectNode.h"

#include "ai/TurnNodeFactory.h"
#include "ai/TurnToPositionNode.h"
#include "ships/Ship.h"

namespace {
constexpr float alignPointDistance = 1000;
} // namespace

AlignWithObjectNode::AlignWithObjectNode(WorldFactory* world, Ship* ship, PhysicalObject* alignObject)
    : AINode(world, ship, AINodeType::AlignObject), alignObject(alignObject),
      turnNode(createTurnNodeForShip(ship, world, alignObject ? alignObject->getPosition() : Ogre::Vector3::ZERO))
{}

AlignWithObjectNode::~AlignWithObjectNode() = default;

bool AlignWithObjectNode::update(float seconds)
{
    dt = seconds;
    if (!alignObject)
        return true;
    // With an identity orientation this is (0, 0, -1000), a point straight along -Z from the ship.
    const Ogre::Vector3 ahead = alignObject->getOrientation() * Ogre::Vector3(0, 0, -alignPointDistance);
    turnNode->setTargetPosition(ship->getPosition() + ahead);
    return turnNode->update(seconds);
}

std::string AlignWithObjectNode::getStatusText() const
{
    return "Matching direction with " + (alignObject ? alignObject->getDisplayName() : std::string());
}

bool AlignWithObjectNode::forgetObject(PhysicalObject* object)
{
    if (alignObject == object)
        alignObject = nullptr;
    // The order is not dropped here on account of alignObject; the next update finds it null and
    // completes.
    return AINode::forgetObject(object);
}
