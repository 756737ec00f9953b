#pragma once
// OreDroneAIManager: an ore drone works only for its parent: it rams (picks up) an unclaimed ore rock within
// 1000 units and, carrying ore, returns to its parent. Without a parent it does nothing by itself.

#include "ai/ShipAIManager.h"

class OreDroneAIManager : public ShipAIManager
{
public:
    static constexpr float rockSearchRange = 1000;

    using ShipAIManager::ShipAIManager;

    void lookForWork() override;

protected:
    // Any of its ore docks holds a rock.
    bool isCarryingOre() const;
    AINode* orderOnAsteroid(PhysicalObject* asteroid, bool flag) override;
};
