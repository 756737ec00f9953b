#pragma once
// The launcher part shared by the eight hardpoint weapon kinds: fire rate, magazine, reload, push,
// sounds and muzzle effect, recoil animation, heat, range and aim assistance. Never loaded on its own;
// each kind's constructor runs readSharedKeys and then its own reader.

#include "data/WeaponObject.h"

#include <cstdint>
#include <string>

class Hardpoint_LibraryObject : public WeaponObject
{
public:
    float reFireRate = 0;
    float capacity = 1;
    float reloadTime = 2;
    float parentPush = 0;
    bool bAlwaysPlayFireSound = false;
    std::uint32_t fireSoundID = 0;
    std::uint32_t muzzleFlashEffectID = 0;
    bool bRecoil = false;
    int recoilParentType = 0;
    std::string recoilBone;
    std::string muzzleBoneName;
    float recoilZ = 0;
    float recoilTime = 0.05f;
    bool bHeat = false;
    float heatTimer = 0;
    float range = 100;
    bool bNoAimAssist = false;
    float assistDegree = 5; // 3.5 for instant weapons and beams
    bool bFireFullAmmo = false;

    explicit Hardpoint_LibraryObject(WeaponType weaponType);

    void readHardpointKeys(const XmlNode* document);

protected:
    ~Hardpoint_LibraryObject() = default;
    Hardpoint_LibraryObject(const Hardpoint_LibraryObject&) = default;
    Hardpoint_LibraryObject& operator=(const Hardpoint_LibraryObject&) = default;

    // The common keys, then the kind's heat preset (kinds that heat pass their heat time; the launcher
    // keys then decide bHeat from the file's "heatTimer"), then the launcher keys.
    void readSharedKeys(XmlNode* document, float heatPreset = 0);

private:
    void readRecoil(const XmlNode* document);
};
