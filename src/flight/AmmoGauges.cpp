/*
 * Drives two HUD ammunition bars from a chosen pair of weapons: choose keeps the pointers and sets
 * which gauges are visible, and update then reads those weapons on each call, fills their bars and
 * compares their ranges with the target's distance.
 */
#include "flight/AmmoGauges.h"

#include <algorithm>

#include "framework/GuiHelpers.h"
#include "ships/Ship.h"
#include "weapons/Hardpoint.h"

namespace {

const char* const primaryPath = "HUD/AmmoPrimary";
const char* const secondaryPath = "HUD/AmmoSecondary";

void showMagazine(const char* path, const Hardpoint& weapon)
{
    const float capacity = weapon.getCapacity();
    // The capacity test also keeps the division away from zero. 30 rounds of 120 give 0.25, and a
    // negative count shows as empty.
    setProgressBar(path, capacity > 0.0f ? std::max(0.0f, weapon.getAmmunition() / capacity) : 1.0f);
}

bool reaches(const Hardpoint* weapon, bool hasTarget, float distance)
{
    // A target at exactly the weapon's range does not count as reached.
    return weapon && hasTarget && weapon->getRange() > distance;
}

} // namespace

void AmmoGauges::choose(const Hardpoint* primaryWeapon, const Hardpoint* secondaryWeapon)
{
    primary = primaryWeapon;
    secondary = secondaryWeapon;
    hideWindow(primaryPath);
    hideWindow(secondaryPath);
    if (primary)
        showWindow(primaryPath);
    if (secondary)
        showWindow(secondaryPath);
}

AmmoGauges::InRange AmmoGauges::update(Ship& ship) const
{
    if (primary)
        showMagazine(primaryPath, *primary);
    if (secondary)
        showMagazine(secondaryPath, *secondary);
    const bool hasTarget = ship.getTarget() != nullptr;
    const float distance = hasTarget ? ship.getTargetDistance() : 0.0f;
    return {reaches(primary, hasTarget, distance), reaches(secondary, hasTarget, distance)};
}
