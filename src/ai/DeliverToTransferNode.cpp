/*
 * Alternates between waiting and running at the station, told apart by whether thrustNode exists:
 * without it holdNode keeps the ship at its waiting point, with it turnNode and thrustNode drive
 * the run. start() draws a waiting point and drops both run nodes, so it opens the order and also
 * leads back from a run that took too long. It has to come before the first update(), since the
 * constructor gives holdNode only a zero position.
 */
#include "ai/DeliverToTransferNode.h"

#include "ai/HoldPositionNode.h"
#include "ai/ThrustToPositionNode.h"
#include "ai/TurnNodeFactory.h"
#include "ai/TurnToPositionNode.h"
#include "framework/Random.h"
#include "ships/Ship.h"

DeliverToTransferNode::DeliverToTransferNode(WorldFactory* world, Ship* ship, PhysicalObject* station)
    : AINode(world, ship, AINodeType::DeliverToTransfer),
      holdNode(std::make_unique<HoldPositionNode>(world, ship, Ogre::Vector3::ZERO, false)), station(station)
{}

DeliverToTransferNode::~DeliverToTransferNode() = default;

void DeliverToTransferNode::start()
{
    AINode::start();
    settleTimer = settleSeconds;
    approachTimer = approachSeconds;
    // The sum is cut to a whole number: an extent of 20.7 gives 35.7 and so a spread of 35.
    const int spread = static_cast<int>(ship->getMaxExtent() + waitSpread);
    holdNode->setHoldPosition(station->getApproachPoint() + randomVector3Signed(spread));
    ship->setTargetDirect(station);
    thrustNode.reset();
    turnNode.reset();
}

bool DeliverToTransferNode::update(float seconds)
{
    dt = seconds;
    if (thrustNode) {
        thrustNode->setTargetPosition(station->getAimPoint());
        // The turn node takes its point from the thrust node, so both work on the same target in a
        // frame.
        turnNode->setTargetPosition(thrustNode->getTargetPosition());
        turnNode->update(seconds);
        thrustNode->update(seconds);
        approachTimer -= seconds;
        // start() destroys both run nodes, so nothing after it in this frame may use them.
        if (approachTimer < 0)
            start();
        return false;
    }
    holdNode->update(seconds);
    if (!holdNode->isInPlace())
        return false;
    // The timer runs only while the ship is in place and is not rearmed when it drifts off, so the
    // settling time adds up over several stays.
    settleTimer -= seconds;
    if (settleTimer > 0)
        return false;
    thrustNode = std::make_unique<ThrustToPositionNode>(world, ship, station->getAimPoint());
    thrustNode->setOvershootFactor(runOvershoot);
    turnNode = createTurnNodeForShip(ship, world, station->getAimPoint());
    approachTimer = approachSeconds;
    return false;
}

Ogre::Vector3 DeliverToTransferNode::getWaitingPoint() const
{
    return holdNode->getTargetPosition();
}

bool DeliverToTransferNode::forgetObject(PhysicalObject* object)
{
    AINode::forgetObject(object);
    holdNode->forgetObject(object);
    if (thrustNode)
        thrustNode->forgetObject(object);
    return object == station;
}

void DeliverToTransferNode::translate(const Ogre::Vector3& shift)
{
    holdNode->translate(shift);
    if (thrustNode)
        thrustNode->translate(shift);
    if (turnNode)
        turnNode->translate(shift);
}
