/*
 * Tightens the range test: with range 1000, a target counts only below 980.
 */
#include "weapons/BeamTurret.h"

namespace {
constexpr float beamReachFactor = 0.98f;
}

bool BeamTurret::targetInRange() const
{
    return distanceToTarget < getRange() * beamReachFactor;
}
