#pragma once
// On activation every other ability of the bar becomes ready 0.1 s later, whether recharging, ready or
// active; it then runs its own duration and recharge.

#include "ships/ShipActiveUpgrade.h"

class AbilityRechargeSAU : public ShipActiveUpgrade
{
public:
    using ShipActiveUpgrade::ShipActiveUpgrade;

    void activate(bool check) override;
};
