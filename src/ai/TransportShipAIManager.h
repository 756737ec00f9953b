#pragma once
// TransportShipAIManager: a transport ordered on an object: a gate or a ship as any ship, a cargo pod to pick
// up, anything else to fly to (dropping its temporary orders first).

#include "ai/ShipAIManager.h"

class TransportShipAIManager : public ShipAIManager
{
public:
    using ShipAIManager::ShipAIManager;

    AINode* orderOnObject(PhysicalObject* object, bool direct, bool queue) override;

private:
    AINode* goToForTransport(PhysicalObject* object);
};
