/*
 * Works out a ship's slot room afresh on each call from the ship definition and the list of fitted
 * upgrades. canInstall finds the upgrade's slot kind, needs capacity minus use to be above zero,
 * and refuses an upgrade already fitted. Both sources are held by reference, so they must outlive
 * the object, and a changed list shows in the next call.
 */
#include "data/UpgradeSlots.h"

#include <algorithm>

#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"

UpgradeSlot slotOf(const ShipUpgrade_LibraryObject& upgrade)
{
    switch (upgrade.upgradeType) {
    case static_cast<int>(UpgradeSlot::Primary):
        return UpgradeSlot::Primary;
    case static_cast<int>(UpgradeSlot::Secondary):
        return UpgradeSlot::Secondary;
    case static_cast<int>(UpgradeSlot::Active):
        return UpgradeSlot::Active;
    // Any type number other than 0, 1 or 2 lands here.
    default:
        return UpgradeSlot::Other;
    }
}

int UpgradeSlots::capacity(UpgradeSlot slot) const
{
    // Adds the change from every fitted upgrade whatever its own kind: a base of 2 with changes of
    // 1 and 0 gives 3.
    const auto plusChanges = [this](int base, int ShipUpgrade_LibraryObject::*change) {
        for (const ShipUpgrade_LibraryObject* upgrade : fitted)
            base += upgrade->*change;
        return base;
    };
    switch (slot) {
    case UpgradeSlot::Primary:
        return plusChanges(ship.primaryUpgradeCapacity, &ShipUpgrade_LibraryObject::primaryUpgradeSlotChange);
    case UpgradeSlot::Secondary:
        return plusChanges(ship.secondaryUpgradeCapacity, &ShipUpgrade_LibraryObject::secondaryUpgradeSlotChange);
    case UpgradeSlot::Active:
        return plusChanges(ship.activeUpgradeCapacity, &ShipUpgrade_LibraryObject::activeUpgradeSlotChange);
    case UpgradeSlot::Other:
        return otherCapacity;
    }
    return otherCapacity;
}

int UpgradeSlots::used(UpgradeSlot slot) const
{
    return static_cast<int>(
        std::count_if(fitted.begin(), fitted.end(),
                      [slot](const ShipUpgrade_LibraryObject* upgrade) { return slotOf(*upgrade) == slot; }));
}

bool UpgradeSlots::isFitted(const ShipUpgrade_LibraryObject& upgrade) const
{
    // Compares addresses, so an equal copy of a definition does not count as fitted.
    return std::find(fitted.begin(), fitted.end(), &upgrade) != fitted.end();
}

bool UpgradeSlots::canInstall(const ShipUpgrade_LibraryObject& upgrade) const
{
    return free(slotOf(upgrade)) > 0 && !isFitted(upgrade);
}
