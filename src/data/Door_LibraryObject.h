#pragma once
// A hangar door of the docked scene ("Data/Doors"). Its hash stays 0 unless "objectID" is given.

#include "data/LibraryObject.h"
#include "framework/XmlRead.h"

#include <cstdint>
#include <string>

class Door_LibraryObject : public LibraryObject
{
public:
    explicit Door_LibraryObject(XmlNode* document);

    std::string meshName;
    std::string collisionMeshName;
    std::string materialName;
    bool bPhysicalDoor = true;
    bool bOpenOnProximity = true;
    std::uint32_t doorSoundID = 0;
    float openTimeMultiplier = 0.5f;
    Ogre::Vector3 translateMax = Ogre::Vector3::UNIT_X;
};
