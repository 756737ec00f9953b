#pragma once
// RepairShipAIManager: a repair ship approaches hostile ships and stations it is ordered on and repairs any
// other (a temporary job unless both are on the player's side).
// - Work when idle, the first that gives something: the most needing of its guarded friends, then, while it
//   patrols a point, the most needing ship of its faction within 1.1 patrol radii of the centre, then the idle
//   station. A ship needs repairs below 0.95 of its health; the nearest such ship is repaired until whole.

#include "ai/ShipAIManager.h"

#include <vector>

class RepairShipAIManager : public ShipAIManager
{
public:
    static constexpr float needsRepairFraction = 0.95f;
    static constexpr float patrolReach = 1.1f;

    using ShipAIManager::ShipAIManager;

    void lookForWork() override;

protected:
    bool lookForClassWork() override;
    AINode* orderOnStation(PhysicalObject* object, bool flag) override { return orderRepairOrApproach(object, flag); }
    AINode* orderOnShip(PhysicalObject* object, bool flag) override { return orderRepairOrApproach(object, flag); }

private:
    AINode* orderRepairOrApproach(PhysicalObject* object, bool flag);
    // The nearest ship of the list below the needed health (the repair ship itself left out) gets a repair order
    // that ends when it is whole; false when there is none.
    bool repairMostNeeded(std::vector<PhysicalObject*> candidates);
};
