/*
 * Adds a turn to the multi-axis thrust: each frame turnNode steers toward the same point that the
 * base class thrusts to.
 */
#include "ai/ThrustAndTurnToPositionNode.h"

#include "ai/TurnNodeFactory.h"
#include "ai/TurnToPositionNode.h"

ThrustAndTurnToPositionNode::ThrustAndTurnToPositionNode(WorldFactory* world, Ship* ship,
                                                         const Ogre::Vector3& targetPosition)
    : MultiThrustToPositionNode(world, ship, targetPosition),
      turnNode(createTurnNodeForShip(ship, world, targetPosition))
{}

ThrustAndTurnToPositionNode::~ThrustAndTurnToPositionNode() = default;

bool ThrustAndTurnToPositionNode::update(float seconds)
{
    // Passed on each frame, because the inherited setter and translate change only targetPosition.
    turnNode->setTargetPosition(targetPosition);
    turnNode->update(seconds);
    return MultiThrustToPositionNode::update(seconds);
}
