#pragma once
// WaitNode: "wait": the ship stops for a number of seconds; complete on the first update after they ran out.

#include "ai/AINode.h"

class WaitNode : public AINode
{
public:
    WaitNode(WorldFactory* world, Ship* ship, float seconds) : AINode(world, ship, AINodeType::Wait), remaining(seconds)
    {}

    bool update(float seconds) override;
    std::string getStatusText() const override;
    void setRemaining(float seconds) { remaining = seconds; }
    float getRemaining() const { return remaining; }

private:
    float remaining;
};
