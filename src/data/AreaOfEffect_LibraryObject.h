#pragma once
// An area-of-effect definition: a field that damages the kinds of objects it affects for a while.
// Explosions and radiation field platforms name these; the sector world places them. Only the record
// head, no in-space record. Built once by the library from any file of "Data/AreaOfEffect".

#include "data/LibraryObject.h"
#include "data/ObjectType.h"
#include "data/WeaponDamage.h"

#include <string>
#include <vector>

class AreaOfEffect_LibraryObject : public LibraryObject
{
public:
    WeaponDamage damage;
    std::string particleSystemName;
    std::vector<ObjectType> affectedObjects;
    Ogre::Vector3 fieldSize = Ogre::Vector3(30, 30, 30);
    float lifeTimer = 60;
    bool bShowInTactical = true;
    std::string tacticalParticleName = "kvp_tac_rad_pings_25_10";

    explicit AreaOfEffect_LibraryObject(XmlNode* document);

    void readAreaOfEffectKeys(XmlNode* document);
};
