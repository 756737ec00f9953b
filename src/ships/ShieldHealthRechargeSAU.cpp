/*
 * Adds this frame's share of shield first, then lets the base class step the ability.
 */
#include "ships/ShieldHealthRechargeSAU.h"

#include "data/ShipUpgrade_LibraryObject.h"
#include "ships/Ship.h"

void ShieldHealthRechargeSAU::updateActive(float frameTime)
{
    ship.rechargeShield(definition->healthShieldRechargePercent);
    ShipActiveUpgrade::updateActive(frameTime);
}
