#pragma once
// While active the ship cannot be taken as an attack target.

#include "ships/ShipActiveUpgrade.h"

class NoTargetSAU : public ShipActiveUpgrade
{
public:
    using ShipActiveUpgrade::ShipActiveUpgrade;
    ~NoTargetSAU() override;

    void activate(bool check) override;
    void deactivate() override;
};
