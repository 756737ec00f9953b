/*
 * Checks the world's read-only searches: ships by size, side and distance, hostiles, munitions,
 * stations, bases, shipyards and hangars. The fixture defines a few kinds of ship, station, base,
 * mine and missile, and two helpers create them for a given faction at a given place. Each test
 * sets up a small scene whose distances and sides are chosen so that a wrong filter would give a
 * different answer. Lists are compared as whole vectors, so the order of the results is part of
 * what is checked. The final tests also cover the naming counters and the count of temporary
 * transports.
 */
#include "data/AsteroidBase_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Hangar_LibraryObject.h"
#include "data/Mine_LibraryObject.h"
#include "data/Missile_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/Shipyard.h"
#include "stations/Station.h"
#include "weapons/Mine.h"
#include "weapons/Missile.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <gtest/gtest.h>

namespace {

using Objects = std::vector<PhysicalObject*>;
const Ogre::Quaternion unturned = Ogre::Quaternion::IDENTITY;

class QueriesAndLookupsTest : public ::testing::Test
{
protected:
    DataLibrary library;
    WorldFixtureParts parts{&library};
    WorldFactory& world = *parts.world;
    const WorldQueries& queries = world.getQueries();
    const ProductionLookups& lookups = world.getLookups();
    // Both factions are looked up through parts, so these members have to be declared after it.
    Faction* player = parts.overworld.findFaction(parts.overworld.playerHash);
    Faction* pirates = parts.overworld.pirates();

    void SetUp() override
    {
        // The tests use class 8 as their threshold: the fighter with 2 falls below it, the frigate
        // meets it exactly, and the cruiser and carrier lie above.
        for (auto [id, shipClass] : {std::pair{"fighter", 2}, {"frigate", 8}, {"cruiser", 13}, {"carrier", 14}})
            defineObject(library.ships, id)->shipClass = shipClass;
        library.hangars.push_back(makeRecord<Hangar_LibraryObject>(""));
        library.hangars.back()->objectIDHash = hashString("bay");
        // The last ship defined is the carrier, so it alone among the ships gets a hangar. Adding
        // a class after it in the list above would move the hangar to that class.
        library.ships.back()->hangarIDs = {hashString("bay")};
        // The kind serves both as the record's ID and as its station class. All four records name
        // the bay, so whether a station offers a hangar has to depend on its class.
        for (const char* kind : {"shipyard_station", "transfer_platform", "hangar_station", "race_track"})
            library.stations.push_back(makeRecord<Station_LibraryObject>(
                std::string("<objectID attr1=\"") + kind + "\"/><stationClass attr1=\"" + kind +
                "\"/><meshName attr1=\"unitCube.mesh\"/><hangarID attr1=\"bay\"/>"));
        defineObject(library.asteroidBases, "haven");
        defineObject(library.mines, "spike")->initialLife = 50;
        defineObject(library.missiles, "dart")->initialLife = 50;
    }

    Ship* ship(const std::string& name, const char* kind, Faction* faction, const Ogre::Vector3& position)
    {
        return world.getFactories().createShip(name, name, hashString(kind), false, unturned, position,
                                               faction->getIdentifierHash());
    }
    // Without a base the station stands alone; with one it also appears in that base's station
    // list.
    Station* station(const std::string& name, const char* kind, Faction* faction, const Ogre::Vector3& position,
                     Base* base = nullptr)
    {
        return world.getFactories().createStation(base, name, name, true, hashString(kind), unturned, position,
                                                  faction->getIdentifierHash());
    }
};

TEST_F(QueriesAndLookupsTest, ShipListsSelectBySizeSideAndNearness)
{
    Ship* fighter = ship("fighter", "fighter", pirates, {100, 0, 0});
    Ship* frigate = ship("frigate", "frigate", pirates, {0, 300, 0});
    Ship* cruiser = ship("cruiser", "cruiser", pirates, {0, 0, 200});
    Ship* own = ship("own", "frigate", player, {50, 0, 0});
    Ship* gone = ship("gone", "cruiser", pirates, {10, 0, 0});
    // The removed cruiser would be the nearest large hostile at 10 units, so every search below
    // has to skip it.
    gone->markRemoved();

    // The frigate at 300 comes before the cruiser at 200, so this list is not sorted by distance.
    EXPECT_EQ(queries.getHostileShipsOfSizeAtLeast(player, 8), (Objects{frigate, cruiser}));
    // With true the class is a minimum, so the cruiser of class 13 wins at 200 units. With false
    // it has to match exactly, which leaves the frigate at 300.
    EXPECT_EQ(queries.getNearestHostileShipOfSize(player, Ogre::Vector3::ZERO, 8, true), cruiser);
    EXPECT_EQ(queries.getNearestHostileShipOfSize(player, Ogre::Vector3::ZERO, 8, false), frigate);
    // Takes no side into account, so the player's own frigate at 50 units is nearest.
    EXPECT_EQ(queries.getNearestShipOfSizeAtLeast(Ogre::Vector3::ZERO, 8), own);
    // The size has to match exactly here, which leaves out the cruiser.
    EXPECT_EQ(queries.getShipsOfFactionTypeAndSize(8, FactionType::Pirate), (Objects{frigate}));
    EXPECT_EQ(queries.getShipsOfFactionTypeAndDefinition(hashString("frigate"), FactionType::Player), (Objects{own}));
    EXPECT_EQ(queries.getPlayerCombatShips(), (Objects{own}));

    // Strictly closer than the range, the excluded ship left out, its own faction only when asked.
    EXPECT_EQ(queries.getShipsNear(Ogre::Vector3::ZERO, 200, own, false), (Objects{fighter}));
    // The flag picks a side and does not widen the search. With true, just the ships of the
    // excluded ship's faction are listed, at 300 and 200 units, and the player's ship at 50 is
    // missing. The next call is empty because that ship has no other of its side.
    EXPECT_EQ(queries.getShipsNear(Ogre::Vector3::ZERO, 301, fighter, true), (Objects{frigate, cruiser}));
    EXPECT_EQ(queries.getShipsNear(Ogre::Vector3::ZERO, 301, own, true), (Objects{}));
}

TEST_F(QueriesAndLookupsTest, ThePlayerShipIsTheMarkedShipElseTheMapPlayersShipInSpace)
{
    Ship* flown = ship("flown", "frigate", player, Ogre::Vector3::ZERO);
    Ship* other = ship("other", "fighter", player, Ogre::Vector3(100, 0, 0));
    EXPECT_EQ(queries.getPlayerShip(), nullptr) << "no mark and no map player";

    parts.overworld.playerObject = flown;
    EXPECT_EQ(queries.getPlayerShip(), flown);

    other->setPlayerShip(true);
    EXPECT_EQ(queries.getPlayerShip(), other) << "a marked ship comes first";
    // The mark has to go, or it would answer the next check before the map player is looked at.
    other->setPlayerShip(false);

    Station* depot = station("depot", "transfer_platform", player, Ogre::Vector3::ZERO);
    // The ship flown earlier is still in space, but it does not step in once the map player's
    // object is a station.
    parts.overworld.playerObject = depot;
    EXPECT_EQ(queries.getPlayerShip(), nullptr) << "only a ship stands for the player";
}

TEST_F(QueriesAndLookupsTest, HostilesAreThoseTheObjectIsHostileToAndWithinMeansStrictlyCloser)
{
    Ship* own = ship("own", "fighter", player, Ogre::Vector3::ZERO);
    Ship* far = ship("far", "fighter", pirates, {0, 0, 500});
    Station* yard = station("yard", "shipyard_station", pirates, {0, 0, 300});
    // A friend at 10 units, nearer than both hostiles, so a search that ignored sides would return
    // it.
    ship("wing", "fighter", player, {0, 0, 10});
    // Makes the far ship the one hostile that targets the player's ship, which is what the flag
    // set to true selects below.
    far->setTargetDirect(own);

    EXPECT_EQ(queries.getObjectsHostileTo(own, false), (Objects{far, yard}));
    EXPECT_EQ(queries.getObjectsHostileTo(own, true), (Objects{far}));
    // Sorted by distance: the yard at 300 comes before the ship at 500, the reverse of the
    // unsorted list above.
    EXPECT_EQ(queries.getHostilesByDistance(own, false), (Objects{yard, far}));
    EXPECT_EQ(queries.getNearestHostile(own), yard);
    EXPECT_EQ(queries.getNearestHostileWithin(own, 300), nullptr) << "exactly at the range is not within";
    EXPECT_EQ(queries.getNearestHostileWithin(own, 300.5f), yard);
}

TEST_F(QueriesAndLookupsTest, MunitionsAreCountedAndThreatenByFaction)
{
    Ship* own = ship("own", "fighter", player, Ogre::Vector3::ZERO);
    Ship* raider = ship("raider", "fighter", pirates, {0, 0, 900});
    Missile* atOwn = world.getFiring().launchMissile(hashString("dart"), raider, own, Ogre::Vector3::ZERO, unturned,
                                                     nullptr, Ogre::Vector3::ZERO);
    // The raider fires at itself, which gives a hostile missile that is not aimed at the player's
    // ship.
    Missile* atOther = world.getFiring().launchMissile(hashString("dart"), raider, raider, Ogre::Vector3::ZERO,
                                                       unturned, nullptr, Ogre::Vector3::ZERO);
    world.getFiring().launchMissile(hashString("dart"), own, raider, Ogre::Vector3::ZERO, unturned, nullptr,
                                    Ogre::Vector3::ZERO);
    // With true a missile has to be aimed at this ship; with false every missile from a hostile
    // side counts. The ship's own missile appears in neither list.
    EXPECT_EQ(queries.getThreatMissiles(own, true), (Objects{atOwn}));
    EXPECT_EQ(queries.getThreatMissiles(own, false), (Objects{atOwn, atOther}));

    const std::uint32_t spike = hashString("spike");
    world.getFiring().createMine(spike, raider, Ogre::Vector3::ZERO, unturned, {0, 50, 0}, 5);
    world.getFiring().createMine(spike, raider, Ogre::Vector3::ZERO, unturned, {0, 60, 0}, 5);
    world.getFiring().createMine(spike, own, Ogre::Vector3::ZERO, unturned, {0, 70, 0}, 5);
    EXPECT_EQ(queries.countNonPlayerMines(), 2) << "the player's mines are not counted";
}

TEST_F(QueriesAndLookupsTest, StationListsFollowTheirTypeSideAndBase)
{
    AsteroidBase* haven = world.getFactories().createAsteroidBase("haven", "Haven", hashString("haven"), unturned,
                                                                  {0, 0, 5000}, true, player->getIdentifierHash());
    // Stations are tied to the base record held inside the asteroid base, not to the asteroid base
    // object.
    Base* economy = &haven->getBase();
    Station* ownYard = station("own yard", "shipyard_station", player, {0, 0, 100}, economy);
    Station* pirateYard = station("pirate yard", "shipyard_station", pirates, {0, 0, 50});
    Station* platform = station("platform", "transfer_platform", player, {0, 0, 900}, economy);
    Station* track = station("track", "race_track", pirates, {7, 8, 9});

    EXPECT_EQ(queries.getShipyardStationsOf(player, false), (Objects{ownYard}));
    // With true the list turns to the other side's yards, seen from the same faction.
    EXPECT_EQ(queries.getShipyardStationsOf(player, true), (Objects{pirateYard}));
    EXPECT_EQ(queries.getTransferPlatformsOf(player, false), (Objects{platform}));
    // The platform at 900 is expected although the player's shipyard station stands at 100. The
    // result is thus not simply the closest station of that side; the yard comes from the separate
    // search below.
    EXPECT_EQ(queries.getNearestFriendlyStation(player, Ogre::Vector3::ZERO), platform);
    EXPECT_EQ(queries.getNearestShipyardStationOf(player, Ogre::Vector3::ZERO), ownYard);
    EXPECT_EQ(queries.getStationsOfBase(economy, true), (Objects{ownYard, platform}));
    EXPECT_TRUE(queries.getStationsOfBase(economy, false).empty());
    EXPECT_EQ(queries.countBaseStationsOfDefinition(economy, hashString("shipyard_station")), 1);
    EXPECT_EQ(lookups.findBaseStationOfDefinition(hashString("transfer_platform"), economy), platform);
    // The track belongs to the pirates, and no faction is passed in: race tracks are listed
    // whoever owns them.
    EXPECT_EQ(queries.getRaceTrackPositions(), std::vector<Ogre::Vector3>{track->getPosition()});

    EXPECT_EQ(lookups.findBaseByName("haven"), economy);
    EXPECT_EQ(lookups.findBaseByName("Haven"), nullptr) << "bases are found by unique name";
    EXPECT_EQ(lookups.getNearestFriendlyBaseRecord(player, Ogre::Vector3::ZERO), economy);
    EXPECT_EQ(lookups.getNearestFriendlyBaseRecord(pirates, Ogre::Vector3::ZERO), nullptr);
}

TEST_F(QueriesAndLookupsTest, ShipyardsAndTheirOwnersComeFromBasesThenStations)
{
    AsteroidBase* haven = world.getFactories().createAsteroidBase("haven", "Haven", hashString("haven"), unturned,
                                                                  {0, 0, 5000}, true, player->getIdentifierHash());
    Station* yard = station("yard", "shipyard_station", player, {0, 0, 100}, &haven->getBase());
    // This yard at 10 and the platform at 20 are nearer than the player's yard at 100, so the
    // nearest search has to check both side and type.
    station("pirate yard", "shipyard_station", pirates, {0, 0, 10});
    station("platform", "transfer_platform", player, {0, 0, 20});
    ASSERT_NE(haven->getShipyard(), nullptr);

    // The asteroid base at 5000 comes before the yard at 100: bases are listed first, whatever
    // their distance.
    EXPECT_EQ(lookups.getShipyardOwnersOf(player), (Objects{haven, yard}));
    const std::vector<Shipyard*> shipyards = lookups.getShipyardsOfFaction(player);
    ASSERT_EQ(shipyards.size(), 2u);
    EXPECT_EQ(shipyards[0], haven->getShipyard());
    EXPECT_EQ(lookups.getNearestShipyardOf(player, Ogre::Vector3::ZERO), shipyards[1]);
    // From 6000 the base is 1000 away and the yard 5900, so the answer changes with the position
    // asked from.
    EXPECT_EQ(lookups.getNearestShipyardOf(player, {0, 0, 6000}), haven->getShipyard());
    EXPECT_EQ(lookups.getFirstOutOfSectorShipyard(), nullptr);
    EXPECT_EQ(lookups.getBasesOfFaction(player, true), std::vector<Base*>{&haven->getBase()});
}

TEST_F(QueriesAndLookupsTest, HangarsAreFoundOnlyOnHangarOwners)
{
    Ship* carrier = ship("carrier", "carrier", player, Ogre::Vector3::ZERO);
    station("depot", "hangar_station", player, {0, 0, 500});
    Station* yard = station("yard", "shipyard_station", player, {0, 0, 900});
    ship("fighter", "fighter", player, {0, 0, 50});

    EXPECT_EQ(world.getLookups().getHangarByName("carrier"), carrier->getHangar());
    // Needed beside the check above, which would also hold if both sides were null.
    EXPECT_NE(world.getLookups().getHangarByName("carrier"), nullptr);
    EXPECT_NE(world.getLookups().getHangarByName("depot"), nullptr);
    // Its record names the bay as well, but a shipyard station is not a hangar owner.
    EXPECT_EQ(world.getLookups().getHangarByName("yard"), nullptr);
    EXPECT_EQ(yard->getStationType(), StationType::ShipyardStation) << "asking leaves the station as it was";
    EXPECT_EQ(world.getLookups().getHangarByName("fighter"), nullptr);
    EXPECT_EQ(world.getLookups().getHangarByName("NONE"), nullptr);
    EXPECT_EQ(world.getLookups().getHangarByName("nobody"), nullptr);
}

TEST_F(QueriesAndLookupsTest, ObjectivesIncludeRemovedObjectsAndCountersStartAtOne)
{
    Ship* marked = ship("marked", "fighter", pirates, Ogre::Vector3::ZERO);
    Station* target = station("target", "transfer_platform", pirates, {0, 0, 500});
    ship("plain", "fighter", pirates, {0, 0, 50});
    world.getGameRelays().markTarget(marked);
    world.getGameRelays().markEscort(target);
    // Removed before the query, so this list differs from the ship searches, which skip removed
    // ships.
    marked->markRemoved();
    EXPECT_EQ(queries.getObjectiveObjects(), (Objects{marked, target}));

    // Attachments, cargo pods and names each count for themselves, so each starts at 1 whatever
    // the others have handed out.
    EXPECT_EQ(world.getFactories().nextAttachmentNumber(), 1);
    EXPECT_EQ(world.getFactories().nextCargoPodNumber(), 1);
    EXPECT_EQ(world.getFactories().nextNameNumber(), "1");
    EXPECT_EQ(world.getFactories().nextNameNumber(), "2");
    EXPECT_EQ(world.getFactories().nextUniqueNumber(), 1);
    // The suffix draws on the same counter as nextUniqueNumber: that call took 1, so the suffix
    // carries 2.
    EXPECT_EQ(world.getFactories().makeUniqueSuffix(), " gn 2");
}

TEST_F(QueriesAndLookupsTest, TemporaryTransportsAreCountedPerFactionRecord)
{
    Ship* hauler = ship("hauler", "fighter", pirates, Ogre::Vector3::ZERO);
    Ship* leaving = ship("leaving", "fighter", pirates, Ogre::Vector3::ZERO);
    Ship* ownHauler = ship("own hauler", "fighter", player, Ogre::Vector3::ZERO);
    // Never marked as a transport, so it must not raise the pirates' count from 2 to 3.
    ship("escort", "fighter", pirates, Ogre::Vector3::ZERO);
    for (Ship* transport : {hauler, leaving, ownHauler})
        transport->setTemporaryTransport(true);
    leaving->markRemoved();
    EXPECT_EQ(queries.countTemporaryTransports(pirates), 2) << "a transport being removed still counts";
    EXPECT_EQ(queries.countTemporaryTransports(player), 1);
}

} // namespace
