/*
 * Turns the turret roles' fire requests into launcher shots with a zero aim point. Each request
 * flag is used up by the update that reads it.
 */
#include "weapons/MineTurret.h"

#include "data/Turret_LibraryObject.h"
#include "weapons/MineWeapon.h"

MineTurret::MineTurret(WorldFactory* world, PhysicalObject* owner, const std::string& name, const TurretMount& record,
                       Turret_LibraryObject* definition)
    : Turret(world, owner, name, record, definition), mineQuota(definition->mineQuota)
{
    // The type test makes the cast valid; from here on the launcher writes directly into this
    // turret's count.
    if (weapon && weapon->getWeaponType() == WeaponType::Mine)
        static_cast<MineWeapon*>(weapon)->setMineCounter(&liveMines);
}

void MineTurret::updatePointDefense(const Ogre::Vector3& ownerVelocity)
{
    // With a quota of 4, three live mines allow a shot and four hold fire unless the owner asks.
    const bool fire = liveMines < mineQuota || parentsFire;
    parentsFire = false;
    fireWeapon(ownerVelocity, Ogre::Vector3::ZERO, filterFire(fire));
}

void MineTurret::updateDefense(const Ogre::Vector3& ownerVelocity)
{
    layOnRequest(ownerVelocity, defenseFire);
}

void MineTurret::updateParentsTarget(const Ogre::Vector3& ownerVelocity)
{
    layOnRequest(ownerVelocity, parentsFire);
}

void MineTurret::updateOffense(const Ogre::Vector3& ownerVelocity)
{
    layOnRequest(ownerVelocity, oneShot);
}

void MineTurret::layOnRequest(const Ogre::Vector3& ownerVelocity, bool& request)
{
    // Copied before clearing, as the reference is the flag itself.
    const bool fire = request;
    request = false;
    fireWeapon(ownerVelocity, Ogre::Vector3::ZERO, fire);
}
