#pragma once
// Weapon and turret mounts and target priority lists. Each top-level "weapon" element of a carrier's
// definition (ship, station, debris, ship upgrade) is one weapon mount, each "turret" element one turret
// mount; a mount names its weapon or turret definition by identifier hash and places it on the carrier.
// A target priority list is an ordered list of ship class codes, most preferred first. The readers
// detach every element they read; mounts and lists are held by value in the records that read them.

#include "data/WeaponType.h"
#include "framework/XmlRead.h"

#include <cstdint>
#include <vector>

using TargetPriorityList = std::vector<int>;

struct WeaponMount
{
    WeaponType weaponType = WeaponType::Projectile; // which list the weapon is looked up in
    std::uint32_t hardpointID = 1;
    std::vector<Ogre::Vector3> weaponPosition; // one per barrel; (0, 0, 0) alone when the file gives none
    float barrelDelay = 0;
    float pitch = 0;
    float yaw = 0;
    float roll = 0;
    int weaponFire = 1; // "primary" when absent; an unknown word gives "auto"
    int weaponPositionID = 0;
};

struct TurretMount
{
    int turretOrientation = 0; // direction code, "top"
    std::uint32_t turretID = 0;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    float pitchLower = 0;
    float yawPermitted = 0;
    int turretRole = 2; // "parents_target" when absent; an unknown word gives "offense"
    int weaponFire = 0; // "auto"
    float roll = 0;
    float yaw = 0;
    bool bShowInCockpit = false;
    int weaponPositionID = 0;
    bool bHideInHangar = false;
};

WeaponMount readWeaponMount(XmlNode* element);
TurretMount readTurretMount(const XmlNode* element);
std::vector<WeaponMount> readWeaponMounts(XmlNode* node);
std::vector<TurretMount> readTurretMounts(XmlNode* node);

// The codes of every "targetClass" child of node, in document order.
TargetPriorityList readTargetPriorityList(XmlNode* node);
// The top-level "targetPriorityList" when there is one (even an empty one), else the class default.
TargetPriorityList readTargetPriorityListOrDefault(XmlNode* document, int shipClass);
TargetPriorityList defaultTargetPriorityList(int shipClass);
