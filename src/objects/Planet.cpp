#include "objects/Planet.h"

#include "data/Planet_LibraryObject.h"

Planet::Planet(WorldFactory* world, const std::string& name, const std::string& displayName,
               Planet_LibraryObject* definition, const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
               std::uint32_t factionId)
    : PhysicalObject(world, name, displayName, ObjectType::Planet, definition, position, orientation)
{
    setFactionById(factionId);
    setGravityHop(true);
}
