#pragma once
// A projectile gun (weapon type 0): fires the projectile definition named by "ammunitionID", one or
// several rounds per shot, optionally scattered. Heats by default.

#include "data/Hardpoint_LibraryObject.h"

class ProjectileWeapon_LibraryObject final : public Hardpoint_LibraryObject
{
public:
    bool bAddRandom = true;
    int projectileWeaponType = 0;
    int roundsPerShot = 1;
    float scatterYaw = 1;
    float scatterPitch = 1;
    bool bScatterSet = false;

    explicit ProjectileWeapon_LibraryObject(XmlNode* document);

    // The anti-capital flag of the munition it fires; false when the library has no such munition.
    bool isAntiCapital(const DataLibrary& library) const override;

    void readProjectileWeaponKeys(const XmlNode* document);
};
