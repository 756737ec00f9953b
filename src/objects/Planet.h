#pragma once
// A planet of the sector.

#include "objects/PhysicalObject.h"

class Planet_LibraryObject;

class Planet : public PhysicalObject
{
public:
    Planet(WorldFactory* world, const std::string& name, const std::string& displayName,
           Planet_LibraryObject* definition, const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
           std::uint32_t factionId);
};
