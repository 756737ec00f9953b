/*
 * Fires several projectiles from one barrel at a time: fireAll walks through the barrels,
 * fireNextBarrel takes one, and both leave the rounds to fireSpread.
 */
#include "weapons/ScatterProjectileWeapon.h"

#include "data/ProjectileWeapon_LibraryObject.h"

void ScatterProjectileWeapon::fireSpread(const Ogre::Vector3& ownerVelocity, size_t barrel)
{
    Ogre::Vector3 offset = Ogre::Vector3::ZERO;
    // Aimed once per spread, so its rounds share one barrel offset.
    Ogre::Quaternion orientation = aimBarrel(barrel, offset, weaponDefinition->bAddRandom);
    for (int round = 0; round < weaponDefinition->roundsPerShot; ++round) {
        // The turns add up: with a scatter yaw of 2 degrees the third round can be about 6 degrees
        // off.
        orientation = applyScatterRotation(orientation);
        fireOne(ownerVelocity, orientation, offset);
    }
}

void ScatterProjectileWeapon::fireAll(const Ogre::Vector3& ownerVelocity)
{
    for (size_t i = 0; i < barrels.size(); ++i) {
        fireSpread(ownerVelocity, i);
        refireTimer = jitteredRefire();
        startMuzzleEffect(i);
        ammunition -= 1;
    }
    onFired();
}

void ScatterProjectileWeapon::fireNextBarrel(const Ogre::Vector3& ownerVelocity)
{
    fireSpread(ownerVelocity, nextBarrel);
    startMuzzleEffect(nextBarrel);
    if (advanceBarrel())
        refireTimer = jitteredRefire();
    onFired();
}
