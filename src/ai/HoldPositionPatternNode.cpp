/*
 * Leaves all movement to a HoldPositionNode and calls aimAndFire only after an update in which
 * that node reports being in place. The pattern keeps no hold point of its own; the setter and
 * getter go straight to the child.
 */
#include "ai/HoldPositionPatternNode.h"

#include "ai/HoldPositionNode.h"
#include "ships/Ship.h"

HoldPositionPatternNode::HoldPositionPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target)
    : AttackPatternNode(world, ship, target),
      holdNode(std::make_unique<HoldPositionNode>(world, ship, ship->getPosition(), false))
{}

HoldPositionPatternNode::~HoldPositionPatternNode() = default;

bool HoldPositionPatternNode::update(float seconds)
{
    dt = seconds;
    if (timed) {
        timer -= seconds;
        if (timer < 0) {
            // Rearming here gives the next run its full time. The update that runs out neither
            // moves nor fires.
            timer = timeLimit;
            return true;
        }
    }
    holdNode->update(seconds);
    if (holdNode->isInPlace())
        aimAndFire();
    return false;
}

void HoldPositionPatternNode::translate(const Ogre::Vector3& shift)
{
    AttackPatternNode::translate(shift);
    holdNode->translate(shift);
}

void HoldPositionPatternNode::setHoldPosition(const Ogre::Vector3& position)
{
    holdNode->setHoldPosition(position);
}

Ogre::Vector3 HoldPositionPatternNode::getHoldPosition() const
{
    return holdNode->getTargetPosition();
}
