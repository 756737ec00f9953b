/*
 * Keeps doubling and halving in pairs: activate ends a running boost before starting another, so
 * boosts never stack.
 */
#include "ships/ArmorBoostSAU.h"

#include "data/ShipUpgrade_LibraryObject.h"
#include "ships/Ship.h"

ArmorBoostSAU::~ArmorBoostSAU()
{
    ArmorBoostSAU::deactivate();
}

void ArmorBoostSAU::activate(bool check)
{
    if (active)
        deactivate();
    if (check && !isReady()) {
        deny();
        return;
    }
    ship.setArmour(ship.getArmour() * 2);
    durationTimer = definition->durationTime;
    active = true;
}

void ArmorBoostSAU::deactivate()
{
    // Without this guard a second call would halve the armour again.
    if (!active)
        return;
    finish();
    durationTimer = 0;
    ship.setArmour(ship.getArmour() * 0.5f);
}
