#pragma once
// The volume of a projectile whose definition asks for one: it notes the first object other than the
// shooter that it touches, which the projectile takes as its hit when its own ray finds nothing. Its
// owner stays none; the shooter is the projectile's.

#include "objects/CollisionObject.h"

class Projectile;

class ProjectileCollisionObject : public CollisionObject
{
public:
    // A box of the projectile's size in the projectile-volume group, at the projectile's place.
    ProjectileCollisionObject(WorldFactory* world, Projectile* projectile);

    // Does nothing: the hit object is kept until the projectile takes it.
    void update(float) override {}
    void onContact(PhysicalObject* solid, const Ogre::Vector3& onSolid, const Ogre::Vector3& onVolume) override;
    // The hit object, forgotten as it is handed over.
    PhysicalObject* takeHitObject();

private:
    Projectile* projectile;
    PhysicalObject* hitObject = nullptr;
};
