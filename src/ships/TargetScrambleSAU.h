#pragma once
// On activation, once: missiles, mines, hostile ships and stations that target the ship forget it.

#include "ships/ShipActiveUpgrade.h"

class TargetScrambleSAU : public ShipActiveUpgrade
{
public:
    using ShipActiveUpgrade::ShipActiveUpgrade;

    void activate(bool check) override;
};
