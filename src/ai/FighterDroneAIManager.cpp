/*
 * Chooses a drone's targets and idle work by looking at its parent object. Both searches try
 * parentTargetWithin() first and turn to findEnemyWithin() when it yields nothing, each with its
 * own range. lookForClassWork() gives an order only when the drone has none and its parent exists.
 */
#include "ai/FighterDroneAIManager.h"

#include "ships/Ship.h"

PhysicalObject* FighterDroneAIManager::parentTargetWithin(float range) const
{
    const PhysicalObject* parent = ship->getParentObject();
    PhysicalObject* target = parent ? parent->getTarget() : nullptr;
    // A ship's target can also be a friend, for instance one it follows or docks with, so the
    // faction is compared before the drone joins in.
    if (!target || target->getFaction() == ship->getFaction())
        return nullptr;
    return target->getPosition().distance(ship->getPosition()) < range ? target : nullptr;
}

PhysicalObject* FighterDroneAIManager::findAggressiveTarget()
{
    if (PhysicalObject* target = parentTargetWithin(aggressiveRange))
        return target;
    return findEnemyWithin(aggressiveRange, true);
}

PhysicalObject* FighterDroneAIManager::findDefensiveTarget()
{
    if (PhysicalObject* target = parentTargetWithin(defensiveRange))
        return target;
    return findEnemyWithin(defensiveRange, false);
}

bool FighterDroneAIManager::lookForClassWork()
{
    PhysicalObject* parent = ship->getParentObject();
    if (hasOrders() || !parent)
        return false;
    // FollowNode makes the followed object the ship's target, so a drone already following its
    // parent is not given the same order again.
    if (ship->getTarget() == parent)
        return true;
    switch (parent->getObjectType()) {
    case ObjectType::Station:
    case ObjectType::AsteroidBase:
        // A station's or base's drones keep watch around their home.
        orderPatrolObject(parent, false);
        break;
    case ObjectType::Ship:
        orderFollow(static_cast<Ship*>(parent), false);
        break;
    default:
        break;
    }
    return true;
}
