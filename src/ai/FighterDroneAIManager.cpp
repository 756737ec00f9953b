#include "ai/FighterDroneAIManager.h"

#include "ships/Ship.h"

PhysicalObject* FighterDroneAIManager::parentTargetWithin(float range) const
{
    const Ship* parent = ship->getParentShip();
    PhysicalObject* target = parent ? parent->getTarget() : nullptr;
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
    Ship* parent = ship->getParentShip();
    if (hasOrders() || !parent)
        return false;
    if (ship->getTarget() == parent)
        return true;
    orderFollow(parent, false);
    return true;
}
