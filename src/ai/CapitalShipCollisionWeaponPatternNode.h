#pragma once
// CapitalShipCollisionWeaponPatternNode: a capital ram: far away it approaches the target; within ten times
// its minimum weapon range it drives into the target, and right after a hit stops and only turns toward it for
// that frame. Never ends by itself.

#include "ai/CollisionWeaponPatternNode.h"

class GoToObjectNode;

class CapitalShipCollisionWeaponPatternNode : public CollisionWeaponPatternNode
{
public:
    CapitalShipCollisionWeaponPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target);
    ~CapitalShipCollisionWeaponPatternNode() override;

    bool update(float seconds) override;
    bool forgetObject(PhysicalObject* object) override;
    void retarget(PhysicalObject* newTarget) override;
    float getFarDistance() const { return farDistance; }

private:
    std::unique_ptr<GoToObjectNode> reachNode;
    float farDistance;
};
