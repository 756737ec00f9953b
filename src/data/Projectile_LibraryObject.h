#pragma once
// A projectile definition: the ammunition of projectile guns, its look (tracer, billboard, mesh or
// particle), flight, damage, hit and expiry explosions and an optional canister that releases further
// projectiles. Built once by the library from a file of "Data/Weapons/Ammo" whose "objectType" is
// exactly "projectile"; its bFromMod stays false.

#include "data/LibraryObject.h"
#include "data/WeaponDamage.h"

#include <cstdint>
#include <string>

class Projectile_LibraryObject final : public LibraryObject
{
public:
    int projectileType = 0;
    WeaponDamage damage;
    float projectileVelocity = 100;
    float initialLife = 1;
    bool bSizeSet = false;
    Ogre::Vector3 projectileSize = Ogre::Vector3::ZERO;
    std::uint32_t ribbonID = 0;
    std::string projectileParticleName;
    std::string trailParticleName;
    std::string materialNameHead = "kvp_flare_04";
    std::string materialNameTail = "Weapons/S_Projectile1";
    Ogre::Vector2 projectileHeadSize = Ogre::Vector2(0.4f, 0.4f);
    Ogre::Vector2 projectileTailSize = Ogre::Vector2(0.7f, 6);
    std::string meshName;
    std::string materialName;
    std::uint32_t explosionID = 0;
    bool bShowProjectileExpire = true;
    std::uint32_t projectileExpireExplosionID;
    bool bPersistsOnHit = false;
    int canisterCount = 0;
    int blowBackCanisterCount = 0;
    std::uint32_t canisterProjectileID = 0;
    float yawRange = 5;
    float pitchRange = 5;
    float rollRange = 0;
    float speedAddBase = 0;
    float speedAddRandom = 0;
    bool bCanisterAimAssist = true;
    bool bAddToRangeCalculations = true;
    bool bAntiCapital = false;
    bool bMining = false;
    bool bIgnoresShields = false;
    std::uint32_t areaOfEffectID = 0;

    explicit Projectile_LibraryObject(XmlNode* document);

    void readProjectileKeys(const XmlNode* document);

private:
    void readCanister(const XmlNode* document);
};
