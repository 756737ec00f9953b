/*
 * Fires projectiles, missiles, mines and whole salvos through the world's firing service and
 * checks what ends up in the munition pools. The fixture fills its own DataLibrary with bare
 * records; the tests then fire by the hash of a record's id and read the outcome back from
 * getMunitionPools. Names and pool sizes depend on the shots fired earlier in the same test, so
 * the order of the calls matters. A clearAll also destroys the launcher ship, so makeLauncher has
 * to follow it before the next launch.
 */
#include "data/DataLibrary.h"
#include "data/Mine_LibraryObject.h"
#include "data/Missile_LibraryObject.h"
#include "data/Projectile_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "ships/Ship.h"
#include "weapons/Mine.h"
#include "weapons/Missile.h"
#include "weapons/Projectile.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <gtest/gtest.h>

#include <OgreBillboardSet.h>
#include <OgreSceneManager.h>

#include <cmath>
#include <type_traits>

namespace {

// Appends a blank record and gives it its key. The list owns the record; the returned pointer is
// only for setting further fields, as SetUp does for life and type.
template <class Record>
Record* defineMunition(DefinitionList<Record>& list, const std::string& id)
{
    list.push_back(makeRecord<Record>(""));
    Record* record = list.back().get();
    // The record is made from empty text, so its id and hash are filled in by hand. Both must come
    // from the same string, because the tests fire by hashString of the id.
    record->objectID = id;
    record->objectIDHash = hashString(id);
    // With if constexpr the branch is discarded for projectiles, so the template compiles without
    // asking their record type for a mesh or a collision shape.
    if constexpr (!std::is_same_v<Record, Projectile_LibraryObject>) {
        record->meshName = "unitCube.mesh";
        record->collisionShape = 0;
    }
    return record;
}

class MunitionFiringTest : public ::testing::Test
{
protected:
    // The library is declared before the parts that take its address, so it is built first and
    // destroyed last; world in turn refers into parts.
    DataLibrary library;
    WorldFixtureParts parts{&library};
    WorldFactory& world = *parts.world;
    const std::uint32_t pulse = hashString("pulse");
    const std::uint32_t spark = hashString("spark");
    const std::uint32_t dart = hashString("dart");
    const std::uint32_t dud = hashString("dud");
    const std::uint32_t fish = hashString("fish");
    const std::uint32_t spike = hashString("spike");
    // Owned by the world. It dangles after clearAll until makeLauncher sets it again.
    Ship* launcher = nullptr;

    void SetUp() override
    {
        defineMunition(library.projectiles, "pulse");
        defineMunition(library.projectiles, "spark");
        defineMunition(library.missiles, "dart")->initialLife = 5;
        // The definition exists but has a type that launchMissile turns down, which is a different
        // case from an unknown key.
        defineMunition(library.missiles, "dud")->missileType = 0;
        defineMunition(library.missiles, "fish")->missileType = Missile::TorpedoMissile;
        defineMunition(library.mines, "spike")->initialLife = 5;
        defineMunition(library.ships, "hull");
        makeLauncher();
    }

    // clearAll takes the launcher with everything else.
    void makeLauncher()
    {
        // A place away from the origin shows whether a munition really starts at the ship, and the
        // identity orientation lets offsets simply be added to it.
        launcher = world.getFactories().createShip("launcher", "launcher", hashString("hull"), false,
                                                   Ogre::Quaternion::IDENTITY, Ogre::Vector3(10, 20, 30),
                                                   parts.overworld.pirateHash);
    }

    // Fires with no objects and all vectors zero, so the key alone decides the outcome. The result
    // is null when the key has no definition.
    Projectile* fire(std::uint32_t key)
    {
        return world.getFiring().fireProjectile(key, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY,
                                                Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO,
                                                nullptr);
    }
    // The counter is this helper's own copy. spawnSwarm changes it in place, and returning it
    // hands the test the value left after the salvo.
    int swarm(bool limit, int count, int kind, std::uint32_t key, int counter)
    {
        world.getFiring().spawnSwarm(launcher, nullptr, Ogre::Vector3::ZERO, nullptr, limit, count, kind, key, 50,
                                     counter);
        return counter;
    }
};

TEST_F(MunitionFiringTest, PoolsGrowOnlyWhileShotsAreInFlightAndReuseTheOldestIdleOne)
{
    Projectile* first = fire(pulse);
    Projectile* second = fire(pulse);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const std::string prefix = "Projectile " + std::to_string(pulse) + " - ";
    EXPECT_EQ(first->getName(), prefix + "0");
    EXPECT_EQ(second->getName(), prefix + "1");
    ASSERT_EQ(world.getMunitionPools().projectiles().size(), 1u);

    // Index 0 is right both times: returning the first shot moves the second to the front of the
    // active list. The idle list then holds first and second in that order, and the third shot
    // below finds it empty and makes number 2.
    MunitionPools::returnProjectile(world.getMunitionPools().projectilePoolFor(pulse), 0);
    MunitionPools::returnProjectile(world.getMunitionPools().projectilePoolFor(pulse), 0);
    EXPECT_EQ(fire(pulse), first) << "the oldest idle one is reused first";
    EXPECT_EQ(fire(pulse), second);
    EXPECT_EQ(fire(pulse)->getName(), prefix + "2");

    fire(spark);
    ASSERT_EQ(world.getMunitionPools().projectiles().size(), 2u);
    EXPECT_EQ(world.getMunitionPools().projectiles()[0].definitionKey, pulse) << "pools keep the order of first use";
    EXPECT_EQ(world.getMunitionPools().projectiles()[1].definitionKey, spark);
    EXPECT_EQ(world.getMunitionPools().projectiles()[0].active.size(), 3u);
}

TEST_F(MunitionFiringTest, BillboardPoolsMakeTheirTwoSetsOnceAndClearAllDestroysThem)
{
    Projectile_LibraryObject* flare = defineMunition(library.projectiles, "flare");
    // Of the definitions fired in this test only this one gets type 1, and only its pool is
    // expected to have billboard sets. Two flare shots share that pool, so the sets belong to the
    // pool and not to the shot.
    flare->projectileType = 1;
    const Projectile_LibraryObject* tracer = library.getProjectile(pulse);
    fire(hashString("flare"));
    fire(hashString("flare"));
    fire(pulse);
    ASSERT_EQ(world.getMunitionPools().projectiles().size(), 2u);
    Ogre::BillboardSet* head = world.getMunitionPools().getProjectileHeadBillboards(flare);
    Ogre::BillboardSet* tail = world.getMunitionPools().getProjectileTailBillboards(flare);
    ASSERT_NE(head, nullptr);
    ASSERT_NE(tail, nullptr);
    const std::string id = std::to_string(hashString("flare"));
    EXPECT_EQ(head->getName(), "Projectile Head BBSet" + id);
    EXPECT_EQ(tail->getName(), "Projectile Tail BBSet" + id);
    EXPECT_EQ(tail->getBillboardType(), Ogre::BBT_ORIENTED_SELF);
    EXPECT_TRUE(head->isAttached());
    EXPECT_EQ(world.getMunitionPools().getProjectileHeadBillboards(tracer), nullptr) << "a tracer pool has no sets";
    EXPECT_EQ(world.getMunitionPools().getProjectileTailBillboards(nullptr), nullptr);

    world.clearAll();
    // The sets are looked up by name because head and tail point to destroyed objects after
    // clearAll.
    EXPECT_FALSE(headless::scene()->hasBillboardSet("Projectile Head BBSet" + id));
    EXPECT_FALSE(headless::scene()->hasBillboardSet("Projectile Tail BBSet" + id));
    makeLauncher();
}

TEST_F(MunitionFiringTest, UnknownOrUnusableDefinitionsLeaveOneEmptyPool)
{
    const std::uint32_t unknown = hashString("unknown");
    // The first request opens a pool for the key even though nothing can be made for it; the
    // second finds that same pool, so the count stays at one.
    EXPECT_EQ(fire(unknown), nullptr);
    EXPECT_EQ(fire(unknown), nullptr);
    ASSERT_EQ(world.getMunitionPools().projectiles().size(), 1u);
    EXPECT_TRUE(world.getMunitionPools().projectiles()[0].idle.empty());
    EXPECT_TRUE(world.getMunitionPools().projectiles()[0].active.empty());

    EXPECT_EQ(world.getFiring().launchMissile(dud, launcher, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY,
                                              nullptr, Ogre::Vector3::ZERO),
              nullptr)
        << "a missile kind that is not to be used makes nothing";
    EXPECT_EQ(world.getFiring().createMine(unknown, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY,
                                           Ogre::Vector3::ZERO, 1),
              nullptr);
    EXPECT_EQ(world.getMunitionPools().missiles().size(), 1u);
    EXPECT_EQ(world.getMunitionPools().mines().size(), 1u);
}

TEST_F(MunitionFiringTest, MissilesAndMinesStartAtTheLauncherAndAreNamedByKind)
{
    // Drops whatever was recorded during setup, so the comparison below sees only the calls of
    // this test.
    parts.gameState.calls.clear();
    Missile* torpedo =
        world.getFiring().launchMissile(fish, launcher, nullptr, Ogre::Vector3(0, 0, -7), Ogre::Quaternion::IDENTITY,
                                        launcher->getNode(), Ogre::Vector3(0, 0, -2));
    ASSERT_NE(torpedo, nullptr);
    EXPECT_NE(dynamic_cast<Torpedo*>(torpedo), nullptr);
    EXPECT_EQ(torpedo->getName(), "Torpedo " + std::to_string(fish) + " - 0");
    // The launcher stands at z 30 and the last argument adds -2, which gives 28. The (0, 0, -7)
    // passed earlier does not shift the start.
    EXPECT_EQ(torpedo->getPosition(), Ogre::Vector3(10, 20, 28));
    EXPECT_EQ(world.getMunitionPools().missiles()[0].active, (std::vector<Missile*>{torpedo}));

    Mine* mine = world.getFiring().createMine(spike, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY,
                                              Ogre::Vector3(5, 5, 5), 3);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->getName(), "Mine " + std::to_string(spike) + " - 0");
    EXPECT_EQ(parts.gameState.calls, std::vector<std::string>{"missileLaunched"}) << "only missiles are reported";
    world.update(0.5f);
    EXPECT_EQ(mine->getPosition(), Ogre::Vector3(5, 5, 5)) << "a mine placed at rest stays where it was put";
}

TEST_F(MunitionFiringTest, SalvosFollowTheGenerationCounter)
{
    struct Case
    {
        bool limit;
        int counter;
        int kind;
        int counterAfter;
        size_t missiles;
        size_t mines;
    };
    // With a limit the counter drops by one first and nothing is launched if it falls below 0:
    // from 0 it goes to -1 and makes none, from 1 it goes to 0 and makes three.
    const Case cases[] = {
        {true, 0, 9, -1, 0, 0},   // the last generation splits no more
        {true, 1, 9, 0, 3, 0},    // a full salvo, each keeping 0
        {false, 0, 9, 0, 3, 0},   // without a limit the counter stays
        {false, -1, 9, -1, 0, 0}, // a counter below 0 stops every salvo
        {true, 2, 10, 1, 0, 3},   // kind 10 drops mines
    };
    for (const Case& c : cases) {
        world.clearAll();
        makeLauncher();
        EXPECT_EQ(swarm(c.limit, 3, c.kind, c.kind == 10 ? spike : dart, c.counter), c.counterAfter);
        // A salvo that launches nothing may leave no pool at all, so the list is checked before
        // its first entry is read.
        const size_t missiles =
            world.getMunitionPools().missiles().empty() ? 0 : world.getMunitionPools().missiles()[0].active.size();
        const size_t mines =
            world.getMunitionPools().mines().empty() ? 0 : world.getMunitionPools().mines()[0].active.size();
        EXPECT_EQ(missiles, c.missiles) << c.counter;
        EXPECT_EQ(mines, c.mines) << c.counter;
        for (const auto& pool : world.getMunitionPools().missiles())
            for (Missile* missile : pool.active)
                EXPECT_EQ(missile->getGenerationCounter(), c.limit ? c.counterAfter : 0);
        for (const auto& pool : world.getMunitionPools().mines())
            for (Mine* mine : pool.active)
                EXPECT_EQ(mine->getGenerationCounter(), c.counterAfter);
    }
}

TEST_F(MunitionFiringTest, ASingleMunitionSalvoTurnsBy25To49DegreesAboutYawAndPitch)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        world.clearAll();
        makeLauncher();
        // Seeded after the ship is made, so random numbers drawn while building it cannot shift
        // those of the salvo.
        seedRandom(seed);
        swarm(false, 1, 9, dart, 0);
        ASSERT_EQ(world.getMunitionPools().missiles()[0].active.size(), 1u);
        const Ogre::Quaternion q = world.getMunitionPools().missiles()[0].active[0]->getOrientation();
        // The yaw about Y moves the X axis; the pitch about X then tilts the Y axis.
        const Ogre::Vector3 xAxis = q * Ogre::Vector3::UNIT_X;
        const Ogre::Vector3 yAxis = q * Ogre::Vector3::UNIT_Y;
        // A yaw of a turns the X axis to (cos a, 0, -sin a), so ATan2(-z, x) gives a back. The
        // sign is dropped, which accepts a turn to either side.
        const float yaw = std::abs(Ogre::Degree(Ogre::Math::ATan2(-xAxis.z, xAxis.x)).valueDegrees());
        // The yaw leaves the Y component alone, so it equals the cosine of the pitch. ACos yields
        // no negative angle, hence no abs here.
        const float pitch = Ogre::Degree(Ogre::Math::ACos(yAxis.y)).valueDegrees();
        EXPECT_GE(yaw, 25 - 0.01f) << seed;
        EXPECT_LE(yaw, 49 + 0.01f) << seed;
        EXPECT_GE(pitch, 25 - 0.01f) << seed;
        EXPECT_LE(pitch, 49 + 0.01f) << seed;
        EXPECT_TRUE(world.getMunitionPools().missiles()[0].active[0]->getPosition().positionEquals(
            launcher->getPosition(), 1e-3f));
    }
}

} // namespace
