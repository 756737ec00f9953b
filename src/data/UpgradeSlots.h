#pragma once
// The upgrade slots of a ship: how many upgrades of each slot kind fit (the ship definition's
// capacity plus what the fitted upgrades add) and how many are used. An upgrade fits when its kind has a
// free slot and it is not fitted yet.
//
// Edge cases: the "other" kind always has room (1000000 slots); removing an upgrade that added slots can
// leave more used than available, and the kind then has no room until enough are removed.
#include <vector>

class ShipUpgrade_LibraryObject;
class Ship_LibraryObject;

// An upgrade definition's "upgradeType".
enum class UpgradeSlot { Primary = 0, Secondary = 1, Active = 2, Other = 3 };

class UpgradeSlots
{
public:
    static constexpr int otherCapacity = 1000000;

    UpgradeSlots(const Ship_LibraryObject& ship, const std::vector<const ShipUpgrade_LibraryObject*>& fitted)
        : ship(ship), fitted(fitted)
    {}

    int capacity(UpgradeSlot slot) const;
    int used(UpgradeSlot slot) const;
    int free(UpgradeSlot slot) const { return capacity(slot) - used(slot); }
    bool isFitted(const ShipUpgrade_LibraryObject& upgrade) const;
    bool canInstall(const ShipUpgrade_LibraryObject& upgrade) const;

private:
    const Ship_LibraryObject& ship;
    const std::vector<const ShipUpgrade_LibraryObject*>& fitted;
};

UpgradeSlot slotOf(const ShipUpgrade_LibraryObject& upgrade);
