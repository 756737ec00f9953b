/*
 * Checks how the world sends cargo pods to ships and when ships talk to the player. The dispatch
 * tests follow goods from a base's stock into a new pod, which targets the ship, while the ship
 * becomes a temporary transport and may receive an order. The comms tests trigger notices and read
 * the texts that the game state records in one shared call list. That list also holds other calls,
 * so tests clear it or count by prefix before they compare.
 */
#include "data/AsteroidBase_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "objects/CargoPod.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/OutOfSectorBase.h"
#include "stations/Shipyard.h"
#include "stations/Station.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const Ogre::Quaternion upright = Ogre::Quaternion::IDENTITY;

class CargoDispatchAndCommsTest : public ::testing::Test
{
protected:
    DataLibrary library;
    WorldFixtureParts parts{&library};
    WorldFactory& world = *parts.world;
    // An alias of the game state's own list: clearing it here clears the record itself.
    std::vector<std::string>& calls = parts.gameState.calls;

    void SetUp() override
    {
        defineObject(library.ships, "hauler");
        defineObject(library.stations, "depot");
        defineObject(library.asteroidBases, "haven");
        // The only pod definition, with a capacity of 100 ore. Dispatching any other cargo type
        // finds no pod to make.
        CargoPod_LibraryObject* orePod = defineObject(library.cargoPods, "orePod");
        orePod->cargoBay.cargoBayType = Base::Ore;
        orePod->cargoBay.maxAmount = 100;
    }

    Ship* ship(const std::string& name, std::uint32_t faction, bool flown = false)
    {
        return world.getFactories().createShip(name, name, hashString("hauler"), flown, upright, Ogre::Vector3::ZERO,
                                               faction);
    }
    // Empties the ore stock before adding the wanted amount, so the base holds exactly that much
    // whatever it was created with. The new base is the last in the world's list, which one test
    // relies on.
    AsteroidBase* base(const std::string& name, int ore)
    {
        AsteroidBase* made = world.getFactories().createAsteroidBase(name, name, hashString("haven"), upright,
                                                                     {0, 0, 4000}, true, parts.overworld.playerHash);
        int have = made->getBase().getResource(Base::Ore);
        made->getBase().takeResource(Base::Ore, have);
        made->getBase().addResourceByType(Base::Ore, ore);
        return made;
    }
    int comms() const
    {
        // Searching backwards from position 0 can match only at the very start, so this counts the
        // calls that begin with "comms".
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [](const std::string& call) { return call.rfind("comms", 0) == 0; }));
    }
};

TEST_F(CargoDispatchAndCommsTest, APodFromABaseCarriesWhatTheStockHoldsUpToAFullBay)
{
    AsteroidBase* home = base("home", 30);
    world.getFactories().createStation(nullptr, "depot", "Depot", true, hashString("depot"), upright, {0, 0, -4000},
                                       parts.overworld.playerHash);
    Ship* hauler = ship("hauler", parts.overworld.playerHash);
    // Noted before the dispatch, since the later check is only that the order has changed.
    const int idle = hauler->getCurrentOrderType();

    // The pod could hold 100 but the base has 30, so all 30 move and the stock drops to 0.
    world.getWorldServices().dispatchCargo(hauler, home, Base::Ore, "depot");
    ASSERT_EQ(world.getCargoPods().size(), 1u);
    CargoPod* pod = world.getCargoPods().front();
    EXPECT_EQ(pod->getCargoAmount(), 30);
    EXPECT_EQ(home->getBase().getResource(Base::Ore), 0);
    EXPECT_EQ(pod->getTarget(), hauler);
    EXPECT_EQ(pod->getFaction(), home->getFaction());
    EXPECT_TRUE(hauler->isTemporaryTransport());
    EXPECT_TRUE(hauler->isAIActive());
    EXPECT_NE(hauler->getCurrentOrderType(), idle) << "sent to dock at the destination";

    base("rich", 250);
    // Here the bay is the limit: 100 of the 250 move and 150 stay. The unknown destination does
    // not stop the pod from being made.
    world.getWorldServices().dispatchCargo(hauler, world.getAsteroidBases().back(), Base::Ore, "nowhere");
    EXPECT_EQ(world.getCargoPods().back()->getCargoAmount(), 100);
    EXPECT_EQ(world.getAsteroidBases().back()->getBase().getResource(Base::Ore), 150);

    world.getWorldServices().dispatchCargo(hauler, home, Base::Food, "depot");
    EXPECT_EQ(world.getCargoPods().size(), 2u) << "no pod definition of that cargo type: nothing";
}

TEST_F(CargoDispatchAndCommsTest, APodFromAStationOrAStationsLaunchIsEmptyButStillHeadsForTheShip)
{
    Station* depot = world.getFactories().createStation(nullptr, "depot", "Depot", true, hashString("depot"), upright,
                                                        {0, 0, -4000}, parts.overworld.playerHash);
    Ship* hauler = ship("hauler", parts.overworld.playerHash);

    // Both ways of sending cargo are tried, and each makes one pod. A station gives no stock, so
    // the pods are empty but must still have the ship as their target.
    world.getWorldServices().dispatchCargo(hauler, depot, Base::Ore, "depot");
    world.getWorldServices().startResourceDelivery(hauler, depot, Base::Ore, "depot");
    ASSERT_EQ(world.getCargoPods().size(), 2u);
    for (CargoPod* pod : world.getCargoPods()) {
        EXPECT_EQ(pod->getCargoAmount(), 0);
        EXPECT_EQ(pod->getTarget(), hauler) << "a pod the ship may take in, not one left far off the sector";
    }

    // Either missing end, the source or the ship, has to be accepted quietly and leave the pod
    // count at 2.
    world.getWorldServices().dispatchCargo(hauler, nullptr, Base::Ore, "depot");
    world.getWorldServices().dispatchCargo(nullptr, depot, Base::Ore, "depot");
    EXPECT_EQ(world.getCargoPods().size(), 2u) << "without a ship or a source nothing is made";
}

TEST_F(CargoDispatchAndCommsTest, APodFromAnOutOfSectorBaseTakesTheShipsFactionAndGivesNoOrder)
{
    AsteroidBase* away = base("away", 60);
    // The dispatch below finds the out-of-sector base by its name, so the name is copied before
    // those bases are created.
    const std::string baseName = away->getBase().getName();
    world.createOutOfSectorBases();
    ASSERT_EQ(world.getOutOfSectorBases().size(), 1u);
    // A pirate ship served by a player base: the pod's faction can then only have come from the
    // ship.
    Ship* hauler = ship("hauler", parts.overworld.pirateHash);
    const int idle = hauler->getCurrentOrderType();

    world.getWorldServices().dispatchCargoFromOutOfSectorBase(hauler, "unknown", Base::Ore);
    EXPECT_TRUE(world.getCargoPods().empty());
    world.getWorldServices().dispatchCargoFromOutOfSectorBase(hauler, baseName, Base::Ore);
    ASSERT_EQ(world.getCargoPods().size(), 1u);
    EXPECT_EQ(world.getCargoPods().front()->getCargoAmount(), 60);
    EXPECT_EQ(world.getCargoPods().front()->getFaction(), hauler->getFaction());
    EXPECT_TRUE(hauler->isTemporaryTransport());
    // Unlike a dispatch from a base in the sector, this one leaves the ship's order as it was.
    EXPECT_EQ(hauler->getCurrentOrderType(), idle);
}

TEST_F(CargoDispatchAndCommsTest, ABadlyHurtShipSaysNothingButTheAlwaysSentCodes)
{
    Ship* wreck = ship("wreck", parts.overworld.pirateHash);
    // Half a percent of full health, low enough to count as badly hurt.
    wreck->setHealth(wreck->getMaxHealth() * 0.005f);
    calls.clear();
    world.getNotices().sendComms(wreck, 3, true);
    world.getNotices().sendComms(wreck, '*', true);
    world.getNotices().sendComms(wreck, '+', true);
    world.getNotices().sendComms(wreck, 3, false);
    // The codes '*' and '+' are recorded as the numbers 42 and 43. Code 3 is held back when the
    // last argument is true and gets through when it is false, so only one of its two calls
    // appears.
    EXPECT_EQ(calls, (std::vector<std::string>{"comms wreck 42", "comms wreck 43", "comms wreck 3"}));
}

TEST_F(CargoDispatchAndCommsTest, OnlyAnUnprovokedObjectAsksThePlayerToStopAboutHalfTheTime)
{
    Ship* flown = ship("flown", parts.overworld.playerHash, true);
    Ship* wingman = ship("wingman", parts.overworld.playerHash);
    Ship* trader = ship("trader", hashString("neutral"));
    // A hostile object never asks, so this has to hold for the counts below to mean anything.
    ASSERT_FALSE(trader->isHostileTo(flown));
    // The fixed seed makes the draws repeatable. Of 40 attacks about 20 should bring a request,
    // and the wide limits leave room for another random sequence.
    seedRandom(5);
    for (int i = 0; i < 40; ++i)
        world.getNotices().onAttackedByPlayer(trader, flown);
    const int asked = comms();
    EXPECT_GT(asked, 5);
    EXPECT_LT(asked, 35);
    EXPECT_EQ(calls.back(), "comms trader 39");

    calls.clear();
    // Two reasons for silence share one count: first the attacker is a ship the player does not
    // fly, then the trader's comms are overridden. Either one talking would raise it above 0.
    for (int i = 0; i < 40; ++i)
        world.getNotices().onAttackedByPlayer(trader, wingman);
    trader->setCommsOverride(true);
    for (int i = 0; i < 40; ++i)
        world.getNotices().onAttackedByPlayer(trader, flown);
    EXPECT_EQ(comms(), 0);
}

TEST_F(CargoDispatchAndCommsTest, AnObjectHostileToTheAttackerNeverTalks)
{
    Ship* flown = ship("flown", parts.overworld.playerHash, true);
    Ship* raider = ship("raider", parts.overworld.pirateHash);
    ASSERT_TRUE(raider->isHostileTo(flown));
    // Repeated 40 times because a single silent attack could be chance; at about even odds a
    // talkative object would almost surely show itself.
    for (int i = 0; i < 40; ++i)
        world.getNotices().onAttackedByPlayer(raider, flown);
    EXPECT_EQ(comms(), 0);
}

TEST_F(CargoDispatchAndCommsTest, AHiredShipGreetsAndTheSoundSwitchStartsOn)
{
    Ship* hired = ship("hired", parts.overworld.playerHash);
    world.getWorldServices().greetAsHiredShip(hired);
    EXPECT_EQ(calls.back(), "comms hired 3");
    EXPECT_TRUE(world.isSoundEnabled());
    world.setSoundEnabled(false);
    EXPECT_FALSE(world.isSoundEnabled());
}

} // namespace
