#pragma once
// CarrierPatternNode: closes to its engage range and, once there or with the target in weapon range, asks its
// hangars to launch craft every frame. Never ends.

#include "ai/AttackPatternNode.h"

class CarrierPatternNode : public AttackPatternNode
{
public:
    using AttackPatternNode::AttackPatternNode;

    bool update(float seconds) override;
    // The engage range, or the hangars' launch range when that is known and shorter.
    void setApproachDistance() override;
};
