#pragma once
// The weapon that lets go of a ship attached to its carrier (weapon type 8).

#include "data/Hardpoint_LibraryObject.h"

class ReleaseAttachedShipWeapon_LibraryObject final : public Hardpoint_LibraryObject
{
public:
    float selfDestructTimer = 0;

    explicit ReleaseAttachedShipWeapon_LibraryObject(XmlNode* document);

    void readReleaseAttachedShipKeys(const XmlNode* document);
};
