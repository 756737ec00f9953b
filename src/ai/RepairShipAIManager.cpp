#include "ai/RepairShipAIManager.h"

#include "ships/Ship.h"

AINode* RepairShipAIManager::orderRepairOrApproach(PhysicalObject* object, bool flag)
{
    if (ship->isHostileTo(object))
        return orderGoToObject(object, flag, 0, false);
    const bool temporaryJob = !(ship->getFactionType() == 0 && object->getFactionType() == 0);
    return orderRepair(object, temporaryJob, false);
}
