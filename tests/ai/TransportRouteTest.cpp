// A transport's two routes: which one starts and when, what a finished route leaves behind, and a route end
// that leaves the world.

#include "AITestSupport.h"
#include "ai/TransportShipAIManager.h"
#include "framework/Hash.h"
#include "stations/AsteroidBase.h"

namespace {

// A route's order that runs until the test declares it done.
class RouteStubNode : public AINode
{
public:
    RouteStubNode(Ship* ship, const TransportRoute& route)
        : AINode(nullptr, ship, AINodeType::Transport), supplier(route.supplier)
    {
        persistent = true;
    }
    bool update(float) override { return done; }

    PhysicalObject* supplier;
    bool done = false;
};

// A transport manager whose route orders are stubs, listed in the order they were made.
class RouteStubManager : public TransportShipAIManager
{
public:
    using TransportShipAIManager::TransportShipAIManager;
    RouteStubNode* running() const { return dynamic_cast<RouteStubNode*>(getActiveNode()); }

    std::vector<PhysicalObject*> made;
    bool refuse = false;

protected:
    std::unique_ptr<AINode> createRouteNode(const TransportRoute& route) override
    {
        if (refuse)
            return nullptr;
        made.push_back(route.supplier);
        return std::make_unique<RouteStubNode>(ship, route);
    }
};

class TransportRouteTest : public AIWorld
{
protected:
    TransportRouteTest()
        : hauler(aiShip("hornet", "Hauler", "pirates")),
          mine(aiShip("hornet", "Mine", "pirates", Ogre::Vector3(0, 0, -2000))),
          depot(aiShip("hornet", "Depot", "pirates", Ogre::Vector3(2000, 0, 0))), manager(world.get(), hauler)
    {
        manager.activate();
    }
    void fill(TransportRoute& route, PhysicalObject* supplier, PhysicalObject* consumer, int repeat)
    {
        route.supplier = supplier;
        route.consumer = consumer;
        route.repeat = repeat;
        route.wantedCargo = {1};
    }
    void step(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            manager.update(frameTime);
    }
    // The running route order completes on the next step.
    void completeRunning()
    {
        ASSERT_NE(manager.running(), nullptr);
        manager.running()->done = true;
        step();
    }

    Ship* hauler;
    Ship* mine;
    Ship* depot;
    RouteStubManager manager;
};

TEST_F(TransportRouteTest, ARouteThatRunsOnceIsEmptiedAndTheOtherStartsOnALaterFrame)
{
    fill(manager.getRouteA(), mine, depot, 0);
    fill(manager.getRouteB(), depot, mine, 0);
    step();
    ASSERT_EQ(manager.getCurrentRoute(), &manager.getRouteA());
    step();
    EXPECT_EQ(manager.running()->supplier, mine);

    completeRunning();
    EXPECT_FALSE(manager.getRouteA().isValid());
    EXPECT_EQ(manager.getRouteA().supplier, nullptr);
    EXPECT_EQ(manager.getRouteA().consumer, nullptr);
    EXPECT_TRUE(manager.getRouteA().wantedCargo.empty());
    EXPECT_EQ(manager.getCurrentRoute(), nullptr);
    step(2);
    EXPECT_EQ(manager.getCurrentRoute(), &manager.getRouteB());
    EXPECT_EQ(manager.made, (std::vector<PhysicalObject*>{mine, depot}));
}

TEST_F(TransportRouteTest, RepeatingRoutesAlternateAndALoneRepeatingRouteStartsAgain)
{
    fill(manager.getRouteA(), mine, depot, 1);
    fill(manager.getRouteB(), depot, mine, 1);
    step(2);
    completeRunning(); // A hands over to B at once
    EXPECT_EQ(manager.getCurrentRoute(), &manager.getRouteB());
    step();
    completeRunning(); // and B back to A
    EXPECT_EQ(manager.getCurrentRoute(), &manager.getRouteA());
    EXPECT_TRUE(manager.getRouteB().isValid()) << "a repeating route keeps its ends";
    EXPECT_EQ(manager.made, (std::vector<PhysicalObject*>{mine, depot, mine}));

    manager.getRouteB() = TransportRoute{};
    step();
    completeRunning();
    EXPECT_EQ(manager.getCurrentRoute(), nullptr);
    step(2);
    EXPECT_EQ(manager.getCurrentRoute(), &manager.getRouteA());
    EXPECT_EQ(manager.made.size(), 4u);
}

// While another order runs, a route that could not start is tried again only once a second has passed.
TEST_F(TransportRouteTest, WhileAnotherOrderRunsARouteStartIsTriedOnceASecond)
{
    manager.orderGoToPosition(Ogre::Vector3(0, 0, -50000), true, false, false);
    step();
    ASSERT_EQ(manager.getActiveNodeType(), AINodeType::GoToPosition);
    manager.refuse = true;
    fill(manager.getRouteA(), mine, depot, 0);
    step(); // tried and refused
    manager.refuse = false;
    step(50);
    EXPECT_TRUE(manager.made.empty());
    step(15);
    EXPECT_EQ(manager.made.size(), 1u);
    EXPECT_EQ(manager.getCurrentRoute(), &manager.getRouteA());
}

TEST_F(TransportRouteTest, ARemovedRouteEndStopsItsRouteAndIsForgottenEverywhere)
{
    Ship* yard = aiShip("hornet", "Yard", "pirates", Ogre::Vector3(-2000, 0, 0));
    fill(manager.getRouteA(), mine, depot, 1);
    fill(manager.getRouteB(), yard, mine, 1);
    step(2);
    ASSERT_NE(manager.running(), nullptr);

    manager.onObjectRemoved(depot);
    EXPECT_EQ(manager.getCurrentRoute(), nullptr);
    EXPECT_EQ(manager.running(), nullptr) << "the route's order is gone";
    EXPECT_EQ(manager.getRouteA().supplier, mine);
    EXPECT_EQ(manager.getRouteA().consumer, nullptr);
    EXPECT_EQ(manager.getRouteB().supplier, yard);
    EXPECT_EQ(manager.getRouteB().consumer, mine);

    // The other route runs next, and losing the object it shares with the broken route stops it too.
    step(2);
    ASSERT_EQ(manager.getCurrentRoute(), &manager.getRouteB());
    manager.onObjectRemoved(mine);
    EXPECT_EQ(manager.getCurrentRoute(), nullptr);
    EXPECT_EQ(manager.getRouteA().supplier, nullptr);
    EXPECT_EQ(manager.getRouteB().consumer, nullptr);
    EXPECT_EQ(manager.getRouteB().supplier, yard);
    EXPECT_FALSE(manager.hasOrders());
}

TEST_F(TransportRouteTest, WithNoRouteToRunOnlyATemporaryTransportDocksAtTheNearestFriendlyBase)
{
    const auto base = [this](const std::string& name, const char* faction, float z) {
        return world->getFactories().createAsteroidBase(name, name, hashString("asteroidBase01"),
                                                        Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, z), true,
                                                        hashString(faction));
    };
    base("Far", "pirates", 9000);
    AsteroidBase* near = base("Near", "pirates", 4000);
    base("Foreign", "neutral", 1000);
    fill(manager.getRouteA(), mine, nullptr, 0); // no consumer: not valid

    EXPECT_TRUE(manager.isIdle());
    EXPECT_FALSE(manager.hasOrders());

    hauler->setTemporaryTransport(true);
    EXPECT_TRUE(manager.isIdle());
    EXPECT_TRUE(manager.hasOrder(near, AINodeType::DockWithObject));
}

// A route end set from outside: the start end is where the outward route fetches and the return route delivers,
// the far end the other way round; a running route whose end moves starts again with its new ends.
TEST_F(TransportRouteTest, RouteEndsSetTheOutwardAndReturnRoutesAndRestartARunningOne)
{
    manager.setRouteEnd(mine, true);
    manager.setRouteEnd(depot, false);
    EXPECT_EQ(manager.getRouteA().supplier, mine);
    EXPECT_EQ(manager.getRouteA().consumer, depot);
    EXPECT_EQ(manager.getRouteB().supplier, depot);
    EXPECT_EQ(manager.getRouteB().consumer, mine);
    EXPECT_FALSE(manager.getRouteA().isValid()) << "the wanted cargo is still to be given";

    manager.getRouteA().wantedCargo = {1};
    step();
    ASSERT_EQ(manager.getCurrentRoute(), &manager.getRouteA());
    manager.setRouteEnd(mine, true); // unchanged: the route runs on
    EXPECT_EQ(manager.getCurrentRoute(), &manager.getRouteA());

    Ship* quarry = aiShip("hornet", "Quarry", "pirates", Ogre::Vector3(-2000, 0, 0));
    manager.setRouteEnd(quarry, true);
    EXPECT_EQ(manager.getCurrentRoute(), nullptr);
    EXPECT_EQ(manager.getRouteA().node, nullptr);
    EXPECT_NE(manager.getActiveNodeType(), AINodeType::Transport);
    step(70);
    EXPECT_EQ(manager.made, (std::vector<PhysicalObject*>{mine, quarry}));

    manager.setRouteEnd(nullptr, false);
    EXPECT_EQ(manager.getRouteA().consumer, nullptr);
    EXPECT_EQ(manager.getRouteB().supplier, nullptr);
    EXPECT_EQ(manager.getRouteB().consumer, quarry);
}

} // namespace
