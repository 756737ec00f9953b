#pragma once
// MissilePatrolPatternNode: circles the target inside missile range (a patrol radius of 0.9 weapon ranges,
// flown at half of it) and fires whenever the target is in range; over when its time limit runs out.

#include "ai/AttackPatternNode.h"

class PatrolObjectNode;

class MissilePatrolPatternNode : public AttackPatternNode
{
public:
    MissilePatrolPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target);
    ~MissilePatrolPatternNode() override;

    bool update(float seconds) override;
    void translate(const Ogre::Vector3& shift) override;
    bool forgetObject(PhysicalObject* object) override;
    void retarget(PhysicalObject* newTarget) override;

private:
    void patrolAround(PhysicalObject* object);

    std::unique_ptr<PatrolObjectNode> patrolNode;
};
