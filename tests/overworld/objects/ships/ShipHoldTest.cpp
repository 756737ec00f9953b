/*
 * Checks how a hold turns cargo into credits at a base and how mined ore finds room among its
 * pods. The sale tests fill a hold, sell it and compare the payment, the counted profit and the
 * pods that stay. The mining tests seed the random generator first, because the mined amount is
 * drawn, and pass the dock limits with each call.
 */
#include <gtest/gtest.h>

#include "framework/Random.h"
#include "overworld/objects/bases/BaseMarket.h"
#include "overworld/objects/ships/ShipHold.h"

namespace {

// Three pod docks; ore pods take 200 units, food pods 100, nothing else has a pod.
HoldLimits threeDocks()
{
    HoldLimits limits;
    limits.podDocks = 3;
    limits.podCapacity = [](Commodity commodity) {
        switch (commodity) {
        case Commodity::Ore:
            return 200;
        case Commodity::Food:
            return 100;
        default:
            return 0;
        }
    };
    return limits;
}

TEST(ShipHoldTrade, ADecimalExactSaleIsPaidInFullAndItsGainCounted)
{
    ShipHold hold;
    hold.addProfit(10001);
    hold.addProfit(20000); // level 2
    ASSERT_EQ(hold.getTradingLevel(), 2);
    hold.addPod({Commodity::Ore, 100, 400, 1.0f});
    EXPECT_EQ(hold.sellAtBase(BaseMarket(), true), 680); // 100 x 5.67 = 567, gain 167, x 1.2
    // Only the gain of 567 - 400 is counted as profit; the trading bonus raises the payment but
    // not the profit.
    EXPECT_EQ(hold.getProfitMade(), 30001 + 167);
    EXPECT_TRUE(hold.pods().empty());
}

TEST(ShipHoldTrade, PodsTheBaseDoesNotBuyStayAndALossAddsNoProfit)
{
    BaseMarket market;
    market.setCostType(Commodity::Food, TradeRole::Producer);
    ShipHold hold;
    hold.addPod({Commodity::Food, 50, 0, 1.0f});
    hold.addPod({Commodity::Ore, 10, 100, 1.0f});   // 56: a loss of 44
    hold.addPod({Commodity::Crew, 5, 0, 1.0f});     // never traded
    hold.addPod({Commodity::Weapons, 10, 0, 1.0f}); // consumed: 14.175 a unit
    // Each pod's payment is cut to whole credits: 56.7 to 56 and 141.75 to 141. The ore's loss of
    // 44 is not taken off the profit.
    EXPECT_EQ(hold.sellAtBase(market, true), 56 + 141);
    EXPECT_EQ(hold.getProfitMade(), 141);
    ASSERT_EQ(hold.pods().size(), 2u);
    EXPECT_EQ(hold.pods()[0].commodity, Commodity::Food);
    EXPECT_EQ(hold.pods()[1].commodity, Commodity::Crew);
}

TEST(ShipHoldTrade, AShipTradingForNobodyLosesItsHoldAndEarnsNothing)
{
    ShipHold hold;
    hold.addPod({Commodity::Ore, 100, 0, 1.0f});
    hold.addPod({Commodity::Crew, 5, 0, 1.0f});
    // Even the crew pod goes, though a sale for an owner leaves it aboard.
    EXPECT_EQ(hold.sellAtBase(BaseMarket(), false), 0);
    EXPECT_TRUE(hold.pods().empty());
    EXPECT_EQ(hold.getProfitMade(), 0);
}

TEST(ShipHoldMining, OreGoesIntoTheFirstPodWithRoomWhateverItHolds)
{
    seedRandom(9);
    ShipHold hold;
    hold.addPod({Commodity::Ore, 200, 0, 1.0f});
    hold.addPod({Commodity::Food, 50, 0, 1.0f});
    // The ore pod is full, so the food pod takes the ore. Two units at 2.0 would make (50 x 1.0 +
    // 2 x 2.0) / 52, about 1.04.
    hold.addMinedOre(2.0f, threeDocks());
    ASSERT_EQ(hold.pods().size(), 2u);
    EXPECT_EQ(hold.pods()[0].cargoAmount, 200);
    const CargoPodTerms& food = hold.pods()[1];
    EXPECT_GE(food.cargoAmount, 51); // 1 to 4 units of a 100-unit pod
    EXPECT_LE(food.cargoAmount, 54);
    // The multiplier weighs the added units against all held: between 1.0 and 2.0.
    EXPECT_FLOAT_EQ(food.priceMultiplier, 1.0f + static_cast<float>(food.cargoAmount - 50) / food.cargoAmount);
}

TEST(ShipHoldMining, AFullHoldTakesANewOrePodOnlyWhileADockIsFree)
{
    seedRandom(4);
    ShipHold hold;
    hold.addPod({Commodity::Food, 100, 0, 1.0f});
    hold.addPod({Commodity::Ore, 200, 0, 1.0f});
    // Both pods are full but one of the three docks is free, so a new pod opens at the multiplier
    // passed in.
    hold.addMinedOre(1.5f, threeDocks());
    ASSERT_EQ(hold.pods().size(), 3u);
    EXPECT_EQ(hold.pods()[2].commodity, Commodity::Ore);
    EXPECT_GE(hold.pods()[2].cargoAmount, 2);
    EXPECT_FLOAT_EQ(hold.pods()[2].priceMultiplier, 1.5f);

    hold.addPod({Commodity::Ore, 200, 0, 1.0f}); // a fourth, full pod: no dock left, the third still has room
    const int third = hold.pods()[2].cargoAmount;
    hold.addMinedOre(1.5f, threeDocks());
    EXPECT_GT(hold.pods()[2].cargoAmount, third);

    ShipHold full;
    for (int pod = 0; pod < 3; ++pod)
        full.addPod({Commodity::Ore, 200, 0, 1.0f});
    // With no room and no free dock the ore is lost.
    full.addMinedOre(1.5f, threeDocks());
    EXPECT_EQ(full.pods().size(), 3u);
}

} // namespace
