/*
 * Checks how trade prices turn into whole credits, for buying and for selling a pod. A price is a
 * commodity's base price times a factor for the partner's role, raised by a fifth for pirates;
 * selling back brings nine tenths of that. Totals are cut to whole credits, never rounded to the
 * nearest, so the default decimal reckoning and the single-precision one can differ by a credit.
 */
#include <gtest/gtest.h>

#include "framework/MathHelpers.h"
#include "stations/CommercePrices.h"

namespace {

// Both totals stand side by side because a product that falls just below a whole number in single
// precision loses a full credit when cut.
struct PurchaseCase
{
    Commodity commodity;
    TradeRole role;
    bool pirate;
    int units;
    int decimalTotal; // the map's reckoning
    int screenTotal;  // the commerce screen's single-precision reckoning
};

TEST(CommercePrices, PurchaseTotalsAreTruncatedProductsInEachReckoning)
{
    const PurchaseCase cases[] = {
        {Commodity::Food, TradeRole::Retailer, false, 50, 210, 209}, // 4 x 1.05 is 4.1999998 in single precision
        {Commodity::Ore, TradeRole::Producer, false, 50, 195, 195},
        {Commodity::Narcotics, TradeRole::Consumer, false, 10, 210, 210},
        {Commodity::Narcotics, TradeRole::Consumer, true, 10, 252, 251}, // 2.1 x 12 is 25.199999 in single precision
        {Commodity::Weapons, TradeRole::NotTraded, false, 10, 90, 90},
        {Commodity::Crew, TradeRole::NotTraded, false, 10, 50, 50}, // outside the price table: 5 a unit
        {Commodity::Food, TradeRole::Retailer, false, 0, 0, 0},
    };
    for (const PurchaseCase& c : cases) {
        // Leaving out the third argument selects the decimal reckoning.
        const CommercePrices decimal(c.role, c.pirate);
        const CommercePrices screen(c.role, c.pirate, MoneyReckoning::SinglePrecision);
        EXPECT_EQ(decimal.purchaseTotal(c.commodity, c.units), c.decimalTotal)
            << static_cast<int>(c.commodity) << " role " << static_cast<int>(c.role);
        EXPECT_EQ(screen.purchaseTotal(c.commodity, c.units), c.screenTotal)
            << static_cast<int>(c.commodity) << " role " << static_cast<int>(c.role);
    }
}

TEST(CommercePrices, TheScreensFoodPodSellsBackAtItsSinglePrecisionValue)
{
    const CommercePrices screen(TradeRole::Retailer, false, MoneyReckoning::SinglePrecision);
    // The pod lists its commodity, its units, the credits paid for all of them and a value
    // multiplier; the last argument is the trading level. The profit is 188 - 209 = -21.
    const CommercePrices::Sale sale = screen.saleOf({Commodity::Food, 50, 209, 1.0f}, 3);
    EXPECT_EQ(sale.value, 188); // 0.9 x 1.05 x 4 x 50 is 188.99998
    EXPECT_EQ(sale.profit, -21);
    // 0.9 x 1.05 x 12 x 10 = 113.4: 113, a profit of 13, then x 1.3 in single precision.
    EXPECT_EQ(screen.saleOf({Commodity::Narcotics, 10, 100, 1.0f}, 3).value, 146);
}

// Level 3 would make 189 x 1.3 = 245 of this sale, but the bonus is left out when the profit is
// negative.
TEST(CommercePrices, ASaleAtALossGetsNoTradingBonus)
{
    const CommercePrices retailer(TradeRole::Retailer, false);
    const CommercePrices::Sale sale = retailer.saleOf({Commodity::Food, 50, 210, 1.0f}, 3);
    EXPECT_EQ(sale.value, 189); // 0.9 x 1.05 x 4 x 50 is 188.99998 in single precision
    EXPECT_EQ(sale.profit, -21);
}

TEST(CommercePrices, AProfitableSaleIsRaisedByTheTradingLevelAndItsProfitIsTakenBefore)
{
    const CommercePrices retailer(TradeRole::Retailer, false);
    // 0.9 x 1.05 x 12 x 10 = 113.4: 113, a profit of 13, then x 1.3.
    const CommercePrices::Sale sale = retailer.saleOf({Commodity::Narcotics, 10, 100, 1.0f}, 3);
    EXPECT_EQ(sale.profit, 13);
    // The bonus applies to the whole value, not just to the profit, and to the value already cut:
    // 113 x 1.3 = 146.9. Raising the uncut 113.4 would give 147.
    EXPECT_EQ(sale.value, 146);
    EXPECT_EQ(retailer.saleOf({Commodity::Narcotics, 10, 100, 1.0f}, 0).value, 113);
}

TEST(CommercePrices, DecimalExactSalesAreNotCutOneBelow)
{
    // 100 units of ore bought for 400 and sold to a retailer at 5.67 by a trader of level 2.
    const CommercePrices::Sale sale =
        CommercePrices(TradeRole::Retailer, false).saleOf({Commodity::Ore, 100, 400, 1.0f}, 2);
    EXPECT_EQ(sale.profit, 167);
    EXPECT_EQ(sale.value, 680); // 567 x 1.2
    // buyPrice is what the partner pays the trader, 6 x 1.05 x 0.9; unitPrice below is what the
    // trader pays.
    EXPECT_FLOAT_EQ(CommercePrices(TradeRole::Retailer, false).buyPrice(Commodity::Ore), 5.67f);
    EXPECT_FLOAT_EQ(CommercePrices(TradeRole::Consumer, false).unitPrice(Commodity::Weapons), 15.75f);
    EXPECT_FLOAT_EQ(CommercePrices(TradeRole::Consumer, true).unitPrice(Commodity::Weapons), 18.9f);
    EXPECT_FLOAT_EQ(CommercePrices(TradeRole::Retailer, false).buyPrice(Commodity::Energy), 4.725f);
    // Even a value this close to 567 is cut, so exact totals have to come from the decimal product
    // and not from a forgiving cut.
    EXPECT_EQ(CommercePrices::creditsOf(566.9999, 1.0), 566);
}

TEST(CommercePrices, ThePodsMultiplierAppliesBeforeTheBonus)
{
    const CommercePrices retailer(TradeRole::Retailer, false);
    const CommercePrices::Sale sale = retailer.saleOf({Commodity::Narcotics, 10, 0, 2.0f}, 3);
    // Nothing was paid for the pod, so its profit is its whole value: 113.4 x 2 = 226.8, cut to
    // 226. Doubling after the bonus would give 146 x 2 = 292 instead of 293.
    EXPECT_EQ(sale.profit, 226);
    EXPECT_EQ(sale.value, 293); // 226 x 1.3 = 293.8
}

// 0.585 shows as 0.59 and 0.945 as 0.95, while factors already in hundredths, such as 1.05 and
// 1.89, must not be pushed up by a float error.
TEST(CommercePrices, DisplayedFactorsAreRoundedUpToHundredths)
{
    EXPECT_FLOAT_EQ(ceilHundredths(CommercePrices(TradeRole::Producer, false).priceFactor()), 0.65f);
    EXPECT_FLOAT_EQ(ceilHundredths(CommercePrices(TradeRole::Retailer, false).priceFactor()), 1.05f);
    EXPECT_FLOAT_EQ(ceilHundredths(CommercePrices(TradeRole::Producer, false).sellPriceFactor()), 0.59f);
    EXPECT_FLOAT_EQ(ceilHundredths(CommercePrices(TradeRole::Retailer, false).sellPriceFactor()), 0.95f);
    EXPECT_FLOAT_EQ(ceilHundredths(CommercePrices(TradeRole::Consumer, false).sellPriceFactor()), 1.58f);
    EXPECT_FLOAT_EQ(ceilHundredths(CommercePrices(TradeRole::Consumer, true).sellPriceFactor()), 1.89f);
}

} // namespace
