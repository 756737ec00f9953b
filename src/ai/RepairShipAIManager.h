#pragma once
// RepairShipAIManager: a repair ship approaches hostile ships and stations it is ordered on and repairs any
// other (a temporary job unless both are on the player's side).

#include "ai/ShipAIManager.h"

class RepairShipAIManager : public ShipAIManager
{
public:
    using ShipAIManager::ShipAIManager;

protected:
    AINode* orderOnStation(PhysicalObject* object, bool flag) override { return orderRepairOrApproach(object, flag); }
    AINode* orderOnShip(PhysicalObject* object, bool flag) override { return orderRepairOrApproach(object, flag); }

private:
    AINode* orderRepairOrApproach(PhysicalObject* object, bool flag);
};
