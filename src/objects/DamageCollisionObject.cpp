/*
 * Turns touches into damage or repair. After update has moved the box to its owner, contacts
 * handed to onContact pass its filters and go on to applyTo, which chooses the effect by what was
 * touched. The amount is rate times frame time, so the loss over a second does not hang on the
 * frame rate. The hit flag outlives updates and is cleared only by consumeHitFlag.
 */
#include "objects/DamageCollisionObject.h"

#include "objects/Asteroid.h"
#include "objects/PhysicalObject.h"

#include <algorithm>

DamageCollisionObject::DamageCollisionObject(WorldFactory* world, const Ogre::Vector3& offset,
                                             const Ogre::Vector3& size, PhysicalObject* owner, float damagePerSecond)
    : CollisionObject(world, owner, CollisionType::Damage), damagePerSecond(damagePerSecond)
{
    placeBox(offset, size);
}

std::vector<std::unique_ptr<DamageCollisionObject>>
DamageCollisionObject::makeFieldVolumes(WorldFactory* world, PhysicalObject* owner,
                                        const std::vector<DamageCollisionFieldRecord>& fields)
{
    std::vector<std::unique_ptr<DamageCollisionObject>> volumes;
    for (const DamageCollisionFieldRecord& field : fields)
        volumes.push_back(std::make_unique<DamageCollisionObject>(world, Ogre::Vector3::ZERO,
                                                                  Ogre::Vector3(field.scale), owner, field.damage));
    return volumes;
}

void DamageCollisionObject::update(float seconds)
{
    // Runs before the owner test, so a volume without an owner still clears its contact and takes
    // the new frame time while staying where it was placed.
    CollisionObject::update(seconds);
    PhysicalObject* owner = getOwner();
    if (!owner)
        return;
    // The follow uses the owner's own position: the construction offset only placed the first frame.
    setPosition(owner->getPosition());
    setOrientation(owner->getOrientation());
}

bool DamageCollisionObject::affects(ObjectType kind) const
{
    return affectedKinds.empty() || std::find(affectedKinds.begin(), affectedKinds.end(), kind) != affectedKinds.end();
}

void DamageCollisionObject::onContact(PhysicalObject* solid, const Ogre::Vector3&, const Ogre::Vector3& onVolume)
{
    PhysicalObject* owner = getOwner();
    if ((ignoreOwner && solid == owner) || !affects(solid->getObjectType()))
        return;
    storeContactPoint(onVolume);
    setContact(solid);
    // The owner's frame is the one the field's damage belongs to.
    if (owner)
        setFrameTime(owner->getFrameTime());
    // The contact is already stored here, so getContact reports an immune object although it loses
    // nothing and raises no hit flag.
    if (solid->isImmuneToDamageField())
        return;
    // At 50 damage per second, a frame of 0.02 seconds gives an amount of 1.
    applyTo(solid, damagePerSecond * getFrameTime());
    // Raised even for the kinds applyTo passes over, such as a planet: the flag tells of a touch,
    // not of lost health.
    hitThisFrame = true;
}

void DamageCollisionObject::applyTo(PhysicalObject* solid, float amount)
{
    switch (solid->getObjectType()) {
    case ObjectType::Sun:
    case ObjectType::Planet:
    case ObjectType::AsteroidBase:
        return;
    default:
        break;
    }
    // Rocks are worn down as by a mining tool.
    if (auto* rock = dynamic_cast<Asteroid*>(solid)) {
        rock->takeMiningDamage(amount, getPosition(), getBodyOrientation());
        return;
    }
    // Asteroids never get this far, so heal mode does not change what happens to them.
    if (healMode) {
        if (getWorld())
            getWorld()->getNotices().reportRepair(getOwner(), solid, amount);
        solid->heal(amount);
        return;
    }
    solid->takeDamage(amount, false, getOwner(), getPosition(), getBodyOrientation(), nullptr, WeaponType::None);
}

bool DamageCollisionObject::consumeHitFlag()
{
    // The flag is copied before it is reset, so one touch is reported to one caller only.
    const bool hit = hitThisFrame;
    hitThisFrame = false;
    return hit;
}
