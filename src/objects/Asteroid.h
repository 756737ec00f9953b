#pragma once
// An asteroid: mineable rock or ore; the overworld marks bonus asteroids that it takes back later.

#include "objects/PhysicalObject.h"

class Asteroid_LibraryObject;

class Asteroid : public PhysicalObject
{
public:
    Asteroid(WorldFactory* world, const std::string& name, const std::string& displayName,
             const Ogre::Quaternion& orientation, const Ogre::Vector3& position, Asteroid_LibraryObject* definition);

    // The definition's asteroid type: 0 mineable, 1 ore.
    int getAsteroidType() const;
    // The definition's ore value.
    int getOreValue() const;
    bool isClaimed() const { return claimed; }
    void setClaimed(bool value) { claimed = value; }
    bool hasOreBonus() const { return oreBonus; }
    void setOreBonus(bool value) { oreBonus = value; }

private:
    bool claimed = false;
    bool oreBonus = false;
};
