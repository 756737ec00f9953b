// What a ship says it carries: a hauler (an ore and a crew pod dock, a food bay) and, made from the hauler's
// definition for one test, a freighter with no pod docks, an ore bay, an ore dock and a ship dock.

#include "ai/ShipAIManager.h"
#include "data/DefinitionSubRecords.h"
#include "data/FormationType.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "objects/Asteroid.h"
#include "objects/CargoBay.h"
#include "objects/CargoPod.h"
#include "objects/Dock.h"
#include "objects/OreDock.h"
#include "objects/PodDock.h"
#include "ships/ShipDocks.h"
#include "ships/ShipFormations.h"
#include "support/CombatWorld.h"
#include "support/ScopedDefinition.h"

namespace {

// Loads a hauler with pods and food and checks that its cargo queries report what its docks and
// bays hold. The constructor adds the hauler to a fresh world, the helpers fill it through the
// same dock and bay calls that other code can use, and each test then reads the answers back from
// the ship. Tests that need a different layout change the hauler01 definition first and add
// another ship afterwards, so the order of those two steps matters.
class ShipCargoTest : public CombatWorld
{
protected:
    // The CombatWorld base is built before this initializer runs, so there is already a world for
    // addShip to put the hauler in.
    ShipCargoTest() : hauler(addShip("hauler01", "hauler", "neutral")) {}

    // A pod holding the amount, taken into the hauler's dock that allows its kind.
    CargoPod* dockPod(const std::string& id, int amount)
    {
        CargoPod* made = world->getFactories().createCargoPod(Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, 30),
                                                              hashString(id), hashString("neutral"));
        // Nothing here checks that the whole amount went in. An amount above the pod's capacity
        // would show up only in a later cargo count.
        int rest = amount;
        made->addCargo(made->getCargoType(), rest, 1);
        made->setTarget(hauler);
        // An EXPECT, because fatal gtest assertions need a function returning void. After a failed
        // docking the test goes on with a pod that is not in a dock.
        EXPECT_TRUE(hauler->getDocks().tryDockObject(made)) << id;
        return made;
    }
    void fillFoodBay(int amount)
    {
        // Bay 0 has to be the hauler's food bay. As with the pods, an amount that does not fit is
        // not reported here.
        int rest = amount;
        hauler->getDocks().getCargoBays()[0]->add(food, rest, 1);
    }

    // Cargo kinds are plain numbers throughout: the same values go into bay records, bays and the
    // ship's queries, so they must agree with the numbers in the definitions.
    static constexpr int energy = 0;
    static constexpr int food = 1;
    static constexpr int ore = 2;
    static constexpr int crew = 3;
    Ship* hauler;
};

// The "has" queries tell of the fittings and the "is carrying" queries of their contents, so a new
// hauler answers yes to the first and no to the second.
TEST_F(ShipCargoTest, EmptyPodDocksLeaveRoomAndCarryNothing)
{
    EXPECT_EQ(hauler->getPodDockCount(), 2);
    EXPECT_TRUE(hauler->hasPodDocks());
    EXPECT_TRUE(hauler->hasCargoBays());
    EXPECT_TRUE(hauler->hasEmptyPodDock());
    EXPECT_TRUE(hauler->hasRoomInPodDocks());
    EXPECT_FALSE(hauler->isCarryingPods());
    EXPECT_FALSE(hauler->isCarryingOre());
    EXPECT_FALSE(hauler->isCarryingShips());
    EXPECT_EQ(hauler->getOreLoad(), 0);
    // The lookup goes by the pod a dock holds, not by the kind it allows: the ore dock is there
    // but empty, so the result is null.
    EXPECT_EQ(hauler->getPodDockOfKind(ore), nullptr);
}

TEST_F(ShipCargoTest, WithPodDocksOnlyThePodsCount)
{
    // The bay must really hold food, or the zero expected for food below would prove nothing.
    fillFoodBay(100);
    CargoPod* orePod = dockPod("orePod", 7);
    dockPod("crewPod", 4);

    const struct
    {
        int kind;
        int amount;
        const char* why;
    } cases[] = {
        {ore, 7, "the ore pod"},
        {crew, 4, "the crew pod"},
        {food, 0, "the food bay is not counted while the ship has pod docks"},
        {energy, 0, "no pod of the kind"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hauler->getCargoAmount(c.kind), c.amount) << c.why;

    EXPECT_TRUE(hauler->isCarryingPods());
    EXPECT_FALSE(hauler->hasEmptyPodDock());
    // Room is counted in docks: both are taken, so there is none, although the pods hold just 7
    // and 4 units.
    EXPECT_FALSE(hauler->hasRoomInPodDocks());
    // Fatal, because the next line dereferences the dock.
    ASSERT_NE(hauler->getPodDockOfKind(ore), nullptr);
    EXPECT_EQ(hauler->getPodDockOfKind(ore)->getPod(), orePod);
    EXPECT_EQ(hauler->getPodDockOfKind(food), nullptr);
}

TEST_F(ShipCargoTest, WithoutPodDocksTheBaysAndTheCarriedRocksCount)
{
    ScopedDefinition<Ship_LibraryObject> definition(shipDefinition("hauler01"));
    // attachedID names what the dock starts with and objectIDs what it lets in, so the same id
    // goes into both.
    DockRecord oreDock;
    oreDock.dockType = static_cast<int>(DockType::Ore);
    oreDock.attachedID = hashString("asteroidOre01");
    oreDock.objectIDs = {oreDock.attachedID};
    DockRecord emptyOreDock; // allows no rock, so it stays empty
    emptyOreDock.dockType = static_cast<int>(DockType::Ore);
    DockRecord shipDock;
    shipDock.dockType = static_cast<int>(DockType::Ship);
    shipDock.attachedID = hashString("fighterDrone01");
    shipDock.objectIDs = {shipDock.attachedID};
    definition->docks = {oreDock, emptyOreDock, shipDock};
    // The order fixes the indexes used below: bay 0 takes ore and bay 1 food.
    definition->cargoBays = {CargoBayRecord{ore, 100}, CargoBayRecord{food, 100}};
    Ship* freighter = addShip("hauler01", "freighter", "neutral");
    // The docks get their rock and drone from this call, so it has to come before the rock is
    // read.
    freighter->getDocks().fillFromDefinition();
    int rest = 30;
    freighter->getDocks().getCargoBays()[0]->add(ore, rest, 1);
    rest = 20;
    freighter->getDocks().getCargoBays()[1]->add(food, rest, 1);
    const Asteroid* rock = freighter->getDocks().getOreDocks()[0]->getRock();
    ASSERT_NE(rock, nullptr);
    const int rockOre = rock->getOreValue();
    // With a rock worth 0 the sums below would hold even if carried rocks were never counted.
    ASSERT_GT(rockOre, 0);

    EXPECT_EQ(freighter->getOreLoad(), rockOre) << "only the dock holding a rock adds";
    EXPECT_EQ(freighter->getCargoAmount(ore), 30 + rockOre) << "the ore bay and the carried rock";
    EXPECT_EQ(freighter->getCargoAmount(food), 20) << "rocks add to ore only";
    EXPECT_EQ(freighter->getCargoAmount(crew), 0);
    EXPECT_TRUE(freighter->isCarryingOre());
    EXPECT_TRUE(freighter->isCarryingShips());
    EXPECT_FALSE(freighter->isCarryingPods());
    EXPECT_EQ(freighter->getPodDockCount(), 0);
    EXPECT_FALSE(freighter->hasEmptyPodDock()) << "no pod docks at all";
    EXPECT_FALSE(freighter->hasRoomInPodDocks()) << "bays alone give no pod room";
}

TEST_F(ShipCargoTest, AReleasedPodKeptBackCannotBePickedUpByItsSide)
{
    CargoPod* orePod = dockPod("orePod", 7);
    EXPECT_EQ(hauler->releasePodOfKind(food, false), nullptr) << "no pod of that kind";
    EXPECT_EQ(hauler->releasePodOfKind(ore, false), orePod);
    EXPECT_TRUE(hauler->hasEmptyPodDock());
    EXPECT_EQ(hauler->getCargoAmount(ore), 0);
    // Half a second of the hauler's own update passes before the check, so the ban has to outlast
    // the release itself.
    hauler->update(0.5f);
    EXPECT_FALSE(orePod->canBePickedUpBy(orePod->getFaction()));
    EXPECT_EQ(orePod->getTarget(), nullptr);
}

TEST_F(ShipCargoTest, APodHandedOverFliesToTheTargetOrStaysCollectable)
{
    Ship* receiver = addShip("hauler01", "receiver", "neutral", Ogre::Vector3(0, 0, -200));
    CargoPod* orePod = dockPod("orePod", 7);
    CargoPod* crewPod = dockPod("crewPod", 4);

    // A pod handed over takes the ship's current target as its own, so the target is set before
    // the release.
    hauler->setTargetDirect(receiver);
    EXPECT_EQ(hauler->releaseFromPodDock(*hauler->getPodDockOfKind(ore), true), orePod);
    EXPECT_EQ(orePod->getTarget(), receiver);

    hauler->setTargetDirect(nullptr);
    // The dock is kept by reference because getPodDockOfKind finds it through its pod: once the
    // pod is out, the same lookup would give null and the second release could not be tried.
    PodDock& crewDock = *hauler->getPodDockOfKind(crew);
    EXPECT_EQ(hauler->releaseFromPodDock(crewDock, true), crewPod);
    EXPECT_EQ(hauler->releaseFromPodDock(crewDock, true), nullptr) << "the dock is empty now";
    hauler->update(0.5f);
    EXPECT_TRUE(crewPod->canBePickedUpBy(crewPod->getFaction())) << "handed over without a target";
}

TEST_F(ShipCargoTest, ScoopingTakesAnyOreRockAndFillsAnOrePod)
{
    ScopedDefinition<Ship_LibraryObject> definition(shipDefinition("hauler01"));
    // Set on every dock before the miner is added, so that the miner is built with docks that
    // accept raw ore.
    for (DockRecord& dock : definition->docks)
        dock.bCanAcceptRawResource = true;
    Ship* miner = addShip("hauler01", "miner", "neutral");
    const auto rock = [this](const char* id) {
        return world->getFactories().createAsteroid(hashString(id), Ogre::Quaternion::IDENTITY,
                                                    Ogre::Vector3(0, 0, -40), false);
    };

    EXPECT_FALSE(miner->collectOreFromAsteroid(rock("asteroidSmall01"))) << "a rock without ore";
    // The refused rock must not leave an empty pod behind in a dock.
    EXPECT_FALSE(miner->isCarryingPods());
    EXPECT_TRUE(miner->collectOreFromAsteroid(rock("asteroidOre01"))) << "no need to target the rock";
    EXPECT_EQ(miner->getCargoAmount(ore), 10) << "the ore fills the 10-unit pod";
    EXPECT_NE(miner->getPodDockOfKind(ore), nullptr);
}

TEST_F(ShipCargoTest, FollowersAreTheCombatShipsFollowingTheShip)
{
    Ship* first = addShip("fighterDrone01", "first", "neutral", Ogre::Vector3(50, 0, 0));
    Ship* second = addShip("fighterDrone01", "second", "neutral", Ogre::Vector3(-50, 0, 0));
    Ship* other = addShip("fighterDrone01", "other", "neutral", Ogre::Vector3(0, 50, 0));
    EXPECT_EQ(hauler->countFollowers(), 0);
    first->getAIManager()->orderFollow(hauler, false);
    second->getAIManager()->orderFollow(hauler, false);
    // This one follows a follower. It counts for first but not for the hauler, whose total stays
    // at 2: chains are not added up.
    other->getAIManager()->orderFollow(first, false);
    // No frame is run in between, so the count reflects the orders as soon as they are given.
    EXPECT_EQ(hauler->countFollowers(), 2);
    EXPECT_EQ(first->countFollowers(), 1);
}

TEST_F(ShipCargoTest, DefaultFormationTypeAndStationMarkComeFromDefinitionAndStation)
{
    ScopedDefinition<Ship_LibraryObject> definition(shipDefinition("hauler01"));
    // The leader reads its default from the definition, so the change comes before the ship is
    // added.
    definition->defaultFormationType = FormationType::LeftLine;
    Ship* leader = addShip("hauler01", "leader", "neutral");
    EXPECT_EQ(leader->formations().getDefaultFormationType(), FormationType::LeftLine);

    EXPECT_FALSE(leader->isTakenInByStation());
    leader->setTakenInByStation();
    EXPECT_TRUE(leader->isTakenInByStation());
}

} // namespace
