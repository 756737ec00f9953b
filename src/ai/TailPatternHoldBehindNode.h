#pragma once
// TailPatternHoldBehindNode: the tail that, once behind the target at 0.6 weapon ranges, holds that place on
// thrusters and fires for its time limit (7 s).

#include "ai/TailPatternNode.h"

class MultiThrustToPositionNode;

class TailPatternHoldBehindNode : public TailPatternNode
{
public:
    TailPatternHoldBehindNode(WorldFactory* world, Ship* ship, PhysicalObject* target);
    ~TailPatternHoldBehindNode() override;

    bool forgetObject(PhysicalObject* object) override;

protected:
    float behindDepth() const override;
    bool finalStage(float seconds) override;

private:
    std::unique_ptr<MultiThrustToPositionNode> holdNode;
};
