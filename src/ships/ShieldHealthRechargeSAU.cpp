#include "ships/ShieldHealthRechargeSAU.h"

#include "data/ShipUpgrade_LibraryObject.h"
#include "ships/Ship.h"

#include <algorithm>

void ShieldHealthRechargeSAU::updateActive(float frameTime)
{
    const float maxShield = ship.getMaxShield();
    if (maxShield > 0) {
        const float gained = maxShield * definition->healthShieldRechargePercent * ship.getFrameTime();
        ship.setShield(std::min(maxShield, ship.getShield() + gained));
    }
    ShipActiveUpgrade::updateActive(frameTime);
}
