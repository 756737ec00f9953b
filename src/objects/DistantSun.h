#pragma once
// A sun that only lights the scene from afar; it has no body and holds no references.

#include <OgreQuaternion.h>
#include <OgreVector.h>

class Sun_LibraryObject;
class WorldFactory;
namespace Ogre {
class SceneNode;
}

class DistantSun
{
public:
    DistantSun(WorldFactory* world, Sun_LibraryObject* definition, const Ogre::Vector3& position,
               const Ogre::Quaternion& orientation);
    virtual ~DistantSun();
    DistantSun(const DistantSun&) = delete;
    DistantSun& operator=(const DistantSun&) = delete;

    virtual void update(float seconds);
    // Scales its node by the value on all three axes.
    void setScale(int value);
    int getScale() const { return scale; }
    Sun_LibraryObject* getDefinition() const { return definition; }

private:
    Sun_LibraryObject* definition;
    Ogre::SceneNode* node = nullptr;
    int scale = 1;
};
