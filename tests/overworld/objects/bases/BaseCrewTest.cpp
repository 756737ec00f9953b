// A base's crew in an encounter at the base: the defence ships guarding the station and the docked ships going
// for the nearest rock, folded back with the base so that a second encounter makes no second ship of a name,
// and a crew ship destroyed in space lost to the base and the map; the base's music played as the encounter starts.
#include "overworld/EncounterWorldFixture.h"

#include "data/AIPosture.h"
#include "data/AsteroidBase_LibraryObject.h"
#include "data/Music_LibraryObject.h"
#include "data/ObjectType.h"
#include "framework/Random.h"
#include "overworld/encounters/MapFoldBack.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "support/RecordingMusic.h"
#include "world/WorldFactory.h"

#include <algorithm>
#include <string>

namespace {

// Each test puts ships into the base's defence or mining list, builds the encounter and then
// compares three places: the base's lists, the encounter's list and the ships in the world.
class BaseCrewTest : public EncounterWorldFixture
{
protected:
    BaseCrewTest()
    {
        auto station = makeRecord<AsteroidBase_LibraryObject>("");
        station->objectID = "rockBase";
        station->objectIDHash = hashString("rockBase");
        station->meshName = "Prefab_Cube";
        // The plain pointer is taken before the move. Moving the owner into the library leaves the
        // record at the same address, so the base can go on pointing at it.
        const AsteroidBase_LibraryObject* stationDefinition = station.get();
        library.asteroidBases.push_back(std::move(station));
        // The player stands 10 from the base's centre, inside its radius of 30, so the encounter
        // is built at the base.
        player = addPlayer({10, 0, 0});
        base = new BaseOverworldObject(MapObjectParams{*map, "outpost", "outpost", faction("civ"), stationDefinition,
                                                       Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY,
                                                       MapObjectKind::Base});
        base->setRadius(30.0f);
        map->lists().bases.push_back(base);
    }

    // Makes a ship that belongs to the base alone. addShip enters it last in the map's ship list
    // and the pop takes that entry out again, so nothing may be added between the two calls.
    // Without the pop the ship would also count as one flying on the map.
    ShipOverworldObject* crew(const std::string& name, const Ship_LibraryObject& definition)
    {
        ShipOverworldObject* ship = addShip(name, base->getPosition(), "civ", &definition);
        map->lists().ships.pop_back();
        return ship;
    }

    // Ships already marked as removed may still stand in the world's list, so they are left out.
    // Otherwise a ship replaced by a new one of the same name would count twice.
    int shipsNamed(const std::string& name) const
    {
        const auto& ships = world->getShips();
        return static_cast<int>(std::count_if(ships.begin(), ships.end(), [&name](const Ship* ship) {
            return ship->getName() == name && !ship->isRemoved();
        }));
    }

    // The type code decides when a track is eligible, so a test can add music for a ship or for a
    // base under a name of its choice.
    void addMusic(const std::string& id, ObjectType kind)
    {
        library.music.push_back(makeRecord<Music_LibraryObject>(""));
        library.music.back()->objectID = id;
        library.music.back()->objectIDHash = hashString(id);
        library.music.back()->objectTypeMusic = objectTypeCode(kind);
    }

    PlayerOverworldObject* player = nullptr;
    BaseOverworldObject* base = nullptr;
};

TEST_F(BaseCrewTest, DefendersGuardTheStationAndDockedShipsGoForTheRocks)
{
    // Places are drawn at random, so a fixed seed makes each run check the same ones.
    seedRandom(3);
    ShipOverworldObject* lead = crew("outpost defense 1", *fighter);
    ShipOverworldObject* wing = crew("outpost defense 2", *fighter);
    ShipOverworldObject* hauler = crew("outpost defense 3", *transport);
    ShipOverworldObject* miner = crew("outpost miner 1", *transport);
    // The transport goes in first on purpose: the place of the fighters must not depend on a
    // fighter leading the list.
    for (ShipOverworldObject* defender : {hauler, lead, wing})
        base->addDefenseShip(defender);
    base->addMiningShip(miner);
    // Damage on the map has to carry over into space, which the 40 on the built ship confirms.
    lead->setHealth(40.0f);

    ASSERT_EQ(build(), base);
    const PhysicalObject* station = base->getPhysicalObject();
    ASSERT_NE(station, nullptr);
    const float extent = station->getMaxExtent();
    // With an extent of zero the range checked below would be empty and no spot could pass.
    ASSERT_GT(extent, 0.0f);

    for (ShipOverworldObject* ship : {lead, wing, hauler, miner}) {
        SCOPED_TRACE(ship->getName());
        ASSERT_NE(ship->getShip(), nullptr);
        EXPECT_EQ(ship->getShip()->getName(), ship->getName());
        EXPECT_TRUE(map->encounter().list().contains(ship));
    }
    // The fighters share one spot between one and two extents out on every axis, whatever came first in the list.
    const Ogre::Vector3 spot = lead->getShip()->getPosition();
    EXPECT_EQ(wing->getShip()->getPosition(), spot);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(spot[axis], extent);
        EXPECT_LT(spot[axis], 2.0f * extent);
    }
    EXPECT_EQ(lead->getShip()->getAIPosture(), AIPosture::SearchAndDestroy);
    EXPECT_EQ(wing->getShip()->getAIPosture(), AIPosture::SearchAndDestroy);
    EXPECT_FLOAT_EQ(lead->getShip()->getHealth(), 40.0f);
    // The other defender waits at the station's launch place.
    EXPECT_EQ(hauler->getShip()->getPosition(), station->getLaunchPosition(hauler->getShip()));
    EXPECT_EQ(hauler->getShip()->getAIPosture(), AIPosture::SearchAndDestroy);
    // The docked ship stands within 500 of the station's centre on every axis.
    const Ogre::Vector3 dockedSpot = miner->getShip()->getPosition();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(dockedSpot[axis], 0.0f);
        EXPECT_LT(dockedSpot[axis], 500.0f);
    }
}

// Only the base is detached, and its crew has to follow: each ship loses its link to space, leaves
// the encounter's list and brings home the health it had there, 25 and 55. A crew left behind
// would meet its own double at the next build.
TEST_F(BaseCrewTest, TheCrewFoldsBackWithTheBaseSoASecondEncounterMakesNoDuplicates)
{
    ShipOverworldObject* guard = crew("outpost defense 1", *fighter);
    ShipOverworldObject* miner = crew("outpost miner 1", *transport);
    base->addDefenseShip(guard);
    base->addMiningShip(miner);
    ASSERT_EQ(build(), base);
    guard->getShip()->setHealth(25.0f);
    miner->getShip()->setHealth(55.0f);

    // The fold-back works on a world it has been given, so this comes before the detach.
    map->foldBack().setWorld(world.get());
    map->foldBack().detachFromSpace(*base);

    for (ShipOverworldObject* ship : {guard, miner}) {
        SCOPED_TRACE(ship->getName());
        EXPECT_EQ(ship->getLinkedPhysicalObject(), nullptr);
        EXPECT_FALSE(map->encounter().list().contains(ship));
    }
    EXPECT_FLOAT_EQ(guard->getHealth(), 25.0f);
    EXPECT_FLOAT_EQ(miner->getHealth(), 55.0f);

    // The player comes back to the base in the same sector: one ship of each name.
    map->encounter().buildSpaceFromMap(0);
    // The same world is used for both encounters, so a ship that had stayed in it would make this
    // 2.
    EXPECT_EQ(shipsNamed("outpost defense 1"), 1);
    EXPECT_EQ(shipsNamed("outpost miner 1"), 1);
}

// A defender and a miner are lost in turn because the base keeps them in separate lists, and each
// has to be cleared. The second defender stays both in the base and in the encounter.
TEST_F(BaseCrewTest, ACrewShipDestroyedInSpaceLeavesItsBase)
{
    ShipOverworldObject* guard = crew("outpost defense 1", *fighter);
    ShipOverworldObject* other = crew("outpost defense 2", *fighter);
    ShipOverworldObject* miner = crew("outpost miner 1", *transport);
    base->addDefenseShip(guard);
    base->addDefenseShip(other);
    base->addMiningShip(miner);
    ASSERT_EQ(build(), base);

    // The call returns true for a ship that stands for a map object. Neither guard nor miner is
    // used after this.
    EXPECT_TRUE(map->foldBack().onSpaceObjectLeftWorld(guard->getShip()));
    EXPECT_TRUE(map->foldBack().onSpaceObjectLeftWorld(miner->getShip()));

    EXPECT_EQ(base->getDefenseShipCount(), 1);
    EXPECT_EQ(base->getDefenseShips().front().get(), other);
    EXPECT_TRUE(base->getMiningShips().empty());
    // The place's own objects come before the player's ship.
    EXPECT_EQ(map->encounter().list().membersOfKind(MapObjectKind::Ship),
              (std::vector<MapOverworldObject*>{other, player}));
}

// The encounter still takes place at the base, but with no station in space there is nothing to
// place the crew around, so the guard stays without a ship.
TEST_F(BaseCrewTest, ABaseWithoutItsStationMakesNoCrew)
{
    ShipOverworldObject* guard = crew("outpost defense 1", *fighter);
    base->addDefenseShip(guard);
    // The library loses the station's definition; the base keeps pointing at it.
    const auto kept = std::move(library.asteroidBases.front());
    library.asteroidBases.clear();
    ASSERT_EQ(build(), base);
    EXPECT_EQ(base->getPhysicalObject(), nullptr);
    EXPECT_EQ(guard->getShip(), nullptr);
}

// Three builds in turn: with only ship music nothing plays, with base music added that track is
// chosen over the other, and without the station it still plays. The music must therefore not wait
// for the station to be made.
TEST_F(BaseCrewTest, AnEncounterAtTheBasePlaysABaseMusicAtOnceEvenWithoutItsStation)
{
    RecordingMusic music({"outpostTheme", "chaseTheme"});
    map->encounter().setMusic(&music);
    addMusic("chaseTheme", ObjectType::Ship);
    ASSERT_EQ(build(), base);
    EXPECT_TRUE(music.calls.empty()) << "the library has no base music";

    addMusic("outpostTheme", ObjectType::AsteroidBase);
    ASSERT_EQ(build(), base);
    EXPECT_EQ(music.calls, std::vector<std::string>{"play outpostTheme"});

    // Emptied so that the same line expected below can only come from the third build.
    music.calls.clear();
    const auto kept = std::move(library.asteroidBases.front());
    library.asteroidBases.clear();
    ASSERT_EQ(build(), base);
    EXPECT_EQ(music.calls, std::vector<std::string>{"play outpostTheme"});
}

// The first queued ship leaves at the first update and the second has to wait five seconds. Until
// its turn a ship counts as docked and has no body in space; launching clears the dock and adds it
// to the encounter's list.
TEST_F(BaseCrewTest, ShipsQueuedWhileTheStationIsInSpaceComeOutOneAtATimeFiveSecondsApart)
{
    ASSERT_EQ(build(), base);
    // No launches of the base's own while the queue is watched.
    base->timers().setPrimary(1.0e6f);
    base->timers().setSecondary(1.0e6f);
    ShipOverworldObject* first = addShip("outpost trader 1", base->getPosition(), "civ", transport);
    ShipOverworldObject* second = addShip("outpost trader 2", base->getPosition(), "civ", transport);
    base->queueIfInSpace(*first);
    base->queueIfInSpace(*second);
    ASSERT_EQ(first->getDockedBase(), base);
    ASSERT_EQ(first->getShip(), nullptr) << "a queued ship waits docked, not yet in space";

    base->updateInSpace(0.1f, 0.1f);
    ASSERT_NE(first->getShip(), nullptr);
    EXPECT_EQ(first->getShip()->getName(), "outpost trader 1");
    EXPECT_EQ(first->getDockedBase(), nullptr) << "it left the base";
    EXPECT_TRUE(map->encounter().list().contains(first));
    EXPECT_EQ(shipsNamed("outpost trader 1"), 1);

    // 49 steps of 0.1 make 4.9 seconds, just short of the gap, so the second ship must still be in
    // the queue.
    for (int step = 0; step < 49; ++step)
        base->updateInSpace(0.1f, 0.1f);
    EXPECT_EQ(second->getShip(), nullptr) << "the next one waits out the five seconds";
    EXPECT_EQ(second->getDockedBase(), base);
    EXPECT_EQ(base->getLaunchQueue().size(), 1u);
}

} // namespace
