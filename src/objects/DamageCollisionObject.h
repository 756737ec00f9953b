#pragma once
// A damage volume: a box that takes a share of its damage per second off every object touching it each
// frame (or heals it, in heal mode). Area-of-effect fields, area-of-effect missiles, collision weapons,
// planets and suns own one. With an owner it follows the owner each update and attacks in its name.
// - Suns, planets and asteroid bases take nothing; asteroids take mining damage; an object immune to
//   damage fields takes nothing and does not count as a hit.
// - An empty list of affected kinds means every kind.

#include "data/DefinitionSubRecords.h"
#include "data/ObjectType.h"
#include "objects/CollisionObject.h"

#include <memory>
#include <vector>

class DamageCollisionObject : public CollisionObject
{
public:
    // Placed at the owner's orientation x offset + owner position, or at the offset without an owner.
    DamageCollisionObject(WorldFactory* world, const Ogre::Vector3& offset, const Ogre::Vector3& size,
                          PhysicalObject* owner, float damagePerSecond);

    // One cube per field of a planet or sun, of the field's scale on each side, at the owner's position, dealing
    // the field's damage per second.
    static std::vector<std::unique_ptr<DamageCollisionObject>>
    makeFieldVolumes(WorldFactory* world, PhysicalObject* owner, const std::vector<DamageCollisionFieldRecord>& fields);

    bool blocksProjectiles() const override { return blocks; }
    void update(float seconds) override;
    void onContact(PhysicalObject* solid, const Ogre::Vector3& onSolid, const Ogre::Vector3& onVolume) override;

    void setIgnoreOwner(bool value) { ignoreOwner = value; }
    void setBlocksProjectiles(bool value) { blocks = value; }
    void setHealMode() { healMode = true; }
    void setAffectedKinds(const std::vector<ObjectType>& kinds) { affectedKinds = kinds; }
    float getDamagePerSecond() const { return damagePerSecond; }
    // True when the volume touched something since the last call.
    bool consumeHitFlag();

private:
    bool affects(ObjectType kind) const;
    void applyTo(PhysicalObject* solid, float amount);

    bool healMode = false;
    float damagePerSecond;
    bool hitThisFrame = false;
    bool ignoreOwner = false;
    bool blocks = false;
    std::vector<ObjectType> affectedKinds;
};
