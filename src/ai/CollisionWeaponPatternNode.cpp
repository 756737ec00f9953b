/*
 * Supplies the contact phase shared by ramming patterns. onCollision records the last object
 * touched, and ramStep uses that record to choose between rushing on and stopping to face the
 * target, then clears it.
 */
#include "ai/CollisionWeaponPatternNode.h"

#include "ai/ShipMotion.h"
#include "ai/ThrustAndTurnToPositionNode.h"
#include "ai/TurnToPositionNode.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"

CollisionWeaponPatternNode::CollisionWeaponPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target)
    : AttackPatternNode(world, ship, target),
      rushNode(std::make_unique<ThrustAndTurnToPositionNode>(world, ship, Ogre::Vector3::ZERO)),
      turnNode(std::make_unique<TurnToPositionNode>(world, ship, Ogre::Vector3::ZERO))
{}

CollisionWeaponPatternNode::~CollisionWeaponPatternNode() = default;

void CollisionWeaponPatternNode::onCollision(PhysicalObject* object)
{
    // Stored before the base call, so that AINode::onCollision already finds this object as the
    // last collider.
    lastCollider = object;
    if (object != target)
        AINode::onCollision(object);
}

bool CollisionWeaponPatternNode::forgetObject(PhysicalObject* object)
{
    rushNode->forgetObject(object);
    return AttackPatternNode::forgetObject(object);
}

void CollisionWeaponPatternNode::ramStep(float seconds)
{
    if (lastCollider == target) {
        motion().setReverseSpeed(0);
        turnNode->setTargetPosition(target->getPosition());
        turnNode->update(seconds);
        ship->weapons().setPrimaryTrigger(true);
    } else {
        // Both inner nodes are built with a zero position, so the target's place must be set
        // before each update.
        rushNode->setTargetPosition(target->getPosition());
        rushNode->update(seconds);
    }
    // Clearing the record limits the stop to one frame; without a new contact the next step rushes
    // again.
    lastCollider = nullptr;
}
