/*
 * Closes on a target while shooting at it. Each frame it picks the point to steer for, lets the
 * base class steer, and then sets the trigger from the resulting aim. Whether it fires depends on
 * the distance known before that frame's steering.
 */
#include "ai/CombatGoToObjectNode.h"

#include "ai/TurnToPositionNode.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"

namespace {
constexpr float combatCloseFactor = 0.8f;
constexpr float combatStartEngageFactor = 5;
} // namespace

CombatGoToObjectNode::CombatGoToObjectNode(WorldFactory* world, Ship* ship, PhysicalObject* object)
    : GoToObjectNode(world, ship, object)
{
    turnNode->setAimCheck(true);
    // With an engage range of 1000 this starts at 5000, so update holds fire until a shorter
    // distance is measured, unless the weapon range exceeds 5000.
    currentDistance = combatStartEngageFactor * ship->weapons().getEngageRange();
}

void CombatGoToObjectNode::start()
{
    AINode::start();
    ship->setTargetDirect(targetObject);
    goToDistance = ship->weapons().getWeaponRange() * combatCloseFactor;
    distanceToTarget();
}

bool CombatGoToObjectNode::update(float seconds)
{
    dt = seconds;
    goToPosition = targetObject->getPosition();
    const bool firing = ship->weapons().hasPrimaryWeapons() && ship->weapons().getWeaponRange() > currentDistance;
    if (firing && ship->getTarget()) {
        // Distance and aim point are refreshed before the aim point is read, or the ship would
        // steer for an old one.
        ship->computeTargetDistance();
        ship->updateAimPoint();
        goToPosition = ship->getWeaponAimPoint();
    }
    const bool arrived = steerStep();
    if (firing)
        ship->weapons().setPrimaryTrigger(turnNode->isAimed());
    return arrived;
}
