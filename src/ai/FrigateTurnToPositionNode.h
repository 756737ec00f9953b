#pragma once
// FrigateTurnToPositionNode: the turn of frigates: no pitch beyond 3.5 degrees (a vertical strafe instead), no
// pitch while the point is more than 20 degrees to a side, and no roll demand once rolled past 5 degrees.

#include "ai/TurnToPositionNode.h"

class FrigateTurnToPositionNode : public TurnToPositionNode
{
public:
    using TurnToPositionNode::TurnToPositionNode;

    bool update(float seconds) override;
};
