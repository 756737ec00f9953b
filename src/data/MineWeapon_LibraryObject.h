#pragma once
// A mine launcher (weapon type 3): lays the mine definition named by "ammunitionID". Without aim
// assistance by default.

#include "data/Hardpoint_LibraryObject.h"

class MineWeapon_LibraryObject final : public Hardpoint_LibraryObject
{
public:
    int launchVelocity = 0;
    int randomLaunchAngle = 0;
    int randomLaunchSpeed = 0;
    bool bNoLifeLimit = false;

    explicit MineWeapon_LibraryObject(XmlNode* document);

    // The anti-capital flag of the munition it fires; false when the library has no such munition.
    bool isAntiCapital(const DataLibrary& library) const override;

    void readMineWeaponKeys(const XmlNode* document);
};
