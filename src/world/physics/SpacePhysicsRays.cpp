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
// Bits 8, 16 and 32, together 56. GroupVolume is absent, so shields and other volumes in that
// group are no candidates, whatever the owner filter says.
constexpr int rayFilteredGroup = GroupObject | GroupLargeStatic | GroupAttachment;
// 60 | 64 = 124: what rayAllGroup sees plus the turret bodies, which the masks of the other three
// rays leave out.
constexpr int rayProjectileGroup = rayAllGroup | GroupTurretBody;

PhysicsObject* ownerOf(const btCollisionObject* collision)
{
    return static_cast<PhysicsObject*>(collision->getUserPointer());
}

// The nearest hit along the line whose owner passes the filter (the first reported wins a tie). Objects the
// filter turns away are passed over before Bullet tests the line against their shapes, and every accepted hit
// shortens the line for the shape tests that follow, so a crowded line costs no more than its nearest hits.
template <class Accept>
class NearestAccepted : public btCollisionWorld::ClosestRayResultCallback
{
public:
    NearestAccepted(const Ogre::Vector3& from, const Ogre::Vector3& to, int group, Accept accept)
        : ClosestRayResultCallback(platform::toBullet(from), platform::toBullet(to)), accept(accept)
    {
        // The same bits serve as group and mask because Bullet tests both ways: the object's group
        // must meet this mask, and the object's own mask must meet this group. An object in a
        // wanted group whose mask has none of these bits is still missed.
        m_collisionFilterGroup = group;
        m_collisionFilterMask = group;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        if (!ClosestRayResultCallback::needsCollision(proxy))
            return false;
        PhysicsObject* owner = ownerOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // The null check must stay ahead of accept, since the filters below call methods on the
        // owner straight away.
        return owner && accept(owner);
    }
    // The owner of the nearest accepted hit, or null.
    PhysicsObject* cast(btCollisionWorld* world)
    {
        // Good for one cast per callback object: the stored hit and the shortened closest fraction
        // are not reset, so a second cast would start from the first one's result.
        world->rayTest(m_rayFromWorld, m_rayToWorld, *this);
        return hasHit() ? ownerOf(m_collisionObject) : nullptr;
    }

private:
    // The lambda is held by value but captures by reference, so the callback must not outlive the
    // ray test that built it.
    Accept accept;
};

template <class Accept>
NearestAccepted<Accept> nearestAccepted(const Ogre::Vector3& from, const Ogre::Vector3& to, int group, Accept accept)
{
    return NearestAccepted<Accept>(from, to, group, accept);
}

// The downcast rests on isSolid, which tells a PhysicalObject from a CollisionObject. The owner
// must not be null.
PhysicalObject* asSolid(PhysicsObject* owner)
{
    return owner->isSolid() ? static_cast<PhysicalObject*>(owner) : nullptr;
}

} // namespace

// Null comes back both for a miss and for a volume hit; hit tells them apart. A miss leaves hit,
// hitPoint and hitNormal as the caller set them, so hit has to be false beforehand.
PhysicalObject* SpacePhysics::rayTestAll(const Ogre::Vector3& from, const Ogre::Vector3& to, Ogre::Vector3& hitPoint,
                                         Ogre::Vector3& hitNormal, PhysicalObject* exclude, bool& hit,
                                         bool ignoreShields)
{
    auto callback = nearestAccepted(from, to, rayAllGroup, [&](PhysicsObject* owner) {
        if (!owner->blocksProjectiles() || owner == exclude)
            return false;
        if (owner->isSolid())
            return true;
        auto* volume = static_cast<CollisionObject*>(owner);
        // A volume that is not a shield stops the line even with ignoreShields set. A shield stops
        // it only if its owner is not exclude and ignoreShields is false, which lets a line leave
        // through the excluded object's own shield.
        return volume->getCollisionType() != CollisionType::Shield || (volume->getOwner() != exclude && !ignoreShields);
    });
    PhysicsObject* nearest = callback.cast(bullet.getWorld());
    if (!nearest)
        return nullptr;
    hit = true;
    hitPoint = platform::toOgre(callback.m_hitPointWorld);
    hitNormal = platform::toOgre(callback.m_hitNormalWorld);
    if (PhysicalObject* solid = asSolid(nearest))
        return solid;
    nearest->showHit();
    return nullptr;
}

PhysicalObject* SpacePhysics::rayTestAllFiltered(const Ogre::Vector3& from, const Ogre::Vector3& to,
                                                 Ogre::Vector3& hitPoint, Ogre::Vector3& hitNormal,
                                                 PhysicalObject* exclude)
{
    // Besides exclude itself, a solid that reports exclude as attached to it is passed over.
    // Unlike in rayTestAll, blocksProjectiles plays no part.
    auto callback = nearestAccepted(from, to, rayFilteredGroup, [&](PhysicsObject* owner) {
        PhysicalObject* solid = asSolid(owner);
        return solid && solid != exclude && !solid->isAttachedObject(exclude);
    });
    PhysicsObject* nearest = callback.cast(bullet.getWorld());
    if (!nearest)
        return nullptr;
    hitPoint = platform::toOgre(callback.m_hitPointWorld);
    hitNormal = platform::toOgre(callback.m_hitNormalWorld);
    return asSolid(nearest);
}

PhysicalObject* SpacePhysics::rayTestAllPoint(const Ogre::Vector3& from, const Ogre::Vector3& to,
                                              PhysicalObject* exclude, Ogre::Vector3& hitPoint)
{
    // Here exclude alone is passed over; there is no attachment test as in rayTestAllFiltered.
    auto callback = nearestAccepted(from, to, rayFilteredGroup, [&](PhysicsObject* owner) {
        PhysicalObject* solid = asSolid(owner);
        return solid && solid != exclude;
    });
    PhysicsObject* nearest = callback.cast(bullet.getWorld());
    if (!nearest)
        return nullptr;
    hitPoint = platform::toOgre(callback.m_hitPointWorld);
    return asSolid(nearest);
}

PhysicalObject* SpacePhysics::rayTestProjectile(Projectile* projectile, Ogre::Vector3& hitPoint,
                                                Ogre::Vector3& hitNormal, bool& blocked)
{
    // The line spans the path from the previous position to the current one, so objects between
    // the two are met as well. This is Bullet's plain callback without an owner filter: the
    // nearest object alone decides the outcome, even if it turns out to be the shooter or a volume
    // that does not block.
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
        // For a blocking volume onProjectileHit has the last word on blocked. The caller gets null
        // either way and has to read the flag.
        if (blocked)
            blocked = owner->onProjectileHit(projectile);
        return nullptr;
    }
    // The shooter's own body counts as no hit, so blocked goes back to false, although hitPoint
    // and hitNormal are already written. Any other solid is returned even when blocked is false.
    if (owner == projectile->getOwner()) {
        blocked = false;
        return nullptr;
    }
    return static_cast<PhysicalObject*>(owner);
}
