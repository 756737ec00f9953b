/*
 * Hauls cargo in two halves, each a complete order of its own: getNode fetches and deliverNode
 * delivers. stage picks the half that gets update and start and that answers for the target
 * object. It moves from Fetching to Delivering when the fetch completes, and to Over from either
 * when an end of the route is lost.
 */
#include "ai/TransportShipNode.h"

#include "ai/DeliverCargoNode.h"
#include "ai/GetCargoFromObjectNode.h"

TransportShipNode::TransportShipNode(WorldFactory* world, Ship* ship, PhysicalObject* supplier,
                                     PhysicalObject* consumer)
    : AINode(world, ship, AINodeType::Transport),
      getNode(std::make_unique<GetCargoFromObjectNode>(world, ship, supplier)),
      deliverNode(std::make_unique<DeliverCargoNode>(world, ship, consumer))
{
    persistent = true;
}

TransportShipNode::~TransportShipNode() = default;

void TransportShipNode::setWantedCargo(const std::vector<int>& cargo)
{
    getNode->setWantedCargo(cargo);
}

void TransportShipNode::start()
{
    AINode::start();
    // Only the half in use is started again, so a restart during delivery does not fetch a second
    // time.
    if (stage == Fetching)
        getNode->start();
    else if (stage == Delivering)
        deliverNode->start();
}

bool TransportShipNode::update(float seconds)
{
    dt = seconds;
    switch (stage) {
    case Fetching:
        if (getNode->update(seconds))
            stage = Delivering;
        return false;
    case Delivering:
        return deliverNode->update(seconds);
    default:
        // An order that is over never reports completion, since no delivery was made.
        return false;
    }
}

std::string TransportShipNode::getStatusText() const
{
    switch (stage) {
    case Fetching:
        return "Getting cargo...";
    case Delivering:
        return "Delivering cargo...";
    default:
        return "On transport route...";
    }
}

PhysicalObject* TransportShipNode::getTargetObject() const
{
    switch (stage) {
    case Fetching:
        return getNode->getTargetObject();
    case Delivering:
        return deliverNode->getTargetObject();
    default:
        return nullptr;
    }
}

bool TransportShipNode::forgetObject(PhysicalObject* object)
{
    AINode::forgetObject(object);
    // Both halves hear of it: the end that is not in use yet is as much a part of the route.
    const bool lostSupplier = getNode->forgetObject(object);
    // A call of its own, because joining both with || would skip this one once the supplier is
    // lost.
    const bool lostConsumer = deliverNode->forgetObject(object);
    if (!lostSupplier && !lostConsumer)
        return false;
    stage = Over;
    return true;
}

void TransportShipNode::translate(const Ogre::Vector3& shift)
{
    // The half not in use is shifted too, so that it is in step with the world when its turn
    // comes.
    getNode->translate(shift);
    deliverNode->translate(shift);
}
