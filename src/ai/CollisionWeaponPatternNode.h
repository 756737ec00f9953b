#pragma once
// CollisionWeaponPatternNode: the shared end of a ram. Each frame it drives into the target; right after a hit on
// the target it stops and only turns toward it for that frame, primary trigger held. A contact with any other
// object counts as a repeat of the last one. The kinds differ only in how they get close.

#include "ai/AttackPatternNode.h"

class ThrustAndTurnToPositionNode;

class CollisionWeaponPatternNode : public AttackPatternNode
{
public:
    CollisionWeaponPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target);
    ~CollisionWeaponPatternNode() override;

    void onCollision(PhysicalObject* object) override;
    void translate(const Ogre::Vector3&) override {}
    bool forgetObject(PhysicalObject* object) override;

protected:
    // One frame of the ram: rushes at the target, or stops and faces it right after a hit.
    void ramStep(float seconds);

private:
    std::unique_ptr<ThrustAndTurnToPositionNode> rushNode;
    std::unique_ptr<TurnToPositionNode> turnNode;
};
