/*
 * Checks how a cargo bay fills, prices and gives up its goods, and how a cargo pod uses its bay
 * for pickup, removal and flight. Adding takes the amount by reference and leaves in it what was
 * not taken, so the tests pass named variables and read them afterwards. The first pod fixture
 * builds pods directly from one shared definition. The flight fixture has the world create them
 * and advances it in fixed time steps.
 */
#include "objects/CargoBay.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "framework/Hash.h"
#include "framework/XmlDocument.h"
#include "objects/CargoPod.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <gtest/gtest.h>

namespace {

enum Resource { Energy = 0, Food = 1, Ore = 2, Crew = 3, Weapons = 4 };

TEST(CargoBay, AddingStopsAtTheCapacityAndLeavesTheRestWithTheCaller)
{
    const struct
    {
        int held;
        int offered;
        int total;
        // With 90 held and 25 offered, only 10 fit into 100, so the total is 100 and 15 stay with
        // the caller. The last case fills the bay exactly and leaves nothing.
        int left;
    } cases[] = {{90, 25, 100, 15}, {0, 25, 25, 0}, {100, 5, 100, 5}, {60, 40, 100, 0}};
    for (const auto& c : cases) {
        CargoBay bay(Ore, 100);
        // A copy, because add writes the remainder back into its argument and the case table is
        // const.
        int held = c.held;
        bay.add(Ore, held, 1);
        int amount = c.offered;
        bay.add(Ore, amount, 1);
        EXPECT_EQ(bay.getTotal(), c.total) << c.held << " + " << c.offered;
        EXPECT_EQ(amount, c.left) << c.held << " + " << c.offered;
    }
}

TEST(CargoBay, ThePriceBlendsByTheShareAddedToTheOldCount)
{
    const struct
    {
        int added;
        float price;
        float blended;
    } cases[] = {{10, 2, 2}, {20, 2, 3}, {5, 3, 2}};
    for (const auto& c : cases) {
        CargoBay bay(Food, 100);
        int first = 10;
        bay.add(Food, first, 1);
        int amount = c.added;
        bay.add(Food, amount, c.price);
        EXPECT_FLOAT_EQ(bay.getPriceMultiplier(Food), c.blended) << c.added;
    }
    // With no old count there is nothing to take a share of, so the first goods set the price
    // outright. A type that was never added stays at 1.
    CargoBay empty(Food, 100);
    int amount = 4;
    empty.add(Food, amount, 7);
    EXPECT_FLOAT_EQ(empty.getPriceMultiplier(Food), 7);
    EXPECT_FLOAT_EQ(empty.getPriceMultiplier(Ore), 1);
}

TEST(CargoBay, OnlyTheBaysOwnTypeIsTakenExceptByType)
{
    CargoBay bay(Ore, 10);
    int amount = 5;
    // The refused goods stay in amount, which is why the same 5 can go in by type below.
    bay.add(Food, amount, 2);
    EXPECT_EQ(amount, 5);
    EXPECT_TRUE(bay.isEmpty());
    EXPECT_EQ(bay.getCounter(Food), nullptr);
    bay.addByType(Food, amount, 2);
    EXPECT_EQ(bay.getTotal(), 5);
    // Removal also works on the bay's own type only: the 5 units of food remain and are still part
    // of the total.
    EXPECT_EQ(bay.remove(Food), 0);
    bay.fill();
    EXPECT_EQ(bay.getTotal(), 15); // fill sets the own counter, whatever else is held
    EXPECT_TRUE(bay.isFull());
    EXPECT_EQ(*bay.getCounter(Ore), 10);
    EXPECT_EQ(bay.remove(Ore), 10);
    EXPECT_EQ(bay.getTotal(), 5);
}

TEST(CargoBay, TakingFromAnotherBayMovesWhatFits)
{
    CargoBay hold(Ore, 10);
    CargoBay pod(Ore, 30);
    pod.fill();
    // The hold takes 10 of the 30 and 20 stay behind. The result tells whether the other bay is
    // now empty, not whether anything moved, so the full hold still returns true for the empty pod
    // below.
    EXPECT_FALSE(hold.takeFrom(pod));
    EXPECT_EQ(hold.getTotal(), 10);
    EXPECT_EQ(pod.getTotal(), 20);
    CargoBay emptyPod(Ore, 30);
    EXPECT_TRUE(hold.takeFrom(emptyPod));
}

TEST(CargoBay, ReadsItsSavedCountsAndKeepsWhatIsMissing)
{
    XmlDocument document;
    document.parse(R"(<cargoBay><ore v="7"/><crew v="2"/><weapons v="9"/></cargoBay>)");
    CargoBay bay(Ore, 50);
    int amount = 3;
    bay.add(Ore, amount, 4);
    bay.read(document.find("cargoBay"));
    // The saved ore replaces the 3 held, and 7 ore plus 2 crew make 9; the weapons entry does not
    // count toward it. The document gives no price, so the 4 stays.
    EXPECT_EQ(bay.getTotal(), 9);
    EXPECT_FLOAT_EQ(bay.getPriceMultiplier(Ore), 4);
    bay.clear();
    EXPECT_TRUE(bay.isEmpty());
}

class CargoPodTest : public ::testing::Test
{
protected:
    WorldFixtureParts parts;
    std::unique_ptr<CargoPod_LibraryObject> definition = makeRecord<CargoPod_LibraryObject>("");

    // Rewrites the one shared definition before building the pod, so a test that mixes cargo types
    // should finish with one pod before it asks for the next. The definition is a fixture member
    // and outlives the pods, which are locals of the tests.
    std::unique_ptr<CargoPod> pod(int type, int capacity, int held)
    {
        definition->cargoBay.cargoBayType = type;
        definition->cargoBay.maxAmount = capacity;
        auto made = std::make_unique<CargoPod>(parts.world.get(), "pod", "pod", Ogre::Quaternion::IDENTITY,
                                               Ogre::Vector3::ZERO, definition.get(), 0u);
        made->getCargoBay().add(type, held, 1);
        return made;
    }
};

TEST_F(CargoPodTest, NewCargoReplacesTradeGoodsButAddsToWeapons)
{
    auto ore = pod(Ore, 100, 30);
    int amount = 50;
    // The 30 ore are dropped and the pod ends with 50, while the weapons pod below adds up to 30 +
    // 50 = 80. Ore offered to the weapons pod leaves those 80 untouched.
    ore->addCargo(Ore, amount, 1);
    EXPECT_EQ(ore->getCargoAmount(), 50);
    auto weapons = pod(Weapons, 100, 30);
    amount = 50;
    weapons->addCargo(Weapons, amount, 1);
    EXPECT_EQ(weapons->getCargoAmount(), 80);
    amount = 50;
    weapons->addCargo(Ore, amount, 1);
    EXPECT_EQ(weapons->getCargoAmount(), 80);
    EXPECT_FLOAT_EQ(weapons->getCargoFraction(Weapons), 0.8f);
    EXPECT_FLOAT_EQ(weapons->getCargoFraction(Ore), 0);
    ASSERT_NE(weapons->getCargoCounter(Weapons), nullptr);
    EXPECT_EQ(*weapons->getCargoCounter(Weapons), 80);
    EXPECT_EQ(weapons->getCargoCounter(Ore), nullptr) << "only the bay's own type has a counter";
}

TEST_F(CargoPodTest, AnEmptyPodAsksToBeRemovedUnlessTold)
{
    auto empty = pod(Ore, 10, 0);
    // A true result from update is the pod's request to be removed.
    EXPECT_TRUE(empty->update(0.1f));
    empty->setDestroyIfEmpty(false);
    EXPECT_FALSE(empty->update(0.1f));
    EXPECT_FALSE(pod(Ore, 10, 1)->update(0.1f));
}

TEST_F(CargoPodTest, OnlyFreePodsOfTheOwnFactionArePickedUp)
{
    Faction* player = parts.overworld.findFaction(parts.overworld.playerHash);
    auto owned = pod(Ore, 10, 5);
    owned->setFactionPointer(player);
    EXPECT_TRUE(owned->canBePickedUpBy(player));
    EXPECT_FALSE(owned->canBePickedUpBy(parts.overworld.pirates()));
    owned->setNoPickup();
    EXPECT_FALSE(owned->canBePickedUpBy(player));

    Faction unowned(nullptr, 13, 99);
    auto loose = pod(Ore, 10, 5);
    loose->setFactionPointer(&unowned);
    // The pickup ban binds only a pod that has an owner; this one can still be taken.
    loose->setNoPickup();
    EXPECT_TRUE(loose->canBePickedUpBy(parts.overworld.pirates()));
    loose->setTarget(owned.get());
    // Clearing the target leaves its name behind, and a pod that once had a target stays closed to
    // pickup.
    loose->setTarget(nullptr);
    EXPECT_EQ(loose->getTargetName(), "pod");
    EXPECT_FALSE(loose->canBePickedUpBy(parts.overworld.pirates()));
}

TEST_F(CargoPodTest, ADestroyedPodIsAnnouncedAndACarriedOneIsNobodysPrize)
{
    Faction* player = parts.overworld.findFaction(parts.overworld.playerHash);
    auto free = pod(Ore, 10, 5);
    free->setFactionPointer(player);
    EXPECT_FALSE(free->isNotFriendlyTo(player));
    EXPECT_TRUE(free->isNotFriendlyTo(parts.overworld.pirates()));
    auto carried = pod(Ore, 10, 5);
    carried->setFactionPointer(player);
    // Carrying something is the only difference from the free pod, and it turns the answer for the
    // pirates from true to false.
    carried->addAttachedObject(free.get());
    EXPECT_FALSE(carried->isNotFriendlyTo(parts.overworld.pirates()));

    free->onDestroyed();
    EXPECT_EQ(parts.world->getMessages().get(WorldFactory::CombatLine).text, "pod has been destroyed!");
    EXPECT_FLOAT_EQ(parts.world->getMessages().get(WorldFactory::CombatLine).secondsLeft, 5);
    EXPECT_TRUE(free->update(0.1f)) << "a destroyed pod finishes";
}

// Pods made by the world, with bodies: one flies after another that lies ahead and off to the side.
class CargoPodFlightTest : public ::testing::Test
{
protected:
    DataLibrary library;
    WorldFixtureParts parts{&library};
    WorldFactory& world = *parts.world;

    void SetUp() override
    {
        library.cargoPods.push_back(makeRecord<CargoPod_LibraryObject>(""));
        CargoPod_LibraryObject& tug = *library.cargoPods.back();
        tug.objectID = tug.name = "tug";
        // The world finds the definition by this hash, so it has to match the name passed to
        // addCargoPod.
        tug.objectIDHash = hashString("tug");
        tug.meshName = "unitCube.mesh";
        tug.collisionShape = 0;
        tug.mass = 1;
        tug.cruiseSpeed = 50;
        tug.timeTillCruise = 1;
        tug.yaw = tug.pitch = tug.roll = 90;
        tug.cargoBay.cargoBayType = Ore;
        tug.cargoBay.maxAmount = 10;
    }

    // The world keeps the pod, and the returned pointer is good only until the pod is removed. The
    // cargo is filled because an empty pod would ask for its removal at the first update.
    CargoPod* pod(const std::string& name, const Ogre::Vector3& position)
    {
        CargoPod* made =
            world.getFactories().addCargoPod(name, name, Ogre::Quaternion::IDENTITY, position, hashString("tug"), 0);
        made->fillCargo();
        return made;
    }
    // Uses small fixed steps so that steering and physics advance together; 3 seconds are about 60
    // updates.
    void fly(float seconds)
    {
        for (float t = 0; t < seconds; t += 0.05f)
            world.update(0.05f);
    }
};

TEST_F(CargoPodFlightTest, APodWithATargetFliesAfterItAndStopsOnceTheTargetIsGone)
{
    CargoPod* towed = pod("towed", Ogre::Vector3::ZERO);
    // About 424 units away and 45 degrees off the axis, so the pod has to turn as well as
    // accelerate. At a speed of 50 it covers at most about 150 in 3 seconds, which leaves room for
    // the 60 demanded below.
    CargoPod* leader = pod("leader", Ogre::Vector3(-300, 0, -300));
    towed->setTarget(leader);
    const float startDistance = towed->getPosition().distance(leader->getPosition());

    fly(3);
    EXPECT_LT(towed->getPosition().distance(leader->getPosition()), startDistance - 60)
        << "it turns toward the target and closes in at its cruise speed";
    // Forward flight has a negative sign here, so cruising at 50 reads as -50.
    EXPECT_FLOAT_EQ(towed->getTargetSpeed(), -50);
    EXPECT_FLOAT_EQ(leader->getTargetSpeed(), 0) << "a pod without a target brakes";

    // Removal has to clear the follower's target too, or its next update would steer by a pod that
    // no longer exists.
    world.removeCargoPod(leader);
    EXPECT_EQ(towed->getTarget(), nullptr);
    fly(3);
    EXPECT_FLOAT_EQ(towed->getTargetSpeed(), 0);
    EXPECT_LT(towed->getLinearVelocity().length(), 5) << "it brakes to a stop";
}

} // namespace
