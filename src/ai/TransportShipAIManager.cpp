#include "ai/TransportShipAIManager.h"

#include "ai/AINode.h"
#include "ai/GoToObjectNode.h"
#include "framework/Faction.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"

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
    if (active)
        seekCargoWork();
}

void TransportShipAIManager::seekCargoWork()
{
    if (findNodeOfType(AINodeType::DeliverCargo) || !world)
        return;
    dropNonPersistent(false);
    const WorldQueries& queries = world->getQueries();
    const Faction* faction = ship->getFaction();
    const Ogre::Vector3 position = ship->getPosition();
    // Delivering to the nearest station has no behaviour yet.
    if (!queries.getCompleteStationsOf(faction).empty()) {
        logMissingOrder(AINodeType::DeliverCargo);
        return;
    }
    std::vector<PhysicalObject*> bases = queries.getAsteroidBasesOf(faction, false);
    if (PhysicalObject* base = WorldQueries::getNearestInList(bases, position, false)) {
        orderDock(base, false);
        return;
    }
    if (faction && faction->isPirate())
        orderOnObject(queries.getNearestGate(position), true, false);
}

AINode* TransportShipAIManager::goToForTransport(PhysicalObject* object)
{
    dropTemporary(false);
    clearOrders(false);
    if (!active)
        activate();
    return interruptWith(createGoToObjectNode(object));
}

void TransportShipAIManager::setRoute(const Ogre::Vector3&, bool)
{
    logMissingOrder(AINodeType::Transport);
}

void TransportShipAIManager::setRouteEnd(PhysicalObject*, bool)
{
    logMissingOrder(AINodeType::Transport);
}
