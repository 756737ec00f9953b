/*
 * Runs the shared activation, then recharges the bar's other abilities.
 */
#include "ships/AbilityRechargeSAU.h"

#include "ships/AbilityBarLink.h"

void AbilityRechargeSAU::activate(bool check)
{
    tryActivate(check);
    if (active && bar)
        bar->rechargeOthers(this);
}
