#pragma once
// A ship's shield: a visible mesh fixed to the ship whose body, shaped like the mesh, stops munitions from
// outside. Projectiles end on it, missiles and mines touching it are destroyed; whatever the ship fired
// itself passes out through it, and so do munitions whose definition ignores shields. The ship (or a
// shield ability) makes it, updates it with its own frame time and deletes it with itself. The shield
// volume never changes the ship's shield health.

#include "objects/CollisionObject.h"

class Mine;
class Missile;
class Shield_LibraryObject;
namespace Ogre {
class Entity;
}

class HardShield : public CollisionObject
{
public:
    // Facing is a direction code ("top" 0 ... "omni_directional" 13); angles in degrees; offset in the
    // ship's space. The name is not kept: scene names come from the engine.
    HardShield(WorldFactory* world, const std::string& name, PhysicalObject* ship, int facing, float pitch, float yaw,
               float roll, const Ogre::Vector3& offset, Shield_LibraryObject* definition);
    ~HardShield() override;

    bool blocksProjectiles() const override { return true; }
    bool onProjectileHit(Projectile* projectile) override { return stopsProjectile(projectile); }
    // Follows the ship: the body takes the node's world place.
    void update(float seconds) override;
    void onContact(PhysicalObject* solid, const Ogre::Vector3& onSolid, const Ogre::Vector3& onVolume) override;
    virtual bool absorbMissile(Missile* missile) { return stopsMissile(missile); }
    virtual bool absorbMine(Mine* mine) { return stopsMine(mine); }

    bool stopsProjectile(const Projectile* projectile) const;
    bool stopsMissile(const Missile* missile) const;
    bool stopsMine(const Mine* mine) const;
    const Ogre::Vector3& getOffset() const { return offset; }
    Shield_LibraryObject* getDefinition() const { return definition; }
    Ogre::Entity* getEntity() const { return entity; }

private:
    void createEntity();
    void orient(float pitch, float yaw, float roll);

    int facing;
    Ogre::Vector3 offset;
    Shield_LibraryObject* definition;
    Ogre::Entity* entity = nullptr;
};
