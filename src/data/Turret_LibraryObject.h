#pragma once
// A turret definition (weapon type 10): a rotating mount with one or more barrels that fires one weapon
// definition of its own, with its turning limits, facing and preferred target classes. Built once by
// the library from a file of "Data/Weapons/Turrets" whose "weaponType" is exactly "turret".

#include "data/WeaponMounts.h"
#include "data/WeaponObject.h"

#include <cstdint>
#include <string>
#include <vector>

struct TurretBarrel
{
    Ogre::Vector3 weaponPosition = Ogre::Vector3::ZERO;
    std::string boneName;
};

class Turret_LibraryObject final : public WeaponObject
{
public:
    WeaponType turretWeapon = WeaponType::Projectile; // the kind of the weapon it fires
    std::uint32_t hardpointID = 1;
    float dMoveSpeed = 10;
    std::vector<TurretBarrel> turretBarrel; // one barrel at the origin when the file gives none
    float barrelDelay = 0;
    bool bCanPivot = false;
    float pitchMax = 45;
    float yawPermitted = 0;
    Ogre::Vector3 turretViewPos = Ogre::Vector3::ZERO;
    TargetPriorityList targetPriorityList;
    int mainDirection = 6; // "forward"
    float pitch = 0;
    float yaw = 0;
    float roll = 0;
    int baseTurnDirection = 0;   // "yaw"
    int barrelTurnDirection = 1; // "pitch"
    std::uint32_t turnSoundID = 0;
    int mineQuota = 50;
    bool bPhysicalBody = false; // any integer other than 0 sets it
    bool bNoAutoTarget = false; // any integer other than 0 sets it
    bool bAlwaysShowInTactical = false;
    bool bNoTargetAimNodeOffset = false;

    explicit Turret_LibraryObject(XmlNode* document);

    void readTurretKeys(XmlNode* document);

    // The anti-capital answer of the weapon it fires (projectile, instant, missile, beam or collision
    // weapon); false for other kinds and when the library has no such weapon.
    bool isAntiCapital(const DataLibrary& library) const override;
    // Damage rate of the weapon it fires, by the library's rate of that kind with this turret's barrel
    // count and delay; 0 for mine launchers and every other kind.
    float mountDamageRate(const DataLibrary& library) const;

private:
    const WeaponObject* firedWeapon(const DataLibrary& library) const;
    void readBarrels(XmlNode* document);
    void readWeaponDirection(const XmlNode* document);
};
