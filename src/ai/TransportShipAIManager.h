#pragma once
// TransportShipAIManager: a transport ordered on an object: a gate or a ship as any ship, a cargo pod to pick
// up, anything else to fly to (dropping its temporary orders first). Its pick-up orders end when another
// dock takes their pod.

#include "ai/ShipAIManager.h"

class TransportShipAIManager : public ShipAIManager
{
public:
    using ShipAIManager::ShipAIManager;

    AINode* orderOnObject(PhysicalObject* object, bool direct, bool queue) override;
    // A pod that some dock has just taken aboard is no longer to be picked up.
    void onCargoEvent(PhysicalObject* object) override;

private:
    AINode* goToForTransport(PhysicalObject* object);
};
