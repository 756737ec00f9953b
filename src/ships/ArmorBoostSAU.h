#pragma once
// Doubles the ship's armour while active and halves it again at the end; a change made meanwhile is halved
// too. No sound.

#include "ships/ShipActiveUpgrade.h"

class ArmorBoostSAU : public ShipActiveUpgrade
{
public:
    using ShipActiveUpgrade::ShipActiveUpgrade;
    ~ArmorBoostSAU() override;

    void activate(bool check) override;
    void deactivate() override;
};
