/*
 * Pins the arithmetic of the shop's prices and the rules for upgrade slots, using small records
 * built from XML with no screen or map. Prices start from a record's cost, take off the base's
 * bonus and are cut to whole credits; refunds and sales pay three quarters. The slot test changes
 * one list of fitted upgrades step by step and asks the same UpgradeSlots object after each
 * change.
 */
#include <gtest/gtest.h>

#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/UpgradeSlots.h"
#include "docked/ShopPrices.h"
#include "support/XmlRecord.h"

namespace {

std::unique_ptr<Ship_LibraryObject> shipCosting(int cost, const std::string& extra = "")
{
    return makeRecord<Ship_LibraryObject>("<creditCost attr1=\"" + std::to_string(cost) + "\"/>\n" + extra);
}

std::unique_ptr<ShipUpgrade_LibraryObject> upgrade(const std::string& xml)
{
    return makeRecord<ShipUpgrade_LibraryObject>(xml);
}

TEST(ShopPricesTest, ShipPricesLoseTheFactionsBonusInSinglePrecision)
{
    struct Case
    {
        int cost;
        float bonus;
        int price;
    };
    // 12345 * 0.96 is 11851.2 and gives 11851. The first row guards the precision: 0.05f lies
    // slightly above 0.05, so working in double and cutting the result would give 9499, while
    // single precision rounds to 9500.
    const Case cases[] = {
        {10000, 0.05f, 9500}, {12345, 0.04f, 11851}, {1000, 0.001f, 999}, {1000, 0.0f, 1000}, {0, 0.05f, 0}};
    for (const Case& each : cases) {
        const auto ship = shipCosting(each.cost);
        EXPECT_EQ(ShopPrices(each.bonus).shipPrice(*ship), each.price) << each.cost << " at " << each.bonus;
    }
}

TEST(ShopPricesTest, AnUpgradeCostsItsOwnPricePlusItsShareOfTheShip)
{
    // The share is a fraction of the ship's credit cost: 0.1 adds a tenth.
    struct Case
    {
        int cost;
        const char* share;
        int shipCost;
        float bonus;
        int price;
        int refund;
    };
    // First row: 1000 + 0.1 * 20000 = 3000, less 5 percent is 2850; three quarters of that is
    // 2137.5, cut to 2137. The bonus applies to the share of the ship as well as to the upgrade's
    // own cost.
    const Case cases[] = {
        {1000, "0.1", 20000, 0.05f, 2850, 2137},
        {1000, "0.1", 20000, 0.0f, 3000, 2250}, // the refund follows this base's price
        {500, "0.1", 20000, 0.0f, 2500, 1875},
        {500, "0.1", 20000, 0.1f, 2250, 1687},
        {400, "0.05", 1000, 0.0f, 450, 337},
        {400, "0", 1000, 0.0f, 400, 300},
    };
    for (const Case& c : cases) {
        const auto flown = shipCosting(c.shipCost);
        const auto fitted = upgrade("<cost attr1=\"" + std::to_string(c.cost) +
                                    "\"/>\n<addCostAsPercentOfShip attr1=\"" + c.share + "\"/>");
        const ShopPrices prices(c.bonus);
        EXPECT_EQ(prices.upgradePrice(*fitted, *flown), c.price) << c.cost << " + " << c.share << " at " << c.bonus;
        EXPECT_EQ(prices.upgradeRefund(*fitted, *flown), c.refund) << c.cost << " + " << c.share << " at " << c.bonus;
    }
}

TEST(ShopPricesTest, AStoredShipSellsForThreeQuartersOfItsCost)
{
    EXPECT_EQ(ShopPrices::shipSellPrice(*shipCosting(10000)), 7500);
    // Three quarters of 1001 is 750.75, so the fraction is dropped, not rounded. A negative cost
    // sells for 0, not for a negative sum.
    EXPECT_EQ(ShopPrices::shipSellPrice(*shipCosting(1001)), 750);
    EXPECT_EQ(ShopPrices::shipSellPrice(*shipCosting(-40)), 0);
}

TEST(UpgradeSlotsTest, CapacityIsTheShipsPlusWhatFittedUpgradesAdd)
{
    const auto ship = shipCosting(1000, "<primaryUpgradeCapacity attr1=\"1\"/>\n<activeUpgradeCapacity attr1=\"1\"/>");
    // The rack is a secondary upgrade, so it adds a primary slot without using one.
    const auto rack = upgrade("<upgradeType attr1=\"secondary\"/>\n<primaryUpgradeSlotChange attr1=\"1\"/>");
    const auto cannon = upgrade("<upgradeType attr1=\"primary\"/>");
    const auto laser = upgrade("<upgradeType attr1=\"primary\"/>");
    const auto plating = upgrade("<upgradeType attr1=\"other\"/>");

    std::vector<const ShipUpgrade_LibraryObject*> fitted{cannon.get()};
    // The slots object follows this vector: later changes to fitted show in its answers, so the
    // vector must outlive it.
    const UpgradeSlots slots(*ship, fitted);
    EXPECT_EQ(slots.capacity(UpgradeSlot::Primary), 1);
    EXPECT_EQ(slots.used(UpgradeSlot::Primary), 1);
    EXPECT_FALSE(slots.canInstall(*laser));
    EXPECT_FALSE(slots.canInstall(*cannon)); // fitted already
    EXPECT_TRUE(slots.canInstall(*plating));
    // A very large number stands for no limit, so the same comparison of used and capacity serves
    // this kind too.
    EXPECT_EQ(slots.capacity(UpgradeSlot::Other), 1000000);
    // The "other" kind always has room, but an upgrade is fitted once only.
    fitted.push_back(plating.get());
    EXPECT_FALSE(slots.canInstall(*plating));
    fitted.pop_back();

    fitted.push_back(rack.get());
    EXPECT_EQ(slots.capacity(UpgradeSlot::Primary), 2);
    EXPECT_TRUE(slots.canInstall(*laser));
    // Goes in third, after the cannon and the rack, so the rack is at index 1 when it is erased
    // below.
    fitted.push_back(laser.get());
    // Removing the rack leaves more primaries than slots: no room, and the summary shows it.
    fitted.erase(fitted.begin() + 1);
    EXPECT_EQ(slots.used(UpgradeSlot::Primary), 2);
    // One slot less two primaries is -1; the count is not held at zero.
    EXPECT_EQ(slots.free(UpgradeSlot::Primary), -1);
}

} // namespace
