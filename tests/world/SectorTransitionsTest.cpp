/*
 * Checks what a world does to its objects when the player moves on: shifting positions, carrying
 * ships and stations over a map change, keeping player bases for a later return, and clearing a
 * mission space. The fixture defines one object of each kind it needs and has helpers that make
 * ships and stations through the world's factories. Most changes of sector follow one order: set
 * objects aside, call clearAll, make the new sector's objects, then restore. Pointers to objects
 * that were not set aside are dead after clearAll, so the tests copy the values they need first.
 * Encounter props, order changes and the damage setting are covered as well.
 */
#include "ai/AINode.h"
#include "ai/ShipAIManager.h"
#include "data/AsteroidBase_LibraryObject.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Gate_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "framework/XmlRead.h"
#include "objects/AreaOfEffectObject.h"
#include "objects/Asteroid.h"
#include "objects/Gate.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/OutOfSectorBase.h"
#include "stations/Station.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <gtest/gtest.h>

namespace {

class SectorTransitionsTest : public ::testing::Test
{
protected:
    DataLibrary library;
    WorldFixtureParts parts{&library};
    WorldFactory& world = *parts.world;

    void SetUp() override
    {
        defineObject(library.ships, "hull");
        defineObject(library.stations, "post");
        defineObject(library.asteroids, "rock")->asteroidSize = 1;
        defineObject(library.asteroidBases, "haven");
        defineObject(library.gates, "gate");
    }

    // Ships made here belong to the player's faction whatever the last argument says; "player"
    // only marks the one the player flies. Tests that need another faction call the factory
    // themselves.
    Ship* ship(const std::string& name, const Ogre::Vector3& position, bool player = false)
    {
        return world.getFactories().createShip(name, name, hashString("hull"), player, Ogre::Quaternion::IDENTITY,
                                               position, parts.overworld.playerHash);
    }
    Station* station(const std::string& name, const Ogre::Vector3& position)
    {
        return world.getFactories().createStation(nullptr, name, name, true, hashString("post"),
                                                  Ogre::Quaternion::IDENTITY, position, 0);
    }
};

TEST_F(SectorTransitionsTest, RecentringMovesEverythingButThePlayersOwnShip)
{
    Ship* mine = ship("mine", {1, 2, 3}, true);
    Ship* other = ship("other", {10, 0, 0});
    Station* post = station("post", {0, 0, 50});
    Asteroid* rock = world.getFactories().addAsteroid("rock", "rock", hashString("rock"), Ogre::Quaternion::IDENTITY,
                                                      {5, 5, 5}, false);
    // The order has to exist before the shift, since its goal is a stored position that the world
    // must move too. From (0, 0, -1000) it becomes (100, -200, -700); left alone, the ship would
    // head for a point that no longer matches its surroundings.
    other->orderGoToPosition(Ogre::Vector3(0, 0, -1000), false, false, false);
    auto* field = new AreaOfEffectObject(&world, nullptr, Ogre::Vector3(7, 7, 7), Ogre::Vector3(1, 1, 1));
    world.insertObject(field);
    const Ogre::Vector3 offset(100, -200, 300);
    world.recentre(offset);
    EXPECT_EQ(mine->getPosition(), Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(other->getPosition(), Ogre::Vector3(110, -200, 300));
    ASSERT_NE(other->getAIManager()->getActiveNode(), nullptr);
    EXPECT_EQ(other->getAIManager()->getActiveNode()->getTargetPosition(), Ogre::Vector3(100, -200, -700))
        << "the order's goal moves with the ship";
    EXPECT_EQ(field->getPosition(), Ogre::Vector3(107, -193, 307));
    EXPECT_EQ(post->getPosition(), Ogre::Vector3(100, -200, 350));
    EXPECT_EQ(rock->getPosition(), Ogre::Vector3(105, -195, 305));
    EXPECT_EQ(parts.gameState.calls.back(), "shiftMissions 100 -200 300") << "the missions' positions move too";
}

TEST_F(SectorTransitionsTest, SortingByNearestKeepsTheListOrderOfEqualDistances)
{
    // "a" and "c" are both 5 away and "b" is 1 away, so the result is b, a, c. A sort that is not
    // stable could swap the last two.
    std::vector<PhysicalObject*> list = {ship("a", {5, 0, 0}), ship("b", {0, 1, 0}), ship("c", {0, 0, -5})};
    EXPECT_EQ(WorldFactory::sortByNearest(list, Ogre::Vector3::ZERO),
              (std::vector<PhysicalObject*>{list[1], list[0], list[2]}));
}

TEST_F(SectorTransitionsTest, EncounterPropsAppearAheadAndTheOldestIsReusedPastThirty)
{
    Ship* mine = ship("mine", {0, 0, 0}, true);
    // A fixed seed makes the random placement the same on every run.
    seedRandom(3);
    // Looped until the count is past thirty, so the test does not depend on how many props one
    // call makes.
    while (world.getEncounterProps().size() < 31)
        world.spawnEncounterProps();
    for (PhysicalObject* prop : world.getEncounterProps()) {
        EXPECT_LE(prop->getPosition().z, -30000) << "ahead of the ship";
        EXPECT_GT(prop->getPosition().z, -40000);
        EXPECT_LT(std::abs(prop->getPosition().x), 5500);
    }
    const size_t held = world.getEncounterProps().size();
    PhysicalObject* oldest = world.getEncounterProps().front();
    const size_t asteroids = world.getAsteroids().size();
    world.spawnEncounterProps();
    EXPECT_EQ(world.getEncounterProps().size(), held) << "past thirty props are moved, not made";
    EXPECT_EQ(world.getAsteroids().size(), asteroids);
    // The moved prop leaves the front and turns up again further back in the list. That makes the
    // list a queue in which the next oldest is reused next.
    EXPECT_NE(world.getEncounterProps().front(), oldest);
    EXPECT_NE(std::find(world.getEncounterProps().begin(), world.getEncounterProps().end(), oldest),
              world.getEncounterProps().end());
    mine->markRemoved();
}

TEST_F(SectorTransitionsTest, ShipsAndStationsKeptForAMapChangeComeBackAtTheEnds)
{
    Ship* first = ship("first", {0, 0, 0});
    Ship* second = ship("second", {10, 0, 0});
    Station* post = station("post", {0, 0, 50});
    // Taken out of the world's lists here, the ships and the station are not deleted by the
    // clearAll below, so their pointers can still be compared at the end.
    world.preserveForMapChange(true, true);
    EXPECT_TRUE(world.getShips().empty());
    EXPECT_TRUE(world.getStations().empty());
    world.clearAll();
    Ship* newcomer = ship("newcomer", {0, 0, 0});
    world.restoreCarriedObjects();
    // Restored ships go behind those of the new sector and keep their own order.
    EXPECT_EQ(world.getShips(), (std::vector<Ship*>{newcomer, first, second}));
    EXPECT_EQ(world.getStations(), (std::vector<Station*>{post}));
    EXPECT_TRUE(world.getCarriedObjects().empty());

    // Kept objects whose map change never comes are deleted with the world.
    world.preserveForMapChange(true, false);
    // The three are newcomer, first and second. The station is not among them, as the second
    // argument is false this time.
    EXPECT_EQ(world.getCarriedObjects().size(), 3u);
}

TEST_F(SectorTransitionsTest, PlayerBasesLeftBehindComeBackByName)
{
    AsteroidBase* home =
        world.getFactories().createAsteroidBase("home", "Home", hashString("haven"), Ogre::Quaternion::IDENTITY,
                                                Ogre::Vector3::ZERO, true, parts.overworld.playerHash);
    world.getFactories().createAsteroidBase("theirs", "Theirs", hashString("haven"), Ogre::Quaternion::IDENTITY,
                                            Ogre::Vector3(500, 0, 0), true, parts.overworld.pirateHash);
    home->getBase().addResourceByType(Base::Ore, 77);
    // Read back instead of assumed to be 77, because the base may hold ore of its own.
    const int ore = home->getBase().getResource(Base::Ore);
    const std::string name = home->getBase().getName();
    world.createOutOfSectorBases();
    // Two bases exist, but only the one of the player's faction is kept.
    ASSERT_EQ(world.getOutOfSectorBases().size(), 1u);

    world.clearAll();
    // A new object with the same name and its own starting stock. The restore has to find it by
    // that name and give it the saved ore.
    AsteroidBase* again =
        world.getFactories().createAsteroidBase("home", "Home", hashString("haven"), Ogre::Quaternion::IDENTITY,
                                                Ogre::Vector3::ZERO, true, parts.overworld.playerHash);
    world.restoreOutOfSectorBases();
    EXPECT_TRUE(world.getOutOfSectorBases().empty());
    EXPECT_EQ(again->getBase().getName(), name);
    EXPECT_EQ(again->getBase().getResource(Base::Ore), ore);
}

// A base left behind without a name comes back to the new sector's base of its definition, not to another.
TEST_F(SectorTransitionsTest, APlayerBaseLeftBehindWithoutANameComesBackByItsDefinition)
{
    defineObject(library.asteroidBases, "fort");
    AsteroidBase* unnamed = world.getFactories().createAsteroidBase(
        "", "", hashString("haven"), Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, true, parts.overworld.playerHash);
    ASSERT_EQ(unnamed->getBase().getName(), "");
    unnamed->getBase().addResourceByType(Base::Ore, 77);
    const int ore = unnamed->getBase().getResource(Base::Ore);
    world.createOutOfSectorBases();
    world.clearAll();

    // The base of the other definition is made first and at the old base's position, so a restore
    // that took the first base or the nearest one would choose wrongly.
    AsteroidBase* other =
        world.getFactories().createAsteroidBase("keep", "Keep", hashString("fort"), Ogre::Quaternion::IDENTITY,
                                                Ogre::Vector3::ZERO, true, parts.overworld.playerHash);
    AsteroidBase* same =
        world.getFactories().createAsteroidBase("haven 2", "Haven", hashString("haven"), Ogre::Quaternion::IDENTITY,
                                                Ogre::Vector3(900, 0, 0), true, parts.overworld.playerHash);
    const int otherOre = other->getBase().getResource(Base::Ore);
    world.restoreOutOfSectorBases();
    EXPECT_TRUE(world.getOutOfSectorBases().empty());
    EXPECT_EQ(same->getBase().getResource(Base::Ore), ore);
    EXPECT_EQ(other->getBase().getResource(Base::Ore), otherOre) << "another definition is not the same base";
}

TEST_F(SectorTransitionsTest, LeavingAMissionSpaceDestroysItsNamedObjectsAndEveryMine)
{
    Station* post = station("post", {0, 0, 50});
    Ship* stays = ship("stays", {0, 0, 0});
    XmlDocumentNode document;
    std::string text = R"(<station_Object><name v="post"/></station_Object>)"
                       R"(<asteroid_Object><name v="nothing"/></asteroid_Object>)";
    // The parser works inside the given buffer and its nodes point into it, so the text must be
    // writable and stay alive while the document is used.
    document.parse<0>(text.data());
    world.removeMissionSpaceObjects(document);
    // Removal here only marks the station as finished; the update further down takes it off the
    // list. The asteroid element matches no object but is used up all the same.
    EXPECT_TRUE(post->isFinished());
    EXPECT_FALSE(stays->isFinished());
    EXPECT_EQ(document.first_node(), nullptr) << "each element is used once";
    world.update(0.1f);
    EXPECT_TRUE(world.getStations().empty());
}

TEST_F(SectorTransitionsTest, AHostileStartSendsEveryShipTheyDoNotFlyAhead)
{
    world.getSettings().bHostileStart = true;
    Ship* flown = ship("flown", {0, 0, 100}, true);
    Ship* other = ship("other", {0, 0, 100});
    // The order type before the start serves as the baseline, so the test does not rely on a
    // particular idle value.
    const int idle = other->getCurrentOrderType();
    world.applyHostileStart();
    EXPECT_EQ(flown->getCurrentOrderType(), idle);
    EXPECT_NE(other->getCurrentOrderType(), idle);
    world.getSettings().bHostileStart = false;
    // With the setting off, a new ship must keep its order, which shows that the setting and not
    // the call alone sends ships ahead.
    Ship* late = ship("late", {0, 0, 100});
    world.applyHostileStart();
    EXPECT_EQ(late->getCurrentOrderType(), idle);
}

TEST_F(SectorTransitionsTest, TheDamageSettingReachesEveryPlayerShip)
{
    Ship* own = ship("own", Ogre::Vector3::ZERO);
    Ship* stranger = world.getFactories().createShip("stranger", "stranger", hashString("hull"), false,
                                                     Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0);
    stranger->setFactionPointer(parts.overworld.pirates());
    for (int setting : {1, 2, 0}) {
        world.getDifficulty().setDifficulty(setting);
        // Starts from the opposite of the expected value, so the check passes only if
        // applyDamageSetting really writes the flag. For setting 0 it begins as true and must
        // become false; for 1 and 2 it begins as false and must become true.
        own->setDifficultyDamage(setting == 0);
        world.getDifficulty().applyDamageSetting();
        EXPECT_EQ(own->hasDifficultyDamage(), setting != 0) << setting;
        EXPECT_FALSE(stranger->hasDifficultyDamage()) << setting;
    }
}

} // namespace
