#pragma once
// ReturnToNeutralNode: "return_to_neutral": a temporary order that stops the ship and levels it, roll and pitch
// one step each every frame, until both are level.

#include "ai/AINode.h"

class ReturnToNeutralNode : public AINode
{
public:
    ReturnToNeutralNode(WorldFactory* world, Ship* ship);

    bool update(float seconds) override;
    void start() override;
    std::string getStatusText() const override { return "Rotating to 0 pitch and roll..."; }
};
