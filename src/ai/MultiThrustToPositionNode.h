#pragma once
// MultiThrustToPositionNode: thrusts along all three axes every frame, with a wider braking margin, and
// completes once inside its arrival distance, thrusting or not. No levelling and no obstacle look-ahead.

#include "ai/ThrustToPositionNode.h"

class MultiThrustToPositionNode : public ThrustToPositionNode
{
public:
    MultiThrustToPositionNode(WorldFactory* world, Ship* ship, const Ogre::Vector3& targetPosition);

    bool update(float seconds) override;
};
