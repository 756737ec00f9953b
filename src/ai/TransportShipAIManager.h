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
    // While the AI is active, cargo work: see seekCargoWork.
    void onObjectDocked(PhysicalObject* object) override;
    // The route's two ends have no behaviour yet: written to the log once, nothing changes.
    void setRoute(const Ogre::Vector3& position, bool flag);
    void setRouteEnd(PhysicalObject* object, bool flag);

private:
    AINode* goToForTransport(PhysicalObject* object);
    // Nothing while a deliver-cargo order exists; else the orders that are not persistent are dropped and the
    // cargo goes to the nearest finished station of the ship's faction, or the ship docks at the nearest base of
    // its faction, or a pirate without either leaves by the nearest gate.
    void seekCargoWork();
};
