#pragma once
// MiningShipAIManager: ordered on a loose ore rock a mining ship rams (collects) it; on a mineable asteroid it
// mines it.

#include "ai/ShipAIManager.h"

class MiningShipAIManager : public ShipAIManager
{
public:
    using ShipAIManager::ShipAIManager;

protected:
    AINode* orderOnAsteroid(PhysicalObject* asteroid, bool flag) override;
};
