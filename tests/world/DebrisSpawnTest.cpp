/*
 * Runs ships through their removal from a world and checks what debris they leave behind. SetUp
 * puts one debris definition, "plate", into the library, while the raider's definition stays in
 * the fixture. A test first fills that definition's debris list with spawnEntries, then makes a
 * ship with raiderShip, marks it as dying and removes it. The resulting pieces are read back from
 * the world, so the state of the ship at the moment of removal decides the outcome.
 */
#include "data/DataLibrary.h"
#include "data/Debris_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "objects/Debris.h"
#include "ships/Ship.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <gtest/gtest.h>

namespace {

class DebrisSpawnTest : public ::testing::Test
{
protected:
    DataLibrary library;
    WorldFixtureParts parts{&library};
    WorldFactory& world = *parts.world;
    // Held here and not in the library: raiderShip hands it straight to the Ship constructor, and
    // a test can still change its debris list beforehand.
    std::unique_ptr<Ship_LibraryObject> raider = makeRecord<Ship_LibraryObject>("");

    void SetUp() override
    {
        headless::boxMesh("box_2_4_6.mesh", Ogre::Vector3(2, 4, 6));
        auto piece = makeRecord<Debris_LibraryObject>("");
        piece->objectID = "plate";
        piece->objectIDHash = hashString("plate");
        piece->meshName = "box_2_4_6.mesh";
        piece->collisionShape = 0;
        piece->minimumMomentum = 2;
        piece->minimumRotation = 1;
        library.debris.push_back(std::move(piece));
        raider->collisionShape = 0;
    }

    Ship* raiderShip()
    {
        auto* ship = new Ship(&world, "Raider 7", "Raider 7", raider.get(), false, Ogre::Quaternion::IDENTITY,
                              Ogre::Vector3(0, 0, 0), 0u);
        ship->createBody();
        world.insertObject(ship);
        return ship;
    }

    // Replaces the whole list, so it has to run before the ship is removed.
    void spawnEntries(std::initializer_list<DebrisSpawnRecord> entries) { raider->debrisSpawns = entries; }
};

TEST_F(DebrisSpawnTest, PiecesAreNamedCountedAndLaidOutAlongTheObject)
{
    const std::uint32_t plate = hashString("plate");
    // The unknown second entry makes no piece but still uses up a number: the names run debris1,
    // debris3, debris4. The layout counts the pieces made instead, so they stand at z 0, 6.6 and
    // 13.2, with no gap.
    spawnEntries({{plate, 0.2f, 0.2f}, {hashString("missing"), 0.2f, 0.2f}, {plate, 0.2f, 0.2f}, {plate, 0.2f, 0.2f}});
    Ship* ship = raiderShip();
    ship->startDying();
    // Fixes the random part of the pushes, so that a run can be repeated.
    seedRandom(3);

    world.removeObject(ship, false, false);

    const auto& pieces = world.getDebris();
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0]->getName(), "Raider 7debris1");
    EXPECT_EQ(pieces[1]->getName(), "Raider 7debris3");
    EXPECT_EQ(pieces[2]->getName(), "Raider 7debris4");
    EXPECT_EQ(pieces[0]->getPosition(), Ogre::Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(pieces[1]->getPosition().z, 1.1f * 6);
    EXPECT_FLOAT_EQ(pieces[2]->getPosition().z, 2 * 1.1f * 6);
    // Pushes alternate in sign: base 200 plus up to 19 per axis, times 0.001.
    EXPECT_GT(pieces[0]->getLinearVelocity().x, 0.19f);
    EXPECT_LT(pieces[1]->getLinearVelocity().x, -0.19f);
    EXPECT_GT(pieces[2]->getAngularVelocity().y, 0.09f);
}

TEST_F(DebrisSpawnTest, SilentRemovalsAndLivingObjectsLeaveNoDebris)
{
    spawnEntries({{hashString("plate"), 0.2f, 0.2f}});
    Ship* quiet = raiderShip();
    quiet->startDying();
    // The ship is dying, so the silent flag alone keeps the debris away here; the second removal
    // is not silent, but its ship was still alive.
    world.removeObject(quiet, true, false);
    Ship* healthy = raiderShip();
    world.removeObject(healthy, false, false);
    EXPECT_TRUE(world.getDebris().empty());
}

TEST_F(DebrisSpawnTest, ATinyMomentumAddsNoPushBeyondTheParentsVelocity)
{
    spawnEntries({{hashString("plate"), 0.005f, 0.0f}});
    Ship* ship = raiderShip();
    ship->setLinearVelocity(Ogre::Vector3(0, 0, 4));
    ship->startDying();
    world.removeObject(ship, false, false);
    ASSERT_EQ(world.getDebris().size(), 1u);
    // Compared without tolerance: a push of any size on any axis would fail here.
    EXPECT_EQ(world.getDebris()[0]->getLinearVelocity(), Ogre::Vector3(0, 0, 4));
    EXPECT_EQ(world.getDebris()[0]->getAngularVelocity(), Ogre::Vector3::ZERO);
}

} // namespace
