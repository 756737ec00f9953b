#include "stations/AsteroidBase.h"

#include "data/AsteroidBase_LibraryObject.h"

namespace {}

AsteroidBase::AsteroidBase(WorldFactory* world, const std::string& name, const std::string& displayName,
                           AsteroidBase_LibraryObject* definition, const Ogre::Quaternion& orientation,
                           const Ogre::Vector3& position, bool occupied, std::uint32_t factionId)
    : PhysicalObject(world, name, displayName, ObjectType::AsteroidBase, definition, position, orientation), base(name),
      occupied(occupied)
{
    setFactionById(factionId);
    if (getFactionType() == FactionType::NoFaction)
        this->occupied = false;
}
