/*
 * Runs the ordinary activation and, if it succeeds, scrambles targeting through the bar.
 */
#include "ships/TargetScrambleSAU.h"

#include "ships/AbilityBarLink.h"

void TargetScrambleSAU::activate(bool check)
{
    tryActivate(check);
    if (active && bar)
        bar->scrambleTargeting(&ship);
}
