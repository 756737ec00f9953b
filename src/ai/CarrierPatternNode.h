#pragma once
// CarrierPatternNode: closes to its engage range and, once there or with the target in weapon range, asks its
// hangars to launch craft every frame. Never ends.

#include "ai/AttackPatternNode.h"

class CarrierPatternNode : public AttackPatternNode
{
public:
    using AttackPatternNode::AttackPatternNode;

    bool update(float seconds) override;
    void setApproachDistance() override;
    int getLaunchRequests() const { return launchRequests; }

private:
    int launchRequests = 0;
};
