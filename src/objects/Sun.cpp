#include "objects/Sun.h"

#include "data/Sun_LibraryObject.h"

Sun::Sun(WorldFactory* world, const std::string& name, const std::string& displayName, Sun_LibraryObject* definition,
         const Ogre::Vector3& position)
    : PhysicalObject(world, name, displayName, ObjectType::Sun, definition, position, Ogre::Quaternion::IDENTITY)
{}
