#pragma once
// The damage sub-record of projectiles, missiles, mines, beams, instant weapons and area-of-effect
// fields. Its keys are top-level keys of the definition that holds it.

#include "data/ShipClass.h"
#include "framework/XmlRead.h"

struct WeaponDamage
{
    float damage = 1;
    int weaponPush = 0;
    int crewDamage = 0;
    float heatTimer = 0.2f;
    int instantKillShipClass = shipClassCode(ShipClass::None); // a hit destroys nothing at once
    bool bDamageOverTime = false;
    float damageOverTime = 1;
    float damageOverTimeMax = 1;
    float duration = 1;
    float maxDuration = 1;
};

// Sets all ten fields to their defaults, then reads the damage keys from the children of node.
void readWeaponDamage(const XmlNode* node, WeaponDamage& damage);
