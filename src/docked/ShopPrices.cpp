/*
 * Reckons docked prices in steps that build on one another: ship and upgrade prices both pass
 * through discounted, and the refund starts from the discounted upgrade price.
 */
#include "docked/ShopPrices.h"

#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"

namespace {

const float refundShare = 0.75f;

} // namespace

int ShopPrices::discounted(int price) const
{
    const float full = static_cast<float>(price);
    return static_cast<int>(full - full * bonus);
}

int ShopPrices::shipPrice(const Ship_LibraryObject& ship) const
{
    return discounted(ship.creditCost);
}

int ShopPrices::upgradePrice(const ShipUpgrade_LibraryObject& upgrade, const Ship_LibraryObject& flown) const
{
    // The sum is cut to whole credits before the discount and again after it. A cost of 500 plus a
    // share of 0.1 of a 12345-credit ship is 1734.5, so 1734 goes in and a bonus of 0.04 gives
    // 1664.
    const float share = static_cast<float>(flown.creditCost) * upgrade.addCostAsPercentOfShip;
    return discounted(static_cast<int>(static_cast<float>(upgrade.cost) + share));
}

int ShopPrices::upgradeRefund(const ShipUpgrade_LibraryObject& upgrade, const Ship_LibraryObject& flown) const
{
    return static_cast<int>(static_cast<float>(upgradePrice(upgrade, flown)) * refundShare);
}

int ShopPrices::shipSellPrice(const Ship_LibraryObject& ship)
{
    const int price = static_cast<int>(static_cast<float>(ship.creditCost) * refundShare);
    return price < 0 ? 0 : price;
}
