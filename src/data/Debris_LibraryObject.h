#pragma once
// A debris definition: wreckage that drifts, may carry turrets and may be scattered by the battle
// editor. Built once by the library from one file of "Data/Debris"; read-only afterwards.

#include "data/PhysicalObject_LibraryObject.h"
#include "data/ShipClass.h"
#include "data/WeaponMounts.h"

#include <vector>

class Debris_LibraryObject : public PhysicalObject_LibraryObject
{
public:
    bool bShowInTactical = false;
    float timeToLive = 0;
    int minimumMomentum = 2;
    int minimumRotation = 1;
    bool bCanAddViaBattleEditorSlider = false;
    int debrisSizeAsShipClass = shipClassCode(ShipClass::Fighter);
    std::vector<TurretMount> turretMounts;

    explicit Debris_LibraryObject(XmlNode* document);

    void readDebrisKeys(const XmlNode* document);
};
