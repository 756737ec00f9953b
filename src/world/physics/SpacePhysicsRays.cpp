// The four ray tests of the sector world: which solid object a line meets first.
#include "world/physics/SpacePhysics.h"

#include "objects/CollisionObject.h"
#include "objects/PhysicalObject.h"
#include "platform/PhysicsMotionState.h"
#include "weapons/Projectile.h"

#include <btBulletDynamicsCommon.h>

namespace {

// Groups seen by each ray.
constexpr int rayAllGroup = GroupVolume | GroupObject | GroupLargeStatic | GroupAttachment;
constexpr int rayFilteredGroup = GroupObject | GroupLargeStatic | GroupAttachment;
constexpr int rayProjectileGroup = rayAllGroup | GroupTurretBody;

struct KeptHit
{
    PhysicsObject* owner;
    btVector3 point;
    btVector3 normal;
};

PhysicsObject* ownerOf(const btCollisionObject* collision)
{
    return static_cast<PhysicsObject*>(collision->getUserPointer());
}

// Every hit along the line, in Bullet's order.
btCollisionWorld::AllHitsRayResultCallback castAll(btCollisionWorld* world, const Ogre::Vector3& from,
                                                   const Ogre::Vector3& to, int group)
{
    btCollisionWorld::AllHitsRayResultCallback callback(platform::toBullet(from), platform::toBullet(to));
    callback.m_collisionFilterGroup = group;
    callback.m_collisionFilterMask = group;
    world->rayTest(callback.m_rayFromWorld, callback.m_rayToWorld, callback);
    return callback;
}

// The kept hits that pass the filter; the nearest of them by distance from the start (the first listed wins
// a tie), or none.
template <class Accept>
const KeptHit* nearestKept(const btCollisionWorld::AllHitsRayResultCallback& callback, std::vector<KeptHit>& kept,
                           Accept accept)
{
    for (int i = 0; i < callback.m_collisionObjects.size(); ++i) {
        PhysicsObject* owner = ownerOf(callback.m_collisionObjects[i]);
        if (owner && accept(owner))
            kept.push_back({owner, callback.m_hitPointWorld[i], callback.m_hitNormalWorld[i]});
    }
    const KeptHit* nearest = nullptr;
    for (const KeptHit& hit : kept)
        if (!nearest ||
            hit.point.distance2(callback.m_rayFromWorld) < nearest->point.distance2(callback.m_rayFromWorld))
            nearest = &hit;
    return nearest;
}

PhysicalObject* asSolid(PhysicsObject* owner)
{
    return owner->isSolid() ? static_cast<PhysicalObject*>(owner) : nullptr;
}

} // namespace

PhysicalObject* SpacePhysics::rayTestAll(const Ogre::Vector3& from, const Ogre::Vector3& to, Ogre::Vector3& hitPoint,
                                         Ogre::Vector3& hitNormal, PhysicalObject* exclude, bool& hit,
                                         bool ignoreShields)
{
    const auto callback = castAll(bullet.getWorld(), from, to, rayAllGroup);
    std::vector<KeptHit> kept;
    const KeptHit* nearest = nearestKept(callback, kept, [&](PhysicsObject* owner) {
        if (!owner->blocksProjectiles() || owner == exclude)
            return false;
        if (owner->isSolid())
            return true;
        auto* volume = static_cast<CollisionObject*>(owner);
        return volume->getCollisionType() != CollisionType::Shield || (volume->getOwner() != exclude && !ignoreShields);
    });
    if (!nearest)
        return nullptr;
    hit = true;
    hitPoint = platform::toOgre(nearest->point);
    hitNormal = platform::toOgre(nearest->normal);
    if (PhysicalObject* solid = asSolid(nearest->owner))
        return solid;
    nearest->owner->showHit();
    return nullptr;
}

PhysicalObject* SpacePhysics::rayTestAllFiltered(const Ogre::Vector3& from, const Ogre::Vector3& to,
                                                 Ogre::Vector3& hitPoint, Ogre::Vector3& hitNormal,
                                                 PhysicalObject* exclude)
{
    const auto callback = castAll(bullet.getWorld(), from, to, rayFilteredGroup);
    std::vector<KeptHit> kept;
    const KeptHit* nearest = nearestKept(callback, kept, [&](PhysicsObject* owner) {
        PhysicalObject* solid = asSolid(owner);
        return solid && solid != exclude && !solid->isAttachedObject(exclude);
    });
    if (!nearest)
        return nullptr;
    hitPoint = platform::toOgre(nearest->point);
    hitNormal = platform::toOgre(nearest->normal);
    return asSolid(nearest->owner);
}

PhysicalObject* SpacePhysics::rayTestAllPoint(const Ogre::Vector3& from, const Ogre::Vector3& to,
                                              PhysicalObject* exclude, Ogre::Vector3& hitPoint)
{
    const auto callback = castAll(bullet.getWorld(), from, to, rayFilteredGroup);
    std::vector<KeptHit> kept;
    const KeptHit* nearest = nearestKept(callback, kept, [&](PhysicsObject* owner) {
        PhysicalObject* solid = asSolid(owner);
        return solid && solid != exclude;
    });
    if (!nearest)
        return nullptr;
    hitPoint = platform::toOgre(nearest->point);
    return asSolid(nearest->owner);
}

PhysicalObject* SpacePhysics::rayTestProjectile(Projectile* projectile, Ogre::Vector3& hitPoint,
                                                Ogre::Vector3& hitNormal, bool& blocked)
{
    btCollisionWorld::ClosestRayResultCallback callback(platform::toBullet(projectile->getPreviousPosition()),
                                                        platform::toBullet(projectile->getPosition()));
    callback.m_collisionFilterGroup = rayProjectileGroup;
    callback.m_collisionFilterMask = rayProjectileGroup;
    bullet.getWorld()->rayTest(callback.m_rayFromWorld, callback.m_rayToWorld, callback);
    if (!callback.hasHit())
        return nullptr;
    PhysicsObject* owner = ownerOf(callback.m_collisionObject);
    if (!owner)
        return nullptr;
    hitPoint = platform::toOgre(callback.m_hitPointWorld);
    hitNormal = platform::toOgre(callback.m_hitNormalWorld);
    blocked = owner->blocksProjectiles();
    if (!owner->isSolid()) {
        if (blocked)
            blocked = owner->onProjectileHit(projectile);
        return nullptr;
    }
    if (owner == projectile->getOwner()) {
        blocked = false;
        return nullptr;
    }
    return static_cast<PhysicalObject*>(owner);
}
