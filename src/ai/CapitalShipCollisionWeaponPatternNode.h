#pragma once
// CapitalShipCollisionWeaponPatternNode: a capital ram: far away it approaches the target; within ten times
// its minimum weapon range it drives into the target, and right after a hit stops and only turns toward it for
// that frame. Never ends by itself.

#include "ai/AttackPatternNode.h"

class GoToObjectNode;
class ThrustAndTurnToPositionNode;

class CapitalShipCollisionWeaponPatternNode : public AttackPatternNode
{
public:
    CapitalShipCollisionWeaponPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target);
    ~CapitalShipCollisionWeaponPatternNode() override;

    bool update(float seconds) override;
    void onCollision(PhysicalObject* object) override;
    void translate(const Ogre::Vector3&) override {}
    bool forgetObject(PhysicalObject* object) override;
    float getFarDistance() const { return farDistance; }

private:
    std::unique_ptr<ThrustAndTurnToPositionNode> rushNode;
    std::unique_ptr<GoToObjectNode> reachNode;
    std::unique_ptr<TurnToPositionNode> turnNode;
    float farDistance;
};
