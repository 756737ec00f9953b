#pragma once
// A missile launcher (weapon type 2): launches the missile definition named by "ammunitionID".

#include "data/Hardpoint_LibraryObject.h"

class MissileWeapon_LibraryObject final : public Hardpoint_LibraryObject
{
public:
    float initialVelocityAdd = 0;
    bool bNoTarget = false;

    explicit MissileWeapon_LibraryObject(XmlNode* document);

    // The anti-capital flag of the munition it fires; false when the library has no such munition.
    bool isAntiCapital(const DataLibrary& library) const override;

    void readMissileWeaponKeys(const XmlNode* document);
};
