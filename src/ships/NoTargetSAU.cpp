/*
 * Ties the ship's untargetable flag to the ability's active state, and clears it when an active
 * ability is destroyed.
 */
#include "ships/NoTargetSAU.h"

#include "ships/Ship.h"

NoTargetSAU::~NoTargetSAU()
{
    NoTargetSAU::deactivate();
}

void NoTargetSAU::activate(bool check)
{
    tryActivate(check);
    if (active)
        ship.setUntargetable(true);
}

void NoTargetSAU::deactivate()
{
    if (!active)
        return;
    finish();
    ship.setUntargetable(false);
}
