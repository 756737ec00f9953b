#pragma once
// What ships and upgrades cost at the docked base, reckoned in single precision and truncated toward zero,
// as the screens show and charge them. The base faction's reward bonus b takes its share off: a price p
// becomes trunc(p - p x b), so a ship of 12345 credits at a bonus of 0.04 costs 11851. An upgrade's price
// before the bonus is its own cost plus its share of the flown ship's cost; removing it pays back three
// quarters of its price at this base, and a ship left in the hangar sells for three quarters of its cost.
//
// Edge cases: a bonus of 0 leaves a price as it is; a ship sale never pays less than 0.
class ShipUpgrade_LibraryObject;
class Ship_LibraryObject;

class ShopPrices
{
public:
    explicit ShopPrices(float rewardBonus) : bonus(rewardBonus) {}

    int discounted(int price) const;
    int shipPrice(const Ship_LibraryObject& ship) const;
    int upgradePrice(const ShipUpgrade_LibraryObject& upgrade, const Ship_LibraryObject& flown) const;
    int upgradeRefund(const ShipUpgrade_LibraryObject& upgrade, const Ship_LibraryObject& flown) const;
    static int shipSellPrice(const Ship_LibraryObject& ship);

private:
    float bonus;
};
