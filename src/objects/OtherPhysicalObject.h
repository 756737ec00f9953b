#pragma once
// A free-floating object of the "other" kind (props, wrecks, beacons).

#include "objects/PhysicalObject.h"

class Other_LibraryObject;

class OtherPhysicalObject : public PhysicalObject
{
public:
    OtherPhysicalObject(WorldFactory* world, const std::string& name, const std::string& displayName,
                        const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                        Other_LibraryObject* definition, std::uint32_t factionId);
};
