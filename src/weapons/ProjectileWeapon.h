#pragma once
// A gun that fires pooled projectiles, one per barrel per shot, through the world's projectile pool of its
// ammunition. It follows the common firing cycle of Hardpoint; its range is the projectile's life times its
// speed (plus a canister's sub-projectile flight when that counts for range), and its reload goes shot by
// shot. With "scatterYaw" or "scatterPitch" in its definition every shot is turned by a random spread.

#include "weapons/Hardpoint.h"

class ProjectileWeapon_LibraryObject;
class Projectile_LibraryObject;

class ProjectileWeapon : public Hardpoint
{
public:
    ProjectileWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                     const std::vector<Ogre::Vector3>& barrels, ProjectileWeapon_LibraryObject* definition,
                     bool onTurret);

    void update(float frameTime, const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& aimPoint,
                PhysicalObject* target, bool fire) override;

    // Turns q by a random spread of up to the definition's scatter angles (yaw about world Y, pitch about
    // world Z), the two turns applied in a random order.
    Ogre::Quaternion applyScatterRotation(const Ogre::Quaternion& q) const;

    // The muzzle flash, then the explosion of the projectile's hits.
    void preloadEffects() override;

protected:
    void fireAll(const Ogre::Vector3& ownerVelocity) override;
    void fireNextBarrel(const Ogre::Vector3& ownerVelocity) override;
    // The refire time, plus 0 to 0.045 s at random when the definition adds randomness.
    float jitteredRefire() const;
    void fireOne(const Ogre::Vector3& ownerVelocity, const Ogre::Quaternion& orientation,
                 const Ogre::Vector3& barrelOffset);

    ProjectileWeapon_LibraryObject* weaponDefinition;
    Projectile_LibraryObject* projectileDefinition;
};
