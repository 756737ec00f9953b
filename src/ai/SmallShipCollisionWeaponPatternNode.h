#pragma once
// SmallShipCollisionWeaponPatternNode: a small ship's ram: far away it runs straight at the target; closer it
// picks a run-up point beside the target, flies there and rams, stopping to face the target right after a hit.
// Never ends by itself.

#include "ai/CollisionWeaponPatternNode.h"

class CollideWithObjectNode;
class GoToPositionNode;

class SmallShipCollisionWeaponPatternNode : public CollisionWeaponPatternNode
{
public:
    SmallShipCollisionWeaponPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target);
    ~SmallShipCollisionWeaponPatternNode() override;

    bool update(float seconds) override;
    bool forgetObject(PhysicalObject* object) override;
    void retarget(PhysicalObject* newTarget) override;
    float getCloseDistance() const { return closeDistance; }
    float getFarDistance() const { return farDistance; }

private:
    // The ram distances for the target's size.
    void measureRam(const PhysicalObject* target);

    // Choose the run-up point, fly to it, ram.
    enum class Step : int {
        PlanRunUp = 0,
        RunUp = 1,
        Ram = 2,
    };

    std::unique_ptr<CollideWithObjectNode> collideNode;
    std::unique_ptr<GoToPositionNode> runUpNode;
    Ogre::Vector3 runUpPosition = Ogre::Vector3::ZERO;
    float closeDistance;
    float farDistance;
};
