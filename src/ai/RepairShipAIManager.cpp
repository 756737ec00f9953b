#include "ai/RepairShipAIManager.h"

#include "ships/Ship.h"

AINode* RepairShipAIManager::orderRepairOrApproach(PhysicalObject* object, bool flag)
{
    if (ship->isHostileTo(object))
        return orderGoToObject(object, flag, 0, false);
    const bool temporaryJob =
        !(ship->getFactionType() == FactionType::Player && object->getFactionType() == FactionType::Player);
    return orderRepair(object, temporaryJob, false);
}
