#pragma once
// A sun of the sector: a solid body that burns ships, cargo pods and missiles touching it.

#include "objects/PhysicalObject.h"

class Sun_LibraryObject;

class Sun : public PhysicalObject
{
public:
    Sun(WorldFactory* world, const std::string& name, const std::string& displayName, Sun_LibraryObject* definition,
        const Ogre::Vector3& position);
};
