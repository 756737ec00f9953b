/*
 * Holds a ship at a point by choosing between children on each update: goToNode flies until it
 * reports arrival, and only then do thrustNode and the optional facingNode act. The point is
 * stored here and in both movement children, so setHoldPosition and translate must keep the three
 * copies equal.
 */
#include "ai/HoldPositionNode.h"

#include "ai/GoToPositionNode.h"
#include "ai/ShipMotion.h"
#include "ai/ThrustToPositionNode.h"
#include "ai/TurnNodeFactory.h"
#include "ai/TurnToPositionNode.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"

namespace {
constexpr float holdFacingAhead = 1000;
constexpr float holdDefaultFacingAhead = 10000;
} // namespace

HoldPositionNode::HoldPositionNode(WorldFactory* world, Ship* ship, const Ogre::Vector3& holdPosition, bool keepFacing)
    : AINode(world, ship, AINodeType::HoldPosition), holdPosition(holdPosition),
      goToNode(std::make_unique<GoToPositionNode>(world, ship, holdPosition)),
      thrustNode(std::make_unique<ThrustToPositionNode>(world, ship, holdPosition))
{
    // A ship with a max extent of 50 ends its approach 300 from the point.
    goToNode->setArrivalDistance(ship->getMaxExtent() * approachExtents);
    setKeepFacing(keepFacing);
}

HoldPositionNode::~HoldPositionNode() = default;

void HoldPositionNode::setKeepFacing(bool on)
{
    if (!on) {
        facingNode.reset();
        return;
    }
    // An existing child is kept, so switching facing on twice does not change the point it faces.
    // A new one looks 1000 ahead along the ship's local negative Z axis.
    if (!facingNode) {
        const Ogre::Vector3 ahead = ship->getOrientation() * Ogre::Vector3(0, 0, -holdFacingAhead);
        facingNode = createTurnNodeForShip(ship, world, ship->getPosition() + ahead);
    }
}

void HoldPositionNode::setHoldPosition(const Ogre::Vector3& position)
{
    holdPosition = position;
    goToNode->setTargetPosition(position);
    thrustNode->setTargetPosition(position);
}

void HoldPositionNode::setFacingPoint(const Ogre::Vector3& point)
{
    // This creates the child if there is none, which makes the next line's dereference valid.
    setKeepFacing(true);
    facingNode->setTargetPosition(point);
}

Ogre::Vector3 HoldPositionNode::getFacingPoint() const
{
    if (facingNode)
        return facingNode->getTargetPosition();
    return ship->getPosition() + ship->getOrientation() * Ogre::Vector3(0, 0, -holdDefaultFacingAhead);
}

void HoldPositionNode::setApproachDistance(float distance)
{
    goToNode->setArrivalDistance(distance);
}

bool HoldPositionNode::update(float seconds)
{
    dt = seconds;
    inPlace = false;
    // The approach is asked on every update, so a ship that drifts off goes back to flying as soon
    // as goToNode stops reporting arrival. Until then inPlace stays false and neither thrusters
    // nor facing run.
    if (!goToNode->update(seconds))
        return false;
    inPlace = true;
    motion().setReverseSpeed(0);
    motion().levelRoll();
    motion().levelPitch();
    thrustNode->update(seconds);
    if (facingNode)
        facingNode->update(seconds);
    return false;
}

void HoldPositionNode::start()
{
    AINode::start();
    ship->cancelCurrentOrder(false);
}

void HoldPositionNode::translate(const Ogre::Vector3& shift)
{
    holdPosition += shift;
    // This child receives the already shifted point, the others the shift itself; giving one child
    // both would move it twice.
    goToNode->setTargetPosition(holdPosition);
    thrustNode->translate(shift);
    if (facingNode)
        facingNode->translate(shift);
}

bool HoldPositionNode::forgetObject(PhysicalObject* object)
{
    goToNode->forgetObject(object);
    thrustNode->forgetObject(object);
    return AINode::forgetObject(object);
}

void HoldPositionNode::saveKeys(std::ostream& stream, bool) const
{
    writeXmlVector3(stream, "holdPosition", holdPosition, keyDepth);
    // The key is written only with a facing child, so its absence records that no facing is kept.
    if (facingNode)
        writeXmlVector3(stream, "turnToPosition", facingNode->getTargetPosition(), keyDepth);
}
