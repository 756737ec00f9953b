#pragma once
// IdleNode: "idle": the ship stops and stays, in the hold posture, until another order replaces it.

#include "ai/AINode.h"

class IdleNode : public AINode
{
public:
    IdleNode(WorldFactory* world, Ship* ship) : AINode(world, ship, AINodeType::Idle) {}

    bool update(float seconds) override;
    void start() override;
    std::string getStatusText() const override { return "Idle"; }
    AIPosture getPosture() const override { return AIPosture::Hold; }
};
