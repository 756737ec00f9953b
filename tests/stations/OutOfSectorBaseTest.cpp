/*
 * Runs the copies that createOutOfSectorBases makes of the player's bases and checks what they add
 * to a world they are not placed in. The fixture builds one player base and one pirate base, and
 * each test then creates the copies and takes the single one that results. A copy has its own
 * resources, crew, requests and shipyard, but its ships reach the sector only through the player's
 * gate. The tests therefore read the gate's spawn queue to see what was built or delivered. Time
 * moves only through world updates, so waits and build times are stepped out by hand.
 */
#include "stations/OutOfSectorBase.h"
#include "data/AsteroidBase_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "objects/Gate.h"
#include "stations/AsteroidBase.h"
#include "stations/Shipyard.h"
#include "stations/StationWorld.h"
#include "support/ScopedDefinition.h"

#include <string>

namespace {

constexpr int fighterClass = 2;
constexpr int destroyerClass = 12;
constexpr int baseFighterAllowance = 6; // the shipped base definition's default fighter allowance

// The shipped asteroid base of the player's side (with its shipyard) and a pirate one.
class OutOfSectorBaseTest : public stationtest::StationWorld
{
protected:
    OutOfSectorBaseTest()
    {
        stationtest::boxMesh("asteroid.mesh");
        stationtest::boxMesh("jumpGate.mesh");
        // Only the player's base is kept in a member, because tests compare the copy with it. The
        // pirate base is there to be left out: it must neither raise the player's caps nor get a
        // copy.
        home = makeBase("home", "player", Ogre::Vector3::ZERO);
        makeBase("lair", "pirates", Ogre::Vector3(5000, 0, 0));
    }

    AsteroidBase* makeBase(const std::string& name, const std::string& faction, const Ogre::Vector3& position)
    {
        return world->getFactories().createAsteroidBase(
            name, name, hashString("asteroidBase01"), Ogre::Quaternion::IDENTITY, position, true, hashString(faction));
    }

    // Called by the tests rather than the constructor, so that a test can first look at the world
    // without a player gate.
    Gate* makePlayerGate()
    {
        return world->getFactories().createGate("homeGate", "Home Gate", hashString("player"),
                                                Ogre::Vector3(0, 0, -3000), Ogre::Quaternion::IDENTITY,
                                                hashString("gateAlpha01"));
    }

    // Steps the world until at least the given time has passed. With the default step run(2) makes
    // 8 updates, while a length that is no multiple is rounded up, so run(0.3f) makes 2 and covers
    // 0.5 s. The small margin keeps rounding in the summed time from adding one more step.
    void run(float seconds, float dt = 0.25f)
    {
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            world->update(dt);
    }

    AsteroidBase* home = nullptr;
};

} // namespace

TEST_F(OutOfSectorBaseTest, ThePlayersCapsSumItsBasesHereAndElsewhereWithinTheDefaultCap)
{
    EXPECT_EQ(world->getShipCapOfClass(fighterClass), baseFighterAllowance) << "the pirate base adds nothing";
    EXPECT_EQ(world->getShipCapOfClass(destroyerClass), 0);
    world->createOutOfSectorBases();
    ASSERT_EQ(world->getOutOfSectorBases().size(), 1u);
    // The base in the sector gives 6 and its copy another 6, so the cap is 12.
    EXPECT_EQ(world->getShipCapOfClass(fighterClass), 2 * baseFighterAllowance);
    // The bonus would lift the sum to 112, and the result is held at the fleet's default cap for
    // the class.
    world->getFleet().addShipCapBonus(fighterClass, 100);
    EXPECT_EQ(world->getShipCapOfClass(fighterClass), world->getFleet().getDefaultShipCap(fighterClass));

    // Stops one short of the cap, so the next check covers the last free place and the one after
    // it the full fleet.
    for (int i = 0; i < world->getFleet().getDefaultShipCap(fighterClass) - 1; ++i)
        world->getFleet().incrementShipCountOfClass(fighterClass);
    EXPECT_TRUE(world->canAddShipOfClass(fighterClass));
    world->getFleet().incrementShipCountOfClass(fighterClass);
    EXPECT_FALSE(world->canAddShipOfClass(fighterClass));
}

TEST_F(OutOfSectorBaseTest, ItsYardBuildsOnlyWhileThePlayersGateStandsIdleAndSendsShipsThroughIt)
{
    // A job is queued at home before the copy is made; otherwise the empty queues checked below
    // would prove nothing.
    home->getShipyard()->addToQueue(home->getShipyard()->getBuildableShips().front(), false);
    world->createOutOfSectorBases();
    home->getShipyard()->clearQueues(); // only the copy builds here
    OutOfSectorBase* away = world->getOutOfSectorBases().front();
    Shipyard* yard = away->getShipyard();
    ASSERT_NE(yard, nullptr);
    EXPECT_TRUE(yard->isIdle()) << "the copy starts with empty queues";
    EXPECT_EQ(yard->getHomeObject(), nullptr);
    EXPECT_EQ(yard->getBuildableShips().size(), home->getShipyard()->getBuildableShips().size());
    EXPECT_EQ(away->getFaction(), home->getFaction());

    const Ship_LibraryObject* hornet = library().getShip(hashString("hornet"));
    // The yard accepts the order without a gate. It just stays queued, and no job is started from
    // it until a gate exists.
    ASSERT_TRUE(yard->addToQueue(hornet, false));
    run(2);
    EXPECT_TRUE(yard->getJobs().empty()) << "no player gate, no work";

    Gate* gate = makePlayerGate();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(world->getPlayerGate(), gate);
    // The gate takes the place of a home object for this yard, and the yard finds it although it
    // was created after the copy.
    EXPECT_EQ(yard->getHomeObject(), gate);
    // One update turns the waiting order into a job, so the build time is counted from here.
    world->update(0.25f);
    ASSERT_EQ(yard->getJobs().size(), 1u);
    // The extra second leaves room for the steps in which the job finishes and the ship is passed
    // on to the gate.
    run(hornet->buildCost.buildTime + 1);
    ASSERT_EQ(gate->getSpawnQueue().size(), 1u);
    EXPECT_EQ(gate->getSpawnQueue().front().definition, hornet);
    EXPECT_EQ(yard->getBuiltCount(), 1);
    EXPECT_EQ(gameState.shipBuiltCues, 1);
}

// Both requests are made at time 0 with the gate already standing, so only the delivery timers
// hold them back. The checks fall at 9.5, 10.5, 84.5 and 86 s. The first delivery comes at about
// 10 s, which puts the second at about 85 s, between the last two checks.
TEST_F(OutOfSectorBaseTest, DeliveriesComeInThroughThePlayersGateAtMostEverySeventyFiveSeconds)
{
    world->createOutOfSectorBases();
    OutOfSectorBase* away = world->getOutOfSectorBases().front();
    Gate* gate = makePlayerGate();
    Station* depot = world->getFactories().createStation(nullptr, "depot", "Depot", true,
                                                         hashString("transferPlatform01"), Ogre::Quaternion::IDENTITY,
                                                         Ogre::Vector3(0, 0, 2000), hashString("player"));
    ASSERT_NE(depot, nullptr);
    away->getBase().addDeliveryRequest(depot, Base::Ore);
    away->getBase().addDeliveryRequest(depot, Base::Food);

    run(9.5f);
    EXPECT_TRUE(gate->getSpawnQueue().empty()) << "a first request waits 10 s";
    run(1);
    ASSERT_EQ(gate->getSpawnQueue().size(), 1u);
    // This refers into the gate's queue, so it is read only before the next run adds another
    // entry.
    const GateQueuedShip& ore = gate->getSpawnQueue().front();
    EXPECT_EQ(ore.definition, library().getShip(hashString("hauler01"))) << "the home yard's transport";
    EXPECT_TRUE(ore.withOrders);
    EXPECT_EQ(ore.baseName, "home");
    EXPECT_EQ(ore.targetName, "depot");
    EXPECT_EQ(ore.cargoType, Base::Ore);
    EXPECT_EQ(gameState.shipBuiltCues, 1) << "a delivery is announced as it is queued";

    run(74);
    EXPECT_EQ(gate->getSpawnQueue().size(), 1u) << "the next one waits out its 75 s";
    run(1.5f);
    ASSERT_EQ(gate->getSpawnQueue().size(), 2u);
    // Requests are served in the order they were made, ore before food.
    EXPECT_EQ(gate->getSpawnQueue().back().cargoType, Base::Food);
    // A request leaves the list once its ship is queued, so none is delivered twice.
    EXPECT_TRUE(away->getBase().getDeliveryRequests().empty());
}

TEST_F(OutOfSectorBaseTest, ARemovedRequesterLeavesNoDeliveryBehind)
{
    world->createOutOfSectorBases();
    OutOfSectorBase* away = world->getOutOfSectorBases().front();
    auto platform = [this](const std::string& name, float z) {
        return world->getFactories().createStation(nullptr, name, name, true, hashString("transferPlatform01"),
                                                   Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, z),
                                                   hashString("player"));
    };
    Station* gone = platform("gone", 2000);
    Station* kept = platform("kept", 4000);
    ASSERT_NE(gone, nullptr);
    ASSERT_NE(kept, nullptr);
    // The station to be removed asks both before and after the other one. Its removal has to clear
    // every entry it made, not just the first, and leave the one in between alone.
    away->getBase().addDeliveryRequest(gone, Base::Ore);
    away->getBase().addDeliveryRequest(kept, Base::Food);
    away->getBase().addDeliveryRequest(gone, Base::Energy);

    world->removeStation(gone);

    // No update runs in between: the requests are already gone when removeStation returns.
    const auto& requests = away->getBase().getDeliveryRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].requester, kept);
    EXPECT_EQ(requests[0].kind, Base::Food);
}

TEST_F(OutOfSectorBaseTest, NeitherShortagesNorUnpaidUpkeepTouchIt)
{
    world->createOutOfSectorBases();
    Base& away = world->getOutOfSectorBases().front()->getBase();
    const int crew = away.getTotalCrew();
    // With no crew to begin with, the comparison below would hold whatever loseCrew did.
    ASSERT_GT(crew, 0);
    away.loseCrew(0.5f);
    EXPECT_EQ(away.getTotalCrew(), crew);
}

TEST_F(OutOfSectorBaseTest, ACapturedBaseTakesOnlyTheShipsOfItsDesignersFaction)
{
    ScopedDefinition<AsteroidBase_LibraryObject> design(
        stationtest::shippedLibrary().getAsteroidBase(hashString("asteroidBase01")));
    // The home base already exists and belongs to the player, so changing the faction in its
    // design makes it look like a base taken from the pirates. The copy keeps the player as its
    // owner, as checked below.
    design->faction = hashString("pirates");
    world->createOutOfSectorBases();
    ASSERT_EQ(world->getOutOfSectorBases().size(), 1u);
    OutOfSectorBase* captured = world->getOutOfSectorBases().front();
    ASSERT_EQ(captured->getFaction()->getIdentifierHash(), hashString("player"));
    ASSERT_NE(captured->getShipyard(), nullptr);
    const Ship_LibraryObject* pirateShip = stationtest::shippedLibrary().getShip(hashString("blackHold01"));
    const Ship_LibraryObject* playerShip = stationtest::shippedLibrary().getShip(hashString("warden01"));
    ASSERT_NE(pirateShip, nullptr);
    ASSERT_NE(playerShip, nullptr);
    // Emptied so that the final comparison sees only the two ships registered here.
    captured->getShipyard()->clearBuildableShips();
    // The ship of the owner's own faction is turned away, since the design's faction decides what
    // the yard may build.
    captured->registerFactionShip(playerShip, false, false);
    captured->registerFactionShip(pirateShip, false, false);
    EXPECT_EQ(captured->getShipyard()->getBuildableShips(), std::vector<const Ship_LibraryObject*>{pirateShip});
}
