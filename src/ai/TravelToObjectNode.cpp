/*
 * Wraps a TravelToPositionNode to give it an object as its destination: the inner node does the
 * flying, while this one keeps the object for the status text, the save and the check for its
 * loss. Starting, finishing, loading and shifting go to both or straight to the inner node.
 */
#include "ai/TravelToObjectNode.h"

#include "ai/TravelToPositionNode.h"
#include "objects/PhysicalObject.h"

// The object must not be null, as its position is read here to set up the inner node.
TravelToObjectNode::TravelToObjectNode(WorldFactory* world, Ship* ship, PhysicalObject* object)
    : AINode(world, ship, AINodeType::TravelObject), finalObject(object),
      travelNode(std::make_unique<TravelToPositionNode>(world, ship, object->getPosition()))
{}

TravelToObjectNode::~TravelToObjectNode() = default;

bool TravelToObjectNode::update(float seconds)
{
    dt = seconds;
    return travelNode->update(seconds);
}

void TravelToObjectNode::start()
{
    AINode::start();
    travelNode->start();
}

void TravelToObjectNode::finish()
{
    AINode::finish();
    travelNode->finish();
}

std::string TravelToObjectNode::getStatusText() const
{
    return "Traveling to " + (finalObject ? finalObject->getDisplayName() : std::string());
}

bool TravelToObjectNode::isIdle() const
{
    return !directCommand && reportsIdle;
}

bool TravelToObjectNode::forgetObject(PhysicalObject* object)
{
    AINode::forgetObject(object);
    // Told before the check below returns, so the inner node also drops the object when it is the
    // destination.
    const bool hopLost = travelNode->forgetObject(object);
    if (object == finalObject) {
        finalObject = nullptr;
        return true;
    }
    // Losing something the inner node depends on is reported as well, even while the destination
    // still exists.
    return hopLost;
}

void TravelToObjectNode::load(const XmlNode* element)
{
    AINode::load(element);
    travelNode->load(element);
}

void TravelToObjectNode::translate(const Ogre::Vector3& shift)
{
    travelNode->translate(shift);
}

std::vector<Ogre::Vector3> TravelToObjectNode::getPath() const
{
    return travelNode->getPath();
}

void TravelToObjectNode::saveKeys(std::ostream& stream, bool) const
{
    writeObjectKey(stream, "finalObject", finalObject);
}
