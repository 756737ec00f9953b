#pragma once
// A turret with a hit-scan weapon: it aims straight at its target (no lead) and settles within a quarter
// of a degree.

#include "weapons/Turret.h"

class InstantTurret : public Turret
{
public:
    InstantTurret(WorldFactory* world, PhysicalObject* owner, const std::string& name, const TurretMount& record,
                  Turret_LibraryObject* definition);

protected:
    bool turnsForShot() const override { return true; }
};
