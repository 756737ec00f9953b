// The mining order: a miner without cargo room rams an ore rock broken off its asteroid into its ore dock and
// runs it into a transfer platform, whose base gains the ore; a miner with cargo room moves on to the next
// asteroid when its own goes. Contacts are made by hand once two objects are close enough to touch.

#include "AITestSupport.h"
#include "ai/DeliverToTransferNode.h"
#include "ai/MineAsteroidNode.h"
#include "ai/MiningShipNode.h"
#include "framework/Hash.h"
#include "objects/Asteroid.h"
#include "objects/Dock.h"
#include "objects/OreDock.h"
#include "ships/ShipDocks.h"
#include "ships/ShipWeapons.h"
#include "stations/Base.h"
#include "stations/TransferPlatform.h"
#include "support/ScopedDefinition.h"
#include "weapons/Turret.h"

#include <functional>

namespace {

// Follows a mining order from the rock to the delivered ore. The fixture gives the miner's kind an
// ore dock before the miner is built, as a rock can be caught only with one. Tests give
// orderMine() and advance with runUntil(), which calls the test's own contact function after each
// frame; rockContact() serves the catch, and the delivery test has another for the platform.
// Progress is read through mining(), which asks for the active node anew on each call. A hauler
// with pod docks gets a different node, covered by the last test.
class MiningTest : public AIWorld
{
protected:
    MiningTest() : definition(shipDefinition("hornet"))
    {
        combat::boxMesh("transferPlatform.mesh", Ogre::Vector3(60, 30, 60));
        combat::boxMesh("asteroidLarge.mesh", Ogre::Vector3(80, 80, 80));
        combat::boxMesh("asteroidOre.mesh", Ogre::Vector3(4, 4, 4));
        DockRecord oreDock;
        oreDock.dockType = static_cast<int>(DockType::Ore);
        // Has to be the id that rock() creates, or the dock would not be meant for the test's
        // rocks.
        oreDock.objectIDs = {hashString("asteroidOre01")};
        // Replaces the kind's docks in the definition. It must come before the miner is made and
        // fillFromDefinition() is called, as the miner's docks are built from this list.
        definition->docks = {oreDock};
        miner = aiShip("hornet", "Miner", "neutral", Ogre::Vector3(0, 0, 300));
        miner->getDocks().fillFromDefinition();
        miner->getAIManager()->activate();
        asteroid = world->getFactories().addAsteroid("Lode", "Lode", hashString("asteroidLarge01"),
                                                     Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, false);
    }
    Asteroid* rock(const std::string& name, const Ogre::Vector3& position)
    {
        return world->getFactories().addAsteroid(name, name, hashString("asteroidOre01"), Ogre::Quaternion::IDENTITY,
                                                 position, false);
    }
    const MineAsteroidNode* mining() const
    {
        // Null when there is no active order or it is of another kind, so tests assert on it
        // before reading from it.
        return dynamic_cast<const MineAsteroidNode*>(miner->getAIManager()->getActiveNode());
    }
    bool runUntil(const std::function<bool()>& done, int maxFrames, const std::function<void()>& contacts)
    {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            frames(1);
            contacts();
        }
        return done();
    }
    // The miner touches the rock it rams once they are close.
    void rockContact()
    {
        // Without a mining order, or with one that has not picked a rock, there is no contact. The
        // 2 units on top of both extents are slack, and the touch repeats each frame while the two
        // stay that close.
        const MineAsteroidNode* order = mining();
        PhysicalObject* target = order ? order->getRock() : nullptr;
        if (target &&
            target->getPosition().distance(miner->getPosition()) < miner->getMaxExtent() + target->getMaxExtent() + 2)
            miner->onCollision(target);
    }

    ScopedDefinition<Ship_LibraryObject> definition;
    Ship* miner = nullptr;
    Asteroid* asteroid = nullptr;
};

TEST_F(MiningTest, AMinerRamsARockAndRunsItIntoATransferPlatformWhoseBaseGainsTheOre)
{
    Base home{"Home"};
    auto* depot = static_cast<TransferPlatform*>(world->getFactories().createStation(
        &home, "Depot", "Depot", true, hashString("transferPlatform01"), Ogre::Quaternion::IDENTITY,
        Ogre::Vector3(0, 0, 1500), hashString("neutral")));
    // Halfway between the miner at z 300 and the asteroid at the origin, so within easy reach.
    Asteroid* ore = rock("Nugget", Ogre::Vector3(0, 0, 150));
    // Read now, because the rock has left the world by the end of the test.
    const int value = ore->getOreValue();
    ASSERT_GT(value, 0);
    ASSERT_NE(miner->getAIManager()->orderMine(asteroid, false), nullptr);
    frames(1);
    ASSERT_NE(mining(), nullptr);
    EXPECT_EQ(mining()->getRock(), ore) << "the first update checks for rocks at once";
    EXPECT_TRUE(ore->isClaimed());
    EXPECT_EQ(mining()->getStatusText(), "Picking up rock...");

    ASSERT_TRUE(runUntil([&] { return miner->isCarryingOre(); }, 3000, [&] { rockContact(); }));
    // A run through the platform's volume hands the rock over.
    ASSERT_TRUE(runUntil([&] { return home.getResource(Base::Ore) > 0; }, 60 * 120,
                         [&] {
                             // The touch is made only while the delivery is on its run, so merely
                             // passing close to the platform hands nothing over. It is the rock
                             // that touches the platform, not the ship, and it sits in dock 0, the
                             // only one the definition has.
                             const MineAsteroidNode* order = mining();
                             if (order && order->getDelivery() && order->getDelivery()->isOnRun() &&
                                 miner->getPosition().distance(depot->getAimPoint()) <
                                     depot->getMaxExtent() + miner->getMaxExtent())
                                 depot->onCollision(miner->getDocks().getOreDocks()[0]->getRock());
                         }));
    // The base starts without ore, so an exact match shows the rock was credited once and in full.
    EXPECT_EQ(home.getResource(Base::Ore), value);
    frames(3); // the platform's rock leaves the world on the next update
    EXPECT_FALSE(miner->isCarryingOre());
    ASSERT_NE(mining(), nullptr) << "a miner mines on";
    EXPECT_EQ(mining()->getDelivery(), nullptr);
}

TEST_F(MiningTest, WithoutARockInReachTheMinerShootsWithItsTurretsMining)
{
    // A rock does exist, 50000 units away, so finding none shows that the search is limited by
    // distance.
    rock("Far nugget", Ogre::Vector3(0, 0, -50000));
    miner->getAIManager()->orderMine(asteroid, false);
    frames(1);
    ASSERT_NE(mining(), nullptr);
    EXPECT_TRUE(mining()->isShooting());
    EXPECT_EQ(mining()->getRock(), nullptr);
    EXPECT_EQ(mining()->getStatusText(), "Mining for ore...");
    for (const Turret* turret : miner->weapons().getPrimaryTurrets())
        EXPECT_TRUE(turret->isMining());
}

TEST_F(MiningTest, AMinerWithNowhereToDeliverHoldsWhereItCaughtTheRock)
{
    rock("Nugget", Ogre::Vector3(0, 0, 150));
    miner->getAIManager()->orderMine(asteroid, false);
    ASSERT_TRUE(runUntil([&] { return miner->isCarryingOre(); }, 3000, [&] { rockContact(); }));
    // The fixture makes no transfer platform, so there is nowhere to take the rock. The place of
    // the catch is the reference for the drift allowed over the next 600 frames, six ship extents
    // and 1 unit of slack.
    const Ogre::Vector3 caught = miner->getPosition();
    frames(600);
    EXPECT_LT(miner->getPosition().distance(caught), 6 * miner->getMaxExtent() + 1);
    EXPECT_EQ(mining()->getStatusText(), "Mining asteroid...");
}

TEST_F(MiningTest, AMiningShipMovesOnToTheNearestAsteroidWhenItsOwnGoesAndEndsWithoutOne)
{
    Ship* hauler = aiShip("hauler01", "Digger", "neutral", Ogre::Vector3(0, 0, 300));
    hauler->getAIManager()->activate();
    // 2700 units from the hauler and the only other asteroid, so it is the one to move on to.
    Asteroid* next = world->getFactories().addAsteroid("Next", "Next", hashString("asteroidLarge01"),
                                                       Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, 3000), false);
    hauler->getAIManager()->orderMine(asteroid, false);
    frames(1);
    const auto* order = dynamic_cast<const MiningShipNode*>(hauler->getAIManager()->getActiveNode());
    ASSERT_NE(order, nullptr) << "a ship with pod docks";
    world->removeObject(asteroid, false, false);
    frames(1);
    // The same node has to be active still: the order goes on with another asteroid and is not
    // ended and given again.
    ASSERT_EQ(hauler->getAIManager()->getActiveNode(), order);
    EXPECT_EQ(order->getAsteroid(), next);
    // With the last asteroid gone there is nothing to move on to, so the order has to end within a
    // frame.
    world->removeObject(next, false, false);
    frames(1);
    EXPECT_NE(hauler->getAIManager()->getActiveNodeType(), AINodeType::Mine);
}

} // namespace
