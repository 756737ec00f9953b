// The ship's target, aim offset, target distance and aim point, and the switch between player and AI control.

#include "ships/Ship.h"

#include "ai/ShipAIManager.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Random.h"
#include "ships/Afterburner.h"
#include "ships/GravityDrive.h"
#include "ships/ShipWeapons.h"
#include "weapons/Hardpoint.h"

namespace {
constexpr float shipOffsetSpread = 0.7f;
constexpr float otherOffsetSpread = 0.8f;
} // namespace

std::string Ship::getTargetName() const
{
    return target ? target->getName() : "NONE";
}

// Null clears the target, and naming the present target again changes nothing, so its aim offset
// isn't drawn anew. The target must be set before the distance and offset, as both are worked out
// from it. The manager is tested for null here, so a target can be set before there is one.
void Ship::setTargetDirect(PhysicalObject* object)
{
    if (!object) {
        clearTarget();
        return;
    }
    if (object == this || object == target)
        return;
    target = object;
    targetDistance = getTargetDistance();
    updateTargetOffset();
    weaponsPart->setTarget(object, aiManager && aiManager->isActive());
}

void Ship::clearTarget()
{
    if (!target)
        return;
    target = nullptr;
    weaponsPart->clearTarget();
    targetDistance = 0;
}

// Picks a random point within the target's box, so that ships don't all aim at its centre. The
// offset is zeroed first and stays zero without a definition or when that forbids offsets.
void Ship::updateTargetOffset()
{
    if (!target)
        return;
    aimOffset = Ogre::Vector3::ZERO;
    if (!definition || getShipDefinition()->bNoTargetAimNodeOffset)
        return;
    const float spread = target->getObjectType() == ObjectType::Ship ? shipOffsetSpread : otherOffsetSpread;
    aimOffset = randomPointInBox(target->getSize(), spread);
}

std::vector<PhysicalObject*> Ship::getTargets() const
{
    return aiManager->getEnemyTargets();
}

float Ship::getTargetDistance()
{
    if (!targetDistanceValid && target)
        computeTargetDistance();
    return targetDistance;
}

// Needs a target. The result is kept until targetDistanceValid is cleared again.
void Ship::computeTargetDistance()
{
    targetDistance = target->getPosition().distance(getPosition());
    targetDistanceValid = true;
}

// Needs a target. Without primary weapons the aim point is the target's centre; the random offset
// is added only under AI control, and the lead only for projectiles.
void Ship::updateAimPoint()
{
    aimPoint = target->getPosition();
    if (!weapons().hasPrimaryWeapons())
        return;
    if (aiManager->isActive())
        aimPoint += target->getOrientation() * aimOffset;
    // The lead follows the first primary weapon, a turret's when the ship has no primary hardpoint.
    const Hardpoint* primary = weapons().getPrimaryHardpoint();
    // A speed of 0 or less also ends here, which keeps the division below from failing.
    if (weapons().getPrimaryWeaponType() != WeaponType::Projectile || !primary || primary->getMunitionSpeed() <= 0)
        return;
    // At distance 1000, speed 500 and a frame of 0.02 the flight takes 2.02 seconds. A target
    // moving at 50 and a ship at 10 along the same line shift the point by 101 - 20.2 = 80.8.
    const float flightTime = targetDistance / primary->getMunitionSpeed() + frameTime;
    aimPoint += target->getLinearVelocity() * flightTime - getLinearVelocity() * flightTime;
}

// Recent damage and hit marks are wiped on a switch either way, so hits taken under one pilot
// don't count for the next.
void Ship::setPlayerControlled(bool flag)
{
    recentDamage = hitWindowTimer = 0;
    clearHitSides();
    hitThisFrame = false;
    hardHit = false;
    playerControlled = flag;
    weaponsPart->setPlayerControlled(flag);
    if (flag)
        return;
    // The AI flies on in silence: the engine, burn and drive sounds fade out at once.
    fadeEngineSounds();
    if (afterburner)
        afterburner->fadeSound();
    if (gravityDrive)
        gravityDrive->fadeDuringSound();
}
