#include "ai/RallyNode.h"

#include "ai/AlignWithObjectNode.h"
#include "ai/HoldPositionNode.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"

namespace {
constexpr float rallyArrivalMargin = 10;
} // namespace

RallyNode::RallyNode(WorldFactory* world, Ship* ship, PhysicalObject* parent, const Ogre::Vector3& rallyPosition)
    : AINode(world, ship, AINodeType::Rally),
      holdNode(std::make_unique<HoldPositionNode>(world, ship, rallyPosition, false)),
      alignNode(std::make_unique<AlignWithObjectNode>(world, ship, parent)), rallyParent(parent)
{
    persistent = true;
    reportsIdle = true;
    holdNode->setApproachDistance(ship->getMaxExtent() + rallyArrivalMargin);
}

RallyNode::~RallyNode() = default;

bool RallyNode::update(float seconds)
{
    dt = seconds;
    holdNode->update(seconds);
    if (holdNode->isInPlace())
        alignNode->update(seconds);
    return false;
}

void RallyNode::start()
{
    // A resumed rally asks for a fresh point: the one it held was released when it was interrupted.
    const bool resumed = interruptRequested;
    AINode::start();
    ship->cancelCurrentOrder(false);
    if (rallyParent && resumed)
        holdNode->setHoldPosition(rallyParent->getLaunchPosition(ship));
}

void RallyNode::finish()
{
    if (rallyParent) {
        ship->removeOrdersTargeting(rallyParent);
        // The slot the ship held at the parent is free for the next ship.
        rallyParent->releaseRallyPoint(ship);
    }
    interruptRequested = true;
    running = false;
}

void RallyNode::translate(const Ogre::Vector3& shift)
{
    holdNode->translate(shift);
}

bool RallyNode::forgetObject(PhysicalObject* object)
{
    holdNode->forgetObject(object);
    alignNode->forgetObject(object);
    AINode::forgetObject(object);
    if (rallyParent != object)
        return false;
    // The point belongs to the parent: without it there is nothing to rally to.
    rallyParent = nullptr;
    return true;
}

void RallyNode::setRallyPosition(const Ogre::Vector3& position)
{
    holdNode->setHoldPosition(position);
}

Ogre::Vector3 RallyNode::getRallyPosition() const
{
    return holdNode->getTargetPosition();
}

void RallyNode::saveKeys(std::ostream& stream, bool) const
{
    writeXmlVector3(stream, "rallyPosition", getRallyPosition(), keyDepth);
    writeObjectKey(stream, "rallyParent", rallyParent);
}
