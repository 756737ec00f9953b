#pragma once
// A tractor beam (weapon type 9): pulls or pushes ships up to a size class.

#include "data/Hardpoint_LibraryObject.h"
#include "data/ShipClass.h"

class TractorBeamWeapon_LibraryObject final : public Hardpoint_LibraryObject
{
public:
    int gravityObjectType = 0; // an unknown word gives 4, none of the kinds
    int maxShipSize = shipClassCode(ShipClass::Fighter);
    float distance = 0;

    explicit TractorBeamWeapon_LibraryObject(XmlNode* document);

    void readTractorBeamKeys(const XmlNode* document);
};
