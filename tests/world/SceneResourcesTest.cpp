/*
 * Checks how a world hands out the engine objects it keeps for effects: ribbon trails shared
 * between scene nodes, and a single near range marker. The fixture puts one trail definition into
 * the library, and the tests ask the world's scene resources for trails and markers by hash or
 * size. They then compare the returned pointers, counts and scales with what the headless scene
 * holds. The definition must be in the library before the first request, because trails are looked
 * up in it by hash.
 */
#include "data/DataLibrary.h"
#include "data/RibbonTrail_LibraryObject.h"
#include "framework/Hash.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <OgreEntity.h>
#include <OgreRibbonTrail.h>
#include <OgreSceneManager.h>

#include <gtest/gtest.h>

namespace {

// A world with a two-chain trail definition "exhaust"; the marker mesh is a box made in memory.
class SceneResourcesTest : public ::testing::Test
{
protected:
    DataLibrary library;
    WorldFixtureParts parts{&library};
    WorldFactory& world = *parts.world;
    const std::uint32_t exhaust = hashString("exhaust");

    void SetUp() override
    {
        library.ribbonTrails.push_back(makeRecord<RibbonTrail_LibraryObject>(""));
        RibbonTrail_LibraryObject& record = *library.ribbonTrails.back();
        record.objectID = "exhaust";
        record.objectIDHash = exhaust;
        record.numberOfChains = 2;
        record.initialWidth = 3;
        headless::boxMesh("nearRangeMarker.mesh", Ogre::Vector3(2, 2, 2));
    }
};

TEST_F(SceneResourcesTest, TrailsAreSharedUpToTheirChainsAndAFreedChainIsReusedFirst)
{
    Ogre::SceneNode* first = headless::node();
    Ogre::SceneNode* second = headless::node();
    Ogre::SceneNode* third = headless::node();

    Ogre::RibbonTrail* shared = world.getSceneResources().createRibbonTrail(first, exhaust);
    ASSERT_NE(shared, nullptr);
    // The definition allows two chains, so the second node fills the first trail and the third
    // node needs a new one.
    EXPECT_EQ(world.getSceneResources().createRibbonTrail(second, exhaust), shared);
    Ogre::RibbonTrail* next = world.getSceneResources().createRibbonTrail(third, exhaust);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, shared);
    EXPECT_EQ(shared->getName(), "RibbonTrail 0");
    EXPECT_EQ(next->getName(), "RibbonTrail 1");
    EXPECT_EQ(shared->getNumberOfChains(), 2u);
    EXPECT_FLOAT_EQ(shared->getInitialWidth(1), 3);
    EXPECT_EQ(shared->getQueryFlags() & 1u, 0u) << "picking rays skip trails";

    world.getSceneResources().removeRibbonTrailNode(shared, first);
    // The repeat is deliberate: the first call takes the nodes in use from 2 to 1, and the second
    // must not count the same node again. At 0 the trail would look unused while the second node
    // is still on it.
    world.getSceneResources().removeRibbonTrailNode(shared, first);
    EXPECT_EQ(world.getSceneResources().getRibbonTrails().front().nodesInUse, 1) << "a node leaves a trail once";
    // Both trails have a free chain now. The older one is filled first, so the list stays at two.
    EXPECT_EQ(world.getSceneResources().createRibbonTrail(headless::node(), exhaust), shared);
    EXPECT_EQ(world.getSceneResources().getRibbonTrails().size(), 2u);
}

TEST_F(SceneResourcesTest, NoTrailWithoutAKnownDefinition)
{
    EXPECT_EQ(world.getSceneResources().createRibbonTrail(headless::node(), 0), nullptr);
    EXPECT_EQ(world.getSceneResources().createRibbonTrail(headless::node(), hashString("unknown")), nullptr);
    EXPECT_TRUE(world.getSceneResources().getRibbonTrails().empty());
}

TEST_F(SceneResourcesTest, OneNearRangeMarkerAtATimeAndANewOneAfterItIsDestroyed)
{
    world.getSceneResources().createNearRangeMarker(100, Ogre::Quaternion::IDENTITY);
    Ogre::SceneNode* node = world.getSceneResources().getNearRangeNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getScale(), Ogre::Vector3(100, 100, 100));
    Ogre::Entity* marker = world.getSceneResources().getNearRangeEntity();
    EXPECT_FLOAT_EQ(marker->getRenderingDistance(), 5250);
    EXPECT_EQ(marker->getVisibilityFlags(), 3u);

    // While a marker exists a new request is ignored, even with another size: the scale stays 100
    // until the marker is destroyed, and only then does 7 take effect.
    world.getSceneResources().createNearRangeMarker(7, Ogre::Quaternion::IDENTITY);
    EXPECT_EQ(world.getSceneResources().getNearRangeNode(), node);
    EXPECT_EQ(node->getScale(), Ogre::Vector3(100, 100, 100));

    world.getSceneResources().destroyNearRangeMarker();
    EXPECT_EQ(world.getSceneResources().getNearRangeNode(), nullptr);
    EXPECT_FALSE(headless::scene()->hasEntity("nearRangeEntity"));
    world.getSceneResources().createNearRangeMarker(7, Ogre::Quaternion::IDENTITY);
    EXPECT_EQ(world.getSceneResources().getNearRangeNode()->getScale(), Ogre::Vector3(7, 7, 7));
}

TEST_F(SceneResourcesTest, TheWorldTakesItsTrailsAndMarkerWithIt)
{
    world.getSceneResources().createRibbonTrail(headless::node(), exhaust);
    world.getSceneResources().createNearRangeMarker(10, Ogre::Quaternion::IDENTITY);
    // The headless scene outlives the world, so leftovers would show up there by name. The
    // fixture's world reference must not be used after this.
    parts.world.reset();
    EXPECT_FALSE(headless::scene()->hasRibbonTrail("RibbonTrail 0"));
    EXPECT_FALSE(headless::scene()->hasEntity("nearRangeEntity"));
}

} // namespace
