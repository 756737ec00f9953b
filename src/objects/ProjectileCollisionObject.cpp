/*
 * Gives a projectile a box volume that records contacts for it. Contacts store the touched object,
 * and takeHitObject hands it over once and clears it.
 */
#include "objects/ProjectileCollisionObject.h"

#include "data/Projectile_LibraryObject.h"
#include "weapons/Projectile.h"
#include "world/physics/SpacePhysics.h"

ProjectileCollisionObject::ProjectileCollisionObject(WorldFactory* world, Projectile* projectile)
    : CollisionObject(world, nullptr, CollisionType::Projectile), projectile(projectile)
{
    // A projectile without a definition gets a box of zero size.
    const Ogre::Vector3 size =
        projectile->getDefinition() ? projectile->getDefinition()->projectileSize : Ogre::Vector3::ZERO;
    createBody(size.x, size.y, size.z, GroupProjectileVolume);
    setOrientation(projectile->getOrientation());
    setPosition(projectile->getPosition());
}

void ProjectileCollisionObject::onContact(PhysicalObject* solid, const Ogre::Vector3&, const Ogre::Vector3& onVolume)
{
    // The base class was given no owner, so the shooter has to be looked up through the
    // projectile.
    if (solid == projectile->getOwner())
        return;
    storeContactPoint(onVolume);
    hitObject = solid;
}

PhysicalObject* ProjectileCollisionObject::takeHitObject()
{
    PhysicalObject* hit = hitObject;
    hitObject = nullptr;
    return hit;
}
