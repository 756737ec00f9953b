#pragma once
// GoToPositionNode: the "go_to_position" order: the steering core with an arrival distance of the ship's own
// size and a speed chosen from the remaining distance every 0.2 s. Persistent; idle unless a direct command.

#include "ai/GoTowardPositionNode.h"

class GoToPositionNode : public GoTowardPositionNode
{
public:
    GoToPositionNode(WorldFactory* world, Ship* ship, const Ogre::Vector3& position);

    void start() override;
    bool isIdle() const override { return !directCommand; }
};
