// The logistics orders: a transport's route between two transfer platforms, the hand-over of cargo, pick-up and
// delivery of pods and rocks, retreat and return to neutral. Contacts are made by hand (the ship's own contact
// handler) once two objects are close enough to touch.

#include "AITestSupport.h"
#include "ai/BeingRepairedNode.h"
#include "ai/DeliverCargoNode.h"
#include "ai/GetCargoFromObjectNode.h"
#include "ai/PickUpObjectNode.h"
#include "ai/RetreatNode.h"
#include "ai/ReturnToNeutralNode.h"
#include "ai/TransportShipAIManager.h"
#include "ai/TransportShipNode.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/CargoType.h"
#include "framework/Hash.h"
#include "framework/XmlDocument.h"
#include "objects/CargoPod.h"
#include "objects/Gate.h"
#include "objects/PodDock.h"
#include "ships/ShipDocks.h"
#include "stations/AsteroidBase.h"
#include "stations/Base.h"
#include "stations/TransferPlatform.h"

#include <functional>
#include <sstream>

namespace {

// Drives the logistics orders in two ways: through a ship's AI manager, with world frames run
// until a condition holds, or through a node the test builds and updates itself. In the first way
// frameWithContacts() compares the pods aboard before and after each frame, logs those that left
// in handedOver, and fakes the touch that ends a pick-up; typesHandedTo() then reads the log for
// one destination. The fixture's world has two stocked bases with a platform each and one hauler.
// The retreat tests reuse that world and add a second ship and possible homes.
constexpr int food = cargoCode(CargoType::Food);
constexpr int ore = cargoCode(CargoType::Ore);
constexpr int crew = cargoCode(CargoType::Crew);
constexpr int energy = cargoCode(CargoType::Energy);

class LogisticsTest : public AIWorld
{
protected:
    LogisticsTest()
    {
        // The meshes are set up before the first platform or pod is made. The loop covers the
        // library's pod kinds, so a test may create a pod by whichever id it needs.
        combat::boxMesh("transferPlatform.mesh", Ogre::Vector3(60, 30, 60));
        for (const auto& pod : library().cargoPods)
            combat::boxMesh(pod->meshName, Ogre::Vector3(4, 4, 4));
        // Starts 300 units from the north platform and 1200 from the south one.
        hauler = aiShip("hauler01", "Hauler", "neutral", Ogre::Vector3(0, 0, -300));
        // The crew capacity is raised before the stock goes in and lies well above the 500 added
        // of a kind.
        north.setCrewCapacity(1000);
        north.addResources(0, 500, 0, 500);
        south.addResources(0, 0, 500, 0);
        northDepot = platform(north, "North", Ogre::Vector3(0, 0, 0));
        southDepot = platform(south, "South", Ogre::Vector3(0, 0, -1500));
    }

    TransferPlatform* platform(Base& base, const std::string& name, const Ogre::Vector3& position)
    {
        // The cast is unchecked, so the id passed to the factory has to be that of a transfer
        // platform.
        return static_cast<TransferPlatform*>(
            world->getFactories().createStation(&base, name, name, true, hashString("transferPlatform01"),
                                                Ogre::Quaternion::IDENTITY, position, hashString("neutral")));
    }
    // A pod of the kind holding the amount, in one of the ship's pod docks.
    CargoPod* carry(Ship* ship, const std::string& id, int amount = 5)
    {
        CargoPod* pod = world->getFactories().createCargoPod(Ogre::Quaternion::IDENTITY, ship->getPosition(),
                                                             hashString(id), hashString("neutral"));
        int rest = amount;
        // The cargo type comes from the pod itself, so the id alone decides what is carried:
        // "foodPod" brings food.
        pod->addCargo(pod->getCargoType(), rest, 1);
        pod->setTarget(ship);
        // A failed docking is reported with the pod's id but does not stop the test, since a fatal
        // assertion cannot be used in a function that returns a value.
        EXPECT_TRUE(ship->getDocks().tryDockObject(pod)) << id;
        return pod;
    }
    std::vector<int> carried(const Ship* ship) const
    {
        // The types come in dock order, not sorted, so a test expecting more than one has to sort
        // them first.
        std::vector<int> types;
        for (const auto& dock : ship->getDocks().getPodDocks())
            if (!dock->isEmpty())
                types.push_back(dock->getCarriedCargoType());
        return types;
    }
    // The kinematic stand-in's thrusters only creep, so the final run into a pod is cut short: the two touch a
    // second after the approach has brought the hauler close.
    float touchDistance(const PhysicalObject* pod) const
    {
        // Both extents and the approach's own clearance are summed, with 5 units of slack on top
        // for where the hauler ends its approach.
        return hauler->getMaxExtent() + pod->getMaxExtent() + PickUpObjectNode::approachClearance + 5;
    }
    static constexpr int runFrames = 60;
    // Counts frames in a row spent close; one frame outside the distance sets it back to 0. The
    // touch comes on the 61st, because the count has to exceed runFrames, and is repeated each
    // frame while the pick-up of a close pod stays active.
    int closeFrames = 0;
    // One world frame; a pod the hauler goes for touches it once close. Each pod handed over is noted with the
    // object it is aimed at and how far from it it left the hauler.
    void frameWithContacts()
    {
        // Names and types are copied rather than pointers, as a pod may be destroyed during the
        // frame and could not be asked afterwards.
        std::vector<std::pair<std::string, int>> before;
        for (const CargoPod* pod : podsAboard())
            before.emplace_back(pod->getName(), pod->getCargoType());
        // Read before the frame as well: it stands in as the destination of a pod that vanishes,
        // and the order may have changed by the time the frame is over.
        PhysicalObject* target = hauler->getTarget();
        frames(1);
        for (const auto& [name, type] : before) {
            // A pod that left the world within the frame is looked up by name rather than touched.
            auto* pod = dynamic_cast<CargoPod*>(world->getQueries().findObjectByName(name));
            if (pod && isAboard(pod))
                continue;
            // A vanished pod counts as handed to the hauler's target. Its own position is gone, so
            // the distance is measured from the hauler.
            if (!pod) {
                handedOver.push_back({type, target, hauler->getPosition().distance(target->getPosition())});
                continue;
            }
            // A pod that is loose in the world counts only when it is aimed at something other
            // than the hauler. carry() aims pods at the hauler, so one that is merely dropped with
            // that target, or with none, is not logged.
            if (pod->getTarget() && pod->getTarget() != hauler)
                handedOver.push_back(
                    {type, pod->getTarget(), pod->getPosition().distance(pod->getTarget()->getPosition())});
        }
        // Looked up after the frame, since the frame can end or replace the order. Without a
        // pick-up order the pod is null, which also resets the count.
        const AINode* order = hauler->getAIManager()->getActiveNode();
        PhysicalObject* pod =
            order && order->getType() == AINodeType::PickUpObject ? order->getTargetObject() : nullptr;
        const bool close = pod && pod->getPosition().distance(hauler->getPosition()) < touchDistance(pod);
        closeFrames = close ? closeFrames + 1 : 0;
        if (closeFrames > runFrames)
            hauler->onCollision(pod);
    }
    // A world frame, then one update of a node the test runs outside the ship's AI.
    bool step(AINode& node)
    {
        // The world moves first, so the node decides on the positions of the new frame. No
        // contacts are faked and nothing is logged in handedOver here.
        frames(1);
        return node.update(frameTime);
    }
    bool runUntil(const std::function<bool()>& done, int maxFrames)
    {
        for (int i = 0; i < maxFrames; ++i) {
            // Tested before each frame, so a condition that already holds costs no frame; the call
            // after the loop covers the last frame run.
            if (done())
                return true;
            frameWithContacts();
        }
        return done();
    }
    std::vector<CargoPod*> podsAboard() const
    {
        std::vector<CargoPod*> pods;
        for (const auto& dock : hauler->getDocks().getPodDocks())
            if (dock->getPod())
                pods.push_back(dock->getPod());
        return pods;
    }
    bool isAboard(const CargoPod* pod) const
    {
        const std::vector<CargoPod*> pods = podsAboard();
        return std::find(pods.begin(), pods.end(), pod) != pods.end();
    }
    static void fill(TransportRoute& route, PhysicalObject* supplier, PhysicalObject* consumer, std::vector<int> cargo)
    {
        route.supplier = supplier;
        route.consumer = consumer;
        route.wantedCargo = std::move(cargo);
    }

    // The destination is kept only to be compared by address, so an entry can still be read after
    // that object has left the world.
    struct HandOver
    {
        int type;
        PhysicalObject* to;
        float distance;
    };
    std::vector<HandOver> handedOver;
    std::vector<int> typesHandedTo(const PhysicalObject* to) const
    {
        std::vector<int> types;
        for (const HandOver& pod : handedOver)
            if (pod.to == to)
                types.push_back(pod.type);
        // Sorted so that the order of the hand-overs does not matter. Expected lists have to be in
        // ascending code order too, as {food, crew} is.
        std::sort(types.begin(), types.end());
        return types;
    }

    Base north{"North base"};
    Base south{"South base"};
    Ship* hauler = nullptr;
    TransferPlatform* northDepot = nullptr;
    TransferPlatform* southDepot = nullptr;
};

// Food and crew go south, ore comes back north; the pod fetched first stays aboard while the second is fetched.
TEST_F(LogisticsTest, ATransportRunsItsRoutesBothWaysAndHandsTheCargoOverAtTheOtherEnd)
{
    auto* manager = hauler->getTransportAIManager();
    ASSERT_NE(manager, nullptr);
    // Both routes are filled before the manager is activated, so its first decision already sees
    // them.
    fill(manager->getRouteA(), northDepot, southDepot, {food, crew});
    fill(manager->getRouteB(), southDepot, northDepot, {ore});
    manager->activate();

    ASSERT_TRUE(runUntil([&] { return carried(hauler).size() == 2; }, 6000)) << "both pods fetched";
    std::vector<int> aboard = carried(hauler);
    std::sort(aboard.begin(), aboard.end());
    EXPECT_EQ(aboard, (std::vector<int>{food, crew}));
    // Less than the 500 put in shows that the pods were filled from the base's stock and not made
    // from nothing.
    EXPECT_LT(north.getResource(Base::Food), 500);
    EXPECT_LT(north.getResource(Base::Crew), 500);

    // The budget is ten times the first one, as it spans the trip south, the hand-over there, the
    // fetching of ore and the trip back. Waiting for the north to receive something means the
    // southern deliveries must be complete by then.
    ASSERT_TRUE(runUntil([&] { return !typesHandedTo(northDepot).empty(); }, 60000)) << "and ore back north";
    EXPECT_EQ(typesHandedTo(southDepot), (std::vector<int>{food, crew}));
    EXPECT_EQ(typesHandedTo(northDepot), (std::vector<int>{ore}));
    EXPECT_LT(south.getResource(Base::Ore), 500);
    // The platforms are 1500 apart, so a pod let go halfway would be about 750 from its
    // destination and fail this limit.
    for (const HandOver& pod : handedOver)
        EXPECT_LT(pod.distance, 300) << "handed over at the consumer";
    // The ore is logged when it leaves the hauler, which may be before the route is closed, so the
    // manager gets up to 1200 more frames to finish.
    EXPECT_TRUE(runUntil([&] { return !manager->getRouteB().isValid() && !manager->getCurrentRoute(); }, 1200));
    EXPECT_FALSE(manager->getRouteA().isValid()) << "routes that run once are over";
    EXPECT_TRUE(carried(hauler).empty());
}

TEST_F(LogisticsTest, StockTakingAtTheSupplierDropsWhatTheRouteDoesNotWantAndKeepsWhatItDoes)
{
    // Only the node is updated below and no world frames run, so the hauler has to begin next to
    // the platform: 60 units away instead of 300.
    hauler->setPosition(Ogre::Vector3(0, 0, -60));
    carry(hauler, "foodPod");
    carry(hauler, "energyPod");
    GetCargoFromObjectNode fetch(world.get(), hauler, northDepot);
    fetch.setWantedCargo({food, crew});
    fetch.start();
    // The bound keeps a fetch that never reaches stage 2 from hanging the test; the assertion
    // after the loop then reports it.
    for (int i = 0; i < 600 && fetch.getStage() < 2; ++i)
        fetch.update(frameTime);
    ASSERT_EQ(fetch.getStage(), 2);
    EXPECT_EQ(carried(hauler), (std::vector<int>{food})) << "the energy pod is dropped, the food pod kept";
    EXPECT_EQ(fetch.getWantedCargo(), (std::vector<int>{crew})) << "only crew is still to be asked for";
}

TEST_F(LogisticsTest, AShipThatIsItsOwnSupplierChecksItsHoldingsAtItsSecondUpdate)
{
    carry(hauler, "foodPod");
    carry(hauler, "energyPod");
    // Supplier and receiver are the same ship, so there is no flight and the updates can be
    // counted one by one. The first does nothing, the second drops the energy pod and keeps the
    // food, and the third finds nothing left to fetch and reports completion.
    GetCargoFromObjectNode fetch(world.get(), hauler, hauler);
    fetch.setWantedCargo({food});
    fetch.start();
    EXPECT_FALSE(fetch.update(frameTime));
    EXPECT_EQ(carried(hauler).size(), 2u) << "no check yet at the first update";
    EXPECT_FALSE(fetch.update(frameTime));
    EXPECT_EQ(carried(hauler), (std::vector<int>{food}));
    EXPECT_TRUE(fetch.update(frameTime)) << "every wanted type is carried";

    // The food pod kept by the first fetch is still aboard. It strikes one of the two food
    // entries, the other stays open, and so the third update, which completed the first fetch,
    // must not complete this one.
    GetCargoFromObjectNode twoOfAKind(world.get(), hauler, hauler);
    twoOfAKind.setWantedCargo({food, food});
    twoOfAKind.start();
    twoOfAKind.update(frameTime);
    twoOfAKind.update(frameTime);
    EXPECT_FALSE(twoOfAKind.update(frameTime)) << "one food pod satisfies only one entry";
}

// The hand-over faces the destination and aims each pod at it even when the ship has taken another target; a
// ship takes energy and ore only, and the delivery still completes.
TEST_F(LogisticsTest, DeliveryToAShipHandsOverEnergyAndOreAndAimsThePodsAtTheDestination)
{
    // The tanker is 100 units from the hauler and the decoy 900 off to the side, so the two lie in
    // clearly different directions.
    Ship* tanker = aiShip("hauler01", "Tanker", "neutral", Ogre::Vector3(0, 0, -400));
    Ship* decoy = aiShip("hornet", "Decoy", "neutral", Ogre::Vector3(900, 0, -300));
    CargoPod* oreAboard = carry(hauler, "orePod");
    carry(hauler, "foodPod");
    DeliverCargoNode deliver(world.get(), hauler, tanker);
    deliver.start();
    int steps = 0;
    for (; steps < 1200 && deliver.getStage() < 2; ++steps)
        step(deliver);
    ASSERT_EQ(deliver.getStage(), 2);
    EXPECT_FLOAT_EQ(controls(hauler).getCommandedSpeed(), 0);
    // Switched only once stage 2 is reached and before the ore pod leaves. If the node aimed pods
    // at the ship's current target, the ore would go to the decoy.
    hauler->setTargetDirect(decoy);
    for (int i = 0; i < 120 && isAboard(oreAboard); ++i)
        step(deliver);
    ASSERT_FALSE(isAboard(oreAboard));
    EXPECT_EQ(oreAboard->getTarget(), tanker);
    EXPECT_EQ(hauler->getLocalMessage(), "Delivering cargo to Tanker");

    bool done = false;
    // Counted from the frame in which the ore pod left, so completion has to come at least
    // handOverSeconds after that. The step that completes the order is counted too, as the loop
    // still adds its frame time; 20 seconds is the cap.
    float waited = 0;
    for (; waited < 20 && !done; waited += frameTime)
        done = step(deliver);
    EXPECT_TRUE(done);
    EXPECT_GE(waited, DeliverCargoNode::handOverSeconds);
    EXPECT_EQ(carried(hauler), (std::vector<int>{food})) << "a ship takes no food";
}

TEST_F(LogisticsTest, ARouteEndRemovedFromTheWorldEndsTheRouteWhicheverHalfRuns)
{
    TransportShipNode route(world.get(), hauler, northDepot, southDepot);
    route.setWantedCargo({food});
    route.start();
    ASSERT_EQ(route.getStage(), 0);
    // The hauler is not an end of the route, so forgetting it must neither end the route nor
    // change the target, which is the supplier while fetching.
    EXPECT_FALSE(route.forgetObject(hauler));
    EXPECT_EQ(route.getTargetObject(), northDepot);
    EXPECT_TRUE(route.forgetObject(southDepot)) << "the consumer goes while fetching";

    // This node is not started. Losing the supplier ends it all the same, and it must not go on
    // naming the removed platform as its target.
    TransportShipNode other(world.get(), hauler, northDepot, southDepot);
    EXPECT_TRUE(other.forgetObject(northDepot));
    EXPECT_EQ(other.getTargetObject(), nullptr);
}

TEST_F(LogisticsTest, APickUpEndsOnceTheShipHasTouchedThePodAfterItsApproach)
{
    hauler->getAIManager()->activate();
    CargoPod* pod = world->getFactories().createCargoPod(Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -900),
                                                         hashString("foodPod"), hashString("neutral"));
    int amount = 5;
    pod->addCargo(food, amount, 1);
    AINode* order = hauler->getAIManager()->orderPickUp(pod, false);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->getStatusText(), "Picking up " + pod->getDisplayName());
    frames(1);
    EXPECT_EQ(hauler->getTarget(), pod);
    // Given straight to the order, before the hauler has come near. The touch by the pod counts
    // and the one by the platform does not, giving 1 and not 2, and the pod still has to be
    // fetched by a real approach afterwards.
    order->onCollision(pod);
    order->onCollision(northDepot);
    EXPECT_EQ(order->getCollisionCount(), 1) << "only the other object counts";
    ASSERT_TRUE(runUntil([&] { return isAboard(pod); }, 3000));
    EXPECT_NE(hauler->getAIManager()->getActiveNodeType(), AINodeType::PickUpObject);
}

// An idle transport with an empty pod dock goes for the nearest loose pod, once, and brings it aboard.
TEST_F(LogisticsTest, AnIdleTransportWithRoomFetchesTheNearestLoosePod)
{
    // The hauler is at z -300, so this pod is 900 away and the other 400. The farther one is
    // created first, so simply taking the first pod found would fail the test.
    CargoPod* far = world->getFactories().createCargoPod(Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -1200),
                                                         hashString("foodPod"), hashString("neutral"));
    CargoPod* near = world->getFactories().createCargoPod(Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -700),
                                                          hashString("foodPod"), hashString("neutral"));
    for (CargoPod* pod : {far, near}) {
        int amount = 5;
        pod->addCargo(food, amount, 1);
    }
    ShipAIManager& ai = *hauler->getAIManager();
    ai.activate();
    ASSERT_TRUE(runUntil([&] { return ai.getActiveNodeType() == AINodeType::PickUpObject; }, 5));
    EXPECT_EQ(ai.getActiveNode()->getTargetObject(), near);
    // Ten more frames give the idle manager the chance to order again while the pick-up is
    // running; target and queue must both stay as they are.
    frames(10);
    EXPECT_EQ(ai.getActiveNode()->getTargetObject(), near) << "still after the same pod";
    EXPECT_TRUE(ai.getQueue().empty()) << "the pod it is fetching is not ordered again";
    ASSERT_TRUE(runUntil([&] { return isAboard(near); }, 3000));
}

TEST_F(LogisticsTest, APositionDeliveryComesToRestAndDropsThePods)
{
    CargoPod* pod = carry(hauler, "foodPod");
    hauler->getAIManager()->activate();
    // About 640 units from the hauler's start (400 across and 500 along), so it has to fly there
    // and brake.
    const Ogre::Vector3 drop(400, 0, -800);
    hauler->getAIManager()->orderDeliverCargoToPosition(drop, false);
    ASSERT_TRUE(runUntil([&] { return !isAboard(pod); }, 3000));
    // The pod may be let go within two ship extents of the point; the 1 is slack for the
    // comparison.
    EXPECT_LE(hauler->getPosition().distance(drop), 2 * hauler->getMaxExtent() + 1);
    EXPECT_TRUE(hauler->isStill());
    EXPECT_NE(hauler->getAIManager()->getActiveNodeType(), AINodeType::DeliverCargoToPosition);
}

TEST_F(LogisticsTest, AShipAwaitingRepairsHoldsThePointTheWorldShiftMovedIt)
{
    Ship* repairer = aiShip("hornet", "Repairer", "neutral", Ogre::Vector3(200, 0, -300));
    // The node is not started, so the point it holds must be taken when it is built. It is the
    // hauler's place, not the repairer's: (0, 0, -300) moved by the shift gives (1000, -50, -50),
    // where the repairer's would give (1200, -50, -50).
    BeingRepairedNode waiting(world.get(), hauler, repairer);
    const Ogre::Vector3 shift(1000, -50, 250);
    waiting.translate(shift);
    EXPECT_EQ(waiting.getTargetPosition(), Ogre::Vector3(0, 0, -300) + shift);
}

struct SavedOrderCase
{
    const char* name;
    // Gives the order to the manager passed in. The functions below capture the test's locals by
    // reference, so the cases must not outlive the test that lists them.
    std::function<void(ShipAIManager&)> give;
    AINodeType activeType;
    // Orders that are made again by their owner rather than read back load as nothing.
    bool rebuilt;
};

TEST_F(LogisticsTest, LogisticsOrdersSavedMidWayComeBackAndWriteTheSameElement)
{
    CargoPod* pod = world->getFactories().createCargoPod(Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -900),
                                                         hashString("foodPod"), hashString("neutral"));
    int amount = 5;
    pod->addCargo(food, amount, 1);
    Ship* repairer = aiShip("hornet", "Repairer", "neutral", Ogre::Vector3(200, 0, -300));
    const std::vector<SavedOrderCase> cases{
        {"pick up", [&](ShipAIManager& ai) { ai.orderPickUp(pod, false); }, AINodeType::PickUpObject, true},
        {"rocks to a point",
         [](ShipAIManager& ai) {
             ai.orderDeliverOreRock({500, 0, -900}, false);
         },
         AINodeType::DeliverOreRockToPosition, true},
        {"pods to a point",
         [](ShipAIManager& ai) {
             ai.orderDeliverCargoToPosition({-500, 0, -900}, false);
         },
         AINodeType::DeliverCargoToPosition, true},
        {"pods to a station", [&](ShipAIManager& ai) { ai.orderDeliverCargo(southDepot, false); },
         AINodeType::DeliverCargo, true},
        {"being repaired", [&](ShipAIManager& ai) { ai.orderBeingRepaired(repairer, false); },
         AINodeType::BeingRepaired, true},
        {"retreat",
         [&](ShipAIManager& ai) {
             // A retreat needs a home, and transfer platforms merely present in the world do not
             // count as one; without a parent the order would be over at its first update. The
             // parent stays set afterwards, which affects no other order as this case is the last.
             hauler->setParentObject(northDepot);
             ai.orderRetreat(false);
         },
         AINodeType::Retreat, false},
    };
    ShipAIManager& ai = *hauler->getAIManager();
    ai.activate();
    int round = 0;
    for (const SavedOrderCase& order : cases) {
        SCOPED_TRACE(order.name);
        // Clears the previous round's order, so that only the new one is active and written to the
        // element.
        ai.clearOrders(false);
        order.give(ai);
        // Two updates let the order get under way before it is saved. Only the manager is updated,
        // so the hauler does not move between the rounds.
        ai.update(frameTime);
        ai.update(frameTime);
        ASSERT_EQ(ai.getActiveNodeType(), order.activeType);
        std::ostringstream stream;
        ai.save(stream);
        const std::string element = stream.str();

        // Placed where the hauler is, so a value worked out from the ship's position cannot make
        // the second element differ. The round number keeps the names distinct.
        Ship* copy = aiShip("hauler01", "Copy " + std::to_string(++round), "neutral", hauler->getPosition());
        XmlDocument document;
        document.parse("<ship>\n" + element + "</ship>\n", "saved ship");
        copy->getAIManager()->load(document.find("ship"));
        if (!order.rebuilt) {
            EXPECT_EQ(copy->getAIManager()->getActiveNode(), nullptr);
            continue;
        }
        EXPECT_EQ(copy->getAIManager()->getActiveNodeType(), order.activeType);
        std::ostringstream again;
        copy->getAIManager()->save(again);
        // Comparing the whole text catches a value that is written but not read back, without
        // naming the fields of each order.
        EXPECT_EQ(again.str(), element);
        // Taken out so that the next round's orders do not find the copy in the world.
        world->removeShip(copy);
    }
}

// Adds a runner at z 2000 and makers for possible homes on the z axis, so a home's distance is
// simply the difference in z: one at 6000 is 4000 away. Both transfer platforms of the base
// fixture are present as well.
class RetreatTest : public LogisticsTest
{
protected:
    RetreatTest()
    {
        combat::boxMesh("jumpGate.mesh", Ogre::Vector3(90, 90, 8));
        runner = aiShip("hornet", "Runner", "neutral", Ogre::Vector3(0, 0, 2000));
        runner->getAIManager()->activate();
    }
    AsteroidBase* base(const std::string& name, float z)
    {
        return world->getFactories().createAsteroidBase(name, name, hashString("asteroidBase01"),
                                                        Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, z), true,
                                                        hashString("neutral"));
    }
    Gate* gate(const std::string& name, float z)
    {
        return world->getFactories().createGate(name, name, hashString("neutral"), Ogre::Vector3(0, 0, z),
                                                Ogre::Quaternion::IDENTITY, hashString("gateAlpha01"));
    }
    // The pointer is good only while the manager keeps the order. After running frames, take the
    // active node again instead of using it.
    RetreatNode* retreat() { return static_cast<RetreatNode*>(runner->getAIManager()->orderRetreat(false)); }

    Ship* runner = nullptr;
};

TEST_F(RetreatTest, HomeIsTheParentThenTheNearestBaseThenTheNearestGateAndNothingEndsTheOrder)
{
    RetreatNode* order = retreat();
    ASSERT_NE(order, nullptr);
    frames(1);
    // The two platforms are in the world, yet the order ends: neither is a home for a ship that
    // does not have it as its parent.
    EXPECT_EQ(runner->getAIManager()->getActiveNode(), nullptr) << "nowhere to go: done at the first update";

    Gate* exit = gate("Exit", 9000);
    order = retreat();
    EXPECT_EQ(order->getDestination(), exit);
    EXPECT_EQ(order->getPosture(), AIPosture::Hold);
    AsteroidBase* far = base("Far", -9000);
    AsteroidBase* near = base("Near", 6000);
    // A nearer home that turns up later is taken only when the order starts again. From the
    // runner, Near is 4000 away, the gate 7000 and Far 11000.
    order->start();
    EXPECT_EQ(order->getDestination(), near) << "chosen again at a restart";
    EXPECT_EQ(runner->getTarget(), near);
    // Far is the most distant of the three, so choosing it shows that the parent goes before
    // distance.
    runner->setParentObject(far);
    order->start();
    EXPECT_EQ(order->getDestination(), far);
    EXPECT_EQ(order->getStatusText(), "Retreating...");
}

TEST_F(RetreatTest, ARemovedHomeIsReplacedAndTheOrderEndsWhenNoneIsLeft)
{
    AsteroidBase* near = base("Near", 6000);
    Gate* exit = gate("Exit", 9000);
    retreat();
    frames(1);
    auto* order = static_cast<RetreatNode*>(runner->getAIManager()->getActiveNode());
    ASSERT_NE(order, nullptr);
    ASSERT_EQ(order->getDestination(), near);
    // Losing the destination must not end the order while another home exists; one frame is enough
    // for it to switch to the gate.
    world->removeObject(near, false, false);
    frames(1);
    order = static_cast<RetreatNode*>(runner->getAIManager()->getActiveNode());
    ASSERT_NE(order, nullptr) << "the gate is left";
    EXPECT_EQ(order->getDestination(), exit);
    // Now neither a parent, a base nor a gate is left, so the order has to give way within a
    // frame.
    world->removeObject(exit, false, false);
    frames(1);
    EXPECT_NE(runner->getAIManager()->getActiveNodeType(), AINodeType::Retreat);
}

TEST_F(RetreatTest, ALevelShipEndsItsReturnToNeutralAtOnceAfterBeingToldToStop)
{
    ReturnToNeutralNode level(world.get(), runner);
    EXPECT_TRUE(level.isTemporary());
    // No update has run when the speed is checked, so start() itself has to give the stop command.
    level.start();
    EXPECT_FLOAT_EQ(controls(runner).getCommandedSpeed(), 0);
    EXPECT_TRUE(controls(runner).isSpeedControlOn());
    EXPECT_TRUE(level.update(frameTime));
}

} // namespace

namespace {

TEST_F(RetreatTest, ADroneOfAStationOrABaseWithNothingToDoPatrolsItsHome)
{
    // The list type is spelled out because the two pointers have different types and a plain
    // braced list could not be deduced. It covers one home of each kind, a station's platform and
    // an asteroid base.
    for (PhysicalObject* home : std::initializer_list<PhysicalObject*>{northDepot, base("Home rock", 5000)}) {
        SCOPED_TRACE(home->getName());
        Ship* drone = aiShip("fighterDrone01", "Drone of " + home->getName(), "neutral", Ogre::Vector3(0, 0, 900));
        drone->setParentObject(home);
        ShipAIManager& ai = *drone->getAIManager();
        ai.activate();
        frames(70); // the first work scan comes after a second
        const AINode* patrol = ai.findNodeOfType(AINodeType::PatrolObject);
        ASSERT_NE(patrol, nullptr);
        EXPECT_EQ(patrol->getTargetObject(), home);
    }
}

} // namespace
