#include "ai/TransportShipAIManager.h"

#include "ai/AINode.h"
#include "ai/GoToObjectNode.h"
#include "ships/Ship.h"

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

AINode* TransportShipAIManager::goToForTransport(PhysicalObject* object)
{
    dropTemporary(false);
    clearOrders(false);
    if (!active)
        activate();
    return interruptWith(std::make_unique<GoToObjectNode>(world, ship, object));
}
