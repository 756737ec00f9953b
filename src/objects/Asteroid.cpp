#include "objects/Asteroid.h"

#include "data/Asteroid_LibraryObject.h"

Asteroid::Asteroid(WorldFactory* world, const std::string& name, const std::string& displayName,
                   const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                   Asteroid_LibraryObject* definition)
    : PhysicalObject(world, name, displayName, ObjectType::Asteroid, definition, position, orientation)
{}

int Asteroid::getAsteroidType() const
{
    return definition ? static_cast<const Asteroid_LibraryObject*>(definition)->asteroidType : 0;
}

int Asteroid::getOreValue() const
{
    return definition ? static_cast<const Asteroid_LibraryObject*>(definition)->oreValue : 0;
}
