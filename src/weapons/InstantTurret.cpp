/*
 * Builds a turret on the shared base, then gives both of its dead bands the same value of 0.25.
 */
#include "weapons/InstantTurret.h"

namespace {
constexpr float fineDeadBand = 0.25f;
}

InstantTurret::InstantTurret(WorldFactory* world, PhysicalObject* owner, const std::string& name,
                             const TurretMount& record, Turret_LibraryObject* definition)
    : Turret(world, owner, name, record, definition)
{
    yawNodeToRest();
    automaticDeadBand = deadBand = fineDeadBand;
}
