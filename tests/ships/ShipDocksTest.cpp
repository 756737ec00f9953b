// What a hauler (two pod docks, a food bay) takes in on contact, and what becomes of its load when the pod
// or the hauler leaves the world.

#include "ships/ShipDocks.h"
#include "ai/AINode.h"
#include "ai/ShipAIManager.h"
#include "data/DefinitionSubRecords.h"
#include "framework/Hash.h"
#include "objects/Asteroid.h"
#include "objects/CargoBay.h"
#include "objects/CargoPod.h"
#include "objects/PodDock.h"
#include "stations/AsteroidBase.h"
#include "support/CombatWorld.h"
#include "world/physics/SpacePhysics.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace {

// Most tests offer a pod to the same hauler, through onCollision or directly through
// tryDockObject, and then check where the load went. A pod is accepted if it targets the hauler or
// the hauler targets it. It goes to a free pod dock first; with both docks taken, its cargo goes
// into the bay. Mission events, sounds, AI orders and physics constraints show the side effects.
class ShipDocksTest : public CombatWorld
{
protected:
    // The base class is built first, so its world is ready by the time addShip runs here.
    ShipDocksTest() : hauler(addShip("hauler01", "hauler", "neutral")) {}

    CargoPod* pod(const std::string& id, int amount)
    {
        CargoPod* made = world->getFactories().createCargoPod(Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, 30),
                                                              hashString(id), hashString("neutral"));
        int rest = amount;
        // Loads the type the pod itself is made for, so callers give only the id and an amount.
        made->addCargo(made->getCargoType(), rest, 1);
        return made;
    }
    ShipDocks& docks() { return hauler->getDocks(); }
    // The missions' pick-up events, as "pick_up object ship".
    std::vector<std::string> pickUps() const
    {
        // Works on a filtered copy, since missionLog may hold other events too. rfind from
        // position 0 matches only at the very start of a line, and the order of the events is
        // kept.
        std::vector<std::string> lines;
        for (const std::string& line : missionLog)
            if (line.rfind("pick_up ", 0) == 0)
                lines.push_back(line);
        return lines;
    }
    // Counts the constraints of the whole physics world. A docked pod is held by one, so 0 shows
    // that nothing is still tied together.
    int constraints() const { return world->getPhysics()->getDynamicsWorld()->getNumConstraints(); }

    // The world owns the ship. After the hauler is removed or the world is reset, this pointer
    // must not be used.
    Ship* hauler;
};

TEST_F(ShipDocksTest, DocksAndBaysComeFromTheDefinition)
{
    EXPECT_EQ(docks().getPodDocks().size(), 2u);
    ASSERT_EQ(docks().getCargoBays().size(), 1u);
    EXPECT_EQ(docks().getCargoBays()[0]->getType(), 1);
    EXPECT_EQ(docks().getCargoBays()[0]->getCapacity(), 300);
    EXPECT_TRUE(docks().hasCargoCapacity());
}

TEST_F(ShipDocksTest, OnlyAPodTheShipMayTakeInIsTakenOnContact)
{
    // Neither ship nor pod targets the other, so contact alone is not enough, although both are
    // neutral.
    CargoPod* stranger = pod("orePod", 5);
    hauler->onCollision(stranger);
    EXPECT_TRUE(docks().getPodDocks()[0]->isEmpty());

    CargoPod* aimedAtUs = pod("orePod", 5);
    aimedAtUs->setTarget(hauler);
    hauler->onCollision(aimedAtUs);
    EXPECT_EQ(docks().getPodDocks()[0]->getPod(), aimedAtUs);

    CargoPod* targeted = pod("crewPod", 1000); // filled to its capacity
    hauler->setTargetDirect(targeted);
    hauler->onCollision(targeted);
    EXPECT_EQ(docks().getPodDocks()[1]->getPod(), targeted);
    EXPECT_EQ(pickUps(), (std::vector<std::string>{"pick_up " + aimedAtUs->getName() + " hauler",
                                                   "pick_up " + targeted->getName() + " hauler"}))
        << "each pick-up is a mission event; the refused pod none";
    // The hauler's target was the pod it has just taken in, and docking clears it.
    EXPECT_EQ(hauler->getTarget(), nullptr);
    // The argument is a cargo type: 3 for the crew, 2 for the ore. Both docks are taken, so the
    // answer depends on the room left in the pod of that type.
    EXPECT_TRUE(docks().arePodDocksFull(3)) << "the crew pod is full";
    EXPECT_FALSE(docks().arePodDocksFull(2)) << "the ore pod holds 5 of 10";
}

TEST_F(ShipDocksTest, WithDocksTakenCargoGoesIntoTheBayAndAnEmptiedPodGoes)
{
    // Fills both pod docks, which leaves the bay as the only place for the food that follows.
    for (const char* id : {"orePod", "crewPod"}) {
        CargoPod* carried = pod(id, 10);
        carried->setTarget(hauler);
        ASSERT_TRUE(docks().tryDockObject(carried));
    }
    CargoBay& bay = *docks().getCargoBays()[0];
    CargoPod* food = pod("foodPod", 10);
    food->setTarget(hauler);
    // Switched off beforehand so that the check below proves the docking itself switched it on.
    food->setDestroyIfEmpty(false);
    EXPECT_TRUE(docks().tryDockObject(food));
    EXPECT_EQ(*bay.getCounter(1), 10);
    EXPECT_EQ(pickUps().back(), "pick_up " + food->getName() + " hauler") << "cargo into a bay is a pick-up too";
    EXPECT_TRUE(food->isDestroyIfEmpty());
    // A true result from update asks for the object's removal.
    EXPECT_TRUE(food->update(0.016f)) << "an emptied pod removes itself";

    // The bay already holds 10, so this brings it to 295 of 300. Of the next pod's 10 units 5 fit
    // and 5 stay in the pod.
    int fill = 285;
    bay.add(1, fill, 1);
    CargoPod* rest = pod("foodPod", 10);
    rest->setTarget(hauler);
    rest->setDestroyIfEmpty(false);
    // Taking in part of the cargo counts as success too.
    EXPECT_TRUE(docks().tryDockObject(rest));
    EXPECT_EQ(*bay.getCounter(1), 300);
    EXPECT_EQ(rest->getCargoAmount(), 5);
    EXPECT_FALSE(rest->update(0.016f)) << "a pod with cargo left stays";
}

TEST_F(ShipDocksTest, EachTakeInPlaysTheDockSoundAtTheShip)
{
    combat::RecordingObjectSounds sounds;
    world->setObjectSoundLink(&sounds);
    CargoPod* stranger = pod("orePod", 5);
    hauler->onCollision(stranger);
    EXPECT_TRUE(sounds.calls.empty()) << "a refused pod makes no sound";
    CargoPod* carried = pod("orePod", 5);
    carried->setTarget(hauler);
    hauler->onCollision(carried);
    const std::string play = "play " + std::to_string(shipDefinition("hauler01")->dockSound) + " haulerdockSound";
    // The whole list is compared, so one take-in gives exactly one call.
    EXPECT_EQ(sounds.calls, std::vector<std::string>{play});
    // The world holds a pointer to the local sounds object and so has to go first. Its end also
    // makes the ship release its sound, which is checked next.
    world.reset();
    EXPECT_EQ(sounds.calls.back(), "release haulerdockSound");
}

TEST_F(ShipDocksTest, PodDocksAreNotFullWhileOneIsEmpty)
{
    CargoPod* carried = pod("orePod", 10);
    carried->setTarget(hauler);
    ASSERT_TRUE(docks().tryDockObject(carried));
    // The ore pod is full with 10 of 10, but the second dock is empty and could still take another
    // pod.
    EXPECT_FALSE(docks().arePodDocksFull(2));
}

TEST_F(ShipDocksTest, RemovedPodLeavesItsDockEmpty)
{
    CargoPod* carried = pod("orePod", 10);
    carried->setTarget(hauler);
    ASSERT_TRUE(docks().tryDockObject(carried));
    world->removeObject(carried, true, true);
    EXPECT_TRUE(docks().getPodDocks()[0]->isEmpty());
    EXPECT_EQ(docks().getPodDocks()[0]->getCarried(), nullptr);
    // The constraint to the removed pod must go with it, or the physics world would keep a joint
    // to a body that is gone.
    EXPECT_EQ(constraints(), 0);
    // Shows that the hauler can still be updated after losing its pod, and that it does not ask to
    // be removed itself.
    EXPECT_FALSE(hauler->update(0.016f));
}

TEST_F(ShipDocksTest, RemovedCarrierLetsItsPodsGoFree)
{
    CargoPod* carried = pod("orePod", 10);
    carried->setTarget(hauler);
    ASSERT_TRUE(docks().tryDockObject(carried));
    ASSERT_EQ(constraints(), 1);
    // From here on hauler points to a removed ship; only the pod may still be examined.
    world->removeObject(hauler, true, true);
    EXPECT_EQ(constraints(), 0);
    EXPECT_FALSE(carried->hasAttachedObjects()) << "the pod keeps no pointer to its carrier";
    // Carrying changes what the pod weighs in the simulation, so its own mass has to be back once
    // it is free.
    EXPECT_FLOAT_EQ(carried->getMassMultiplier(), 1);
    EXPECT_FALSE(carried->update(0.016f));
}

TEST_F(ShipDocksTest, DroppedPodsWithoutPickupAreLaunched)
{
    CargoPod* carried = pod("orePod", 10);
    carried->setTarget(hauler);
    ASSERT_TRUE(docks().tryDockObject(carried));
    docks().dropAllCarried(true, false);
    EXPECT_TRUE(docks().getPodDocks()[0]->isLaunching());
    // Its own faction is refused as well, so the pod cannot be collected again right after the
    // drop.
    EXPECT_FALSE(carried->canBePickedUpBy(carried->getFaction()));
    // The launch runs in the hauler's update. Half a second is enough to end it, and only then is
    // the constraint released.
    hauler->update(0.5f);
    EXPECT_FALSE(docks().getPodDocks()[0]->isLaunching());
    EXPECT_EQ(constraints(), 0);
}

TEST_F(ShipDocksTest, MovingOrTurningTheShipDirectlyTakesItsPodsAlong)
{
    CargoPod* carried = pod("orePod", 5);
    carried->setTarget(hauler);
    ASSERT_TRUE(docks().tryDockObject(carried));
    PodDock& dock = *docks().getPodDocks()[0];
    // No update or physics step follows, so the pod has to be moved along within this call.
    hauler->setPosition(Ogre::Vector3(500, 0, 0));
    EXPECT_TRUE(carried->getPosition().positionEquals(dock.getDockPosition(), 1e-3f));
    // The comparison above would also hold if dock and pod had both stayed behind; this shows that
    // they really moved.
    EXPECT_GT(carried->getPosition().x, 400);
    hauler->setOrientation(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y));
    EXPECT_TRUE(carried->getOrientation().equals(dock.getDockOrientation(), Ogre::Degree(0.01f)));
}

TEST_F(ShipDocksTest, APodTakenAboardSendsAnActiveTransportBackOnItsRoute)
{
    AsteroidBase* home = world->getFactories().createAsteroidBase("Home", "Home", hashString("asteroidBase01"),
                                                                  Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, 4000),
                                                                  true, hashString("neutral"));
    ShipAIManager* ai = hauler->getAIManager();
    // Checks the active node for null first, then its type and target, so any other order, or
    // docking elsewhere, does not count.
    const auto headsHome = [ai, home] {
        return ai->getActiveNode() && ai->getActiveNode()->getType() == AINodeType::DockWithObject &&
               ai->getActiveNode()->getTargetObject() == home;
    };
    CargoPod* first = pod("orePod", 5);
    first->setTarget(hauler);
    ASSERT_TRUE(docks().tryDockObject(first));
    EXPECT_FALSE(ai->hasOrders()) << "an inactive AI takes no work";

    ai->activate();
    // Into the second pod dock, then, with both docks taken, into the food bay.
    for (const char* id : {"crewPod", "foodPod"}) {
        SCOPED_TRACE(id);
        // Clears the order from the previous pass, so that a leftover one cannot pass for a new
        // one.
        ai->cancelOrders(true);
        CargoPod* carried = pod(id, 5);
        carried->setTarget(hauler);
        ASSERT_TRUE(docks().tryDockObject(carried));
        EXPECT_TRUE(headsHome());
    }
    // Without this the order to head home from the last pass would still stand and hide the
    // result.
    ai->cancelOrders(true);
    // It gets no target, and the hauler does not aim at it either, so it is turned away.
    CargoPod* refused = pod("foodPod", 5);
    EXPECT_FALSE(docks().tryDockObject(refused));
    EXPECT_FALSE(ai->hasOrders()) << "a pod not taken in changes nothing";
}

TEST_F(ShipDocksTest, AMiningShipScoopsOreIntoAnOrePodAndUsesTheRockUp)
{
    // The hauler's definition made a miner whose pod docks take raw ore, for this test only.
    struct MiningHauler
    {
        Ship_LibraryObject* definition = shipDefinition("hauler01");
        // Copied when the struct is built, before the constructor body changes the definition.
        // This relies on definition being declared first.
        Ship_LibraryObject saved = *definition;
        MiningHauler()
        {
            definition->shipClass = 6;
            // Taken by reference, as a copy would leave the definition's docks unchanged.
            for (DockRecord& dock : definition->docks)
                dock.bCanAcceptRawResource = true;
        }
        ~MiningHauler() { *definition = saved; }
    } mining;
    // A new ship is needed: the fixture's hauler was built before the definition changed.
    Ship* miner = addShip("hauler01", "miner", "neutral");
    ShipDocks& minerDocks = miner->getDocks();
    const auto rock = [this](const char* id) {
        return world->getFactories().createAsteroid(hashString(id), Ogre::Quaternion::IDENTITY,
                                                    Ogre::Vector3(0, 0, -40), false);
    };

    Asteroid* passing = rock("asteroidOre01");
    EXPECT_FALSE(minerDocks.tryCollectOre(passing, true)) << "without a tractor beam only its target";
    EXPECT_TRUE(minerDocks.getPodDocks()[0]->isEmpty());

    // Targeted this time, so the refusal can only come from the missing ore.
    Asteroid* plain = rock("asteroidSmall01");
    miner->setTargetDirect(plain);
    EXPECT_FALSE(minerDocks.tryCollectOre(plain, true)) << "a rock without ore gives nothing";
    EXPECT_TRUE(minerDocks.getPodDocks()[0]->isEmpty());

    Asteroid* ore = rock("asteroidOre01");
    miner->setTargetDirect(ore);
    EXPECT_TRUE(minerDocks.tryCollectOre(ore, true));
    const PodDock& first = *minerDocks.getPodDocks()[0];
    EXPECT_EQ(first.getCarriedCargoType(), 2) << "an ore pod is made in the first empty dock";
    EXPECT_EQ(first.getCarriedCounter(2), 10) << "65 ore fill the 10-unit pod";
    // A life timer below 0 marks the rock as used up, although the pod took only 10 of its 65 ore.
    EXPECT_FLOAT_EQ(ore->getLifeTimer(), -0.1f);
    EXPECT_TRUE(minerDocks.getPodDocks()[1]->isEmpty());

    // The second dock is empty, yet no further ore pod is made for it: the scoop fails and the
    // rock is given a limited life instead.
    Asteroid* more = rock("asteroidOre01");
    miner->setTargetDirect(more);
    EXPECT_FALSE(minerDocks.tryCollectOre(more, true)) << "the ore pod is full and the other dock holds none";
    EXPECT_TRUE(more->isLifeLimited());
    EXPECT_LE(more->getLifeTimer(), 5) << "a rock left unscooped has 5 s at most to live";
    EXPECT_TRUE(minerDocks.getPodDocks()[1]->isEmpty());
}

} // namespace
