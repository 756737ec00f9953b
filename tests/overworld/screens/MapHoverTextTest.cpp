/*
 * Checks the hover text line by line: the object's name, then the order the player's ship would
 * get, then the base's offers for the cargo aboard. Each later part depends on the earlier ones,
 * so without a ship or an order the text ends after the name.
 */
#include <gtest/gtest.h>

#include "overworld/MapShipFixture.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/screens/MapHoverText.h"

namespace {

using Ogre::Vector3;

class MapHoverTextTest : public MapShipFixture
{
protected:
    void SetUp() override
    {
        player = addPlayer(Vector3(0, 0, 0));
        base = addLandmark(map->lists().bases, MapObjectKind::Base, "Haven", Vector3(0, 0, -300), 40.0f);
        // Makes the base a buyer of ore; the "Sell" lines depend on it.
        base->market().setCostType(Commodity::Ore, TradeRole::Consumer);
    }

    PlayerOverworldObject* player = nullptr;
    BaseOverworldObject* base = nullptr;
};

// The base's name, a blank line and the player's order on it; with cargo the base buys, a blank line and its
// "Sell" lines after that.
TEST_F(MapHoverTextTest, ABaseNamesItselfTheOrderAndWhatItPaysForTheCargo)
{
    EXPECT_EQ(MapHoverText::compose(*base, player), "Haven\n\nCommand >> Go to base...\n");

    player->hold().addPod({Commodity::Ore, 20, 75, 1.0f});
    // Differs from the first pod in more than its amount, and gets a line of its own.
    player->hold().addPod({Commodity::Ore, 10, 0, 1.0f});
    // Asks the base for its lines, so the test does not depend on the prices in them.
    const std::vector<std::string> offers = base->buildSellLines(*player);
    ASSERT_EQ(offers.size(), 2u);
    // Finding the text at position 0 means the line starts with it.
    EXPECT_EQ(offers[0].rfind("Sell ore: ", 0), 0u);
    EXPECT_EQ(MapHoverText::compose(*base, player),
              "Haven\n\nCommand >> Go to base...\n\n" + offers[0] + "\n" + offers[1] + "\n");
}

TEST_F(MapHoverTextTest, WithoutAShipToTakeTheOrderOnlyTheNameShows)
{
    // Ore the base would buy is aboard, so missing offers are not due to an empty hold.
    player->hold().addPod({Commodity::Ore, 20, 75, 1.0f});
    EXPECT_EQ(MapHoverText::compose(*base, nullptr), "Haven\n");
    EXPECT_EQ(MapHoverText::compose(*player, player), "player ship\n") << "no order on itself";
}

TEST_F(MapHoverTextTest, AnotherShipShowsTheOrderButNoOffers)
{
    ShipOverworldObject* trader = addShip("Trader", Vector3(50, 0, 0));
    player->hold().addPod({Commodity::Ore, 20, 75, 1.0f});
    EXPECT_EQ(MapHoverText::compose(*trader, player), "Trader\n\nCommand >> " + player->getOrderText(*trader) + "\n");
    // Without this, an empty order text would go unnoticed in the comparison above.
    EXPECT_NE(player->getOrderText(*trader), "");
}

} // namespace
