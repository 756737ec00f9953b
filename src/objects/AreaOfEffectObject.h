#pragma once
// A lasting field in space (a radiation field, for example): a damage volume that takes the definition's
// damage per second off every object of the affected kinds inside it, shown by a particle effect. It is not
// a solid object: the world keeps it in its own list, updates it in the list order and deletes it when its
// update reports the field over.
// - A life of 1 s or less lasts for ever. Once the life runs out, a running effect is stopped with its fade
//   and the field ends when the effect has stopped (at once without an effect).
// - With an owner (the object that spawned it) the volume follows the owner and attacks in its name; an
//   owner that leaves the world leaves the field ownerless, where it is.

#include <OgreVector.h>

#include <memory>

class AreaOfEffect_LibraryObject;
class DamageCollisionObject;
class PhysicalObject;
class WorldFactory;
namespace Ogre {
class SceneNode;
}
namespace platform {
class ParticleSystem;
}

class AreaOfEffectObject
{
public:
    // Size is the field's full extents.
    AreaOfEffectObject(WorldFactory* world, AreaOfEffect_LibraryObject* definition, const Ogre::Vector3& position,
                       const Ogre::Vector3& size);
    virtual ~AreaOfEffectObject();
    AreaOfEffectObject(const AreaOfEffectObject&) = delete;
    AreaOfEffectObject& operator=(const AreaOfEffectObject&) = delete;

    // True when the field has ended.
    virtual bool update(float seconds);
    void setOwner(PhysicalObject* object);
    PhysicalObject* getOwner() const;
    void onObjectRemoved(PhysicalObject* object);
    Ogre::Vector3 getPosition() const;
    // Moves the effect and the volume (the world's re-centring).
    void setPosition(const Ogre::Vector3& position);
    const Ogre::Vector3& getSize() const { return size; }
    AreaOfEffect_LibraryObject* getDefinition() const { return definition; }
    DamageCollisionObject* getVolume() const { return volume.get(); }
    platform::ParticleSystem* getEffect() const { return effect; }
    bool isTimed() const { return timed; }
    float getLife() const { return life; }

private:
    void createEffect();

    WorldFactory* world;
    AreaOfEffect_LibraryObject* definition;
    Ogre::SceneNode* node = nullptr;
    platform::ParticleSystem* effect = nullptr;
    Ogre::Vector3 size;
    std::unique_ptr<DamageCollisionObject> volume;
    bool timed;
    float life;
};
