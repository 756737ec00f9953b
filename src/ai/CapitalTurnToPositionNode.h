#pragma once
// CapitalTurnToPositionNode: the turn of big ships. They never pitch beyond 5.5 degrees (they strafe up or down
// instead), do not pitch at all while the point is more than 65 degrees to a side, and keep their roll level.

#include "ai/TurnToPositionNode.h"

class CapitalTurnToPositionNode : public TurnToPositionNode
{
public:
    using TurnToPositionNode::TurnToPositionNode;

    bool update(float seconds) override;
};
