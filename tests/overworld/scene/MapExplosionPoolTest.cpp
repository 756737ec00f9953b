/*
 * Drives the explosion pool against a headless scene and checks which explosions exist, in what
 * state, and under which node. A hit enters through spawnMapExplosion, which first asks about the
 * map view and the player's distance, or through spawn, which the tests use where those checks are
 * not the subject. From there update counts the life down and moves an explosion from its row's
 * running list to the finished one, where the next hit picks it up again. The fixture's
 * definition, player and view flag reach the pool through callbacks, so a test changes them
 * between calls.
 */
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include "data/Explosion_LibraryObject.h"
#include "framework/Hash.h"
#include "objects/ExplosionLink.h"
#include "overworld/scene/MapExplosionPool.h"
#include "overworld/scene/OverworldExplosion.h"
#include "platform/ParticleSystem.h"
#include "platform/ParticleSystemManager.h"
#include "support/HeadlessOgre.h"
#include "support/XmlRecord.h"

namespace {

using Ogre::Vector3;

// Keeps each sound request as one "id name" string, so a single comparison checks the hashed sound
// id, the emitter's name and the number of requests.
class RecordingSounds : public ExplosionLink
{
public:
    void playExplosionSound(std::uint32_t soundId, const std::string& name, Ogre::SceneNode*) override
    {
        played.push_back(std::to_string(soundId) + " " + name);
    }
    void shakeCamera() override {}
    std::vector<std::string> played;
};

class MapExplosionPoolTest : public ::testing::Test
{
protected:
    MapExplosionPoolTest()
    {
        // The life of 1.0 is what the times passed to update in the tests are measured against.
        definition = makeRecord<Explosion_LibraryObject>(R"(<objectID attr1="overWeap1_10"/>
            <particleSystemName attr1="noSuchTemplate"/><explosionSoundID attr1="boom"/><life attr1="1.0"/>)");
    }
    // Dereferences the row lookup unchecked, so a test calls it only after a spawn for hitId has
    // made the row.
    std::size_t running() const { return pool.runningOf(hitId)->size(); }
    std::size_t finished() const { return pool.finishedOf(hitId)->size(); }
    // Needs a running explosion: front() on an empty list is undefined.
    OverworldExplosion* firstRunning() const { return pool.runningOf(hitId)->front(); }

    HeadlessOgre ogre{true};
    std::unique_ptr<Explosion_LibraryObject> definition;
    const std::uint32_t hitId = hashString("overWeap1_10");
    RecordingSounds sounds;
    bool mapViewActive = true;
    std::optional<MapExplosionPool::PlayerReach> player = MapExplosionPool::PlayerReach{Vector3(0, 0, 0), 500.0f};
    // Declared last because it takes the scene manager and the address of sounds when built; it is
    // also destroyed first, while both still exist.
    MapExplosionPool pool{ogre.sceneManager(),
                          platform::ParticleSystemManager::getSingleton(),
                          &sounds,
                          [this](std::uint32_t id) { return id == hitId ? definition.get() : nullptr; },
                          [this] { return player; },
                          [this] { return mapViewActive; }};
};

TEST_F(MapExplosionPoolTest, ShowsOnlyWithinThreeAndAHalfReachesOfThePlayer)
{
    // The reach is 500, so the limit is 3.5 x 500 = 1750. At 1751 not even a row is made; 1750
    // itself still counts as within.
    pool.spawnMapExplosion(Vector3(1751, 0, 0), hitId);
    EXPECT_EQ(pool.rowCount(), 0u);
    pool.spawnMapExplosion(Vector3(1750, 0, 0), hitId);
    ASSERT_EQ(running(), 1u);
    EXPECT_EQ(firstRunning()->getName(), "Explosion " + std::to_string(hitId) + " - 0");
    EXPECT_EQ(firstRunning()->getNode()->getPosition(), Vector3(1750, 0, 0));
    EXPECT_EQ(sounds.played, std::vector<std::string>{std::to_string(hashString("boom")) + " Explosion " +
                                                      std::to_string(hitId) + " - 0ExplosionSound"});
}

TEST_F(MapExplosionPoolTest, NothingWhileTheMapViewIsNotActiveOrWithoutAPlayer)
{
    // Each hit is at the player's own place and fails one condition only, so distance cannot be
    // what stops it.
    mapViewActive = false;
    pool.spawnMapExplosion(Vector3(0, 0, 0), hitId);
    mapViewActive = true;
    player.reset();
    pool.spawnMapExplosion(Vector3(0, 0, 0), hitId);
    EXPECT_EQ(pool.rowCount(), 0u);
}

TEST_F(MapExplosionPoolTest, RunsForItsLifeThenFinishesAndLeavesTheScene)
{
    pool.spawn(Vector3(10, 0, 0), hitId);
    OverworldExplosion* explosion = firstRunning();
    // 0.5 has no rounding error as a float, so two steps leave exactly 0 of the 1.0 life; the
    // explosion ends only once the rest falls below 0.
    pool.update(0.5f);
    pool.update(0.5f); // exactly 0 left: still running
    EXPECT_EQ(running(), 1u);
    EXPECT_NE(explosion->getNode()->getParent(), nullptr);
    pool.update(0.01f);
    EXPECT_EQ(running(), 0u);
    ASSERT_EQ(finished(), 1u);
    // The pointer is still good here: finishing takes the node out of the scene but keeps the
    // explosion.
    EXPECT_EQ(explosion->getNode()->getParent(), nullptr);
}

TEST_F(MapExplosionPoolTest, ASecondHitWhileRunningRestartsTheSameExplosionThere)
{
    pool.spawn(Vector3(10, 0, 0), hitId);
    OverworldExplosion* explosion = firstRunning();
    pool.update(0.4f);
    // 0.6 of the life is left at this point; the second hit sets it back to the full 1.0 and moves
    // the node.
    pool.spawn(Vector3(20, 0, 0), hitId);
    ASSERT_EQ(running(), 1u);
    EXPECT_EQ(firstRunning(), explosion);
    EXPECT_FLOAT_EQ(explosion->getRemaining(), 1.0f);
    EXPECT_EQ(explosion->getNode()->getPosition(), Vector3(20, 0, 0));
}

TEST_F(MapExplosionPoolTest, FinishedExplosionsAreReusedSoThePoolDoesNotGrowWithHits)
{
    for (int hit = 0; hit < 5; ++hit) {
        pool.spawn(Vector3(static_cast<float>(hit), 0, 0), hitId);
        // Longer than the life of 1.0, so each explosion has finished before the next hit; a
        // shorter step would test the restart instead.
        pool.update(2.0f);
    }
    EXPECT_EQ(running() + finished(), 1u);
    pool.spawn(Vector3(7, 0, 0), hitId);
    EXPECT_EQ(running(), 1u);
    EXPECT_EQ(finished(), 0u);
    EXPECT_NE(firstRunning()->getNode()->getParent(), nullptr); // hung under the root again
}

TEST_F(MapExplosionPoolTest, AMissingDefinitionLeavesAnEmptyRowAndTriesAgainLater)
{
    const std::uint32_t missing = hashString("noSuchExplosion");
    // The first call makes the row and the second finds it, so the count stays 1 and both lists
    // can be looked up though they are empty.
    pool.spawn(Vector3(0, 0, 0), missing);
    pool.spawn(Vector3(0, 0, 0), missing);
    EXPECT_EQ(pool.rowCount(), 1u);
    EXPECT_TRUE(pool.runningOf(missing)->empty());
    EXPECT_TRUE(pool.finishedOf(missing)->empty());
}

TEST_F(MapExplosionPoolTest, ClearDeletesEveryExplosionAndItsNode)
{
    pool.spawn(Vector3(0, 0, 0), hitId);
    // Copied before clear, which deletes the explosion that holds it.
    const std::string name = firstRunning()->getName();
    pool.clear();
    EXPECT_EQ(pool.rowCount(), 0u);
    EXPECT_FALSE(ogre.sceneManager()->hasSceneNode(name));
}

} // namespace
