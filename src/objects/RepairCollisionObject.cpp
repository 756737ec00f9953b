/*
 * Heals ships from the contact callback and leaves the per-frame update only the fading of the
 * effect. A contact that heals also starts the effect and records the ship through setContact, and
 * the next update reads that record to decide whether the effect goes on.
 */
#include "objects/RepairCollisionObject.h"

#include "objects/PhysicalObject.h"
#include "platform/ParticleSystem.h"

namespace {

constexpr float repairSharePerSecond = 0.05f;
constexpr float effectFadeSeconds = 0.1f;

} // namespace

RepairCollisionObject::RepairCollisionObject(WorldFactory* world, const Ogre::Vector3& offset,
                                             const Ogre::Vector3& size, PhysicalObject* owner)
    : CollisionObject(world, owner, CollisionType::RepairTransfer)
{
    placeBox(offset, size);
}

void RepairCollisionObject::update(float seconds)
{
    // Taken before the base update, so the answer does not depend on what that call does to the
    // recorded contact.
    const bool repaired = getContact() != nullptr;
    CollisionObject::update(seconds);
    if (!repaired)
        stopEffect();
}

void RepairCollisionObject::onContact(PhysicalObject* solid, const Ogre::Vector3&, const Ogre::Vector3&)
{
    PhysicalObject* owner = getOwner();
    if (!owner || solid->getObjectType() != ObjectType::Ship || solid->isHostileTo(owner))
        return;
    // A maximum health of 1000 and a frame of 0.02 s give 1000 * 0.05 * 0.02 = 1 point. The frame
    // time is the owner's, as a contact brings none.
    const float amount = solid->getMaxHealth() * repairSharePerSecond * owner->getFrameTime();
    solid->heal(amount);
    startEffect();
    setContact(solid);
    if (getWorld())
        getWorld()->getNotices().reportRepair(owner, solid, amount);
}

void RepairCollisionObject::startEffect()
{
    if (getEffect() && !getEffect()->isRunning())
        getEffect()->start();
}

void RepairCollisionObject::stopEffect()
{
    // The isFading test keeps later idle updates from asking for the same fade again.
    if (getEffect() && getEffect()->isRunning() && !getEffect()->isFading())
        getEffect()->stopFade(effectFadeSeconds);
}
