/*
 * Flies a patrol around the target through a child node and, independently of that movement, pulls
 * the primary trigger in each update that finds the target within weapon range.
 */
#include "ai/MissilePatrolPatternNode.h"

#include "ai/PatrolObjectNode.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"

namespace {
// A weapon range of 1000 gives a patrol radius of 900.
constexpr float missilePatrolRange = 0.9f;
} // namespace

MissilePatrolPatternNode::MissilePatrolPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target)
    : AttackPatternNode(world, ship, target)
{
    patrolAround(target);
}

MissilePatrolPatternNode::~MissilePatrolPatternNode() = default;

void MissilePatrolPatternNode::patrolAround(PhysicalObject* object)
{
    // The child is replaced rather than redirected, so its radius must be set again each time.
    patrolNode = std::make_unique<PatrolObjectNode>(world, ship, object);
    patrolNode->setPatrolRadius(missilePatrolRange * ship->weapons().getWeaponRange());
}

void MissilePatrolPatternNode::retarget(PhysicalObject* newTarget)
{
    AttackPatternNode::retarget(newTarget);
    patrolAround(newTarget);
}

bool MissilePatrolPatternNode::update(float seconds)
{
    dt = seconds;
    patrolNode->update(seconds);
    // Stage 0 means the timer is not armed yet. Running out returns to it, so a repeated run gets
    // the full time limit again.
    if (stage == 0) {
        timer = timeLimit;
        stage = 1;
    }
    if (targetDistance() < weaponRange())
        ship->weapons().setPrimaryTrigger(true);
    if (!timed)
        return false;
    timer -= seconds;
    if (timer >= 0)
        return false;
    stage = 0;
    return true;
}

void MissilePatrolPatternNode::translate(const Ogre::Vector3& shift)
{
    AttackPatternNode::translate(shift);
    patrolNode->translate(shift);
}

bool MissilePatrolPatternNode::forgetObject(PhysicalObject* object)
{
    patrolNode->forgetObject(object);
    return AttackPatternNode::forgetObject(object);
}
