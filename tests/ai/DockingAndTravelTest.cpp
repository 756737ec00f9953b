// Staged approaches and long trips: entering an outgoing gate, docking with an object that takes craft in, and
// gravity-drive hops along a planned route.

#include "AITestSupport.h"
#include "ai/DockWithObjectNode.h"
#include "ai/EnterGateNode.h"
#include "ai/GoToObjectNode.h"
#include "ai/GravityDriveNode.h"
#include "ai/TravelToPositionNode.h"
#include "objects/Asteroid.h"
#include "objects/Gate.h"
#include "objects/OreDock.h"
#include "ships/ShipDocks.h"
#include "support/XmlRecord.h"

namespace {

// A carrier that takes craft in: whether it accepts them and gives a dock point, and what happened.
class DockingCarrier : public Ship
{
public:
    using Ship::Ship;

    // The asking craft is ignored, so a test refuses or admits everyone by flipping one flag
    // before the order is updated.
    bool canDock(PhysicalObject*) const override { return accepts; }
    // The point is given in the carrier's own space, which is why onDocked turns and shifts it
    // before measuring. Both outputs are filled in even when the answer is false, so a caller has
    // to go by the return value and not by the values it gets back.
    bool getDockApproach(PhysicalObject*, Ogre::Vector3& position, Ogre::Vector3& direction) const override
    {
        ++asked;
        position = dockPoint;
        direction = Ogre::Vector3::UNIT_Z;
        return givesDockPoint;
    }
    // Only records the call. The base class's handling is not run, so the craft is not taken out
    // of the world here and a test can go on reading it after it docked.
    void onDocked(PhysicalObject* object) override
    {
        ++docked;
        // Rotating first and then adding the position turns the local dock point into a world
        // point. For an unrotated carrier at (0, 0, -2000) the default point (0, 0, 60) becomes
        // (0, 0, -1940).
        dockedAtDistance = object->getPosition().distance(getPosition() + getOrientation() * dockPoint);
    }

    bool accepts = true;
    bool givesDockPoint = true;
    Ogre::Vector3 dockPoint = Ogre::Vector3(0, 0, 60);
    // Mutable because getDockApproach is const and still has to count its calls.
    mutable int asked = 0;
    int docked = 0;
    // Stays at -1, which no real distance can be, until onDocked has run.
    float dockedAtDistance = -1;
};

// Shares one gate between the tests and adds helpers to make a carrier, look at the running order
// and step the world. The gate is unrotated at z = -3000, so its axis is the world's Z axis and
// tests can compare coordinates directly.
class DockingAndTravelTest : public AIWorld
{
protected:
    DockingAndTravelTest()
    {
        combat::boxMesh("jumpGate.mesh", Ogre::Vector3(90, 90, 8));
        gate = world->getFactories().createGate("Exit", "Exit", hashString("neutral"), Ogre::Vector3(0, 0, -3000),
                                                Ogre::Quaternion::IDENTITY, hashString("gateAlpha01"));
        gate->setLinkedMapName("elsewhere");
    }

    // The carrier is left unrotated, so its front is toward -Z and tests may add dockPoint to its
    // position without turning it. It shares the pirates' side with the craft that dock with it.
    DockingCarrier* carrier(const Ogre::Vector3& position)
    {
        return file(new DockingCarrier(world.get(), "Carrier", "Carrier", shipDefinition("warden01"), false,
                                       Ogre::Quaternion::IDENTITY, position, hashString("pirates")));
    }
    // Gives null both when no order is running and when the running one is of another type, so
    // callers must test the result. The pointer belongs to the manager's order and must not be
    // used once that order has ended.
    template <class Node>
    static Node* active(Ship* ship)
    {
        return dynamic_cast<Node*>(ship->getAIManager()->getActiveNode());
    }
    // Frames until the condition holds; false when it never did within the time.
    bool runUntil(float seconds, const std::function<bool()>& done)
    {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // the world stops in the very frame that made it true. Tests that count from that moment
        // depend on this.
        for (float t = 0; t < seconds; t += frameTime) {
            if (done())
                return true;
            world->update(frameTime);
        }
        // The loop ends right after an update, so the state that last update produced still has to
        // be tested.
        return done();
    }

    Gate* gate = nullptr;
};

TEST_F(DockingAndTravelTest, OnlyAnOutgoingGateIsEnteredAndLeavingThatStateEndsTheOrder)
{
    Ship* ship = armed("dreadnaught", "Leaver", "pirates");
    Ship* unarmed = aiShip("courier01", "Courier", "pirates", Ogre::Vector3(200, 0, 0));
    // The same gate order gives different results by gate state and by ship. Outbound yields
    // EnterGate for both ships; in the other states listed the armed ship falls back to patrolling
    // the gate and the unarmed one to flying to it.
    const struct
    {
        Ship* ship;
        GateState state;
        AINodeType expected;
    } cases[] = {
        {ship, GateState::Outbound, AINodeType::EnterGate},    {unarmed, GateState::Outbound, AINodeType::EnterGate},
        {ship, GateState::Inactive, AINodeType::PatrolObject}, {ship, GateState::Inbound, AINodeType::PatrolObject},
        {unarmed, GateState::Arrival, AINodeType::GoToObject},
    };
    for (const auto& c : cases) {
        // Without this the order from the ship's previous case would still be held when the next
        // one is given.
        c.ship->getAIManager()->clearOrders(false);
        gate->setState(c.state, false);
        AINode* node = c.ship->getAIManager()->orderOnObject(gate, true, false);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getType(), c.expected) << c.ship->getName() << " state " << static_cast<int>(c.state);
    }

    ShipAIManager* manager = ship->getAIManager();
    manager->clearOrders(false);
    // The table left the gate in its Arrival state, and the order has to begin at an outgoing gate
    // for its closing to be what ends it.
    gate->setState(GateState::Outbound, false);
    manager->orderEnterGate(gate, true, false);
    // This update makes the order the active one while the gate is still outgoing. The state
    // changes only afterwards, so the next update shows a running order ending, not one refused at
    // the start.
    manager->update(frameTime);
    EXPECT_EQ(manager->getActiveNodeType(), AINodeType::EnterGate);
    gate->setState(GateState::Inactive, false);
    manager->update(frameTime);
    EXPECT_FALSE(manager->hasOrders()) << "the gate closed: the order ends at its next update";
    // The courier still holds the go-to order from the last case, because the loop clears only the
    // ship it is about to use.
    unarmed->getAIManager()->clearOrders(false);
}

TEST_F(DockingAndTravelTest, AShipLinesUpOnTheGatesAxisAndFliesThroughIt)
{
    // Relative to the gate the ship starts at (900, 300, 1500), off the axis and behind the gate.
    // It has to fly round to the -Z side before it can line up, so reaching the later stages
    // proves the whole approach.
    Ship* ship = aiShip("hornet", "Leaver", "pirates", Ogre::Vector3(900, 300, -1500));
    gate->setState(GateState::Outbound, false);
    ship->setAIActive(true);
    ship->orderEnterGate(gate, true, false);
    ASSERT_TRUE(runUntil(60, [&] {
        // If the order ended early the node is null and the condition stays false, so the wait
        // runs out and the test fails instead of reading a deleted node.
        const auto* node = active<EnterGateNode>(ship);
        return node && node->getStage() >= 5;
    })) << "the ship never turned onto the gate";
    // On the axis on the gate's front side (its -Z), facing the gate.
    const Ogre::Vector3 local = ship->getPosition() - gate->getPosition();
    EXPECT_LT(Ogre::Vector2(local.x, local.y).length(), 3 * ship->getMaxExtent());
    EXPECT_LT(local.z, 0);
    const Ogre::Vector3 forward = ship->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
    // A dot product above 0.99 allows the nose to be about 8 degrees off the axis.
    EXPECT_GT(forward.dotProduct(Ogre::Vector3::UNIT_Z), 0.99f);
    // The ship comes from below z = -3000, so a greater z means it crossed the gate's plane. Being
    // attached counts as well, since the ship may then no longer fly on by itself.
    ASSERT_TRUE(runUntil(30, [&] { return ship->getPosition().z > gate->getPosition().z || ship->isAttached(); }))
        << "the ship never passed the gate";
}

TEST_F(DockingAndTravelTest, ARefusedDockEndsAtOnceAndTheCraftIsNotTakenIn)
{
    DockingCarrier* home = carrier(Ogre::Vector3(0, 0, -2000));
    home->accepts = false;
    Ship* craft = aiShip("hornet", "Craft", "pirates");
    ShipAIManager* manager = craft->getAIManager();
    manager->activate();
    // The order is accepted although the carrier already refuses; the refusal takes effect only
    // when the order is updated.
    ASSERT_NE(manager->orderDock(home, false), nullptr);
    EXPECT_EQ(manager->orderDock(home, false), nullptr) << "one dock order on an object at a time";
    manager->update(frameTime);
    EXPECT_FALSE(manager->hasOrders());
    // An order that ends by refusal must not reach onDocked, unlike one that is cancelled while it
    // runs, as the next test shows.
    EXPECT_EQ(home->docked, 0);
}

TEST_F(DockingAndTravelTest, ACraftWaitsInFrontOfATargetThatKeepsRefusingTheDockPointAskingEveryTwoSeconds)
{
    DockingCarrier* home = carrier(Ogre::Vector3(0, 0, -2000));
    home->givesDockPoint = false;
    Ship* craft = aiShip("hornet", "Craft", "pirates");
    ShipAIManager* manager = craft->getAIManager();
    manager->activate();
    manager->orderDock(home, false);
    manager->update(frameTime);
    auto* node = active<DockWithObjectNode>(craft);
    ASSERT_NE(node, nullptr);
    // Small craft at a small target: at least 500 in front of it, a little off its axis.
    const Ogre::Vector3 approach = node->getTargetPosition() - home->getPosition();
    EXPECT_GE(-approach.z, 500);
    EXPECT_LT(std::fabs(approach.x), 0.1f * -approach.z + 1);
    EXPECT_LT(std::fabs(approach.y), 0.05f * -approach.z + 1);
    ASSERT_TRUE(runUntil(60, [&] { return home->asked > 0; })) << "the craft never reached its approach point";
    // The wait stopped in the frame of the first request, so this count marks the start of the
    // two-second interval measured below.
    const int first = home->asked;
    // Five seconds at 60 frames a second leave room for requests at about 2 and 4 seconds; the one
    // at 6 falls outside, hence exactly two more.
    for (int frame = 0; frame < 5 * 60; ++frame)
        world->update(frameTime);
    EXPECT_EQ(home->asked - first, 2) << "asked again every 2 seconds";
    // The node pointer is still good here because a refused dock point, unlike a refused dock,
    // does not end the order.
    EXPECT_EQ(node->getStage(), 1);
    EXPECT_LT(craft->getPosition().distance(node->getTargetPosition()), 3.5f * craft->getMaxExtent());

    manager->clearOrders(false);
    EXPECT_EQ(home->docked, 1) << "cancelling a dock order has the target take the craft in";
}

TEST_F(DockingAndTravelTest, ACraftLinesUpAndFliesInToTheDockPoint)
{
    DockingCarrier* home = carrier(Ogre::Vector3(0, 0, -2000));
    Ship* craft = aiShip("hornet", "Craft", "pirates", Ogre::Vector3(300, 0, 0));
    ShipAIManager* manager = craft->getAIManager();
    manager->activate();
    manager->orderDock(home, false);
    // With the carrier unrotated this is the world point (0, 0, -1940), the same one onDocked
    // would compute.
    const Ogre::Vector3 dock = home->getPosition() + home->dockPoint;
    // The carrier's docking volume would take the craft in here.
    ASSERT_TRUE(runUntil(90, [&] {
        const auto* node = active<DockWithObjectNode>(craft);
        // Both conditions are needed. The craft starts on the carrier's far side from the approach
        // point and may pass near the dock point on its way round, so closeness alone would not
        // prove that it is on the final run.
        return node && node->getStage() == 5 && craft->getPosition().distance(dock) < 2 * craft->getMaxExtent();
    })) << "the craft never came in to the dock point";
    // Checked before the orders are cleared, because cancelling a running dock order calls
    // onDocked itself and would raise the count.
    EXPECT_EQ(home->docked, 0);
    EXPECT_GE(home->asked, 1);
    manager->clearOrders(false);
}

TEST_F(DockingAndTravelTest, AnOreDroneCarryingOreReturnsToItsParent)
{
    DockingCarrier* home = carrier(Ogre::Vector3(0, 0, -2000));
    // The dock entry in the definition is what gives the drone an ore dock to carry a rock in. The
    // definitions list keeps the record alive, since the ship is built from a bare pointer to it.
    definitions.push_back(makeRecord<Ship_LibraryObject>(
        R"(<objectType attr1="ship"/><objectID attr1="loadedDrone"/><meshName attr1="shipBox.mesh"/>)"
        R"(<health attr1="100"/><shipClass attr1="ore_drone"/>)"
        R"(<dock><dockType attr1="ore_dock"/><position x="0" y="0" z="2"/><objectID attr1="asteroidOre01"/></dock>)"));
    Ship* drone = file(new Ship(world.get(), "Drone", "Drone", definitions.back().get(), false,
                                Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("pirates")));
    // The parent is the object a loaded drone goes back to, and it has to be set before the drone
    // looks for work.
    drone->setParentObject(home);
    // An ore rock next to it does not distract a loaded drone.
    world->getFactories().createAsteroid(hashString("asteroidOre01"), Ogre::Quaternion::IDENTITY,
                                         Ogre::Vector3(0, 0, 300), false);
    ASSERT_FALSE(drone->getDocks().getOreDocks().empty());
    // Puts a rock straight into the dock, so the drone counts as loaded without having to mine
    // first.
    drone->getDocks().getOreDocks().front()->createRock(hashString("asteroidOre01"));
    ASSERT_FALSE(drone->getDocks().getOreDocks().front()->isEmpty());
    // Called directly, so the choice of work is checked by itself, without waiting for the
    // manager's updates to get round to it.
    drone->getAIManager()->lookForWork();
    EXPECT_TRUE(drone->getAIManager()->hasOrder(home, AINodeType::DockWithObject));
    drone->getAIManager()->clearOrders(false);
}

TEST_F(DockingAndTravelTest, AGravityHopRetriesARefusedStartThenFollowsTheDriveAndRestartsWhenDroppedFarShort)
{
    Asteroid* stone = hop(Ogre::Vector3(0, 0, -60000));
    Ship* ship = aiShip("hornet", "Hopper", "pirates");
    ScriptedDrive& controls = drive(ship);
    // The node is run by hand and not through a manager, so the test itself has to call start,
    // update and finish in that order.
    GravityDriveNode node(world.get(), ship, stone);
    // Checked before start, so creating the node is already enough to withdraw the permission.
    EXPECT_FALSE(controls.isGravityDrivePermitted()) << "no drive trips of its own while hopping";
    node.start();
    // Five updates give only four start attempts, because one is spent leaving stage 0. A refusal
    // neither ends the hop nor moves it past stage 1.
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_FALSE(node.update(frameTime));
    EXPECT_EQ(node.getStage(), 1);
    EXPECT_EQ(controls.starts, 4) << "a refused start is tried again every frame";
    EXPECT_FLOAT_EQ(controls.getCommandedSpeed(), controls.getGravityDriveSpeed());

    controls.acceptsStart = true;
    node.update(frameTime);
    EXPECT_EQ(node.getStage(), 2);
    EXPECT_EQ(controls.startedToward, stone);
    // Set 1000 units away from the stone on purpose, so the target check below can tell following
    // the drive from simply aiming at the stone.
    controls.hopPosition = Ogre::Vector3(0, 0, -59000);
    controls.engaged = true;
    node.update(frameTime);
    EXPECT_EQ(node.getStage(), 3);
    EXPECT_FLOAT_EQ(controls.getCommandedSpeed(), 50 * controls.getCruiseSpeed());
    EXPECT_EQ(node.getTargetPosition(), controls.hopPosition) << "the drive's hop position is followed";

    // Dropped out far short of the stone: the sequence starts again.
    controls.engaged = controls.starting = false;
    node.update(frameTime);
    EXPECT_EQ(node.getStage(), 0);

    // Dropped out within 1.5 arrival distances: the engines finish the approach.
    controls.hopPosition = stone->getPosition();
    // At 1.2 arrival distances the ship has not arrived yet, but it is inside the 1.5 limit, so
    // this is the case between arriving and starting over.
    ship->setPosition(stone->getPosition() + Ogre::Vector3(0, 0, 1.2f * node.hopDistance()));
    controls.engaged = true;
    // The node went back to stage 0 above, and the drive still accepts starts, so three updates
    // take it through stages 1 and 2 to 3 again.
    node.update(frameTime);
    node.update(frameTime);
    node.update(frameTime);
    ASSERT_EQ(node.getStage(), 3);
    controls.engaged = controls.starting = false;
    node.update(frameTime);
    EXPECT_EQ(node.getStage(), 3);
    // No manager owns this node, so the test has to end the hop itself.
    node.finish();
}

TEST_F(DockingAndTravelTest, WhileTheDriveCarriesTheShipQueuedOrdersWaitAndNoWorkIsLookedFor)
{
    Ship* ship = armed("frigate", "Carried", "pirates");
    // A hostile ship 300 units away is work an armed ship could take up, so having no active order
    // below shows that it did not look for any.
    aiShip("hornet", "Enemy", "player", Ogre::Vector3(0, 0, -300));
    ScriptedDrive& controls = drive(ship);
    controls.engaged = true;
    ShipAIManager* manager = ship->getAIManager();
    manager->activate();
    manager->orderWait(1, false, true);
    // At 60 frames a second this is a little over two seconds of updates, all with the drive
    // engaged.
    for (int frame = 0; frame < 130; ++frame)
        manager->update(frameTime);
    EXPECT_EQ(manager->getActiveNodeType(), AINodeType::NoOrder);
    EXPECT_EQ(manager->getQueue().size(), 1u);
    // The wait was held back, not dropped: the first update after the drive lets go starts it.
    controls.engaged = false;
    manager->update(frameTime);
    EXPECT_EQ(manager->getActiveNodeType(), AINodeType::Wait);
}

TEST_F(DockingAndTravelTest, ATravelOrderHopsAlongTheRouteNearestFirstAndEndsAtTheLastHop)
{
    Ship* ship = aiShip("hornet", "Traveller", "pirates");
    ScriptedDrive& controls = drive(ship);
    const Ogre::Vector3 destination(0, 0, -100000);
    Asteroid* near = hop(Ogre::Vector3(0, 0, -30000));
    Asteroid* far = hop(Ogre::Vector3(0, 0, -65000));
    // The stones lie at 30000 and 65000 on the straight line to 100000. The route names only the
    // stones, in flying order, and leaves out the destination itself.
    const std::vector<PhysicalObject*> route = TravelToPositionNode::planHopRoute(world.get(), ship, destination);
    ASSERT_EQ(route, (std::vector<PhysicalObject*>{near, far}));

    ShipAIManager* manager = ship->getAIManager();
    manager->activate();
    ASSERT_NE(manager->orderTravelToPosition(destination, false), nullptr);
    manager->update(frameTime);
    auto* travel = active<TravelToPositionNode>(ship);
    ASSERT_NE(travel, nullptr);
    EXPECT_EQ(travel->getCurrentHop(), near);
    EXPECT_EQ(ship->getTarget(), near);
    EXPECT_EQ(manager->getTravelTargetPosition(), destination);
    EXPECT_EQ(manager->getTravelPath(), (std::vector<Ogre::Vector3>{near->getPosition(), far->getPosition()}));

    // Arriving at a hop (within its arrival distance, drive idle) takes the next one; the last one ends it.
    for (Asteroid* stone : {near, far}) {
        // The ship is placed by hand because the scripted drive does not carry it. The order ends
        // at the second stone, although the destination is still 35000 units further on.
        ship->setPosition(stone->getPosition() + Ogre::Vector3(0, 0, 100));
        manager->update(frameTime); // the steering step measures the distance
        manager->update(frameTime);
    }
    EXPECT_FALSE(manager->hasOrders());
    EXPECT_EQ(controls.starts, 0) << "never far enough from a hop to need the drive in this test";
}

// A hop route costs each leg at the drive's travel speed (25 times cruise) plus 5 s a hop, and the last leg at
// cruise speed; it is taken only when that beats flying straight.
TEST_F(DockingAndTravelTest, TripsNearerThanFiveThousandOrSlowerThanFlyingStraightAreNotMade)
{
    // Cruise speed 150 with no gravity drive makes the walker's costs easy to follow. Flying 60000
    // straight takes 400 s; by way of the stone at 30000 it takes 200 + 5 + 200 = 405 s, so the
    // route loses by the 5 s charged for the hop.
    definitions.push_back(makeRecord<Ship_LibraryObject>(
        R"(<objectType attr1="ship"/><objectID attr1="noDrive"/><meshName attr1="shipBox.mesh"/>)"
        R"(<health attr1="100"/><shipClass attr1="fighter"/><cruiseSpeed attr1="150"/><bGravityDrive attr1="0"/>)"));
    Ship* walker = file(new Ship(world.get(), "Walker", "Walker", definitions.back().get(), false,
                                 Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("pirates")));
    Ship* hopper = aiShip("hornet", "Hopper", "pirates");
    ASSERT_NE(hopper->getGravityDrive(), nullptr);
    hop(Ogre::Vector3(0, 0, -30000));
    hop(Ogre::Vector3(40000, 0, 60000));
    // The last case fails on the final leg alone. From the stone at (40000, 0, 60000) to z = 12000
    // is about 62500 units at cruise speed, and from the one at -30000 it is 42000, against 12000
    // flown straight.
    const struct
    {
        const char* label;
        Ship* ship;
        Ogre::Vector3 destination;
        bool slower;
    } cases[] = {
        {"within 5000: no route", hopper, Ogre::Vector3(0, 0, -4000), true},
        {"a hop on the way", hopper, Ogre::Vector3(0, 0, -60000), false},
        {"no drive: hops at cruise speed", walker, Ogre::Vector3(0, 0, -60000), true},
        {"a hop far off the way", hopper, Ogre::Vector3(0, 0, 12000), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.ship->getAIManager()->routeIsSlower(c.destination), c.slower) << c.label;

    ShipAIManager* manager = hopper->getAIManager();
    manager->activate();
    // The result is true when no trip is needed and the caller can fly on, and false when a trip
    // has been ordered that must come first.
    EXPECT_TRUE(manager->tryGravityDriveToPosition(Ogre::Vector3(0, 0, -4000), true));
    EXPECT_FALSE(manager->hasOrders());
    EXPECT_FALSE(manager->tryGravityDriveToPosition(Ogre::Vector3(0, 0, -60000), true));
    const AINode* trip = manager->findNodeOfType(AINodeType::TravelPosition);
    ASSERT_NE(trip, nullptr);
    EXPECT_TRUE(trip->isIdle()) << "the trip reports idle as asked";

    // A destination within 5000 units completes on the first update without moving.
    manager->clearOrders(false);
    manager->orderTravelToPosition(Ogre::Vector3(0, 0, -4000), false);
    manager->update(frameTime);
    manager->update(frameTime);
    EXPECT_FALSE(manager->hasOrders());
    EXPECT_LT(hopper->getPosition().length(), 1);
}

// A drive trip is planned only when the ship's side allows it: on the player's side a fighter needs its own
// toggle; other sides drive unless theirs is switched off. The wing is left mid-trip, so the world's teardown
// deletes a ship whose orders still hold a drive hop.
TEST_F(DockingAndTravelTest, ADriveTripIsPlannedOnlyWhenTheShipsSidePermitsIt)
{
    hop(Ogre::Vector3(0, 0, -30000));
    Ship* wing = aiShip("hornet", "Wing", "player");
    Ship* pirate = aiShip("hornet", "Pirate", "pirates", Ogre::Vector3(0, 100, 0));
    // Clearing first keeps a trip from an earlier call from being found again. The answer is read
    // from the orders the ship ends up with, not from the value the call returns.
    const auto plansTrip = [](Ship* ship) {
        ShipAIManager* manager = ship->getAIManager();
        manager->clearOrders(false);
        manager->activate();
        manager->tryGravityDriveToPosition(Ogre::Vector3(0, 0, -60000), false);
        return manager->findNodeOfType(AINodeType::TravelPosition) != nullptr;
    };
    EXPECT_FALSE(plansTrip(wing)) << "player-side fighter without its toggle";
    // Each side has its own toggle: this one counts for ships on the player's side, and the pirate
    // further down is switched off through a separate one.
    wing->setCanUseGravityDrive(true);
    EXPECT_TRUE(plansTrip(wing)) << "player-side fighter with its toggle";
    EXPECT_TRUE(plansTrip(pirate)) << "pirate by default";
    pirate->setCanUseGravityDriveNonPlayer(false);
    EXPECT_FALSE(plansTrip(pirate)) << "pirate with its toggle off";
}

// Go-to and patrol orders ask for a drive trip as they set out: a far destination with a hop on the way sends
// the ship by drive first, the order waiting right behind the trip; a near one is flown straight. A go-to node
// made outside the manager's factory (a pattern's child step) never asks.
TEST_F(DockingAndTravelTest, GoToAndPatrolOrdersTakeTheDriveForAFarDestination)
{
    hop(Ogre::Vector3(0, 0, -30000));
    Asteroid* farRock = hop(Ogre::Vector3(0, 0, -60000));
    Asteroid* nearRock = hop(Ogre::Vector3(0, 0, -3000));
    // Each case gets a fresh ship, since a trip that has begun keeps its ship in the drive.
    int made = 0;
    // Lets a case refer to the ship that the helper is making for it. The helper has to set it
    // before it calls give, and the case must capture it by reference to see the new value.
    Ship* lastMade = nullptr;
    const auto orderAfterTwoFrames = [&](const std::function<void(ShipAIManager*)>& give) {
        // Ships of earlier cases stay in the world, so each new one gets its own name and stands
        // 100 units further along X.
        Ship* hopper = aiShip("hornet", "Hopper " + std::to_string(made), "pirates",
                              Ogre::Vector3(100.0f * static_cast<float>(made), 0, 0));
        ++made;
        lastMade = hopper;
        ShipAIManager* manager = hopper->getAIManager();
        manager->activate();
        give(manager);
        // Two updates are needed: in the first the order sets out and asks for the trip, and in
        // the second the trip is the one running.
        manager->update(frameTime);
        manager->update(frameTime);
        return manager;
    };

    ShipAIManager* goer = orderAfterTwoFrames([&](ShipAIManager* m) { m->orderGoToObject(farRock, true, 0, false); });
    EXPECT_EQ(goer->getActiveNodeType(), AINodeType::TravelObject);
    EXPECT_EQ(goer->getTravelTargetObject(), farRock);
    ASSERT_EQ(goer->getQueue().size(), 1u);
    EXPECT_EQ(goer->getQueue().front()->getType(), AINodeType::GoToObject) << "the go-to resumes after the trip";

    ShipAIManager* nearGoer =
        orderAfterTwoFrames([&](ShipAIManager* m) { m->orderGoToObject(nearRock, true, 0, false); });
    // The rock is 3000 units away, inside the 5000 below which no trip is made.
    EXPECT_EQ(nearGoer->getActiveNodeType(), AINodeType::GoToObject);

    ShipAIManager* patroller =
        orderAfterTwoFrames([](ShipAIManager* m) { m->orderPatrolPosition(Ogre::Vector3(0, 0, -60000), 500, false); });
    EXPECT_EQ(patroller->getActiveNodeType(), AINodeType::TravelPosition);
    EXPECT_TRUE(patroller->getActiveNode()->isIdle()) << "a patrol's trip leaves the ship free for work";

    ShipAIManager* guard = orderAfterTwoFrames([&](ShipAIManager* m) { m->orderPatrolObject(farRock, false); });
    // Patrolling an object makes a trip to that object, while the patrol of a position above made
    // one to a position.
    EXPECT_EQ(guard->getActiveNodeType(), AINodeType::TravelObject);

    // Same rock as in the first case, so the way the node was made is the only difference that can
    // keep the trip from being planned.
    ShipAIManager* child = orderAfterTwoFrames(
        [&](ShipAIManager* m) { m->startNode(std::make_unique<GoToObjectNode>(world.get(), lastMade, farRock)); });
    EXPECT_EQ(child->getActiveNodeType(), AINodeType::GoToObject);
}

} // namespace
