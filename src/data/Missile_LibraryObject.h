#pragma once
// A missile definition: an in-space munition launched by missile launchers and turrets, with its flight,
// damage, look, splitting and self-targeting. Built once by the library from a file of
// "Data/Weapons/Missiles" whose "objectType" names "missile".

#include "data/MirvRecord.h"
#include "data/Mover_LibraryObject.h"
#include "data/WeaponDamage.h"
#include "data/WeaponMounts.h"

#include <cstdint>
#include <string>

class Missile_LibraryObject final : public Mover_LibraryObject
{
public:
    int missileType = 1; // "basic_missile"
    WeaponDamage damage;
    float initialVelocity = 100;
    float initialLife = 1;
    float timeTillActive = 0;
    Ogre::Vector3 missileSize = Ogre::Vector3(0.5f, 0.5f, 1);
    std::string missileParticleName;
    std::uint32_t ribbonID = 0;
    std::string trailParticleName;
    MirvRecord mirv;
    float renderingDistance = 1000;
    bool bAntiCapital = false;
    bool bMining = false;
    bool bIgnoresShields = false;
    float range = 0; // from the motion values; a missile launcher takes it as its range
    bool bAlwaysSelfTarget = false;
    bool bSelfTarget = false;
    bool bReAcquireTarget = false;
    TargetPriorityList targetPriorityList; // read only for a missile that picks its own targets

    explicit Missile_LibraryObject(XmlNode* document);

    void readMissileKeys(XmlNode* document);
};
