#pragma once
// A turret with a beam weapon: it aims like an instant turret but counts its target in range only inside 98 %
// of the beam's reach, so that a beam is not started on a target it cannot touch.

#include "weapons/InstantTurret.h"

class BeamTurret : public InstantTurret
{
public:
    using InstantTurret::InstantTurret;

protected:
    bool targetInRange() const override;
};
