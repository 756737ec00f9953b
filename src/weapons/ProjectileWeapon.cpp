/*
 * Turns a fire order into launched projectiles. The constructor derives munition speed, range and
 * reload step from the definitions, and update hands each frame to the firing cycle inherited from
 * Hardpoint. fireAll and fireNextBarrel aim a barrel, scatter the orientation if the definition
 * asks for it, and leave the launch to fireOne. Both take the refire delay from jitteredRefire and
 * close with onFired.
 */
#include "weapons/ProjectileWeapon.h"

#include "data/DataLibrary.h"
#include "data/ProjectileWeapon_LibraryObject.h"
#include "data/Projectile_LibraryObject.h"
#include "framework/Random.h"
#include "world/WorldFactory.h"

#include <OgreSceneNode.h>

namespace {

constexpr float jitterStep = 0.005f;

// Gives null without a world or a library, so callers must test the result.
Projectile_LibraryObject* findProjectile(const WorldFactory* world, std::uint32_t hash)
{
    const DataLibrary* library = world ? world->getLibrary() : nullptr;
    return library ? library->getProjectile(hash) : nullptr;
}

} // namespace

ProjectileWeapon::ProjectileWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner,
                                   Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                   ProjectileWeapon_LibraryObject* definition, bool onTurret)
    : Hardpoint(world, name, owner, mountNode, barrels, definition, onTurret), weaponDefinition(definition),
      projectileDefinition(findProjectile(world, definition->ammunitionHash))
{
    // Without a projectile definition the speed and range stay as Hardpoint left them, and fireOne
    // launches nothing.
    if (projectileDefinition) {
        munitionSpeed = projectileDefinition->projectileVelocity;
        range = projectileDefinition->initialLife * projectileDefinition->projectileVelocity;
        if (projectileDefinition->canisterCount > 0 && projectileDefinition->bAddToRangeCalculations) {
            if (const Projectile_LibraryObject* canister =
                    findProjectile(world, projectileDefinition->canisterProjectileID)) {
                // The canister's speed replaces the carrier's while its flight adds to the range:
                // 2 s at 100 followed by 3 s at 200 gives a range of 800 and a munition speed of
                // 200.
                munitionSpeed = canister->projectileVelocity;
                range += canister->initialLife * canister->projectileVelocity;
            }
        }
    }
    reloadStep = perShotReloadTime(definition->reloadTime);
    if (!onTurret)
        createMuzzleEffects();
}

void ProjectileWeapon::preloadEffects()
{
    Hardpoint::preloadEffects();
    if (projectileDefinition)
        preloadExplosion(projectileDefinition->explosionID);
}

void ProjectileWeapon::update(float seconds, const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& aim,
                              PhysicalObject* aimedAt, bool fire)
{
    runFiringCycle(seconds, ownerVelocity, aim, aimedAt, fire);
}

float ProjectileWeapon::jitteredRefire() const
{
    if (!weaponDefinition->bAddRandom)
        return refireTime;
    // The draw is one of ten whole steps, so a 7 on a refire time of 0.5 s gives 0.535 s.
    return refireTime + static_cast<float>(randomNext() % 10) * jitterStep;
}

Ogre::Quaternion ProjectileWeapon::applyScatterRotation(const Ogre::Quaternion& q) const
{
    // Size and sign are drawn separately, so the shot can turn to either side.
    const float yaw = randomReal(weaponDefinition->scatterYaw) * static_cast<float>(randomSign());
    const float pitch = randomReal(weaponDefinition->scatterPitch) * static_cast<float>(randomSign());
    const Ogre::Quaternion qy(Ogre::Degree(yaw), Ogre::Vector3::UNIT_Y);
    const Ogre::Quaternion qp(Ogre::Degree(pitch), Ogre::Vector3::UNIT_Z);
    // Rotations do not commute, so the order changes the result. Multiplying on the left of q
    // turns about the world axes; on the right it would turn about the barrel's own.
    return randomInt(100) <= 50 ? qy * qp * q : qp * qy * q;
}

void ProjectileWeapon::fireOne(const Ogre::Vector3& ownerVelocity, const Ogre::Quaternion& orientation,
                               const Ogre::Vector3& barrelOffset)
{
    if (!projectileDefinition || !world)
        return;
    // A missing mount node counts as an unturned mount at the world origin.
    world->getFiring().fireProjectile(projectileDefinition->objectIDHash, owner, ownerVelocity,
                                      mountNode ? mountNode->_getDerivedOrientation() : Ogre::Quaternion::IDENTITY,
                                      orientation, mountNode ? mountNode->_getDerivedPosition() : Ogre::Vector3::ZERO,
                                      barrelOffset, target);
}

void ProjectileWeapon::fireAll(const Ogre::Vector3& ownerVelocity)
{
    for (size_t i = 0; i < barrels.size(); ++i) {
        Ogre::Quaternion orientation = aimBarrelExact(i);
        if (weaponDefinition->bScatterSet)
            orientation = applyScatterRotation(orientation);
        fireOne(ownerVelocity, orientation, barrels[i]);
        // Drawn again for each barrel, so the last barrel's draw sets the delay before the next
        // salvo.
        refireTimer = jitteredRefire();
        startMuzzleEffect(i);
        // Each barrel costs one round, so a four-barrel salvo takes 4, with no test of what is
        // left between barrels.
        ammunition -= 1;
    }
    onFired();
}

void ProjectileWeapon::fireNextBarrel(const Ogre::Vector3& ownerVelocity)
{
    Ogre::Vector3 offset = Ogre::Vector3::ZERO;
    Ogre::Quaternion orientation = aimBarrel(nextBarrel, offset, weaponDefinition->bAddRandom);
    if (weaponDefinition->bScatterSet)
        orientation = applyScatterRotation(orientation);
    fireOne(ownerVelocity, orientation, offset);
    // The flash starts before advanceBarrel, which may move nextBarrel on to another barrel.
    startMuzzleEffect(nextBarrel);
    if (advanceBarrel())
        refireTimer = jitteredRefire();
    onFired();
}
