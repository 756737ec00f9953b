#pragma once
// HoldPositionPatternNode: fires from a fixed point (where the ship was, or the hold order's point), only
// while it sits on it. Never ends unless timed.

#include "ai/AttackPatternNode.h"

class HoldPositionNode;

class HoldPositionPatternNode : public AttackPatternNode
{
public:
    HoldPositionPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target);
    ~HoldPositionPatternNode() override;

    bool update(float seconds) override;
    void translate(const Ogre::Vector3& shift) override;
    void setHoldPosition(const Ogre::Vector3& position);
    Ogre::Vector3 getHoldPosition() const;

private:
    std::unique_ptr<HoldPositionNode> holdNode;
};
