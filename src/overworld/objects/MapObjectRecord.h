#pragma once
// The common input of the map object factories: the unique name, the hashes of the definition and faction
// identifiers, the map position and orientation, and whether the object stays out of its list (the caller
// then keeps it; the map step never sees it).

#include "framework/ObjectCreationRecord.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <string>

struct MapObjectRecord
{
    std::string name;
    std::uint32_t definitionKey = 0;
    std::uint32_t factionKey = 0;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
    bool unregistered = false;
    // The display name when the element gave one; factories of new objects take the definition's.
    std::string displayName;

    static MapObjectRecord fromCreationRecord(const ObjectCreationRecord& creation, bool unregistered)
    {
        return {creation.name,        creation.objectID, creation.faction,    creation.position,
                creation.orientation, unregistered,      creation.displayName};
    }
};
