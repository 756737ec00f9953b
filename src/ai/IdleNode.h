#pragma once
// IdleNode: "idle": the ship stops and stays, in the passive posture (3), until another order replaces it.

#include "ai/AINode.h"

class IdleNode : public AINode
{
public:
    static constexpr int passivePosture = 3;

    IdleNode(WorldFactory* world, Ship* ship) : AINode(world, ship, AINodeType::Idle) {}

    bool update(float seconds) override;
    void start() override;
    std::string getStatusText() const override { return "Idle"; }
    int getPosture() const override { return passivePosture; }
};
