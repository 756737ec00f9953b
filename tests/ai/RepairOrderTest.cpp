// Repair orders: a repair ship works on a damaged friend with its repair beam until it is whole, then guards or
// supports it; the ship being repaired holds still; a repair ship looks for work among its friends.

#include "AITestSupport.h"
#include "ai/RepairNode.h"
#include "ai/RepairShipAIManager.h"
#include "ai/UseRepairPlatformNode.h"
#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "ships/Ship.h"
#include "stations/RepairStation.h"
#include "support/XmlRecord.h"

#include <cmath>
#include <functional>

namespace {

// Every test starts with a repair ship 600 units from a hornet of its own faction at half health.
// The tests give an order, run frames, and set health by hand at the moments that matter, so the
// outcome hangs on the marks the order checks and not on how fast a beam heals.
class RepairOrderTest : public AIWorld
{
protected:
    // Only the repair ship's AI is switched on here; a derived fixture that needs the wreck to act
    // must activate it itself.
    RepairOrderTest()
        : mender(aiShip("mender01", "Mender", "neutral", Ogre::Vector3(0, 0, 600))),
          wreck(aiShip("hornet", "Wreck", "neutral", Ogre::Vector3(0, 0, 0)))
    {
        mender->getAIManager()->activate();
        wreck->setHealthFraction(0.5f);
    }
    RepairNode* repair(bool temporary)
    {
        return static_cast<RepairNode*>(mender->getAIManager()->orderRepair(wreck, temporary, false));
    }
    // Tests the condition before each frame and once more after the last, so one that already
    // holds costs no frame and one met on the final frame still counts. The condition is called
    // repeatedly and must have no side effects.
    bool runUntil(const std::function<bool()>& done, int maxFrames)
    {
        for (int i = 0; i < maxFrames && !done(); ++i)
            frames(1);
        return done();
    }

    Ship* mender;
    Ship* wreck;
};

// The repair ship guards nobody at the start, which is why this job ends and leaves a guarded
// friend behind; with someone already guarded, the same call gives a permanent job.
TEST_F(RepairOrderTest, ARepairShipRepairsADamagedFriendAndThenGuardsIt)
{
    ASSERT_NE(repair(false), nullptr);
    frames(1);
    EXPECT_EQ(mender->getTarget(), wreck);
    EXPECT_EQ(mender->getAIManager()->getActiveNode()->getStatusText(), "Repairing Wreck");
    frames(600);
    EXPECT_EQ(mender->getAIManager()->getActiveNodeType(), AINodeType::Repair) << "at work while the friend is hurt";
    // The healing is the repair beam's; the order only watches the health.
    wreck->setHealthFraction(RepairNode::repairedFraction);
    // The order need not notice the new health in the frame it is set, hence the allowance of 120
    // frames.
    ASSERT_TRUE(runUntil([&] { return mender->getAIManager()->getActiveNodeType() != AINodeType::Repair; }, 120));
    const std::vector<PhysicalObject*> guarded = mender->getGuardList();
    EXPECT_EQ(guarded, std::vector<PhysicalObject*>{wreck}) << "the first friend repaired becomes a guarded one";
}

// A ship that guards others already stays by its target: it supports it behind its back and goes back to work
// once the target falls below 0.93, never before.
TEST_F(RepairOrderTest, APermanentJobSupportsItsTargetAndRepairsAgainWhenItFallsBelowTheMark)
{
    Ship* other = aiShip("hornet", "Other", "neutral", Ogre::Vector3(900, 0, 0));
    // This existing guard is what makes the job permanent; the order call itself is the same as in
    // the test before.
    mender->getAIManager()->addFriendlyGuard(other, true);
    RepairNode* order = repair(false);
    ASSERT_NE(order, nullptr);
    frames(1);
    EXPECT_FALSE(order->isTemporaryJob());
    wreck->setHealthFraction(RepairNode::repairedFraction);
    frames(61);
    // Compares the order itself and not just its type, and stops the test on a mismatch because
    // the pointer is used again below.
    ASSERT_EQ(mender->getAIManager()->getActiveNode(), order) << "a permanent job never ends by itself";
    EXPECT_TRUE(order->isSupporting()) << "exactly 0.98 counts as repaired";
    EXPECT_EQ(order->getStatusText(), "Supporting Wreck");
    // Ships face -Z, so behind the wreck is +Z. Only that distance is exact; the sideways parts
    // are merely bounded by the spread.
    const Ogre::Vector3 offset = order->getSupportPoint() - wreck->getPosition();
    EXPECT_NEAR(offset.z, wreck->getMaxExtent() + RepairNode::supportBehind, 1e-3);
    EXPECT_LT(std::fabs(offset.x), RepairNode::supportSpread);
    EXPECT_LT(std::fabs(offset.y), RepairNode::supportSpread);

    // The two marks lie apart: support begins at 0.98 and repair resumes only below 0.93, so a
    // small scratch does not switch the ship back and forth.
    wreck->setHealthFraction(RepairNode::needsRepairFraction);
    frames(61);
    EXPECT_TRUE(order->isSupporting()) << "exactly 0.93 is not below the mark";
    wreck->setHealthFraction(0.9f);
    frames(61);
    EXPECT_FALSE(order->isSupporting());
}

TEST_F(RepairOrderTest, ATemporaryJobOrOneForAnotherFactionEndsOnceTheTargetIsWhole)
{
    Ship* other = aiShip("hornet", "Other", "neutral", Ogre::Vector3(900, 0, 0));
    mender->getAIManager()->addFriendlyGuard(other, true);
    Ship* stranger = aiShip("hornet", "Stranger", "player", Ogre::Vector3(-300, 0, 0));
    stranger->setHealthFraction(0.5f);
    // The temporary flag is false and another ship is already guarded, so only the target's
    // faction can make this job temporary.
    auto* order = static_cast<RepairNode*>(mender->getAIManager()->orderRepair(stranger, false, false));
    ASSERT_NE(order, nullptr);
    frames(1);
    EXPECT_TRUE(order->isTemporaryJob()) << "another faction";
    stranger->setHealthFraction(1);
    frames(61);
    EXPECT_NE(mender->getAIManager()->getActiveNodeType(), AINodeType::Repair);
}

// From the repair ship at z 600 the scratched ship is 100 away, the wreck 600 and the far wreck
// 4400. The scratched one is nearest but at 0.96 needs no work, and the far one is worse hurt but
// farther. The wreck joins the guard list last, so list order cannot explain the choice.
TEST_F(RepairOrderTest, AnIdleRepairShipRepairsTheNearestGuardedFriendInNeed)
{
    Ship* scratched = aiShip("hornet", "Scratched", "neutral", Ogre::Vector3(0, 0, 700));
    scratched->setHealthFraction(0.96f);
    Ship* farWreck = aiShip("hornet", "Far wreck", "neutral", Ogre::Vector3(0, 0, 5000));
    farWreck->setHealthFraction(0.2f);
    ShipAIManager& ai = *mender->getAIManager();
    ai.addFriendlyGuard(farWreck, true);
    ai.addFriendlyGuard(scratched, true);
    ai.addFriendlyGuard(wreck, true);
    ai.lookForWork();
    const auto* order = static_cast<const RepairNode*>(ai.findNodeOfType(AINodeType::Repair));
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->getTargetObject(), wreck) << "the nearest below 0.95";
    EXPECT_TRUE(order->isTemporaryJob());
}

} // namespace

namespace {

// A platform whose repair volume lies 30 ahead of it, taking ships up to corvettes.
class RepairPlatformTest : public RepairOrderTest
{
protected:
    RepairPlatformTest()
    {
        // The mesh has to exist before the station is built, since the definition refers to it by
        // name.
        combat::boxMesh("repairPlatform.mesh", Ogre::Vector3(40, 20, 40));
        platform = new RepairStation(world.get(), "Dock", "Dock", nullptr, definition.get(), true,
                                     Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -1500), hashString("neutral"));
        world->insertObject(platform);
        wreck->getAIManager()->activate();
    }
    // Null both when the ship has no active order and when the active one is of another type. Ask
    // again after running frames instead of keeping the pointer, since the order may have ended.
    UseRepairPlatformNode* order() const
    {
        return dynamic_cast<UseRepairPlatformNode*>(wreck->getAIManager()->getActiveNode());
    }

    std::unique_ptr<Station_LibraryObject> definition = makeRecord<Station_LibraryObject>(
        R"(<objectID attr1="dock"/><stationClass attr1="repair_platform"/><meshName attr1="repairPlatform.mesh"/>)"
        R"(<repairArea><repairPosition x="0" y="0" z="-30"/><repairSize x="20" y="20" z="20"/></repairArea>)");
    RepairStation* platform = nullptr;
};

TEST_F(RepairPlatformTest, ADamagedShipFliesThroughThePlatformWaitsUntilWholeAndLeavesTheQueue)
{
    ASSERT_TRUE(platform->canRepair(wreck));
    ASSERT_TRUE(wreck->getAIManager()->orderOnObject(platform, false, false)) << "below 0.99 it uses the platform";
    EXPECT_EQ(wreck->getAIManager()->orderUseRepairPlatform(platform, false), nullptr) << "one order per platform";
    frames(1);
    ASSERT_NE(order(), nullptr);
    EXPECT_TRUE(wreck->getAIManager()->isUsingRepairPlatform(platform));
    ASSERT_TRUE(runUntil([&] { return order() && order()->getStage() == 2; }, 60 * 90));
    EXPECT_EQ(platform->getRepairQueue(), std::vector<Ship*>{wreck});
    EXPECT_EQ(order()->getPassGoal(), platform->getRepairPoint());

    // One frame is enough for the waiting ship to see that it is whole, leave the queue and move
    // on from stage 2 to stage 3.
    wreck->setHealthFraction(1);
    frames(1);
    ASSERT_EQ(order()->getStage(), 3) << "leaving through the far side";
    EXPECT_TRUE(platform->getRepairQueue().empty());
    EXPECT_TRUE(runUntil([&] { return order() == nullptr; }, 60 * 60));
}

// Being too large does not stop the order from being made; it only adds 500 to the approach
// distance. With extents of 40 for the platform and 6 for the hornet, the small ship's distance is
// 2.5 x 40 + 2 x 6 = 112.
TEST_F(RepairPlatformTest, AShipTooLargeForThePlatformStops500UnitsFartherOut)
{
    Ship* barge = armed("cruiser", "Barge", "neutral", Ogre::Vector3(0, 0, 2000));
    barge->setHealthFraction(0.5f);
    ASSERT_FALSE(platform->canRepair(barge));
    auto* big = static_cast<UseRepairPlatformNode*>(barge->getAIManager()->orderUseRepairPlatform(platform, false));
    auto* small = static_cast<UseRepairPlatformNode*>(wreck->getAIManager()->orderUseRepairPlatform(platform, false));
    ASSERT_NE(big, nullptr);
    ASSERT_NE(small, nullptr);
    const float platformReach = 2.5f * platform->getMaxExtent();
    EXPECT_FLOAT_EQ(big->getApproachDistance(), platformReach + 2 * barge->getMaxExtent() + 500);
    EXPECT_FLOAT_EQ(small->getApproachDistance(), platformReach + 2 * wreck->getMaxExtent());
}

TEST_F(RepairPlatformTest, StoppingPutsTheShipAtTheRepairPointAtRest)
{
    wreck->getAIManager()->orderUseRepairPlatform(platform, false);
    frames(1);
    // Stopping does not cancel the order. The ship is about 1500 units away after a single frame,
    // so the exact match below means it was put there, and it then waits in the queue as if it had
    // flown in.
    wreck->getAIManager()->stopUsingRepairPlatform();
    ASSERT_NE(order(), nullptr);
    EXPECT_EQ(order()->getStage(), 2);
    EXPECT_EQ(wreck->getPosition(), platform->getRepairPoint());
    EXPECT_EQ(platform->getRepairQueue(), std::vector<Ship*>{wreck});
    EXPECT_FLOAT_EQ(controls(wreck).getCommandedSpeed(), 0);
}

} // namespace
