// Emptying a whole world (clearAll between maps, and the destructor) leaves nothing that outlives it pointing
// at a deleted object, while the holders that go with it are spared the telling.
#include "data/Ship_LibraryObject.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/Debris.h"
#include "ships/Ship.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"
#include "world/physics/ForceEffect.h"
#include "world/physics/SpacePhysics.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <btBulletDynamicsCommon.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const Ogre::Quaternion restingTurn = Ogre::Quaternion::IDENTITY;
const Ogre::Vector3 centre = Ogre::Vector3::ZERO;

// Notes the order in which the watched nodes are destroyed, and how many ships the world still lists at each.
class DestructionOrder : public Ogre::Node::Listener
{
public:
    // Keeps a reference, so the world has to outlive the listener and every node that still
    // reports to it.
    explicit DestructionOrder(const WorldFactory& world) : world(world) {}
    // Ogre calls this from the node's destructor, so the pointer is only stored for later
    // comparison and never followed. Reading the list size at that very moment shows whether a
    // ship left the list before its node died.
    void nodeDestroyed(const Ogre::Node* node) override
    {
        nodes.push_back(node);
        shipsListed.push_back(world.getShips().size());
    }

    const WorldFactory& world;
    std::vector<const Ogre::Node*> nodes;
    std::vector<size_t> shipsListed;
};

class WorldTeardownTest : public ::testing::Test
{
protected:
    // Declared ahead of parts, which is handed its address. Members are destroyed in reverse
    // order, so the library is still there while the world goes.
    DataLibrary library;
    WorldFixtureParts parts{&library};
    WorldFactory& world = *parts.world;
    std::unique_ptr<Ship_LibraryObject> fighter = makeRecord<Ship_LibraryObject>("");

    // The ship is not listed anywhere yet: the caller either inserts it into the world or hands it
    // to a travel record.
    Ship* newShip(const std::string& name)
    {
        return new Ship(&world, name, name, fighter.get(), false, restingTurn, centre, 0u);
    }
    // Puts the world in front of the given constructor arguments and lists the object before
    // returning it. The raw pointer is for wiring objects together and must not be followed once
    // the world has removed the object.
    template <class Kind, class... Args>
    Kind* add(Args&&... args)
    {
        auto* object = new Kind(&world, std::forward<Args>(args)...);
        world.insertObject(object);
        return object;
    }
};

TEST_F(WorldTeardownTest, WhatOutlivesClearAllForgetsEveryDeletedObject)
{
    auto* rock = add<Asteroid>("rock", "rock", restingTurn, centre, nullptr);
    auto* pod = add<CargoPod>("pod", "pod", restingTurn, centre, nullptr, 0u);
    auto* wreck = add<Debris>("wreck", restingTurn, centre, nullptr, 0u);
    // Pods and wrecks hold each other too; they go with the lists.
    pod->setTarget(wreck);
    // This closes a chain from pod to wreck to rock, so objects deleted by the same call also
    // refer to each other.
    wreck->addAttachedObject(rock);
    world.addEncounterProp(rock);
    world.addEncounterProp(wreck);
    // This effect has both a target and an anchor to forget, while the next has no anchor. Both
    // are read after clearAll, so effects have to survive it.
    ForceEffect* pullOnRock = world.addForceEffect(rock, pod, centre, 1, GravitySimple);
    ForceEffect* pullOnWreck = world.addForceEffect(wreck, nullptr, centre, 1, GravitySimple);
    GateTravelRecord record;
    record.name = "traveller";
    // This ship is never inserted into the world's lists. It lives on in its travel record, which
    // is why its target can still be read after clearAll.
    record.ship = newShip("traveller");
    record.ship->setTargetDirect(pod);
    // Taken before the record is moved into the gate travel list, because the moved-from record is
    // not to be relied on.
    Ship* traveller = record.ship;
    world.getGateTravel().getRecords().add(std::move(record));

    world.clearAll();

    EXPECT_TRUE(world.getEncounterProps().empty());
    EXPECT_EQ(pullOnRock->getTarget(), nullptr);
    EXPECT_EQ(pullOnRock->getAnchor(), nullptr);
    EXPECT_EQ(pullOnWreck->getTarget(), nullptr);
    EXPECT_EQ(traveller->getTarget(), nullptr);
    EXPECT_TRUE(world.getAsteroids().empty());
    EXPECT_TRUE(world.getCargoPods().empty());
    EXPECT_TRUE(world.getDebris().empty());
}

// The counterpart of clearAll: when one object goes alone, its holders live on and have to be
// told, so both the pod's target and the wreck's attachment must be dropped.
TEST_F(WorldTeardownTest, ASingleRemovalStillReachesPodsAndWrecks)
{
    auto* rock = add<Asteroid>("rock", "rock", restingTurn, centre, nullptr);
    auto* pod = add<CargoPod>("pod", "pod", restingTurn, centre, nullptr, 0u);
    auto* wreck = add<Debris>("wreck", restingTurn, centre, nullptr, 0u);
    pod->setTarget(rock);
    wreck->addAttachedObject(rock);

    world.removeAsteroid(rock);

    EXPECT_EQ(pod->getTarget(), nullptr);
    EXPECT_FALSE(wreck->isAttachedObject(rock));
}

TEST_F(WorldTeardownTest, RemovalsInAnyOrderAndClearAllTakeEveryBodyOutOfThePhysicsWorld)
{
    auto* definition = defineObject(library.asteroids, "teardownRock");
    for (int i = 0; i < 300; ++i)
        world.getFactories().addAsteroid("rock", "rock", definition->objectIDHash, restingTurn,
                                         Ogre::Vector3(i * 10.0f, 0, 0), 0u);
    btDiscreteDynamicsWorld* dynamics = world.getPhysics()->getDynamicsWorld();
    ASSERT_EQ(dynamics->getNumCollisionObjects(), 300);

    // Every other rock first, from the back, then the rest through clearAll.
    const std::vector<Asteroid*> rocks = world.getAsteroids();
    // The list was copied because each removal changes the world's own. Starting at 299 and
    // stepping by two down to 1 removes the 150 odd places, leaving gaps between the bodies that
    // remain.
    for (int i = static_cast<int>(rocks.size()) - 1; i >= 0; i -= 2)
        world.removeAsteroid(rocks[static_cast<size_t>(i)]);
    EXPECT_EQ(world.getPhysics()->getBodyRecordCount(), 150u);
    EXPECT_EQ(dynamics->getNumCollisionObjects(), 150);
    world.clearAll();
    EXPECT_EQ(world.getPhysics()->getBodyRecordCount(), 0u);
    EXPECT_EQ(dynamics->getNumCollisionObjects(), 0);
}

TEST_F(WorldTeardownTest, ShipsHoldingEachOtherGoInAnyOrderAndTheirNodesWithThem)
{
    Ogre::SceneNode* root = headless::scene()->getRootSceneNode();
    // Counted before anything is added, so the final check does not depend on what the scene
    // already holds.
    const size_t untouched = root->numChildren();
    Ogre::SceneNode* rig = root->createChildSceneNode("teardown camera rig");
    std::vector<Ship*> fleet;
    for (const char* name : {"first", "second", "third"}) {
        fleet.push_back(newShip(name));
        world.insertObject(fleet.back());
    }
    // The modulo makes a ring: first holds second, second holds third, third holds first.
    // Whichever ship goes first, another still holds it and it holds another, through target,
    // order and attachment alike.
    for (size_t i = 0; i < fleet.size(); ++i) {
        Ship* other = fleet[(i + 1) % fleet.size()];
        fleet[i]->setTargetDirect(other);
        fleet[i]->orderAttackTarget(other, false);
        fleet[i]->addAttachedObject(other);
    }
    world.startDeparture(fleet[2]);
    // Proves that the ships really put nodes under the root besides the rig; without it the final
    // count could pass with nothing to clean up.
    ASSERT_GT(root->numChildren(), untouched + 1);

    world.clearAll();

    EXPECT_TRUE(world.getShips().empty());
    EXPECT_TRUE(world.getDepartingShips().empty());
    EXPECT_EQ(rig->getParent(), root) << "a node the world does not own stays under the root";
    EXPECT_EQ(root->numChildren(), untouched + 1) << "every ship's nodes went with it";
    headless::scene()->destroySceneNode(rig);
}

TEST_F(WorldTeardownTest, ClearAllDeletesTheShipsInTheirListOrderEachOffTheListFirst)
{
    // Local to the test, so it dies before the fixture's world. The nodes must be gone by then, or
    // they would report to a dead listener.
    DestructionOrder order(world);
    std::vector<const Ogre::Node*> listed;
    for (int i = 0; i < 5; ++i) {
        Ship* ship = newShip("ship " + std::to_string(i));
        world.insertObject(ship);
        ship->getNode()->setListener(&order);
        listed.push_back(ship->getNode());
    }

    world.clearAll();

    EXPECT_EQ(order.nodes, listed) << "the first ship listed goes first";
    // With five ships, a 4 at the first node means its ship was already off the list. Emptying the
    // list only after the deletions would record 5 each time.
    EXPECT_EQ(order.shipsListed, (std::vector<size_t>{4, 3, 2, 1, 0})) << "a ship is off the list as it goes";
}

} // namespace
