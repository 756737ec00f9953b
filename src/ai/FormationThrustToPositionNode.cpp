/*
 * Combines a heading node that follows the leader with the inherited thrusters, so that a ship can
 * slide into its slot while facing the leader's way.
 */
#include "ai/FormationThrustToPositionNode.h"

#include "ai/AlignWithObjectNode.h"
#include "ai/ShipMotion.h"
#include "ships/Ship.h"

FormationThrustToPositionNode::FormationThrustToPositionNode(WorldFactory* world, Ship* ship, Ship* leader)
    : MultiThrustToPositionNode(world, ship, Ogre::Vector3::ZERO),
      alignNode(std::make_unique<AlignWithObjectNode>(world, ship, leader))
{}

FormationThrustToPositionNode::~FormationThrustToPositionNode() = default;

bool FormationThrustToPositionNode::update(float seconds)
{
    dt = seconds;
    alignNode->update(seconds);
    // The forward drive is set to zero, leaving the movement to the thrusters.
    motion().setReverseSpeed(0);
    // The working target starts from the slot afresh each frame, ahead of the obstacle step and
    // the thrust.
    workingTarget = targetPosition;
    obstacleStep();
    thrustAllAxes();
    return isWithinArrival();
}

bool FormationThrustToPositionNode::forgetObject(PhysicalObject* object)
{
    alignNode->forgetObject(object);
    return ThrustToPositionNode::forgetObject(object);
}

void FormationThrustToPositionNode::setLeader(Ship* leader)
{
    alignNode->setAlignObject(leader);
}
