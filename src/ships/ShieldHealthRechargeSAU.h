#pragma once
// Refills the ship's shield while active, by "healthShieldRechargePercent" of its maximum per second (half
// by default), never beyond the maximum; health is untouched and a ship without a shield gains nothing.

#include "ships/ShipActiveUpgrade.h"

class ShieldHealthRechargeSAU : public ShipActiveUpgrade
{
public:
    using ShipActiveUpgrade::ShipActiveUpgrade;

    void updateActive(float frameTime) override;
};

// Bought as a gravity-drive trigger, it acts as a shield recharge and leaves the drive alone.
class TriggerGravityDriveSAU : public ShieldHealthRechargeSAU
{
public:
    using ShieldHealthRechargeSAU::ShieldHealthRechargeSAU;
};
