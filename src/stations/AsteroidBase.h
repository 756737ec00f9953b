#pragma once
// An asteroid base of the sector: a large static object with its own economy (Base).

#include "objects/PhysicalObject.h"
#include "stations/Base.h"

class AsteroidBase_LibraryObject;

class AsteroidBase : public PhysicalObject
{
public:
    AsteroidBase(WorldFactory* world, const std::string& name, const std::string& displayName,
                 AsteroidBase_LibraryObject* definition, const Ogre::Quaternion& orientation,
                 const Ogre::Vector3& position, bool occupied, std::uint32_t factionId);

    Base& getBase() { return base; }
    bool isOccupied() const { return occupied; }

private:
    Base base;
    bool occupied;
};
