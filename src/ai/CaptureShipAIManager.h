#pragma once
// CaptureShipAIManager: a capture ship flies to a base of its own faction that is far away, and docks with any
// other base (docking with a foreign base takes it).

#include "ai/ShipAIManager.h"

class CaptureShipAIManager : public ShipAIManager
{
public:
    static constexpr float nearBaseMargin = 300;

    using ShipAIManager::ShipAIManager;

protected:
    AINode* orderOnAsteroidBase(PhysicalObject* base, bool flag) override;
};
