#pragma once
// TransportShipAIManager: a transport ordered on an object: a gate or a ship as any ship, a cargo pod to pick
// up, anything else to fly to (dropping its temporary orders first). Its pick-up orders end when another
// dock takes their pod.
// - Two routes (A outward, B return) run one at a time: while no route runs, a valid route starts at most once a
//   second, A before B. A route that runs once is emptied when its order completes; a repeating route hands over
//   to the other route when that one is valid, or starts again itself.
// - A route's order is a TransportShipNode given the route's wanted cargo.
// - When idle it picks up the nearest free cargo pod while a pod dock is empty, else looks for cargo work; a
//   temporary transport with no route to run docks at the nearest friendly base.

#include "ai/ShipAIManager.h"
#include "ai/TransportRoute.h"

#include <memory>

class TransportShipAIManager : public ShipAIManager
{
public:
    using ShipAIManager::ShipAIManager;

    // As the base, but a route takes the place of the break-off check and the target recheck, and idle work is
    // seekWork.
    void update(float seconds) override;
    // The route whose order completed is done; the manager switches off on completion without the base's
    // player-control conditions.
    void completeActiveNode(bool allowAutoDeactivate) override;
    bool isIdle() override;
    void updateTimers() override;
    void onObjectRemoved(PhysicalObject* object) override;
    AINode* orderOnObject(PhysicalObject* object, bool direct, bool queue) override;
    // A pod that some dock has just taken aboard is no longer to be picked up.
    void onCargoEvent(PhysicalObject* object) override;
    // While the AI is active, no route override is set and no route runs: see seekCargoWork.
    void onObjectDocked(PhysicalObject* object) override;
    // The object becomes an end of both routes: with start, the outward route's supplier and the return route's
    // consumer; otherwise the outward route's consumer and the return route's supplier. Null clears those ends.
    // A route whose end changes loses its running order and starts again with its new ends.
    void setRouteEnd(PhysicalObject* object, bool start);

    TransportRoute& getRouteA() { return routeA; }
    TransportRoute& getRouteB() { return routeB; }
    // The route whose order runs, or null.
    const TransportRoute* getCurrentRoute() const { return currentRoute; }
    // Every route end that is the object is cleared; a route that lost an end loses its order, and stops being
    // the current route.
    void forgetRouteObject(PhysicalObject* object);

protected:
    // The order that hauls a route's cargo from its supplier to its consumer; null while there is none.
    virtual std::unique_ptr<AINode> createRouteNode(const TransportRoute& route);

private:
    void continueRoute();
    // Starts the route's order in front of the others; false when no order could be made.
    bool startRoute(TransportRoute& route);
    bool startFirstValidRoute();
    void onRouteNodeDone(TransportRoute& route);
    // Sets one end of the route; a change ends the route's order.
    void setEnd(TransportRoute& route, PhysicalObject* TransportRoute::*end, PhysicalObject* object);
    // The route's order is ended and removed; the route keeps its ends.
    void endRouteNode(TransportRoute& route);
    // An empty pod dock: the nearest free pod; otherwise, without a route override, seekCargoWork.
    void seekWork();
    AINode* goToForTransport(PhysicalObject* object);
    // Nothing while a deliver-cargo order exists; else the orders that are not persistent are dropped and the
    // cargo goes to the nearest finished station of the ship's faction, or the ship docks at the nearest base of
    // its faction, or a pirate without either leaves by the nearest gate.
    void seekCargoWork();

    TransportRoute routeA;
    TransportRoute routeB;
    TransportRoute* currentRoute = nullptr;
    // Seconds until the next automatic route start.
    float routeTimer = 0;
};
