/*
 * Checks the services and relays that the world offers to other code: game state and overworld
 * calls, mission marks, ship services and operations on whole lists. The fixture fills a small
 * data library, the factories build objects from it by hashed id, and the doubles record what
 * reaches them as strings. Most tests create objects, clear the recorded calls if they compare
 * them exactly, and then make one call to the world. The relays must also work in a world built
 * without a game state or overworld.
 */
#include "ai/Formation.h"
#include "data/AreaOfEffect_LibraryObject.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Debris_LibraryObject.h"
#include "data/Faction.h"
#include "data/Gate_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/StationType.h"
#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "objects/AreaOfEffectObject.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/Debris.h"
#include "objects/Gate.h"
#include "platform/ParticleSystemManager.h"
#include "ships/Ship.h"
#include "ships/ShipFormations.h"
#include "ships/ShipWeapons.h"
#include "stations/Station.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Calls = std::vector<std::string>;

// The library comes before the parts because they receive its address, so it is built earlier and
// destroyed later than the world that uses it.
class WorldRelaysTest : public ::testing::Test
{
protected:
    DataLibrary library;
    WorldFixtureParts parts{&library};
    WorldFactory& world = *parts.world;
    // These two are references to the lists inside the doubles, so clearing them clears what the
    // doubles have recorded.
    Calls& calls = parts.gameState.calls;
    Calls& events = parts.overworld.events;

    // The world already exists at this point and holds only the address of the library.
    // Definitions added here are found when a test asks a factory for an object by the hash of its
    // id.
    void SetUp() override
    {
        // A health of 100 makes the results of weakening easy to read: a factor of 0.2 leaves 80.
        defineObject(library.ships, "wasp")->health = 100;
        defineObject(library.asteroids, "rock");
        defineObject(library.debris, "scrap");
        defineObject(library.cargoPods, "pod");
        defineObject(library.gates, "gate");
        // Two stations that differ in class, so the tests can show that an operation on race
        // tracks leaves other stations alone.
        library.stations.push_back(makeRecord<Station_LibraryObject>(
            R"(<objectID attr1="track"/><stationClass attr1="race_track"/><meshName attr1="unitCube.mesh"/>)"));
        library.stations.push_back(makeRecord<Station_LibraryObject>(
            R"(<objectID attr1="fort"/><stationClass attr1="defense_station"/><meshName attr1="unitCube.mesh"/>)"));
        // Only this field: the self-destruct field of the shipped content must not answer instead.
        library.areaOfEffects.clear();
        library.areaOfEffects.push_back(makeRecord<AreaOfEffect_LibraryObject>(""));
        // The self-destruct service looks its field up under this id, so the hash must come from
        // the same text.
        library.areaOfEffects.back()->objectIDHash = hashString("frigateSD00");
        library.areaOfEffects.back()->fieldSize = Ogre::Vector3(30, 40, 50);
    }

    // Builds the ship through the factory and not by hand, so the definition must be in the
    // library. By default it is not flown by the player and stands at the origin.
    Ship* ship(const std::string& name, std::uint32_t faction, const Ogre::Vector3& position = Ogre::Vector3::ZERO,
               bool flown = false)
    {
        return world.getFactories().createShip(name, name, hashString("wasp"), flown, Ogre::Quaternion::IDENTITY,
                                               position, faction);
    }
    // The kind is the object id from the library, not the station class. Stations are placed 9000
    // units out, well away from ships at the origin, and start with faction 0.
    Station* station(const std::string& name, const char* kind)
    {
        return world.getFactories().createStation(nullptr, name, name, true, hashString(kind),
                                                  Ogre::Quaternion::IDENTITY, {0, 0, 9000}, 0);
    }
    std::uint32_t player() const { return parts.overworld.playerHash; }
    std::uint32_t pirate() const { return parts.overworld.pirateHash; }
};

// Each relay must reach the game state with its arguments in the right places. The double writes
// the arguments into one string, so two swapped values would show.
TEST_F(WorldRelaysTest, GameStateRelaysPassTheirArgumentsInOrder)
{
    Ship* wasp = ship("wasp", player());
    // Creating the ship may already have recorded calls, so the list is emptied before the relays
    // are tried.
    calls.clear();
    world.getGameRelays().setTarget(wasp, true);
    world.getGameRelays().gameOver();
    EXPECT_TRUE(world.getGameRelays().saveGame("quick", false));
    world.getGameRelays().setPreserveShips(true);
    world.getGameRelays().createTutorialListener();
    // The double records only the length of the list, so null entries are enough here.
    world.getGameRelays().completeResearch({nullptr, nullptr});
    world.getGameRelays().addResearch({nullptr});
    world.getGameRelays().refreshUnlockedResearch();
    world.getGameRelays().onUpgradeCompleted(7, true);
    // This call leaves no entry: the expected list goes straight from the upgrade to the released
    // control.
    world.ignoreText("anything");
    world.getGameRelays().releasePlayerControl();
    world.getGameRelays().playPlayerShipDestroyedCue();
    EXPECT_EQ(calls,
              (Calls{"target wasp 1", "gameOver", "save quick 0", "preserveShips 1", "tutorial", "completeResearch 2",
                     "addResearch 1", "unlockedResearch", "upgrade 7 1", "releaseControl", "playerShipLost"}));

    parts.gameState.saveSucceeds = false;
    EXPECT_FALSE(world.getGameRelays().saveGame("quick", true)) << "a failed save is not reported as done";
}

// Does the same for the relays to the overworld. The order of ship and other party matters, for
// example the carrier before the pod it takes.
TEST_F(WorldRelaysTest, OverworldRelaysPassTheirArgumentsInOrder)
{
    Ship* carrier = ship("carrier", player());
    CargoPod* pod = world.getFactories().addCargoPod("pod 1", "pod", Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO,
                                                     hashString("pod"), player());
    Station* fort = station("fort 1", "fort");
    events.clear();
    world.getOverworldRelays().addLinkedScore(pirate(), -3);
    world.getOverworldRelays().completeOverworldMission("rescue");
    world.getOverworldRelays().reportStationEvent(carrier, fort);
    world.getOverworldRelays().reportDebrisDocked("wreck", carrier);
    world.getOverworldRelays().reportOreLaunched(pod);
    world.getOverworldRelays().reportCargoPodTaken(carrier, pod);
    world.getOverworldRelays().refreshPlayerFactions();
    world.getOverworldRelays().setOverworldPermitted(false);
    world.getOverworldRelays().setShipChangePermitted(true);
    world.getOverworldRelays().setTacticalModePermitted(false);
    EXPECT_EQ(events, (Calls{"linkedScore 1 -3", "missionDone rescue", "stationEvent carrier fort 1",
                             "spaceEvent wreck carrier", "spaceRemoved pod 1", "podTaken carrier pod 1",
                             "refreshFactions", "overworld 0", "shipChange 1", "tactical 0"}));
    // Removal from the map is recorded in a list of its own, so it does not appear among the
    // events above.
    world.getOverworldRelays().reportObjectRemoved(pod);
    EXPECT_EQ(parts.overworld.removedFromMap, Calls{"pod 1"});
}

// This world has neither game state nor overworld. The relays must skip the missing receiver, and
// none may follow the null pointer.
TEST_F(WorldRelaysTest, RelaysWithoutTheirReceiversDoNothing)
{
    WorldFactory alone(headless::scene(), headless::scene(), platform::ParticleSystemManager::getSingleton(), nullptr,
                       nullptr, &library);
    Ship* wasp = alone.getFactories().createShip("wasp", "wasp", hashString("wasp"), false, Ogre::Quaternion::IDENTITY,
                                                 Ogre::Vector3::ZERO, 0);
    // The relays are wrapped in functions so that one loop can run them all; reaching the checks
    // after it is the main result.
    const std::vector<std::function<void()>> relays = {
        [&] { alone.getGameRelays().setTarget(wasp, true); },
        [&] { alone.getGameRelays().gameOver(); },
        [&] { alone.getGameRelays().markShipTarget("wasp"); },
        [&] { alone.getOverworldRelays().addLinkedScore(1, 1); },
        [&] { alone.getOverworldRelays().setRaceTrackFaction(true); },
        [&] { alone.getOverworldRelays().setFactionOfFollowers(wasp, nullptr); },
        [&] { alone.getOverworldRelays().reportCargoPodTaken(wasp, wasp); },
        [&] { alone.getListServices().deliverBuiltShipById(nullptr); },
    };
    for (const auto& relay : relays)
        relay();
    // With nobody to save the game the answer has to be false, so a caller does not take the save
    // as done.
    EXPECT_FALSE(alone.getGameRelays().saveGame("quick", true));
    EXPECT_EQ(wasp->getObjectiveType(), 0) << "the mark itself needs no game state";
}

// A mark is searched by name within one kind of object, then set on the object and shown through
// the game state. The asteroid and the ship share the name "twin" to prove that the kinds are kept
// apart.
TEST_F(WorldRelaysTest, MissionMarksFindTheirKindByNameAndMarkTheHud)
{
    Asteroid* rock = world.getFactories().addAsteroid("twin", "twin", hashString("rock"), Ogre::Quaternion::IDENTITY,
                                                      Ogre::Vector3::ZERO, false);
    Debris* scrap = world.getFactories().addDebris("scrap 1", hashString("scrap"), Ogre::Quaternion::IDENTITY,
                                                   Ogre::Vector3::ZERO, 0, true, false);
    Station* fort = station("fort 1", "fort");
    Ship* twin = ship("twin", pirate());
    calls.clear();

    world.getGameRelays().markAsteroidTarget("twin");
    world.getGameRelays().markDebrisTarget("scrap 1");
    world.getGameRelays().markStationTarget("fort 1");
    world.getGameRelays().markShipTarget("missing");
    world.getGameRelays().markEscort(twin);
    world.getGameRelays().markTarget(nullptr);
    // Six requests give four entries: the unknown name and the null target are passed over in
    // silence.
    EXPECT_EQ(calls, (Calls{"marked twin", "marked scrap 1", "marked fort 1", "marked twin"}));
    for (PhysicalObject* target : std::vector<PhysicalObject*>{rock, scrap, fort})
        EXPECT_EQ(target->getObjectiveType(), 0) << target->getName();
    EXPECT_EQ(twin->getObjectiveType(), 26) << "escort";
}

// Lowers the maximum health of hostile ships close to any ship of the player, not just the one
// being flown. The range excludes its limit, so 1999 is reached and 2000 is not.
TEST_F(WorldRelaysTest, WeakeningReachesOnlyHostilesWithin2000OfAPlayerShip)
{
    ship("flown", player(), Ogre::Vector3::ZERO, true);
    ship("wing", player(), {0, 0, 10000});
    Ship* nearFlown = ship("near flown", pirate(), {1999, 0, 0});
    // This ship is 11500 from the flown ship but only 1500 from the wing ship at 10000, so it is
    // weakened because of the latter.
    Ship* nearWing = ship("near wing", pirate(), {0, 0, 11500});
    Ship* outside = ship("outside", pirate(), {2000, 0, 0});
    Ship* friendNear = ship("friend", player(), {-10, 0, 0});
    nearFlown->setHealth(95);

    world.getShipServices().weakenHostilesNearPlayer(0.2f);
    // A factor of 0.2 takes the maximum from 100 to 80. The ship's health of 95 would then exceed
    // it and is cut to 80 too.
    EXPECT_FLOAT_EQ(nearFlown->getMaxHealth(), 80);
    EXPECT_FLOAT_EQ(nearFlown->getHealth(), 80) << "health above the new maximum is lowered";
    EXPECT_FLOAT_EQ(nearWing->getMaxHealth(), 80);
    EXPECT_FLOAT_EQ(outside->getMaxHealth(), 100);
    EXPECT_FLOAT_EQ(friendNear->getMaxHealth(), 100);
}

// The new command ship takes over position, orientation and faction, and its name is the old name
// with "override" added. The old ship leaves the list, so two ships remain together with the
// uninvolved one.
TEST_F(WorldRelaysTest, ANewCommandShipTakesTheOldOnesPlaceAndTheOldOneIsRemoved)
{
    defineObject(library.ships, "cruiser");
    const Ogre::Quaternion turned(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    Ship* old =
        world.getFactories().createShip("mine", "Mine", hashString("wasp"), true, turned, {100, 0, 0}, player());
    old->setPlayerControlled(true);
    ship("other", player());
    calls.clear();

    Ship* replacement = world.getShipServices().replaceCommandShip(hashString("cruiser"), "Cruiser");
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->getName(), "mineoverride");
    EXPECT_EQ(replacement->getDisplayName(), "Cruiser");
    EXPECT_EQ(replacement->getPosition(), Ogre::Vector3(100, 0, 0));
    // Compared with a small tolerance, because the rotation is made of rounded floating point
    // values.
    EXPECT_TRUE(replacement->getOrientation().equals(turned, Ogre::Degree(0.01f)));
    EXPECT_EQ(replacement->getFactionIdHash(), player());
    EXPECT_EQ(world.getQueries().getPlayerShip(), replacement);
    EXPECT_EQ(world.getQueries().findShipByName("mine"), nullptr);
    EXPECT_EQ(world.getShips().size(), 2u);
    // The order matters: the new ship is added and made the target before the old one is removed,
    // so there is a ship to follow throughout.
    EXPECT_EQ(calls, (Calls{"build 5", "added mineoverride", "target mineoverride 1", "removed mine"}));

    // In a world without a command ship there is nothing to replace, and the result is null.
    WorldFactory empty(headless::scene(), headless::scene(), platform::ParticleSystemManager::getSingleton(), nullptr,
                       nullptr, &library);
    EXPECT_EQ(empty.getShipServices().replaceCommandShip(hashString("cruiser"), "Cruiser"), nullptr);
}

// Killed ships only start dying here and stay in the list. The critical check therefore looks at
// the dying state, while the search by name still finds the ship. Names are compared with their
// case.
TEST_F(WorldRelaysTest, CriticalShipsCountAsLostOnlyOnceDying)
{
    Ship* flagship = ship("flagship", player());
    ship("escort", player())->kill();
    EXPECT_TRUE(world.getShipServices().areCriticalShipsAlive()) << "a dying ship that is not critical";
    flagship->setCritical(true);
    EXPECT_TRUE(world.getShipServices().areCriticalShipsAlive());
    flagship->kill();
    EXPECT_FALSE(world.getShipServices().areCriticalShipsAlive());
    EXPECT_TRUE(world.getShipServices().hasShipNamed("flagship"));
    EXPECT_FALSE(world.getShipServices().hasShipNamed("Flagship"));
}

// Rejoining works only for a ship that follows a leader. A ship without a formation and a null
// pointer are ignored.
TEST_F(WorldRelaysTest, AMemberRejoinsItsLeadersFormationAndOthersAreLeftAlone)
{
    Ship* lead = ship("lead", player());
    Ship* member = ship("member", player(), {0, 0, 100});
    Ship* loner = ship("loner", player(), {0, 0, 200});
    lead->formations().addToFormation(member);
    EXPECT_EQ(member->formations().getFormationLeader(), lead);
    EXPECT_EQ(lead->formations().getFormationLeader(), nullptr) << "leading is not following";
    EXPECT_EQ(loner->formations().getFormationLeader(), nullptr);

    // A rejoining member takes its leader's stance again, as on joining. The leader hands its hold down to its
    // members; the member then lets go of it on its own.
    lead->weapons().setWeaponsHold(true);
    // Sets the member apart from its leader, so that a true hold later can only come from
    // rejoining.
    member->weapons().setWeaponsHold(false);
    world.getShipServices().rejoinFormation(loner);
    world.getShipServices().rejoinFormation(nullptr);
    EXPECT_FALSE(loner->weapons().isWeaponsHold());
    EXPECT_FALSE(member->weapons().isWeaponsHold());
    world.getShipServices().rejoinFormation(member);
    EXPECT_TRUE(member->weapons().isWeaponsHold());
    EXPECT_TRUE(lead->formations().getFormation()->contains(member));
}

// Docking means that the pod takes the ship as its target. With either one missing, the pod must
// keep its target unchanged.
TEST_F(WorldRelaysTest, APodDocksToAShipOnlyWhenBothAreGiven)
{
    Ship* hauler = ship("hauler", player());
    CargoPod* pod = world.getFactories().addCargoPod("pod 1", "pod", Ogre::Quaternion::IDENTITY, {0, 0, 50},
                                                     hashString("pod"), player());
    world.getShipServices().dockPodToShip(nullptr, pod);
    world.getShipServices().dockPodToShip(hauler, nullptr);
    EXPECT_EQ(pod->getTarget(), nullptr);
    world.getShipServices().dockPodToShip(hauler, pod);
    EXPECT_EQ(pod->getTarget(), hauler);
}

// The flag selects the type of faction that is asked for, 10 when true and 13 when false, and the
// answer is given to race tracks only.
TEST_F(WorldRelaysTest, RaceTracksTakeARandomFactionOfTheAskedType)
{
    Station* track = station("track 1", "track");
    Station* fort = station("fort 1", "fort");
    world.getOverworldRelays().setRaceTrackFaction(true);
    EXPECT_EQ(events, Calls{"randomFaction 10"});
    EXPECT_EQ(track->getFaction(), world.findFaction(0)) << "no faction of the type: nothing changes";

    // The first request got no faction and left the track as it was. Now the double has one to
    // give, so the same call must change the track but not the fort.
    parts.overworld.randomFaction = parts.overworld.pirates();
    world.getOverworldRelays().setRaceTrackFaction(false);
    EXPECT_EQ(events.back(), "randomFaction 13");
    EXPECT_EQ(track->getFaction(), parts.overworld.pirates());
    EXPECT_NE(fort->getFaction(), parts.overworld.pirates());

    world.getListServices().setStationsPlayerCommanded(StationType::RaceTrack);
    EXPECT_TRUE(track->isPlayerCommanded());
    EXPECT_FALSE(fort->isPlayerCommanded());
}

// The state of the first ship decides the new state for all objects, so they end up alike.
TEST_F(WorldRelaysTest, BoundingBoxesFollowTheFirstShipAcrossEveryList)
{
    Ship* first = ship("first", player());
    Asteroid* rock = world.getFactories().addAsteroid("rock", "rock", hashString("rock"), Ogre::Quaternion::IDENTITY,
                                                      Ogre::Vector3::ZERO, false);
    Station* fort = station("fort 1", "fort");
    world.getListServices().toggleBoundingBoxes();
    for (PhysicalObject* object : std::vector<PhysicalObject*>{first, rock, fort})
        EXPECT_TRUE(object->getNode()->getShowBoundingBox()) << object->getName();
    // Puts the asteroid out of step with the rest. If each object flipped its own state, the
    // asteroid would be switched on again by the second call.
    rock->getNode()->showBoundingBox(false);
    world.getListServices().toggleBoundingBoxes();
    for (PhysicalObject* object : std::vector<PhysicalObject*>{first, rock, fort})
        EXPECT_FALSE(object->getNode()->getShowBoundingBox()) << object->getName();
}

// A field takes its position from the object and its size from the definition. The owner is set
// only on request.
TEST_F(WorldRelaysTest, FieldsSpawnAtTheObjectWithTheDefinitionsSizeAndOptionalOwner)
{
    Ship* frigate = ship("frigate", pirate(), {5, 6, 7});
    AreaOfEffectObject* owned = world.getListServices().spawnFrigateSelfDestruct(frigate, true);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->getPosition(), Ogre::Vector3(5, 6, 7));
    EXPECT_EQ(owned->getSize(), Ogre::Vector3(30, 40, 50));
    EXPECT_EQ(owned->getOwner(), frigate);
    EXPECT_EQ(world.getListServices().spawnAreaOfEffectAt(frigate, hashString("frigateSD00"), false)->getOwner(),
              nullptr);
    // An unknown id gives null and adds no field, so the two earlier ones are all that is listed.
    EXPECT_EQ(world.getListServices().spawnAreaOfEffectAt(frigate, hashString("unknown"), true), nullptr);
    EXPECT_EQ(world.getAreaEffects().size(), 2u);
}

// A built ship is queued at the player's gate instead of being placed in the world at once. The
// first delivery comes before the gate exists and is dropped, so three deliveries leave two in the
// queue.
TEST_F(WorldRelaysTest, BuiltShipsArriveOnlyThroughAGateOfThePlayersSide)
{
    Ship_LibraryObject* wasp = library.getShip(hashString("wasp"));
    world.getListServices().deliverBuiltShipById(wasp);
    Gate* gate = world.getFactories().createGate("home", "home", player(), Ogre::Vector3::ZERO,
                                                 Ogre::Quaternion::IDENTITY, hashString("gate"));
    ASSERT_EQ(world.getPlayerGate(), gate);
    world.getListServices().deliverBuiltShipById(wasp);
    world.getListServices().deliverBuiltShip(wasp, "base", "depot", 2);
    EXPECT_EQ(gate->getSpawnQueue().size(), 2u);
    EXPECT_EQ(gate->getSpawnQueue().back().targetName, "depot");
}

// Two ships are both 20 units away and the third is 30. The equal pair must stay in the order it
// was given, b before c, so the sort has to be stable.
TEST_F(WorldRelaysTest, SortingByDistanceKeepsTheListOrderOfEqualDistances)
{
    Ship* a = ship("a", 0, {0, 0, 30});
    Ship* b = ship("b", 0, {0, 20, 0});
    Ship* c = ship("c", 0, {20, 0, 0});
    EXPECT_EQ(WorldQueries::sortByDistanceFrom({a, b, c}, Ogre::Vector3::ZERO),
              (std::vector<PhysicalObject*>{b, c, a}));
}

} // namespace
