#pragma once
// StopAndGoPatternNode: the capital ship's fight: closes to weapon range, stops and fires, flying around an
// obstacle in the way (checked once a second) instead of firing. Never ends unless timed.

#include "ai/AttackPatternNode.h"

class StopAndGoPatternNode : public AttackPatternNode
{
public:
    StopAndGoPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target);

    bool update(float seconds) override;
};
