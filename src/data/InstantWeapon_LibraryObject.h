#pragma once
// An instant-hit weapon (weapon type 1): hits at once along its line of fire, optionally after
// charging, and shows a short-lived visual.

#include "data/Hardpoint_LibraryObject.h"
#include "data/WeaponDamage.h"

#include <OGRE/OgreColourValue.h>

#include <cstdint>
#include <string>

class InstantWeapon_LibraryObject final : public Hardpoint_LibraryObject
{
public:
    std::uint32_t explosionID = 0;
    std::string chargeParticleName;
    WeaponDamage damage;
    float visualTimer = 0; // half of reFireRate unless the file gives one
    float baseScale = 0.1f;
    int instantType = 0;
    bool bChargeGun = false;
    std::uint32_t chargeSoundID = 0;
    std::uint32_t chargedSoundID = 0;
    Ogre::ColourValue color = Ogre::ColourValue(1, 1, 1, 1);

    explicit InstantWeapon_LibraryObject(XmlNode* document);

    void readInstantWeaponKeys(const XmlNode* document);
};
