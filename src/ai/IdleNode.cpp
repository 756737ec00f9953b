/*
 * Commands zero speed with speed control on at every update, and never completes.
 */
#include "ai/IdleNode.h"

#include "ai/ShipMotion.h"

bool IdleNode::update(float seconds)
{
    dt = seconds;
    motion().setReverseSpeed(0);
    motion().setSpeedControl(true);
    return false;
}

void IdleNode::start()
{
    AINode::start();
    clearShipTargetUnlessPreserved();
}
