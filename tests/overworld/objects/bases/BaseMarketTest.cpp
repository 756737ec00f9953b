/*
 * Checks how a base's market turns the trade role of each commodity into prices, a willingness to
 * buy, a choice of cargo for its freighters and the lines of the sell menu. The role scales a
 * commodity's base price, and the base pays nine tenths of the result. The sell lines build on
 * that buying price, so a change to a role's factor also moves the amounts expected there. The
 * markets stand alone without a map, and a new one already has default roles, which several tests
 * rely on.
 */
#include <gtest/gtest.h>

#include "framework/Random.h"
#include "overworld/objects/bases/BaseMarket.h"

#include <set>

namespace {

// Overwrites the default roles, so that a test can then make one commodity differ. Crew is left
// out because its role cannot be changed.
void setAll(BaseMarket& market, TradeRole role)
{
    for (Commodity c : {Commodity::Energy, Commodity::Food, Commodity::Ore, Commodity::Weapons, Commodity::Narcotics})
        market.setCostType(c, role);
}

// One row of the price table: the role set for a commodity, and the prices and the willingness to
// buy that must follow.
struct PriceCase
{
    Commodity commodity;
    TradeRole role;
    bool pirate;
    float unitPrice;
    float buyPrice;
    bool buys;
};

// Ore with a base price of 6 is retailed at 6 x 1.05 = 6.3 and bought at 0.9 x 6.3 = 5.67. A
// pirate base values weapons a fifth higher, 18.9 against 15.75. Goods that are produced or not
// traded still have a buying price, yet the base does not buy them.
TEST(BaseMarket, PricesFollowTheRoleAndTheBasePrice)
{
    const PriceCase cases[] = {
        {Commodity::Ore, TradeRole::Retailer, false, 6.3f, 5.67f, true},
        {Commodity::Energy, TradeRole::Retailer, false, 5.25f, 4.725f, true},
        {Commodity::Weapons, TradeRole::Consumer, false, 15.75f, 14.175f, true},
        {Commodity::Weapons, TradeRole::Consumer, true, 18.9f, 17.01f, true},
        {Commodity::Food, TradeRole::Producer, false, 2.6f, 2.34f, false},
        {Commodity::Narcotics, TradeRole::NotTraded, false, 12.0f, 10.8f, false},
    };
    for (const PriceCase& c : cases) {
        BaseMarket market;
        market.setPirateBase(c.pirate);
        market.setCostType(c.commodity, c.role);
        SCOPED_TRACE(static_cast<int>(c.commodity));
        EXPECT_FLOAT_EQ(market.prices(c.commodity).unitPrice(c.commodity), c.unitPrice);
        EXPECT_FLOAT_EQ(market.prices(c.commodity).buyPrice(c.commodity), c.buyPrice);
        EXPECT_EQ(market.buysResource(c.commodity), c.buys);
    }
}

TEST(BaseMarket, CrewIsNotTradedWhateverIsSet)
{
    BaseMarket market;
    market.setCostType(Commodity::Crew, TradeRole::Producer);
    EXPECT_EQ(market.getCostType(Commodity::Crew), TradeRole::NotTraded);
    EXPECT_FLOAT_EQ(market.prices(Commodity::Crew).priceFactor(), 1.0f);
    EXPECT_FLOAT_EQ(market.prices(Commodity::Crew).unitPrice(Commodity::Crew), 5.0f);
    EXPECT_FALSE(market.buysResource(Commodity::Crew));
    // A value outside the known roles gets the text for goods that are not traded.
    EXPECT_EQ(BaseMarket::getCostTypeText(static_cast<TradeRole>(7)), "Not traded (not sold, not bought)");
    EXPECT_EQ(BaseMarket::getCostTypeText(TradeRole::Consumer), "Consumer (bought, not sold)");
}

TEST(BaseMarket, DefaultRolesAreListedInCodeOrder)
{
    const BaseMarket market;
    EXPECT_EQ(market.getResourcesWithCostType(TradeRole::Retailer),
              (std::vector<Commodity>{Commodity::Energy, Commodity::Food, Commodity::Ore}));
    EXPECT_EQ(market.getResourcesWithCostType(TradeRole::Consumer),
              (std::vector<Commodity>{Commodity::Weapons, Commodity::Narcotics}));
    EXPECT_TRUE(market.getResourcesWithCostType(TradeRole::Producer).empty());
}

// The three markets take the three steps of the choice in turn. The first still retails food by
// default, but with two produced goods food must never be drawn.
TEST(BaseMarket, FreightersLoadWhatTheBaseProducesElseWhatItRetailsElseEnergy)
{
    seedRandom(7);
    BaseMarket producer;
    producer.setCostType(Commodity::Ore, TradeRole::Producer);
    producer.setCostType(Commodity::Energy, TradeRole::Producer);
    std::set<Commodity> drawn;
    for (int draw = 0; draw < 200; ++draw)
        drawn.insert(producer.pickTradeResource());
    EXPECT_EQ(drawn, (std::set<Commodity>{Commodity::Ore, Commodity::Energy}));

    BaseMarket retailer;
    setAll(retailer, TradeRole::Consumer);
    retailer.setCostType(Commodity::Narcotics, TradeRole::Retailer);
    EXPECT_EQ(retailer.pickTradeResource(), Commodity::Narcotics);

    BaseMarket buyer;
    // Nothing is produced or retailed here, so energy is loaded although the base itself is a
    // buyer of it.
    setAll(buyer, TradeRole::Consumer);
    buyer.setCostType(Commodity::Food, TradeRole::NotTraded);
    EXPECT_EQ(buyer.pickTradeResource(), Commodity::Energy);
}

TEST(BaseMarket, SellLinesShowWhatEachPodFetchesAndItsGain)
{
    BaseMarket market; // ore retailed: 5.67 a unit
    const std::vector<CargoPodTerms> pods = {
        {Commodity::Ore, 20, 75, 1.0f},  // 113 (5.67 x 20 is 113.4), bought for 75
        {Commodity::Ore, 100, 0, 1.0f},  // given away: no gain shown
        {Commodity::Ore, 10, 100, 1.0f}, // 56, a loss
        {Commodity::Ore, 10, 56, 1.0f},  // 56, even
    };
    EXPECT_EQ(market.buildSellLines(pods, 1.0), (std::vector<std::string>{"Sell ore: 113 (+38)", "Sell ore: 567",
                                                                          "Sell ore: 56 (-44)", "Sell ore: 56 (0)"}));
    // A gain is raised with the price by the trading factor: 150 bought for 100 at 1.2.
    market.setCostType(Commodity::Narcotics, TradeRole::Producer);                  // 0.9 x 0.65 x 12 = 7.02 a unit
    const std::vector<CargoPodTerms> gain = {{Commodity::Narcotics, 10, 20, 2.0f}}; // 70, doubled: 140
    // The price is 140 x 1.2 = 168. The gain is (140 - 20) x 1.2 = 144 and not 168 - 20 = 148, so
    // the factor applies to the difference.
    EXPECT_EQ(market.buildSellLines(gain, 1.2), (std::vector<std::string>{"Sell narcotics: 168 (+144)"}));
}

TEST(BaseMarket, OnlyFivePodsAreListedThenAnEllipsis)
{
    const BaseMarket market;
    EXPECT_TRUE(market.buildSellLines({}, 1.0).empty());
    // Two more pods than are listed: five lines and the ellipsis make six.
    const std::vector<CargoPodTerms> seven(7, CargoPodTerms{Commodity::Food, 10, 0, 1.0f});
    const std::vector<std::string> lines = market.buildSellLines(seven, 1.0);
    ASSERT_EQ(lines.size(), 6u);
    // The fraction is cut off and not rounded, so 37.8 shows as 37.
    EXPECT_EQ(lines[0], "Sell food: 37"); // 0.9 x 1.05 x 4 x 10 = 37.8
    EXPECT_EQ(lines.back(), "...");
}

} // namespace
