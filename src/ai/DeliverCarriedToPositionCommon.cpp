/*
 * Flies to a point, waits there until the ship is still, then calls releaseCarried, which a
 * derived class defines, and ends. The same update runs both flight and wait, so the order needs
 * no stage variable.
 */
#include "ai/DeliverCarriedToPositionCommon.h"

#include "ai/GoToPositionNode.h"
#include "ai/IdleNode.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"

namespace {
constexpr float arrivalExtents = 2;
} // namespace

DeliverCarriedToPositionCommon::DeliverCarriedToPositionCommon(WorldFactory* world, Ship* ship,
                                                               const Ogre::Vector3& position, AINodeType type)
    : AINode(world, ship, type), goToNode(std::make_unique<GoToPositionNode>(world, ship, position)),
      waitNode(std::make_unique<IdleNode>(world, ship)), deliveryPosition(position)
{
    // A ship with an extent of 150 counts as arrived within 300.
    goToNode->setArrivalDistance(arrivalExtents * ship->getMaxExtent());
}

DeliverCarriedToPositionCommon::~DeliverCarriedToPositionCommon() = default;

bool DeliverCarriedToPositionCommon::update(float seconds)
{
    dt = seconds;
    // Asked every frame, even after arrival: if the ship leaves the arrival distance before it is
    // still, the flight resumes and nothing is dropped.
    if (!goToNode->update(seconds))
        return false;
    waitNode->update(seconds);
    if (!ship->isStill())
        return false;
    releaseCarried();
    return true;
}

void DeliverCarriedToPositionCommon::translate(const Ogre::Vector3& shift)
{
    // The point is kept twice, here for saving and in the go-to node for flying, so both must
    // shift together.
    deliveryPosition += shift;
    goToNode->translate(shift);
}

void DeliverCarriedToPositionCommon::saveKeys(std::ostream& stream, bool) const
{
    writeXmlVector3(stream, "delivery_position", deliveryPosition, keyDepth);
}
