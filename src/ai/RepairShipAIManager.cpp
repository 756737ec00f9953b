/*
 * Decides what a repair ship does with an order and with idle time: it approaches a hostile object
 * and repairs another. Idle work is tried source by source, each step running only when the one
 * before found nothing. Guarded friends and patrol neighbours both pass through repairMostNeeded,
 * which filters by health and then picks by distance.
 */
#include "ai/RepairShipAIManager.h"

#include "ai/PatrolPositionNode.h"
#include "ai/RepairNode.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

#include <algorithm>

AINode* RepairShipAIManager::orderRepairOrApproach(PhysicalObject* object, bool flag)
{
    if (ship->isHostileTo(object))
        return orderGoToObject(object, flag, 0, false);
    const bool temporaryJob =
        !(ship->getFactionType() == FactionType::Player && object->getFactionType() == FactionType::Player);
    return orderRepair(object, temporaryJob, false);
}

void RepairShipAIManager::lookForWork()
{
    if (isInGravityDrive())
        return;
    if (!friendlyGuardList.empty() && repairMostNeeded(friendlyGuardList))
        return;
    if (!lookForClassWork())
        takeIdleStation();
}

bool RepairShipAIManager::lookForClassWork()
{
    const AINode* patrol = activeNodeOfType(AINodeType::PatrolPosition);
    if (!patrol || !world)
        return false;
    const auto* circle = static_cast<const PatrolPositionNode*>(patrol);
    std::vector<PhysicalObject*> near =
        world->getQueries().getShipsWithin(circle->getPatrolCentre(), patrolReach * circle->getPatrolRadius());
    near.erase(
        std::remove_if(near.begin(), near.end(),
                       [this](const PhysicalObject* other) { return other->getFaction() != ship->getFaction(); }),
        near.end());
    return repairMostNeeded(std::move(near));
}

bool RepairShipAIManager::repairMostNeeded(std::vector<PhysicalObject*> candidates)
{
    // The list came by value, so filtering it leaves friendlyGuardList whole. A ship at exactly
    // 0.95 stays a candidate, one at 0.96 goes.
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [this](const PhysicalObject* other) {
                                        return other == ship || other->getHealthFraction() > needsRepairFraction;
                                    }),
                     candidates.end());
    PhysicalObject* nearest = WorldQueries::getNearestInList(candidates, ship->getPosition(), false);
    if (!nearest)
        return false;
    // The order is created as a lasting one and then told to end once the target is whole. A null
    // order still counts as work found.
    if (auto* repair = static_cast<RepairNode*>(orderRepair(nearest, false, false)))
        repair->setEndWhenRepaired();
    return true;
}
