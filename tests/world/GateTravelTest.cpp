/*
 * Follows ships through a gate: entering it, flying out, being kept as a travel record and coming
 * out of an arrival gate. tryEnterGate attaches a ship and moves it from the world's ship list to
 * the departing ships; an update then turns a ship that is far enough out into a record. A record
 * holds either the live ship or plain data to rebuild it from. When the right ship leaves, the
 * game state is asked to travel, and placeArrivals later hands the records to a gate of the new
 * sector. Most tests drive this path through the passThrough helper.
 */
#include "data/DataLibrary.h"
#include "data/Gate_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/XmlRead.h"
#include "objects/Gate.h"
#include "objects/OreDock.h"
#include "objects/PodDock.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const Ogre::Quaternion noTurn = Ogre::Quaternion::IDENTITY;
constexpr int travellerClass = 2;

class GateTravelTest : public ::testing::Test
{
protected:
    DataLibrary library;
    WorldFixtureParts parts{&library};
    WorldFactory& world = *parts.world;
    // The game state double logs requests as text, and travelRequested searches this log.
    std::vector<std::string>& calls = parts.gameState.calls;

    void SetUp() override
    {
        defineObject(library.ships, "hull");
        // The unit cap test counts ships of this class, so the definition and the fleet counter
        // have to use the same number.
        library.ships.back()->shipClass = travellerClass;
        defineObject(library.gates, "gate");
    }

    // The links are derived from the name: "alpha" leads to map "nextalpha" and gate "faralpha",
    // the very words that travelRequested looks for.
    Gate* gate(const std::string& name, const Ogre::Vector3& position = Ogre::Vector3::ZERO)
    {
        Gate* made = world.getFactories().createGate(name, name, 0, position, noTurn, hashString("gate"));
        made->setLinkedMapName("next" + name);
        made->setLinkedGateName("far" + name);
        return made;
    }
    Ship* ship(const std::string& name, std::uint32_t faction, bool flown = false,
               const Ogre::Vector3& position = Ogre::Vector3::ZERO)
    {
        return world.getFactories().createShip(name, name, hashString("hull"), flown, noTurn, position, faction);
    }
    // A ship of the player's side that the player does not fly. The difference matters, because a
    // flown ship starts the travel at once.
    Ship* playerShip(const std::string& name, const Ogre::Vector3& position = Ogre::Vector3::ZERO)
    {
        return ship(name, parts.overworld.playerHash, false, position);
    }
    // The ship enters the gate and has flown far enough out of it to leave the sector.
    void passThrough(Ship* traveller, Gate* through)
    {
        // The result reads the other way round from what one might expect: false means the gate
        // took the ship, true means it was refused.
        ASSERT_FALSE(world.getGateTravel().tryEnterGate(traveller, through, true));
        const auto& departing = world.getDepartingShips();
        ASSERT_NE(std::find(departing.begin(), departing.end(), traveller), departing.end());
        // Out of the physics, so that nothing but the departure moves it.
        traveller->setPosition(through->getPosition() + Ogre::Vector3(0, 0, 5000));
        traveller->detachNode();
        // A tiny step is enough, as the ship already stands 5000 out, well past the distance of
        // 1000 at which it leaves.
        world.update(0.01f);
    }
    // Matches the links of the gate named "alpha" alone; travel through another gate would not be
    // noticed here.
    bool travelRequested() const { return std::count(calls.begin(), calls.end(), "gateTravel nextalpha faralpha") > 0; }
    // Returns a reference to the live list, so each call sees the records as they are at that
    // moment.
    const std::vector<GateTravelRecord>& records() const { return world.getGateTravel().getRecords().all(); }
};

TEST_F(GateTravelTest, AShipTakenByAGateLeavesEveryHolderAndIsRefusedWhileAttached)
{
    Gate* alpha = gate("alpha");
    Ship* hunter = ship("hunter", parts.overworld.pirateHash);
    Ship* prey = playerShip("prey");
    // Gives the hunter a hold on the prey, so that the test can see the target being cleared when
    // the gate takes the prey.
    hunter->setTargetDirect(prey);
    prey->setPlayerControlled(true);

    EXPECT_FALSE(world.getGateTravel().tryEnterGate(prey, alpha, true));
    EXPECT_EQ(hunter->getTarget(), nullptr);
    EXPECT_TRUE(world.getShips().size() == 1 && world.getShips().front() == hunter);
    EXPECT_EQ(prey->getAttachedTo(), alpha);
    EXPECT_TRUE(world.getGateTravel().tryEnterGate(prey, alpha, true)) << "attached already";
    // Unforced, a ship on the far side of the gate is refused.
    Ship* behind = playerShip("behind", {0, 0, 50});
    // The last argument is the force flag. The ship stands at z 50, and the same place is accepted
    // when the entry is forced, as the flight test below does.
    EXPECT_TRUE(world.getGateTravel().tryEnterGate(behind, alpha, false));
    EXPECT_FALSE(behind->isAttached());
}

TEST_F(GateTravelTest, ThePlayersSideTravelsWhenItsLastCommandableShipIsThroughAndWaitsAsDataBefore)
{
    Gate* alpha = gate("alpha");
    Ship* first = playerShip("first");
    Ship* pirate = ship("pirate", parts.overworld.pirateHash);
    Ship* last = playerShip("last");

    // A second ship of the player's side is still in the sector, so this one does not start the
    // travel: its record keeps name, definition, faction and gate, and its ship pointer is null.
    passThrough(first, alpha);
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records()[0].ship, nullptr) << "a ship of the player's side that does not start travel is data";
    EXPECT_EQ(records()[0].name, "first");
    EXPECT_EQ(records()[0].definitionId, "hull");
    EXPECT_EQ(records()[0].factionId, parts.overworld.getPlayerFaction()->getFactionID());
    EXPECT_EQ(records()[0].gate, alpha);
    EXPECT_FALSE(travelRequested());

    // A pirate does not count towards the player's side, so its departure triggers nothing and its
    // object is kept.
    passThrough(pirate, alpha);
    ASSERT_EQ(records().size(), 2u);
    EXPECT_EQ(records()[1].ship, pirate) << "another side's ship stays an object";
    EXPECT_FALSE(travelRequested());

    // Now no commandable ship of the player's side is left behind. This ship starts the travel, so
    // its record holds the object itself, unlike that of the first.
    passThrough(last, alpha);
    EXPECT_TRUE(travelRequested());
    EXPECT_EQ(world.getGateTravel().getTravelGate(), alpha);
    ASSERT_EQ(records().size(), 3u);
    EXPECT_EQ(records()[2].ship, last);
}

TEST_F(GateTravelTest, TheOwnShipStartsTravelAtOnceAndOtherGatesRecordsAreDropped)
{
    Gate* alpha = gate("alpha");
    // Far from alpha, so the two departures cannot be mixed up by position.
    Gate* beta = gate("beta", {0, 0, -20000});
    Ship* stranger = ship("stranger", parts.overworld.pirateHash, false, beta->getPosition());
    // Flown by the player, which makes its departure enough to start the travel.
    Ship* own = ship("own", parts.overworld.playerHash, true);
    // Keeps a commandable ship in the sector, so the travel that follows cannot come from the rule
    // about the last ship.
    playerShip("stays behind", {0, 0, 900});

    passThrough(stranger, beta);
    ASSERT_EQ(records().size(), 1u);
    passThrough(own, alpha);
    EXPECT_TRUE(travelRequested());
    // The count is 1 before and after: the stranger's record for beta has gone and that of the own
    // ship has taken its place.
    ASSERT_EQ(records().size(), 1u) << "the record of the other gate is discarded";
    EXPECT_EQ(records()[0].ship, own);
}

TEST_F(GateTravelTest, AStoredShipsDocksCloseUntilItComesOutOfTheArrivalGate)
{
    Ship_LibraryObject* hauler = defineObject(library.ships, "hauler");
    // One dock of each kind, as the ore and pod docks are kept in separate lists and both have to
    // close and reopen.
    for (DockType kind : {DockType::Ore, DockType::Pod}) {
        hauler->docks.emplace_back();
        hauler->docks.back().dockType = static_cast<int>(kind);
    }
    Gate* alpha = gate("alpha");
    Ship* own = world.getFactories().createShip("own", "own", hashString("hauler"), true, noTurn, Ogre::Vector3::ZERO,
                                                parts.overworld.playerHash);
    // Reads the docks anew at each call, so the same lambda serves before the departure, while
    // stored and after the arrival.
    const auto docksOpen = [own] {
        return std::vector<bool>{own->getDocks().getOreDocks().front()->isOpen(),
                                 own->getDocks().getPodDocks().front()->isOpen()};
    };
    ASSERT_EQ(docksOpen(), (std::vector<bool>{true, true}));

    passThrough(own, alpha);
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(docksOpen(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(own->getDocks().getOreDocks().front()->attach(alpha)) << "a closed dock takes nothing in";

    // The first arrival comes out at once, so the docks are open again without an update in
    // between.
    world.getGateTravel().placeArrivals("alpha");
    EXPECT_EQ(docksOpen(), (std::vector<bool>{true, true}));
}

TEST_F(GateTravelTest, ADepartingShipWithItsBodyFliesOutAlongTheGateAndLeaves)
{
    Gate* alpha = gate("alpha");
    Ship* stranger = ship("stranger", parts.overworld.pirateHash, false, {0, 0, 50});
    // The test is about a ship that still has its physics body, which passThrough avoids by
    // detaching the node.
    ASSERT_NE(stranger->getBody(), nullptr);
    ASSERT_FALSE(world.getGateTravel().tryEnterGate(stranger, alpha, true));
    float previous = stranger->getPosition().distance(alpha->getPosition());
    // 60 frames of 1/30 s make 2 s, which leaves room beyond the 1.3 s or so that the flight
    // takes.
    for (int frame = 0; frame < 60; ++frame) {
        world.update(1.0f / 30);
        // Checked before measuring, because the ship has left the sector once its record exists.
        if (!records().empty())
            break;
        const float distance = stranger->getPosition().distance(alpha->getPosition());
        EXPECT_GT(distance, previous) << "frame " << frame << ": the body pulled the ship back";
        previous = distance;
    }
    // 300 units a second plus the distance covered: past 1000 after about 1.3 s.
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records()[0].ship, stranger);
}

TEST_F(GateTravelTest, AGateThatRemovesFromTheUnitCapStopsTheShipCounting)
{
    Gate* alpha = gate("alpha");
    XmlDocumentNode document;
    // A writable string, since parse is given its buffer directly; text and document both live on
    // until finishLoading has read the node.
    std::string text = R"(<gate><bRemoveFromUnitCap v="1"/></gate>)";
    document.parse<0>(text.data());
    alpha->finishLoading(document.first_node());
    Ship* counted = ship("counted", parts.overworld.pirateHash);
    counted->setCountsAgainstUnitCap(true);
    // Counted twice, so that the expected 1 tells one ship taken off the count from a counter set
    // back to zero.
    world.getFleet().incrementShipCountOfClass(travellerClass);
    world.getFleet().incrementShipCountOfClass(travellerClass);

    passThrough(counted, alpha);
    ASSERT_EQ(records().size(), 1u);
    EXPECT_FALSE(records()[0].countsAgainstUnitCap);
    // The flag is cleared on the ship as well as in the record.
    EXPECT_FALSE(counted->countsAgainstUnitCap());
    EXPECT_EQ(world.getFleet().getShipCountOfClass(travellerClass), 1);
}

TEST_F(GateTravelTest, TheGateTravelLoadTakesCommandableShipsNearestTheGateFirstAsData)
{
    Gate* alpha = gate("alpha");
    // The farther ship is made first, so the expected order near, far must come from sorting by
    // distance and not from creation.
    Ship* far = playerShip("far", {0, 0, 3000});
    Ship* near = playerShip("near", {0, 0, 1000});
    // The carried ship and the transport stand at 10 and 20, closer than the other two. Without
    // the filter they would head the list.
    Ship* carried = playerShip("carried", {0, 0, 10});
    carried->setParentObject(far);
    Ship* transport = playerShip("transport", {0, 0, 20});
    transport->setTemporaryTransport(true);
    Ship* pirate = ship("pirate", parts.overworld.pirateHash);
    // Sets the gate from which the distances are measured, so it has to come before the travellers
    // are stored.
    world.getGateTravel().startGateTravel(alpha);

    world.getGateTravel().storeTravellersForGateTravel();
    ASSERT_EQ(records().size(), 2u);
    EXPECT_EQ(records()[0].name, "near");
    EXPECT_EQ(records()[1].name, "far");
    EXPECT_EQ(records()[1].ship, nullptr);
    // The ships that stay keep their order, and the two stored ones are out of the sector's list.
    EXPECT_EQ(world.getShips(), (std::vector<Ship*>{carried, transport, pirate}));
    EXPECT_EQ(std::find(world.getShips().begin(), world.getShips().end(), near), world.getShips().end());
}

TEST_F(GateTravelTest, ArrivalsGoToTheNamedLiveGateElseTheFirstAndTheFirstComesOutAtOnce)
{
    Ship* one = ship("one", parts.overworld.pirateHash);
    Ship* two = ship("two", parts.overworld.pirateHash);
    Gate* leaving = gate("leaving");
    passThrough(one, leaving);
    passThrough(two, leaving);
    // Empties the sector as a change of map would. The records and the ships they hold outlast it:
    // the same two pointers turn up again below.
    world.clearAll();
    world.getGateTravel().placeArrivals("beta");
    EXPECT_EQ(records().size(), 2u) << "without a gate the records wait";

    // Made before beta, so that reaching beta proves the lookup by name and not the choice of the
    // first gate.
    gate("alpha");
    Gate* beta = gate("beta");
    world.getGateTravel().placeArrivals("beta");
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(world.getShips(), std::vector<Ship*>{one}) << "the first arrival is back in the sector";
    // The second ship waits in the gate's queue while the first is already in the world's ship
    // list.
    EXPECT_EQ(beta->getQueuedShips(), std::vector<Ship*>{two});
}

TEST_F(GateTravelTest, ARecordWithoutItsShipIsMadeAgainByTheArrivalGate)
{
    Gate* alpha = gate("alpha");
    // No ship is set, so the gate has to build one from the definition, faction, names and health
    // given here.
    GateTravelRecord record;
    record.name = "rebuilt";
    record.pilotName = "Vance";
    record.definitionId = "hull";
    record.factionId = "player";
    record.health = 40;
    world.getGateTravel().getRecords().add(record);
    // The same record twice gives two separate ships, so equal names are not merged.
    world.getGateTravel().getRecords().add(record);

    world.getGateTravel().placeArrivals("");
    // The records have left the travel store, and the gate holds none back either: both ships are
    // already in the sector.
    EXPECT_TRUE(records().empty());
    EXPECT_TRUE(alpha->getArrivalRecords().empty());
    ASSERT_EQ(world.getShips().size(), 2u);
    for (Ship* rebuilt : world.getShips()) {
        EXPECT_EQ(rebuilt->getName(), "rebuilt");
        EXPECT_EQ(rebuilt->getPilotSurname(), "Vance");
        EXPECT_EQ(rebuilt->getShipDefinition()->objectID, "hull");
        EXPECT_FLOAT_EQ(rebuilt->getHealth(), 40);
    }
}

TEST_F(GateTravelTest, DestroyingTravellersByNameTakesRecordsAndQueuedArrivals)
{
    Gate* alpha = gate("alpha");
    Ship* doomed = ship("doomed", parts.overworld.pirateHash);
    Ship* kept = ship("kept", parts.overworld.pirateHash);
    passThrough(doomed, alpha);
    passThrough(kept, alpha);
    // Puts a second "doomed" straight into the gate's arrivals as data, with a null ship, so the
    // name exists in both places that have to be searched.
    alpha->queueShipsFrom({nullptr, "doomed", "", "", "hull", "", 1, false, {}});

    world.getGateTravel().destroyTravellersNamed("doomed");
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records()[0].ship, kept);
    EXPECT_TRUE(alpha->getArrivalRecords().empty());
    // A name that matches nothing leaves the remaining record alone.
    world.getGateTravel().destroyTravellersNamed("nobody");
    EXPECT_EQ(records().size(), 1u);
}

} // namespace
