#pragma once
// MiningShipNode: "mine" for a ship with cargo bays or pod docks. It shoots its asteroid as MineAsteroidNode
// does; every 2 s it counts the unclaimed ore rocks within twice its weapon range: with more than 10 it rams the
// nearest as MineAsteroidNode does, otherwise it keeps shooting; with more than 1 its tractor beams also pull in
// the rock nearest the asteroid. Done when its pod docks are full of ore; the delivery is its manager's. A removed
// asteroid is replaced by the nearest mineable one; without one the order ends.

#include "ai/MineAsteroidNode.h"

class MiningShipNode : public MineAsteroidNode
{
public:
    static constexpr int rammingRocks = 10;
    static constexpr int tractorRocks = 1;

    using MineAsteroidNode::MineAsteroidNode;

    bool update(float seconds) override;
    bool forgetObject(PhysicalObject* object) override;
};
