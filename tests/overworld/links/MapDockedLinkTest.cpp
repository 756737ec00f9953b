// The map's face for the docked mode: the docked base's market, the player's purse and the ships that
// trade, the holds that trades fill and empty, the map's docking from space and the launch back out; and
// the base's market roles and the hold's trading record on their own.
#include "overworld/MapShipFixture.h"

#include "data/CargoPod_LibraryObject.h"
#include "data/ObjectType.h"
#include "framework/XmlDocument.h"
#include "objects/PhysicalObject.h"
#include "overworld/links/MapDockedLink.h"
#include "overworld/objects/bases/BaseMarket.h"
#include "overworld/objects/ships/ShipHold.h"

#include <sstream>

namespace {

// ---------------------------------------------------------------------------------------------
// The base's market roles.

BaseMarket marketFrom(const std::string& keys)
{
    XmlDocument document;
    document.parse(keys, "market under test");
    BaseMarket market;
    market.readXml(&document.document());
    return market;
}

TEST(BaseMarketTest, RolesDefaultToRetailedStaplesAndConsumedContraband)
{
    const BaseMarket market;
    struct Case
    {
        Commodity commodity;
        TradeRole role;
    };
    // This is a market that has read nothing, so a key that is absent later on falls back to these
    // roles.
    for (const Case& c : {Case{Commodity::Energy, TradeRole::Retailer}, Case{Commodity::Food, TradeRole::Retailer},
                          Case{Commodity::Ore, TradeRole::Retailer}, Case{Commodity::Weapons, TradeRole::Consumer},
                          Case{Commodity::Narcotics, TradeRole::Consumer}, Case{Commodity::Crew, TradeRole::NotTraded}})
        EXPECT_EQ(market.getCostType(c.commodity), c.role) << static_cast<int>(c.commodity);
}

TEST(BaseMarketTest, TheElementsRoleTextsReplaceTheDefaultsAndUnknownTextsAreNotTraded)
{
    // An unknown text is not the same as an absent key. "bakery" turns food from retailed to not
    // traded, while energy and narcotics, which have no key here, keep their defaults.
    const BaseMarket market = marketFrom("<oreCostType attr1=\"producer\"/>\n"
                                         "<weaponsCostType attr1=\"no_use\"/>\n"
                                         "<foodCostType attr1=\"bakery\"/>\n");
    EXPECT_EQ(market.getCostType(Commodity::Ore), TradeRole::Producer);
    EXPECT_EQ(market.getCostType(Commodity::Weapons), TradeRole::NotTraded);
    EXPECT_EQ(market.getCostType(Commodity::Food), TradeRole::NotTraded);
    EXPECT_EQ(market.getCostType(Commodity::Energy), TradeRole::Retailer);
    EXPECT_EQ(market.getCostType(Commodity::Narcotics), TradeRole::Consumer);
}

TEST(BaseMarketTest, AllFiveRolesAreWrittenAndReadBack)
{
    BaseMarket market;
    market.setCostType(Commodity::Energy, TradeRole::Producer);
    // The call is accepted and has no effect: nothing about crew is written below, and crew reads
    // back as not traded.
    market.setCostType(Commodity::Crew, TradeRole::Producer); // crew has no role to set
    std::ostringstream out;
    market.writeXml(out, 1);
    for (const char* key : {"energyCostType", "foodCostType", "oreCostType", "weaponsCostType", "narcoticsCostType"})
        EXPECT_NE(out.str().find(key), std::string::npos) << key;
    EXPECT_EQ(out.str().find("crew"), std::string::npos);
    const BaseMarket back = marketFrom(out.str());
    // Energy was moved off its default before writing, so this role can only have come from the
    // text. Weapons, left at its default, must survive the trip as well.
    EXPECT_EQ(back.getCostType(Commodity::Energy), TradeRole::Producer);
    EXPECT_EQ(back.getCostType(Commodity::Weapons), TradeRole::Consumer);
    EXPECT_EQ(back.getCostType(Commodity::Crew), TradeRole::NotTraded);
}

// ---------------------------------------------------------------------------------------------
// The hold's trading record.

TEST(ShipHoldTest, ProfitRaisesTheTradingLevelOnceAboveEachStepAndOneLevelAtATime)
{
    ShipHold hold;
    // The step has to be exceeded, not just reached: a total of 10000 stays at level 0, and one
    // more credit makes 10001 and level 1.
    hold.addProfit(10000);
    EXPECT_EQ(hold.getTradingLevel(), 0) << "the first level needs more than 10000";
    hold.addProfit(1);
    EXPECT_EQ(hold.getTradingLevel(), 1);
    EXPECT_FLOAT_EQ(hold.getTradingFactor(), 1.1f);
    // Negative profit is dropped before it reaches the sum, so a bad trade can't lower the total
    // or the level.
    hold.addProfit(-50000);
    EXPECT_EQ(hold.getProfitMade(), 10001) << "a loss is not counted";
    // The total is now 1010001, but the level is tested once for each profit added, so it moves
    // from 1 to 2 and no further.
    hold.addProfit(1000000);
    EXPECT_EQ(hold.getTradingLevel(), 2) << "one profit raises one level at most";
    // Twenty more large profits offer more raises than there are levels, so the level ends at its
    // cap.
    for (int sale = 0; sale < 20; ++sale)
        hold.addProfit(1000000);
    EXPECT_EQ(hold.getTradingLevel(), ShipHold::maxTradingLevel);
}

TEST(ShipHoldTest, RemovingACommodityTakesItsFirstPodOnly)
{
    ShipHold hold;
    // The credit costs of 41 and 30 tell the two food pods apart. Removing food takes the one at
    // 41, and the ore pod and the later food pod keep their order.
    hold.addPod({Commodity::Food, 10, 41, 1.0f});
    hold.addPod({Commodity::Ore, 10, 39, 1.0f});
    hold.addPod({Commodity::Food, 10, 30, 1.0f});
    EXPECT_FALSE(hold.removeFirstPod(Commodity::Weapons));
    ASSERT_TRUE(hold.removeFirstPod(Commodity::Food));
    ASSERT_EQ(hold.pods().size(), 2u);
    EXPECT_EQ(hold.pods()[0].commodity, Commodity::Ore);
    EXPECT_EQ(hold.pods()[1].cargoCreditCost, 30);
}

// ---------------------------------------------------------------------------------------------
// The docked face over a map.

class StationBody : public PhysicalObject
{
public:
    explicit StationBody(Ship_LibraryObject* definition)
        : PhysicalObject(nullptr, "station", "station", ObjectType::AsteroidBase, definition, Ogre::Vector3::ZERO,
                         Ogre::Quaternion::IDENTITY)
    {}
};

// A station whose launch places are fixed, and a ship that leaves it.
class LaunchingStation : public StationBody
{
public:
    using StationBody::StationBody;
    // The arguments are ignored, so each place is a constant the test can compare exactly. The
    // dock and launch pairs differ in both position and turn, which shows which pair was used.
    Ogre::Vector3 getDockEntryPoint(PhysicalObject*) const override { return {10, 0, -40}; }
    Ogre::Quaternion getDockOrientation() const override { return dockTurn; }
    Ogre::Vector3 getLaunchPoint(const Ogre::Vector3&) const override { return {300, 50, 0}; }
    Ogre::Quaternion getLaunchOrientation() const override { return launchTurn; }

    const Ogre::Quaternion dockTurn{Ogre::Degree(90), Ogre::Vector3::UNIT_Y};
    const Ogre::Quaternion launchTurn{Ogre::Degree(180), Ogre::Vector3::UNIT_Y};
};

// A ship in a scene of its own, so that where it is put can be read back.
class PlacedShip : public StationBody
{
public:
    PlacedShip(Ship_LibraryObject* definition, Ogre::SceneManager* scene) : StationBody(definition)
    {
        // The position and orientation of the object are kept in its scene node, so without one
        // there would be nothing to read back.
        node = scene->getRootSceneNode()->createChildSceneNode();
    }
    ~PlacedShip() override
    {
        // The node goes back to the scene manager that made it. It is then set to null because the
        // base class destructor runs after this one and must not find a destroyed node.
        node->getCreator()->destroySceneNode(node);
        node = nullptr;
    }
};

class MapDockedLinkTest : public MapShipFixture
{
protected:
    MapDockedLinkTest()
    {
        // The transport has two pod docks and an ore dock.
        transport->docks.resize(3);
        // The first two docks keep their default type and count as pod docks, so cargoPodDocks()
        // gives 2 for this ship later on.
        transport->docks[2].dockType = 1;
        library.cargoPods.push_back(makeRecord<CargoPod_LibraryObject>("<cargoBay>\n"
                                                                       "     <cargoBayType attr1=\"food\"/>\n"
                                                                       "     <maxAmount attr1=\"10\"/>\n"
                                                                       "</cargoBay>\n"));
        player = addPlayer({0, 0, 0});
        // The false flag keeps the money out of the total of credits made, so that total still
        // starts at 0 for the tests that check it.
        player->account().addCredits(1000, false);
        base = addLandmark(map->lists().bases, MapObjectKind::Base, "Harrow", {0, 0, 50}, 100);
        link = std::make_unique<MapDockedLink>(*map);
    }

    PlayerOverworldObject* player = nullptr;
    BaseOverworldObject* base = nullptr;
    std::unique_ptr<MapDockedLink> link;
};

TEST_F(MapDockedLinkTest, UndockedTheFaceIsEmptyAndChangesNothing)
{
    EXPECT_FALSE(link->isDockedAtBase());
    EXPECT_EQ(link->baseDisplayName(), "");
    EXPECT_EQ(link->tradeRole(Commodity::Food), TradeRole::NotTraded);
    EXPECT_TRUE(link->tradeList().empty());
    EXPECT_EQ(link->firstTradingShip(), nullptr);
    // Each of these calls would show if it got through: the credits would leave 1000, and a profit
    // of 20000 is enough for the first trading level.
    link->subtractCredits(300);
    link->addCredits(50, true);
    link->addProfit(20000);
    EXPECT_EQ(player->account().getCredits(), 1000);
    EXPECT_EQ(link->tradingLevel(), 0);
}

TEST_F(MapDockedLinkTest, DockedItAnswersWithTheBasesMarketAndThePlayersPurse)
{
    base->market().setCostType(Commodity::Ore, TradeRole::Producer);
    // The notice is set before docking and waits on the player until the link takes it, which also
    // empties it.
    player->setDockedNotice("Clamps engaged");
    player->dockAt(base);
    EXPECT_TRUE(link->isDockedAtBase());
    EXPECT_EQ(link->baseDisplayName(), "Harrow");
    EXPECT_EQ(link->tradeRole(Commodity::Ore), TradeRole::Producer);
    EXPECT_EQ(link->tradeRole(Commodity::Weapons), TradeRole::Consumer);
    EXPECT_FALSE(link->isPirateBase());
    EXPECT_EQ(link->podUnits(Commodity::Food), 10);
    EXPECT_EQ(link->podUnits(Commodity::Narcotics), 0) << "no pod definition carries narcotics";
    EXPECT_EQ(link->flownShipDefinition(), fighter);
    EXPECT_EQ(link->takeDockingMessage(), "Clamps engaged");
    EXPECT_EQ(link->takeDockingMessage(), "") << "the message is taken once";

    // 1000 - 209 + 188 = 979. Only the 188 was added as earned, so the total made is 188 and not
    // reduced by what was spent.
    link->subtractCredits(209);
    link->addCredits(188, true);
    EXPECT_EQ(player->account().getCredits(), 979);
    EXPECT_EQ(player->account().getTotalCreditsMade(), 188);
    // The profit lands in the hold of the docked player's ship, and 10001 is the smallest sum that
    // gives the first level.
    link->addProfit(10001);
    EXPECT_EQ(link->tradingLevel(), 1);
}

TEST_F(MapDockedLinkTest, APirateBaseIsKnownByItsSide)
{
    base->setFaction(faction("pirates"));
    player->dockAt(base);
    EXPECT_TRUE(link->isPirateBase());
}

TEST_F(MapDockedLinkTest, ThePlayerHiresAnOfferForItsFeeAndTheHiredShipLeavesTheBaseWithThePlayer)
{
    // The fighter's hire fee is five percent of its credit cost, so 2000 makes 100. The price has
    // to be set before the ship is hired.
    fighter->creditCost = 2000;
    fighter->faction = transport->faction = hashString("civ");
    player->dockAt(base);
    const std::vector<ShipOverworldObject*> offers = base->offersForHire();
    // At neutral standing the mission level is 1: one freighter (the two-bay transport, none has four), no miner
    // of corvette size here, then the combat ships of levels 3 to 0: no heavy gunship, the fighter as heavy and as
    // medium, no light fighter.
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(&offers[0]->getShipDefinition(), transport);
    EXPECT_EQ(&offers[1]->getShipDefinition(), fighter);
    EXPECT_EQ(&offers[2]->getShipDefinition(), fighter);
    EXPECT_EQ(base->offersForHire(), offers) << "made once per visit";
    std::vector<TradeListEntry> list = link->tradeList();
    // The list begins with the player's own ship, so entry n + 1 of the list is offer n: list[2]
    // below is offers[1].
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1].group, TradeListGroup::ForHire);
    EXPECT_EQ(list[3].group, TradeListGroup::ForHire);

    EXPECT_EQ(list[1].ship->hirePrice(), 1500);
    // A refused hire must leave both the ship and the purse as they were.
    EXPECT_FALSE(link->hireShip(*list[1].ship)) << "1500 for a two-bay freighter, 1000 held";
    EXPECT_FALSE(offers[0]->isHiredByPlayer());
    ShipOverworldObject* hired = offers[1];
    EXPECT_FALSE(link->isHireLimitReached());
    ASSERT_TRUE(link->hireShip(*list[2].ship));
    EXPECT_EQ(player->account().getCredits(), 900) << "five percent of the fighter's 2000";
    EXPECT_TRUE(hired->isHiredByPlayer());
    EXPECT_EQ(hired->getCommandKind(), OverworldCommandType::EscortShip);
    EXPECT_EQ(hired->getCurrentTarget(), player);
    EXPECT_TRUE(link->isHireLimitReached());
    // The 900 credits left would cover the fee of 100, so it is the limit on hired ships that
    // refuses this one.
    EXPECT_FALSE(link->hireShip(*list[3].ship)) << "mission level 1 allows one ship";
    EXPECT_FALSE(offers[2]->isHiredByPlayer());
    EXPECT_EQ(player->account().getCredits(), 900);
    // The group is stored in the entry when the list is made, so the list has to be asked for
    // again to see the change.
    list = link->tradeList();
    EXPECT_EQ(list[2].group, TradeListGroup::Hired);

    // The names are copied before the reset, because the offer not hired leaves the map and its
    // pointer can't be used afterwards. The registry is then searched by name instead.
    const std::string hiredName = hired->getName();
    const std::string leftName = offers[2]->getName();
    link->resetBaseForNextVisit();
    EXPECT_EQ(map->registry().findShipByName(leftName), nullptr) << "an offer not hired leaves the map";
    ASSERT_EQ(map->registry().findShipByName(hiredName), hired);
    EXPECT_EQ(base->getLaunchQueue(), std::vector<ShipOverworldObject*>{hired});
    // The reset only queues the hired ship for launch. It stays docked until it is undocked below.
    EXPECT_EQ(hired->getDockedBase(), base);

    // The base lets the ship out as the player leaves; on the map it keeps with the player.
    player->undock();
    hired->undock();
    player->orderGoToPosition(Ogre::Vector3(0, 0, 2000), true);
    stepMap(0.5f, 120);
    EXPECT_GT(player->getPosition().z, 100.0f) << "the player is on its way, slowly inside the base's radius";
    // The escort order given at hiring must outlast the stay at the base, the launch and the whole
    // flight.
    EXPECT_EQ(hired->getCommandKind(), OverworldCommandType::EscortShip);
    EXPECT_LT(hired->getPosition().distance(player->getPosition()), 200.0f) << "the hired ship follows the player";
}

TEST_F(MapDockedLinkTest, ADismissedShipGoesItsOwnWayAndOnlyABaseTradingShipIsRefunded)
{
    fighter->creditCost = 2000;
    fighter->faction = transport->faction = hashString("civ");
    // 1000 + 9000 makes 10000, and the fee of 100 leaves the 9900 checked below.
    player->account().addCredits(9000, false);
    player->dockAt(base);
    const std::vector<TradeListEntry> list = link->tradeList();
    ASSERT_EQ(list.size(), 4u);
    // This reference is used through several hires and dismissals. The link hands out the same
    // ship object each time and recognises its own ships by it.
    TradingShip& offer = *list[2].ship;
    ShipOverworldObject* hired = base->offersForHire()[1];
    ASSERT_TRUE(link->hireShip(offer));
    ASSERT_EQ(player->account().getCredits(), 9900);

    EXPECT_FALSE(link->isBaseTradingShip(offer));
    ASSERT_TRUE(link->dismissShip(offer));
    EXPECT_FALSE(hired->isHiredByPlayer());
    EXPECT_NE(hired->getCommandKind(), OverworldCommandType::EscortShip) << "it no longer escorts the player";
    EXPECT_NE(hired->getCurrentTarget(), player);
    // A stored order could send the ship back to its escort when the current one ends, so
    // dismissal has to leave none.
    EXPECT_EQ(hired->commands().stored(), nullptr);
    EXPECT_EQ(player->account().getCredits(), 9900) << "a ship hired here and now is not refunded";
    EXPECT_EQ(player->account().getTotalCreditsMade(), 0);

    // A trading ship of the base (a hired ship that came in with the player) is refunded its fee, 5 % of 2000.
    ASSERT_TRUE(link->hireShip(offer));
    // The second hire took the purse to 9800. Once the ship is recorded as docked with this base
    // it counts as one of its trading ships, so the dismissal pays 100 back and drops the record.
    base->addDockedHiredShip(*hired);
    EXPECT_TRUE(link->isBaseTradingShip(offer));
    ASSERT_TRUE(link->dismissShip(offer));
    EXPECT_EQ(player->account().getCredits(), 9900);
    EXPECT_EQ(player->account().getTotalCreditsMade(), 0) << "a refund is not earned";
    EXPECT_FALSE(base->isDockedHiredShip(*hired));

    // A ship with cargo stays hired; a ship this face never handed out is not let go.
    ASSERT_TRUE(link->hireShip(offer));
    // Letting the ship go now would take the player's goods along with it, so dismissal is refused
    // while a pod is in the hold.
    offer.addCargoPod({Commodity::Food, 10, 40, 1.0f});
    EXPECT_FALSE(link->dismissShip(offer));
    EXPECT_TRUE(hired->isHiredByPlayer());
    // This wraps the very same map ship, yet the link refuses it. What counts is the wrapper
    // object the link made, not the ship behind it.
    MapTradingShip stranger(*hired);
    EXPECT_FALSE(link->dismissShip(stranger));
    EXPECT_FALSE(link->isBaseTradingShip(stranger));
}

TEST_F(MapDockedLinkTest, TradesFillAndEmptyTheHoldOfTheMapShipTheyWereMadeFor)
{
    ShipOverworldObject* hauler = addShip("hauler one", {0, 0, 0}, "player", transport);
    // addShip has just put the hauler at the end of the map's ship list. Taking that entry off
    // leaves it as a fleet ship and not also one flying on the map. This must directly follow
    // addShip, or another ship would be taken off.
    map->lists().ships.pop_back();
    player->addToFleet(hauler);
    player->dockAt(base);

    const std::vector<TradeListEntry> list = link->tradeList();
    ASSERT_EQ(list.size(), 2u + base->getOffers().size()) << "the player's ships, then the base's offers";
    EXPECT_EQ(list[0].group, TradeListGroup::PlayerShip);
    // Callers hold on to these pointers between calls, so the link has to keep one object for each
    // ship and not make a new one for each list.
    EXPECT_EQ(list[0].ship, link->firstTradingShip()) << "the same ship object each time it is asked for";
    EXPECT_EQ(list[1].group, TradeListGroup::FleetShip);
    TradingShip& fleetShip = *list[1].ship;
    EXPECT_EQ(fleetShip.displayName(), "hauler one");
    EXPECT_EQ(fleetShip.classText(), "TRANSPORT");
    EXPECT_EQ(fleetShip.cargoPodDocks(), 2);
    EXPECT_EQ(link->firstTradingShip()->cargoPodDocks(), 0);

    // The trading ship passes the pod on to the hold of its own map ship. The player's hold is
    // checked too, since a pod sent to the flown ship would look right in the fleet ship's answers
    // alone.
    fleetShip.addCargoPod({Commodity::Food, 10, 41, 1.0f});
    ASSERT_EQ(hauler->hold().pods().size(), 1u);
    EXPECT_EQ(hauler->hold().pods()[0].cargoCreditCost, 41);
    EXPECT_TRUE(player->hold().pods().empty());
    EXPECT_TRUE(fleetShip.removeCargoPod(Commodity::Food));
    EXPECT_TRUE(hauler->hold().pods().empty());
    EXPECT_FALSE(fleetShip.removeCargoPod(Commodity::Food));
}

TEST_F(MapDockedLinkTest, ThePlayerDocksFromSpaceAtTheMapBaseOfTheStationUnlessItIsHostile)
{
    StationBody station(fighter);
    StationBody stranger(fighter);
    base->setPhysicalObject(&station);
    EXPECT_FALSE(map->worldLink().canDockAtBase(&stranger)) << "a station without a map base";
    // Docking at a station the map doesn't know has no effect, even when the caller skips
    // canDockAtBase.
    map->worldLink().dockPlayerAtBase(&stranger);
    EXPECT_FALSE(player->isDocked());

    ASSERT_TRUE(map->worldLink().canDockAtBase(&station));
    map->worldLink().dockPlayerAtBase(&station);
    EXPECT_EQ(player->getDockedBase(), base);
    // The player leaves again so that the refusals below come from the simulator and the hostile
    // side and not from his already being docked.
    player->undock();

    map->frame().setSimulator(true);
    EXPECT_FALSE(map->worldLink().canDockAtBase(&station)) << "not in the simulator";
    map->frame().setSimulator(false);

    base->setFaction(faction("pirates"));
    // This is the ground for the refusal that follows. If the sides were not at odds, the next
    // check would test nothing.
    ASSERT_TRUE(base->isHostileTo(*player));
    EXPECT_FALSE(map->worldLink().canDockAtBase(&station)) << "not at a hostile base";
    // The station is a local and is gone before the map is, so the link to it is cut here.
    base->clearPhysicalObject();
}

TEST_F(MapDockedLinkTest, AShipLeavingTheBaseStartsAtTheDockEntryOrForALargeDockShipWhereItLayOrAtTheLaunchPoint)
{
    LaunchingStation station(fighter);
    PlacedShip ship(fighter, ogre.sceneManager());
    // The flag chooses between the two exits: false places the ship at the dock entry, true at the
    // launch point of the large bay.
    base->placeAtLaunchPoint(&ship, false);
    EXPECT_EQ(ship.getPosition(), Ogre::Vector3::ZERO) << "a base without a station in space places nothing";

    base->setPhysicalObject(&station);
    base->placeAtLaunchPoint(&ship, false);
    EXPECT_EQ(ship.getPosition(), Ogre::Vector3(10, 0, -40));
    EXPECT_TRUE(ship.getOrientation().equals(station.dockTurn, Ogre::Degree(0.1f)));
    base->placeAtLaunchPoint(&ship, true);
    EXPECT_EQ(ship.getPosition(), Ogre::Vector3(300, 50, 0));
    EXPECT_TRUE(ship.getOrientation().equals(station.launchTurn, Ogre::Degree(0.1f)));
    // No check follows, since the call only has to return with a null ship.
    base->placeAtLaunchPoint(nullptr, true);

    // A large ship that docked in space leaves from where it lay in the bay, until that record is dropped.
    const Ogre::Quaternion bayTurn(Ogre::Degree(45), Ogre::Vector3::UNIT_Y);
    // The place is recorded at the moment of docking, so the ship has to lie in the bay before
    // dockAt is called.
    ship.setPosition(Ogre::Vector3(-20, 5, 60));
    ship.setOrientation(bayTurn);
    player->setPhysicalObject(&ship);
    player->dockAt(base);
    EXPECT_EQ(base->findDockedShip(ship), nullptr) << "only a ship of the large bay is recorded";
    player->undock();
    // The first visit left no record because the fighter did not need the large dock. With this
    // flag the same docking records where the ship lay, and undocking does not drop that record.
    fighter->bLargeDockOnly = true;
    player->dockAt(base);
    player->undock();
    // The ship is moved away first, so finding it at (-20, 5, 60) afterwards proves that the
    // record put it there.
    ship.setPosition(Ogre::Vector3::ZERO);
    base->placeAtLaunchPoint(&ship, true);
    EXPECT_EQ(ship.getPosition(), Ogre::Vector3(-20, 5, 60));
    EXPECT_TRUE(ship.getOrientation().equals(bayTurn, Ogre::Degree(0.1f)));
    base->placeAtLaunchPoint(&ship, false);
    EXPECT_EQ(ship.getPosition(), Ogre::Vector3(10, 0, -40)) << "the record is for the large bay only";
    // With the record gone the same call falls back to the station's own launch point.
    base->removeDockedShip(*player);
    base->placeAtLaunchPoint(&ship, true);
    EXPECT_EQ(ship.getPosition(), Ogre::Vector3(300, 50, 0));
    player->clearPhysicalObject();
    base->clearPhysicalObject();
}

TEST_F(MapDockedLinkTest, TheHangarAndShipsForSaleAreTheDockedBasesAndLeavingEndsTheVisit)
{
    player->dockAt(base);
    EXPECT_EQ(link->hangarShipCount(), 0);
    EXPECT_FALSE(link->baseHasShipsForSale());
    base->hangar().addShip(*transport, {});
    EXPECT_EQ(link->hangarShipCount(), 1);
    transport->faction = hashString("pirates");
    // The transport was moved to the pirates just above. The base sells it because that side is
    // among its sale factions, while the base's own side stays as it is.
    base->addSaleFaction(faction("pirates"));
    EXPECT_TRUE(link->baseHasShipsForSale()) << "a sale faction's ships are sold here too";

    ShipOverworldObject* hired = addShip("hired", {5, 0, 50});
    hired->setHiredByPlayer(true);
    base->addOffer(*hired);
    // The ship is both an offer and a docked hired ship. The reset must empty both lists and still
    // queue it once for launch.
    base->addDockedHiredShip(*hired);
    link->resetBaseForNextVisit();
    EXPECT_TRUE(base->getOffers().empty());
    EXPECT_TRUE(base->getDockedHiredShips().empty());
    EXPECT_EQ(base->getLaunchQueue(), std::vector<ShipOverworldObject*>{hired})
        << "a hired offer leaves with the player";
    EXPECT_FLOAT_EQ(base->timers().getLaunchTimer(), 15.0f);
}

TEST_F(MapDockedLinkTest, ABaseTakenByPiratesPaysPiratePrices)
{
    // Weapons are consumed here by default. The change of side raises the price by a fifth, 15.75
    // * 1.2 = 18.9, and reaches the market with no further call.
    EXPECT_FLOAT_EQ(base->market().prices(Commodity::Weapons).unitPrice(Commodity::Weapons), 15.75f);
    base->setFaction(faction("pirates"));
    EXPECT_FLOAT_EQ(base->market().prices(Commodity::Weapons).unitPrice(Commodity::Weapons), 18.9f);
}

} // namespace
