#pragma once
// TugShipAIManager: a tug picks up the asteroids it is ordered on when it can tow them, and flies to the rest.

#include "ai/ShipAIManager.h"

class TugShipAIManager : public ShipAIManager
{
public:
    using ShipAIManager::ShipAIManager;

protected:
    AINode* orderOnAsteroid(PhysicalObject* asteroid, bool flag) override;
};
