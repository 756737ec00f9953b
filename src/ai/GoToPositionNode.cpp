/*
 * Sets the shared steering up for a fixed point, and lets go of the ship's target on starting
 * unless it is preserved.
 */
#include "ai/GoToPositionNode.h"

#include "ships/Ship.h"

GoToPositionNode::GoToPositionNode(WorldFactory* world, Ship* ship, const Ogre::Vector3& position)
    : GoTowardPositionNode(world, ship, position, AINodeType::GoToPosition)
{
    persistent = true;
    goToDistance = ship->getMaxExtent();
    setPeriodicSpeedChoice(true);
}

void GoToPositionNode::start()
{
    AINode::start();
    clearShipTargetUnlessPreserved();
}
