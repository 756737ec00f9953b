#pragma once
// A projectile weapon whose every barrel fires a spread of "roundsPerShot" projectiles, each turned once
// more by the random spread than the one before; a barrel's spread costs one shot of the magazine.

#include "weapons/ProjectileWeapon.h"

class ScatterProjectileWeapon : public ProjectileWeapon
{
public:
    using ProjectileWeapon::ProjectileWeapon;

protected:
    void fireAll(const Ogre::Vector3& ownerVelocity) override;
    void fireNextBarrel(const Ogre::Vector3& ownerVelocity) override;

private:
    void fireSpread(const Ogre::Vector3& ownerVelocity, size_t barrel);
};
