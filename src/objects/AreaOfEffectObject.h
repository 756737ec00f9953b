#pragma once
// A field that acts on the objects inside it for a while (damage, slowing). It is not a solid object:
// the world keeps it in its own list and deletes it when its update reports the field over.

#include <OgreVector.h>

class AreaOfEffect_LibraryObject;
class PhysicalObject;
class WorldFactory;

class AreaOfEffectObject
{
public:
    AreaOfEffectObject(WorldFactory* world, AreaOfEffect_LibraryObject* definition, const Ogre::Vector3& position,
                       const Ogre::Vector3& size);
    virtual ~AreaOfEffectObject() = default;
    AreaOfEffectObject(const AreaOfEffectObject&) = delete;
    AreaOfEffectObject& operator=(const AreaOfEffectObject&) = delete;

    // True when the field has ended.
    virtual bool update(float seconds);
    void end() { ended = true; }
    void setOwner(PhysicalObject* object) { owner = object; }
    PhysicalObject* getOwner() const { return owner; }
    // The field forgets an owner that leaves the world.
    void onObjectRemoved(PhysicalObject* object);
    const Ogre::Vector3& getPosition() const { return position; }
    const Ogre::Vector3& getSize() const { return size; }

private:
    WorldFactory* world;
    AreaOfEffect_LibraryObject* definition;
    Ogre::Vector3 position;
    Ogre::Vector3 size;
    PhysicalObject* owner = nullptr;
    bool ended = false;
};
