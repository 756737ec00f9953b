#pragma once
// ThrustAndTurnToPositionNode: turns toward its point while thrusting along all three axes to it.

#include "ai/MultiThrustToPositionNode.h"

class TurnToPositionNode;

class ThrustAndTurnToPositionNode : public MultiThrustToPositionNode
{
public:
    ThrustAndTurnToPositionNode(WorldFactory* world, Ship* ship, const Ogre::Vector3& targetPosition);
    ~ThrustAndTurnToPositionNode() override;

    bool update(float seconds) override;

private:
    std::unique_ptr<TurnToPositionNode> turnNode;
};
