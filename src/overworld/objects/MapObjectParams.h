#pragma once
// The values every map object is built from: its controller, names, faction and definition (either may be
// none), its map position and orientation and its kind. The factories fill it.

#include "overworld/objects/MapObjectKind.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <string>

class Faction;
class Overworld;
class PhysicalObject_LibraryObject;

struct MapObjectParams
{
    Overworld& overworld;
    std::string name;
    std::string displayName;
    Faction* faction = nullptr;
    const PhysicalObject_LibraryObject* definition = nullptr;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
    MapObjectKind kind = MapObjectKind::Misc;

    // The same values for a kind that fixes its own code.
    MapObjectParams withKind(MapObjectKind newKind) const
    {
        MapObjectParams copy = *this;
        copy.kind = newKind;
        return copy;
    }
};
