#include "objects/OtherPhysicalObject.h"

#include "data/Other_LibraryObject.h"

OtherPhysicalObject::OtherPhysicalObject(WorldFactory* world, const std::string& name, const std::string& displayName,
                                         const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                                         Other_LibraryObject* definition, std::uint32_t factionId)
    : PhysicalObject(world, name, displayName, ObjectType::Other, definition, position, orientation)
{
    setFactionById(factionId);
}
