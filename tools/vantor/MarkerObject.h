#pragma once
// A marker the designer places to mark a spot: a wire-frame unit cube, and for a light marker also
// a white point light named after the cube's entity + " light". The scene owns the engine objects
// (EditorScene destroys them with the node); the marker only remembers what it was made of.
#include <string>

#include "ObjectType.h"

namespace Ogre {
class Entity;
class SceneManager;
class SceneNode;
} // namespace Ogre

namespace vantor {

class MarkerObject
{
public:
    // Makes the cube at (0, 0, -50) below the scene root; a light marker gets its light as well.
    MarkerObject(Ogre::SceneManager* sceneManager, ObjectType type);

    const std::string& getName() const { return name; }
    ObjectType getType() const { return type; }

private:
    ObjectType type;
    std::string name;
};

} // namespace vantor
