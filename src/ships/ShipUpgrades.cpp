// The stat changes a fitted upgrade makes to the ship, and the abilities it keeps while the bar holds another's.

#include "ships/Ship.h"

#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "ships/Afterburner.h"
#include "ships/ShipActiveUpgrade.h"

#include <algorithm>

namespace {
// Multipliers this small mean "no change" in the upgrade files.
constexpr float smallestMultiplier = 0.01f;
constexpr float speedChangeDeadZone = 0.001f;
} // namespace

void Ship::applyUpgrade(const ShipUpgrade_LibraryObject& upgrade)
{
    setArmour(getArmour() + upgrade.armorChange);
    const float speedFactor = upgrade.speedChangePercent;
    if (speedFactor <= -speedChangeDeadZone || speedFactor >= speedChangeDeadZone) {
        setMaxSpeed(getMaxSpeed() * speedFactor);
        // The rate follows the new maximum at the same time to cruise.
        setAcceleration(getAccelerationTime());
        if (afterburner)
            afterburner->recomputeBoost();
    }
    setMaxShield(getMaxShield() + static_cast<float>(upgrade.shieldHealthChange));
    if (afterburner)
        afterburner->scaleCapacity(upgrade.afterBurnerCapacityMultiplier);
    const float turnFactor = upgrade.maneuveringMultiplier;
    const Ship_LibraryObject* own = getShipDefinition();
    if (turnFactor >= smallestMultiplier && own) {
        setYawRate(own->yaw * turnFactor);
        setPitchRate(own->pitch * turnFactor);
        setRollRate(own->roll * turnFactor);
    }
    if (upgrade.timeTillCruiseMultiplier >= smallestMultiplier)
        setAcceleration(getAccelerationTime() * upgrade.timeTillCruiseMultiplier);
}

void Ship::storeActiveUpgrades(std::vector<std::unique_ptr<ShipActiveUpgrade>> upgrades)
{
    for (auto& upgrade : upgrades) {
        const auto held = std::find(activeUpgrades.begin(), activeUpgrades.end(), upgrade);
        if (held == activeUpgrades.end())
            activeUpgrades.push_back(std::move(upgrade));
        else
            upgrade.release(); // the ship's own entry already owns it
    }
}

std::vector<std::unique_ptr<ShipActiveUpgrade>> Ship::releaseActiveUpgrades()
{
    std::vector<std::unique_ptr<ShipActiveUpgrade>> released;
    released.swap(activeUpgrades);
    return released;
}
