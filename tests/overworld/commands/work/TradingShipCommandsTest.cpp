// The player's trading ships: what a buy and a sell order trade at a base, the run from a producer to a buyer and
// back, the loss of a base in the middle of a run, and the command's element read back.
#include "overworld/MapShipFixture.h"

#include "data/CargoPod_LibraryObject.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "overworld/MapObjectLists.h"
#include "overworld/commands/OverworldCommandReader.h"
#include "overworld/commands/work/PlayerTradingShipOverworldCommand.h"

#include <sstream>

namespace {

// The pod size feeds the pod prices expected below: it turns 3.9 a unit into 390 at the producer
// and 9.45 a unit into 945 at the buyer, so a change here has to be carried into both.
constexpr int tradeOrePodUnits = 100;
// Ore costs 6 a unit; a producer sells at 0.65 of that: 3.9 a unit, 390 a pod of 100.
constexpr int orePodAtProducer = 390;

// The fixture gives the runs one ore producer at the origin and one ore buyer 1000 units along X.
// The trader starts on top of the producer, so a run that begins with buying needs no flight
// before its first trade.
class TradingShipCommandsTest : public MapShipFixture
{
protected:
    TradingShipCommandsTest()
    {
        player = addPlayer(Ogre::Vector3(0.0f, 0.0f, -5000.0f));
        // Ore and food are the two goods given a pod here. Weapons have none, which is what the
        // test of goods without a pod relies on.
        addPodDefinition(Commodity::Ore, tradeOrePodUnits);
        addPodDefinition(Commodity::Food, 50);
        mine = addMarket("Mine", Ogre::Vector3::ZERO, {{Commodity::Ore, TradeRole::Producer}});
        market = addMarket("Market", Ogre::Vector3(1000.0f, 0.0f, 0.0f), {{Commodity::Ore, TradeRole::Consumer}});
        // The dock count is the number of pods the hold has room for. It belongs to the ship
        // definition and not to the ship, so a test that resizes it changes the trader as well.
        transport->docks.resize(3);
        trader = addShip("trader", Ogre::Vector3::ZERO, "player", transport);
    }

    BaseOverworldObject* addMarket(const std::string& name, const Ogre::Vector3& position,
                                   const std::vector<std::pair<Commodity, TradeRole>>& roles)
    {
        BaseOverworldObject* base = addLandmark(map->lists().bases, MapObjectKind::Base, name, position, 50.0f);
        // The five goods are cleared before the roles are applied, so that a base trades just what
        // its caller lists. Run after the roles, this loop would wipe them out again.
        for (const Commodity commodity :
             {Commodity::Energy, Commodity::Food, Commodity::Ore, Commodity::Weapons, Commodity::Narcotics})
            base->market().setCostType(commodity, TradeRole::NotTraded);
        for (const auto& [commodity, role] : roles)
            base->market().setCostType(commodity, role);
        return base;
    }

    // The bay pair is the commodity first and then the units in one pod. That amount multiplies
    // the unit price: 50 units of food at 4.2 make a pod of 210.
    void addPodDefinition(Commodity commodity, int amount)
    {
        library.cargoPods.push_back(makeRecord<CargoPod_LibraryObject>(""));
        library.cargoPods.back()->cargoBay = {static_cast<int>(commodity), amount};
    }

    // Takes the whole balance away before adding the new one, so a case does not depend on what
    // the last one left. The false flag keeps the money out of the earned total.
    void setCredits(int credits)
    {
        player->account().subtractCredits(player->account().getCredits());
        player->account().addCredits(credits, false);
    }

    // The base leaves the map as the map removes any object: out of its list, then unregistered and deleted.
    void removeBase(BaseOverworldObject* base)
    {
        MapObjectLists::take(map->lists().bases, base);
        // The base is deleted by this call, so the caller's pointer, which may be the mine or
        // market member, must not be followed afterwards.
        map->registry().removeObject(base);
    }

    // Gives null when the ship's current command is of another type, so a test can check both that
    // a run exists and that it is still the same one.
    PlayerTradingShipOverworldCommand* runOf(ShipOverworldObject& ship) const
    {
        return dynamic_cast<PlayerTradingShipOverworldCommand*>(ship.commands().current());
    }

    PlayerOverworldObject* player = nullptr;
    BaseOverworldObject* mine = nullptr;
    BaseOverworldObject* market = nullptr;
    ShipOverworldObject* trader = nullptr;
};

// A pod is bought while the credits are strictly above its price. 1000 falls to 610 and then 220,
// which is too little for a third pod, so two are loaded. Exactly 390 buys nothing, while 391 buys
// one and leaves 1.
TEST_F(TradingShipCommandsTest, ABuyOrderBuysWhilePodsCostLessThanTheCreditsAndTheHoldHasRoom)
{
    struct Case
    {
        int credits;
        std::size_t docks;
        std::size_t pods;
        int creditsLeft;
    };
    // The second and last cases are stopped by the docks and not by the money: one dock stops 1000
    // credits after one pod, and three docks stop 5000 after three, leaving 3830.
    const Case cases[] = {
        {1000, 3, 2, 1000 - 2 * orePodAtProducer},  {1000, 1, 1, 1000 - orePodAtProducer},
        {orePodAtProducer, 3, 0, orePodAtProducer}, {orePodAtProducer + 1, 3, 1, 1},
        {5000, 3, 3, 5000 - 3 * orePodAtProducer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.credits);
        transport->docks.resize(c.docks);
        // The ship is shared by the cases, so pods left from the previous one would take up docks
        // and spoil the count.
        trader->hold().clear();
        setCredits(c.credits);
        PlayerTradingShipBuyOverworldCommand buy(*map, *trader, mine);
        buy.buyAtBase();
        ASSERT_EQ(trader->hold().pods().size(), c.pods);
        EXPECT_EQ(player->account().getCredits(), c.creditsLeft);
        for (const CargoPodTerms& pod : trader->hold().pods()) {
            EXPECT_EQ(pod.commodity, Commodity::Ore);
            // Each pod keeps the price paid for it, not just its commodity.
            EXPECT_EQ(pod.cargoCreditCost, orePodAtProducer);
        }
    }
}

// The armoury produces weapons, but no pod definition carries them, so the order must skip the
// goods before any money is taken.
TEST_F(TradingShipCommandsTest, GoodsThatNoPodCarriesAreNeitherLoadedNorCharged)
{
    BaseOverworldObject* armoury =
        addMarket("Armoury", Ogre::Vector3(0.0f, 0.0f, 500.0f), {{Commodity::Weapons, TradeRole::Producer}});
    setCredits(1000);
    PlayerTradingShipBuyOverworldCommand buy(*map, *trader, armoury);
    buy.buyAtBase();
    EXPECT_TRUE(trader->hold().pods().empty());
    EXPECT_EQ(player->account().getCredits(), 1000);
}

// Both bases buy ore and retail food; the farm also produces energy. That one producer role is
// enough to stop the restocking, so the farm leaves the hold empty while the shop fills its three
// docks with food.
TEST_F(TradingShipCommandsTest, ASellOrderSellsItsCargoAndRestocksOnlyWhereNothingIsProduced)
{
    BaseOverworldObject* shop =
        addMarket("Shop", Ogre::Vector3(0.0f, 0.0f, 500.0f),
                  {{Commodity::Ore, TradeRole::Consumer}, {Commodity::Food, TradeRole::Retailer}});
    BaseOverworldObject* farm = addMarket("Farm", Ogre::Vector3(0.0f, 0.0f, -500.0f),
                                          {{Commodity::Ore, TradeRole::Consumer},
                                           {Commodity::Food, TradeRole::Retailer},
                                           {Commodity::Energy, TradeRole::Producer}});
    for (BaseOverworldObject* base : {shop, farm}) {
        SCOPED_TRACE(base->getName());
        trader->hold().clear();
        // The cost given here is what the ore was bought for. The sale pays the base's own price
        // of 945 instead.
        trader->loadCargo(Commodity::Ore, orePodAtProducer);
        setCredits(1000);
        PlayerTradingShipSellOverworldCommand sell(*map, *trader, base);
        sell.sellCargo();
        sell.buyRetailGoods();
        const bool restocks = base == shop;
        ASSERT_EQ(trader->hold().pods().size(), restocks ? 3u : 0u);
        if (restocks) {
            EXPECT_EQ(trader->hold().pods().front().commodity, Commodity::Food);
        }
        // Ore bought back by a consumer: 6 x 1.75 x 0.9 = 9.45 a unit, 945 a pod; food at a retailer: 4 x 1.05 x
        // 50 = 210 a pod.
        const int foodPod = 210;
        // The shop ends at 1000 + 945 - 630 = 1315 credits and the farm at 1945.
        EXPECT_EQ(player->account().getCredits(), restocks ? 1000 + 945 - 3 * foodPod : 1000 + 945);
    }
}

// Follows one full cycle through the run's two sub-orders: a buy order at the preferred base, a
// sell order at the buyer found, then a buy order again. The run stays the ship's current command
// throughout.
TEST_F(TradingShipCommandsTest, ATradingRunBuysAtTheProducerSellsAtTheBuyerAndGoesBack)
{
    setCredits(1000);
    trader->orderPlayerTradingShip(mine);
    PlayerTradingShipOverworldCommand* run = runOf(*trader);
    ASSERT_NE(run, nullptr);
    EXPECT_FALSE(run->isPrimary());
    ASSERT_NE(run->getBuyOrder(), nullptr) << "an empty hold buys first";

    // The trader already stands at the mine, so one step is enough to buy two pods for 780 and
    // switch to the sell order.
    stepMap(0.1f, 1);
    ASSERT_NE(run->getSellOrder(), nullptr) << "with cargo the run heads for a buyer";
    EXPECT_EQ(run->getSellOrder()->getBase(), market);
    EXPECT_EQ(trader->hold().pods().size(), 2u);
    EXPECT_EQ(player->account().getCredits(), 1000 - 2 * orePodAtProducer);

    // The loop stops as soon as the buy order is back, before a further step can trade again and
    // change the credits. The limit of 2000 steps of 0.1 keeps a run that never sells from hanging
    // the test.
    for (int frame = 0; frame < 2000 && !run->getBuyOrder(); ++frame)
        stepMap(0.1f, 1);
    ASSERT_NE(run->getBuyOrder(), nullptr) << "sold out, the run goes back to buy";
    EXPECT_EQ(run->getBuyOrder()->getBase(), mine);
    EXPECT_TRUE(trader->hold().pods().empty());
    // 220 credits were left after buying, and two pods sold at 945 bring them to 2110.
    EXPECT_EQ(player->account().getCredits(), 1000 - 2 * orePodAtProducer + 2 * 945);
    EXPECT_EQ(trader->getCommandKind(), OverworldCommandType::PlayerTradingShip) << "the run never ends";
}

TEST_F(TradingShipCommandsTest, ABaseRemovedMidRouteIsDroppedAndTheNextTradeIsChosen)
{
    // The second buyer is three times as far away, so the run picks the nearer market first and
    // has this one to fall back on.
    BaseOverworldObject* farMarket =
        addMarket("Far Market", Ogre::Vector3(3000.0f, 0.0f, 0.0f), {{Commodity::Ore, TradeRole::Consumer}});
    setCredits(1000);
    trader->orderPlayerTradingShip(mine);
    PlayerTradingShipOverworldCommand* run = runOf(*trader);
    stepMap(0.1f, 5);
    ASSERT_NE(run->getSellOrder(), nullptr);
    ASSERT_EQ(run->getSellOrder()->getBase(), market);

    // Checked before the next step: the removal itself must clear the order, because the base it
    // points to has been deleted. A new buyer is chosen in the step that follows.
    removeBase(market);
    EXPECT_EQ(run->getSellOrder(), nullptr) << "the order on the removed base is dropped at once";
    EXPECT_EQ(runOf(*trader), run) << "the run itself goes on";
    stepMap(0.1f, 1);
    ASSERT_NE(run->getSellOrder(), nullptr);
    EXPECT_EQ(run->getSellOrder()->getBase(), farMarket);

    // With both buyers gone the run still holds its ore. It keeps neither a sell order nor a
    // waypoint, but looks again in later steps, so a buyer added afterwards is found in one step.
    removeBase(farMarket);
    stepMap(0.1f, 3);
    EXPECT_EQ(run->getSellOrder(), nullptr) << "no buyer left: the run waits";
    EXPECT_TRUE(run->getWaypoints().empty());
    BaseOverworldObject* newMarket =
        addMarket("New Market", Ogre::Vector3(0.0f, 0.0f, 800.0f), {{Commodity::Ore, TradeRole::Consumer}});
    stepMap(0.1f, 1);
    ASSERT_NE(run->getSellOrder(), nullptr) << "and asks again";
    EXPECT_EQ(run->getSellOrder()->getBase(), newMarket);

    // The preferred base is held apart from the sell order and has to be dropped on removal too.
    removeBase(mine);
    EXPECT_EQ(run->getPreferredBase(), nullptr);
}

TEST_F(TradingShipCommandsTest, ABuyerWithAPaidRansomOrNoTradeInTheHoldsGoodsIsPassedOver)
{
    trader->loadCargo(Commodity::Ore, orePodAtProducer);
    // At 10 units this is the nearest base that buys anything, but it does not take ore. The
    // search has to match the goods in the hold before it compares distances.
    addMarket("Food Buyer", Ogre::Vector3(10.0f, 0.0f, 0.0f), {{Commodity::Food, TradeRole::Consumer}});
    EXPECT_EQ(map->queries().findNearestBuyerBase(*trader), market);
    EXPECT_EQ(map->queries().findNearestProducerBase(*trader), mine);
    Faction* civ = faction("civ");
    // Paying this one faction's ransom rules out the buyer and the producer alike, so both
    // searches come back with null.
    civ->payRansom();
    ASSERT_TRUE(civ->isRansomPaid());
    EXPECT_EQ(map->queries().findNearestBuyerBase(*trader), nullptr);
    EXPECT_EQ(map->queries().findNearestProducerBase(*trader), nullptr);
}

// The written flag is turned from 0 to 1 before reading. A command that comes back as not primary
// therefore got its flag from the constructor and not from the text.
TEST_F(TradingShipCommandsTest, TheElementNamesThePreferredBaseAndReadingKeepsTheConstructorsFlags)
{
    PlayerTradingShipOverworldCommand run(*map, *trader, mine);
    std::ostringstream out;
    run.writeXml(out, true);
    std::string text = out.str();
    EXPECT_NE(text.find("preferredBase"), std::string::npos);
    const std::string primaryOff = "<bPrimaryCommand attr1=\"0\"/>";
    // The text must be found before it is replaced, since replacing at npos would throw.
    ASSERT_NE(text.find(primaryOff), std::string::npos) << text;
    text.replace(text.find(primaryOff), primaryOff.size(), "<bPrimaryCommand attr1=\"1\"/>");

    XmlDocument document;
    document.parse(text);
    std::unique_ptr<OverworldCommand> read =
        readOverworldCommand(*map, *trader, document.find("currentOverworldCommand"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getType(), OverworldCommandType::PlayerTradingShip);
    EXPECT_FALSE(read->isPrimary()) << "the common keys are not read";
    EXPECT_EQ(static_cast<PlayerTradingShipOverworldCommand&>(*read).getPreferredBase(), mine);

    removeBase(mine);
    XmlDocument orphan;
    // This is the text as first written, still naming the mine. The one thing that has changed is
    // that the base is no longer on the map.
    orphan.parse(out.str());
    EXPECT_EQ(readOverworldCommand(*map, *trader, orphan.find("currentOverworldCommand")), nullptr)
        << "a preferred base that is gone gives no command";
}

} // namespace
