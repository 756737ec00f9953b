/*
 * Runs a transport's orders and feeds it new ones from its two routes or from idle work. update
 * drives the active order; when that order belongs to the current route, completeActiveNode passes
 * the route to onRouteNodeDone, which empties it or starts the other one. A route only points at
 * its order, which the order list owns, so route.node must be cleared whenever that order goes.
 * Code that takes an order away early clears currentRoute first, so that the removal is not
 * mistaken for a finished haul.
 */
#include "ai/TransportShipAIManager.h"

#include "ai/AINode.h"
#include "ai/GoToObjectNode.h"
#include "ai/TransportShipNode.h"
#include "data/Faction.h"
#include "data/StationType.h"
#include "ships/Ship.h"
#include "stations/Station.h"
#include "world/WorldFactory.h"

#include <utility>

namespace {

constexpr float routeStartDelay = 1;

} // namespace

void TransportShipAIManager::update(float seconds)
{
    dt = seconds;
    idle = false;
    if (activeNode) {
        if (activeNode->isInterruptRequested()) {
            advance();
            return;
        }
        if (activeNode->update(seconds)) {
            completeActiveNode(true);
            return;
        }
        // Read before continueRoute, which may put a route order in front of this one.
        idle = activeNode->isIdle();
        continueRoute();
    } else {
        idle = isIdle();
    }
    if (idle && !deactivateOnComplete)
        seekWork();
    updateTimers();
}

void TransportShipAIManager::completeActiveNode(bool allowAutoDeactivate)
{
    if (!activeNode)
        return;
    finishActiveNode();
    // Found while the order still exists, because the match is made by its address; after the
    // reset that address means nothing.
    TransportRoute* done = currentRoute && currentRoute->node == activeNode.get() ? currentRoute : nullptr;
    activeNode.reset();
    if (done) {
        // The order is already destroyed, so endRouteNode must find null here and have nothing to
        // remove.
        done->node = nullptr;
        onRouteNodeDone(*done);
    }
    if (allowAutoDeactivate && deactivateOnComplete)
        deactivate();
}

bool TransportShipAIManager::isIdle()
{
    // Asking has side effects: when the base class finds nothing to do, this starts a valid route
    // at once, without waiting for routeTimer.
    if (!ShipAIManager::isIdle() || startFirstValidRoute())
        return false;
    if (!ship->isTemporaryTransport())
        return true;
    if (PhysicalObject* base =
            world ? world->getQueries().getNearestFriendlyBase(ship->getFaction(), ship->getPosition()) : nullptr)
        orderDock(base, false);
    return true;
}

void TransportShipAIManager::updateTimers()
{
    ShipAIManager::updateTimers();
    if (routeTimer > 0)
        routeTimer -= dt;
}

void TransportShipAIManager::onObjectRemoved(PhysicalObject* object)
{
    // Every removed object leaves the routes, not only bases: a route must never keep an end that is gone.
    forgetRouteObject(object);
    // A route may name the base that a transfer platform belongs to, so the loss of the platform
    // clears that end too.
    const auto* station = dynamic_cast<const Station*>(object);
    if (station && station->getStationType() == StationType::TransferPlatform)
        forgetRouteObject(station->getBaseObject());
    ShipAIManager::onObjectRemoved(object);
}

void TransportShipAIManager::forgetRouteObject(PhysicalObject* object)
{
    if (!object)
        return;
    // Left set, it would let completeActiveNode treat the removed order as done, which empties a
    // route that runs once or starts the other route.
    if (currentRoute && currentRoute->hasEnd(object))
        currentRoute = nullptr;
    // Both routes are searched, since setRouteEnd makes one object an end of each.
    for (TransportRoute* route : {&routeA, &routeB}) {
        if (!route->hasEnd(object))
            continue;
        if (route->supplier == object)
            route->supplier = nullptr;
        if (route->consumer == object)
            route->consumer = nullptr;
        endRouteNode(*route);
    }
}

std::unique_ptr<AINode> TransportShipAIManager::createRouteNode(const TransportRoute& route)
{
    if (!route.isValid())
        return nullptr;
    auto node = std::make_unique<TransportShipNode>(world, ship, route.supplier, route.consumer);
    node->setWantedCargo(route.wantedCargo);
    return node;
}

void TransportShipAIManager::continueRoute()
{
    if (ship->isRouteOverride() || currentRoute || routeTimer > 0)
        return;
    // Set even if no route can start, so failed attempts are also spaced a second apart.
    routeTimer = routeStartDelay;
    startFirstValidRoute();
}

bool TransportShipAIManager::startFirstValidRoute()
{
    // B gets its chance only when A is invalid or yields no order.
    return (routeA.isValid() && startRoute(routeA)) || (routeB.isValid() && startRoute(routeB));
}

bool TransportShipAIManager::startRoute(TransportRoute& route)
{
    std::unique_ptr<AINode> node = createRouteNode(route);
    if (!node)
        return false;
    // The address is noted before the move hands ownership to the order list.
    route.node = node.get();
    currentRoute = &route;
    interruptWith(std::move(node));
    return true;
}

void TransportShipAIManager::onRouteNodeDone(TransportRoute& route)
{
    currentRoute = nullptr;
    if (route.repeat == 0) {
        endRouteNode(route);
        route = TransportRoute{};
        return;
    }
    // A valid other route starts right away, so two repeating routes alternate A, B, A. Otherwise
    // nothing starts here, and continueRoute or isIdle picks the next valid route later.
    TransportRoute& other = &route == &routeA ? routeB : routeA;
    if (other.isValid())
        startRoute(other);
}

void TransportShipAIManager::endRouteNode(TransportRoute& route)
{
    // Cleared first: removing the active order completes it, and a completed route order would end its route.
    AINode* node = std::exchange(route.node, nullptr);
    if (node)
        removeNodesWhere([node](const AINode& candidate) { return &candidate == node; }, false);
}

void TransportShipAIManager::seekWork()
{
    // While a pod dock is empty, cargo work is not looked for, even if no pod is found or the
    // nearest one is already being picked up.
    if (ship->hasPodDocks() && ship->hasEmptyPodDock()) {
        PhysicalObject* pod = world ? world->getQueries().getNearestCargoPodFor(ship) : nullptr;
        if (pod && !isPickingUp(pod))
            orderOnCargoPod(pod, false);
        return;
    }
    if (!ship->isRouteOverride())
        seekCargoWork();
}

AINode* TransportShipAIManager::orderOnObject(PhysicalObject* object, bool direct, bool)
{
    if (!object || object == ship || isOrderedOn(object))
        return nullptr;
    AINode* node = nullptr;
    switch (object->getObjectType()) {
    case ObjectType::Gate:
        node = orderOnGate(object, false);
        break;
    case ObjectType::Ship:
        node = orderOnShip(object, false);
        break;
    case ObjectType::CargoPod:
        node = orderPickUp(object, false);
        break;
    default:
        node = goToForTransport(object);
        break;
    }
    if (node)
        node->setDirectCommand(direct);
    return node;
}

void TransportShipAIManager::onCargoEvent(PhysicalObject* object)
{
    if (active && object && object->getObjectType() == ObjectType::CargoPod)
        removeOrdersOfTypeTargeting(object, AINodeType::PickUpObject, true);
}

void TransportShipAIManager::onObjectDocked(PhysicalObject*)
{
    if (active && !ship->isRouteOverride() && !currentRoute)
        seekCargoWork();
}

void TransportShipAIManager::seekCargoWork()
{
    // A delivery under way is left alone; otherwise each idle frame would drop it and order it
    // again.
    if (findNodeOfType(AINodeType::DeliverCargo) || !world)
        return;
    dropNonPersistent(false);
    const WorldQueries& queries = world->getQueries();
    const Faction* faction = ship->getFaction();
    const Ogre::Vector3 position = ship->getPosition();
    // Any complete station of the side takes the cargo, as the transport's rule says; the world's narrower query
    // (transfer platforms only) would leave a side without a platform unable to deliver at all.
    std::vector<PhysicalObject*> stations = queries.getCompleteStationsOf(faction);
    if (PhysicalObject* station = WorldQueries::getNearestInList(stations, position, false)) {
        orderDeliverCargo(station, true);
        return;
    }
    std::vector<PhysicalObject*> bases = queries.getAsteroidBasesOf(faction, false);
    if (PhysicalObject* base = WorldQueries::getNearestInList(bases, position, false)) {
        orderDock(base, false);
        return;
    }
    // Without a gate the null object is turned away by orderOnObject.
    if (faction && faction->isPirate())
        orderOnObject(queries.getNearestGate(position), true, false);
}

AINode* TransportShipAIManager::goToForTransport(PhysicalObject* object)
{
    dropTemporary(false);
    // A running route keeps its persistent order, which can go on after the flight; without a
    // route all orders are cleared.
    if (currentRoute)
        dropNonPersistent(false);
    else
        clearOrders(false);
    if (!active)
        activate();
    return interruptWith(createGoToObjectNode(object));
}

void TransportShipAIManager::setRouteEnd(PhysicalObject* object, bool start)
{
    // Setting station S as the start makes it the supplier of A and the consumer of B, so the
    // return route mirrors the outward one.
    setEnd(routeA, start ? &TransportRoute::supplier : &TransportRoute::consumer, object);
    setEnd(routeB, start ? &TransportRoute::consumer : &TransportRoute::supplier, object);
}

void TransportShipAIManager::setEnd(TransportRoute& route, PhysicalObject* TransportRoute::*end, PhysicalObject* object)
{
    // Setting the same end again must not interrupt a haul in progress.
    if (route.*end == object)
        return;
    route.*end = object;
    // Cleared first, as when an end leaves the world: the route's order is ended, not completed.
    if (currentRoute == &route)
        currentRoute = nullptr;
    endRouteNode(route);
}
