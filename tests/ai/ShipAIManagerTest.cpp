// The AI manager's queue: appending and replacing by the queue flag, one node started at a time, completion
// with the next order a frame later, interruption and re-queueing, removal, and forgetting removed objects.

#include "AITestSupport.h"
#include "ai/BeingRepairedNode.h"
#include "ai/FormationNode.h"
#include "ai/HoldPositionNode.h"
#include "ai/TurnToPositionNode.h"
#include "data/Hangar_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/Gate.h"
#include "ships/ShipWeapons.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "support/ScopedDefinition.h"
#include "support/XmlRecord.h"

namespace {

// Most tests here step the manager by hand, one update call at a time, because the rules concern
// which call starts, runs or ends an order. Scripted nodes stand in for real orders: each writes
// what happens to it into a shared log, so tests can check the exact sequence as well as the
// resulting active order and queue.
class ShipAIManagerTest : public AIWorld
{
protected:
    ShipAIManagerTest()
    {
        ship = armed("dreadnaught", "Ordered", "pirates");
        manager = ship->getAIManager();
        // An inactive AI takes no work, so the manager is switched on before any test gives it
        // orders.
        manager->activate();
    }
    // The scripted nodes write to the log, which goes before the world that deletes the ship.
    ~ShipAIManagerTest() override { manager->clearOrders(false); }
    // Returns a bare pointer that the test must hand to the manager in a unique_ptr. A test may
    // keep the pointer to steer the node, but only until the manager deletes it, for example on
    // completion.
    ScriptedNode* node(const std::string& name, bool persistent = false, bool temporary = false)
    {
        return new ScriptedNode(ship, log, name, persistent, temporary);
    }
    // The cast is unchecked, so call this only while every queued order came from node(). The
    // active order is not part of the queue and is not listed.
    std::vector<std::string> queueNames() const
    {
        std::vector<std::string> names;
        for (const auto& queued : manager->getQueue())
            names.push_back(static_cast<ScriptedNode&>(*queued).name);
        return names;
    }
    // Carries the same condition as queueNames: the active order must be a scripted one, or there
    // must be none.
    std::string activeName() const
    {
        auto* active = static_cast<ScriptedNode*>(manager->getActiveNode());
        return active ? active->name : "none";
    }

    std::vector<std::string> log;
    Ship* ship;
    ShipAIManager* manager;
};

TEST_F(ShipAIManagerTest, QueueFlagAppendsAndPlacementReplaces)
{
    const Ogre::Vector3 a(100, 0, 0), b(200, 0, 0), c(300, 0, 0);
    // The last argument is the queue flag. With false the order becomes active within the call,
    // before any update; with true the next two wait behind it in the order given.
    manager->orderGoToPosition(a, true, false, false);
    manager->orderGoToPosition(b, true, false, true);
    manager->orderHoldPosition(c, true);
    ASSERT_EQ(manager->getActiveNodeType(), AINodeType::GoToPosition);
    EXPECT_EQ(manager->getActiveNode()->getTargetPosition(), a);
    ASSERT_EQ(manager->getQueue().size(), 2u);
    EXPECT_EQ(manager->getQueue()[0]->getTargetPosition(), b);
    EXPECT_EQ(manager->getQueue()[1]->getType(), AINodeType::HoldPosition);

    // Unqueued, a go-to replaces everything and starts at once.
    manager->orderGoToPosition(c, true, false, false);
    EXPECT_EQ(manager->getActiveNode()->getTargetPosition(), c);
    EXPECT_TRUE(manager->getQueue().empty());
}

TEST_F(ShipAIManagerTest, CompletionStartsTheNextOrderOneFrameLaterAndOnlyOneRuns)
{
    ScriptedNode* first = node("first");
    manager->startNode(std::unique_ptr<AINode>(first));
    manager->pushBackNode(std::unique_ptr<AINode>(node("second")));
    manager->pushBackNode(std::unique_ptr<AINode>(node("third")));
    // Set before the first update, so the node runs once and completes in that same call. The
    // pointer must not be used after that, since the log shows the node deleted.
    first->done = true;
    manager->update(frameTime);
    EXPECT_EQ(activeName(), "none") << "nothing starts in the frame an order completes";
    manager->update(frameTime);
    EXPECT_EQ(activeName(), "second");
    manager->update(frameTime);
    const std::vector<std::string> expected = {"start first",  "update first", "finish first",
                                               "delete first", "start second", "update second"};
    // Two more calls follow the completion, yet the log holds one start and one update of the
    // second node: the call that starts a node does not also run it.
    EXPECT_EQ(log, expected);
    EXPECT_EQ(queueNames(), std::vector<std::string>{"third"});
}

// An interruption is only noted when it is asked for. The next update puts the old order back in
// the queue, at the front or the back, and makes the urgent one active without running either.
TEST_F(ShipAIManagerTest, InterruptTakesEffectNextUpdateAndRequeuesByPersistence)
{
    const struct
    {
        const char* label;
        bool persistent;
        std::vector<std::string> queueAfter;
    } cases[] = {
        {"a plain order resumes right after the interruption", false, {"old", "queued"}},
        {"a persistent order goes to the back", true, {"queued", "old"}},
    };
    for (const auto& c : cases) {
        // Clearing comes before the log is emptied, so that entries from nodes of the previous
        // case do not leak into this one.
        manager->clearOrders(false);
        log.clear();
        manager->startNode(std::unique_ptr<AINode>(node("old", c.persistent)));
        manager->pushBackNode(std::unique_ptr<AINode>(node("queued")));
        manager->interruptWith(std::unique_ptr<AINode>(node("urgent")));
        EXPECT_EQ(activeName(), "old") << c.label;
        manager->update(frameTime);
        EXPECT_EQ(activeName(), "urgent") << c.label;
        EXPECT_EQ(queueNames(), c.queueAfter) << c.label;
        EXPECT_EQ(std::count(log.begin(), log.end(), "update old"), 0) << c.label << ": no node runs that frame";
    }
}

TEST_F(ShipAIManagerTest, AnInterruptedTemporaryOrderIsDeletedNotRequeued)
{
    manager->startNode(std::unique_ptr<AINode>(node("away", false, true)));
    manager->interruptWith(std::unique_ptr<AINode>(node("urgent")));
    manager->update(frameTime);
    EXPECT_EQ(activeName(), "urgent");
    EXPECT_TRUE(manager->getQueue().empty());
    // An empty queue alone would not show what became of the node; the log entry shows that it was
    // deleted.
    EXPECT_NE(std::find(log.begin(), log.end(), "delete away"), log.end());
}

// The two drops run in turn on one queue. The first removes only the temporary "away", the second
// also removes the plain "wait", and the persistent orders stay, both the active one and the
// queued one, in their places.
TEST_F(ShipAIManagerTest, DropsKeepWhatTheyShould)
{
    manager->startNode(std::unique_ptr<AINode>(node("patrol", true)));
    manager->pushBackNode(std::unique_ptr<AINode>(node("wait")));
    manager->pushBackNode(std::unique_ptr<AINode>(node("away", false, true)));
    manager->pushBackNode(std::unique_ptr<AINode>(node("follow", true)));
    manager->dropTemporary(false);
    EXPECT_EQ(queueNames(), (std::vector<std::string>{"wait", "follow"}));
    manager->dropNonPersistent(false);
    EXPECT_EQ(activeName(), "patrol");
    EXPECT_EQ(queueNames(), std::vector<std::string>{"follow"});
}

// Switching off discards the plain order at once, while the persistent one is held back as an
// interruption. After switching on, the first update moves it into the queue and the second starts
// it, which is why two calls are needed.
TEST_F(ShipAIManagerTest, DeactivatingKeepsPersistentOrdersForLater)
{
    manager->startNode(std::unique_ptr<AINode>(node("patrol", true)));
    manager->pushBackNode(std::unique_ptr<AINode>(node("wait")));
    ship->setAIActive(false);
    EXPECT_TRUE(manager->getQueue().empty());
    ship->setAIActive(true);
    manager->update(frameTime);
    EXPECT_EQ(activeName(), "none") << "the interrupt re-queues it";
    manager->update(frameTime);
    EXPECT_EQ(activeName(), "patrol");
}

// The enemy is known in four places: as the target of the active order, in the enemy queue, in the
// attack record and as the ship's own target. Removal must clear the order, the queue and the
// target within the call itself, as no update runs before the checks. The queued order with no
// target has to survive.
TEST_F(ShipAIManagerTest, RemovedObjectsLeaveEveryOrderAndList)
{
    Ship* enemy = aiShip("hornet", "Enemy", "player", Ogre::Vector3(0, 0, -3000));
    Ship* friendShip = aiShip("hornet", "Friend", "pirates", Ogre::Vector3(50, 0, 0));
    ScriptedNode* aimed = node("aimed");
    aimed->target = enemy;
    manager->startNode(std::unique_ptr<AINode>(aimed));
    manager->pushBackNode(std::unique_ptr<AINode>(node("other")));
    manager->enqueueEnemy(enemy);
    manager->addFriendlyGuard(friendShip, false);
    manager->recordAttack(enemy, 1);
    ship->setTargetDirect(enemy);

    world->removeObject(enemy, true, true);
    EXPECT_EQ(activeName(), "none");
    EXPECT_EQ(queueNames(), std::vector<std::string>{"other"});
    EXPECT_TRUE(manager->getEnemyQueue().empty());
    EXPECT_EQ(ship->getTarget(), nullptr);
    world->removeObject(friendShip, true, true);
    EXPECT_TRUE(manager->copyGuardList().empty());
}

TEST_F(ShipAIManagerTest, OrdersOnARemovedObjectForgetItInTheirChildSteps)
{
    // A go-to order whose path check ignores the object, and an attack whose patterns aim at it.
    Ship* enemy = aiShip("hornet", "Enemy", "player", Ogre::Vector3(0, 0, -800));
    ship->orderGoToPosition(Ogre::Vector3(0, 0, -5000), true, false, false);
    // Queued behind the go-to order, so the removal has to reach a waiting order as well as the
    // active one.
    manager->orderAttack(enemy, true, false, true);
    ASSERT_EQ(manager->getQueue().size(), 1u);
    world->removeObject(enemy, true, true);
    EXPECT_TRUE(manager->getQueue().empty());
    EXPECT_EQ(manager->getActiveNodeType(), AINodeType::GoToPosition);
    // Runs the surviving go-to order after the removal, so that a child step still holding the
    // removed ship would come to use it here.
    frames(3);
}

TEST_F(ShipAIManagerTest, TurnThenHoldKeepsFacingTheTurnPoint)
{
    const Ogre::Vector3 point(500, 0, 0);
    manager->orderTurnToPosition(point, true, false, false);
    manager->orderHoldPosition(Ogre::Vector3::ZERO, true);
    manager->update(frameTime); // the interrupting turn starts
    ASSERT_EQ(manager->getActiveNodeType(), AINodeType::TurnPosition);
    // Completes the turn by hand, so the test does not depend on how long turning takes.
    // Completion does not start the next order, so the hold is still at the front of the queue
    // below.
    manager->completeActiveNode(false);
    auto& hold = static_cast<HoldPositionNode&>(*manager->getQueue().front());
    EXPECT_EQ(hold.getFacingPoint(), point);
}

// The fixture has already switched the AI on, so it is switched off first; otherwise the check
// that the order turns it on would prove nothing. The order also marks the AI to go off again,
// which happens as soon as the order completes.
TEST_F(ShipAIManagerTest, APlayerShipOnAutopilotSwitchesTheAIOffWhenTheOrderCompletes)
{
    ship->setAIActive(false);
    ship->setPlayerControlled(true);
    manager->orderGoToPosition(Ogre::Vector3(0, 0, -1), true, false, false);
    EXPECT_TRUE(ship->isAIActive());
    EXPECT_TRUE(manager->isDeactivateOnComplete());
    manager->completeActiveNode(true);
    EXPECT_FALSE(ship->isAIActive());
}

// The second argument chooses between replacing and adding. The wait of 2 is replaced by 5, not
// raised to 7, and the last call adds 1 to make 6, all on the one queued order.
TEST_F(ShipAIManagerTest, ReusedOrdersAreRetargetedNotDuplicated)
{
    AINode* first = manager->orderWait(2, false, true);
    AINode* second = manager->orderWait(5, false, true);
    EXPECT_EQ(first, second);
    EXPECT_EQ(manager->getQueue().size(), 1u);
    EXPECT_FLOAT_EQ(manager->getWaitTimeLeft(), 5);
    manager->orderWait(1, true, true);
    EXPECT_FLOAT_EQ(manager->getWaitTimeLeft(), 6);
}

// The second argument marks an order as a direct command and the third queues it. For an enemy the
// queue flag matters twice over: queued, no order is made and null comes back, so null does not
// always mean that nothing happened.
TEST_F(ShipAIManagerTest, OrderOnObjectDispatchesByKindAndSkipsObjectsAlreadyOrderedOn)
{
    Ship* enemy = aiShip("hornet", "Enemy", "player", Ogre::Vector3(0, 0, -900));
    Ship* ally = aiShip("hornet", "Ally", "pirates", Ogre::Vector3(0, 0, -300));
    EXPECT_EQ(manager->orderOnObject(enemy, true, true), nullptr) << "a queued order on an enemy only queues it";
    EXPECT_EQ(manager->getEnemyQueue().size(), 1u);
    AINode* attack = manager->orderOnObject(enemy, true, false);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->getType(), AINodeType::Attack);
    EXPECT_TRUE(attack->isDirectCommand());
    // The attack has to be taken up before the repeat, which must return null instead of making a
    // second attack on the same ship.
    manager->update(frameTime);
    EXPECT_EQ(manager->orderOnObject(enemy, true, false), nullptr) << "already attacking it";

    AINode* formUp = manager->orderOnObject(ally, false, false);
    ASSERT_NE(formUp, nullptr);
    EXPECT_EQ(formUp->getType(), AINodeType::FormationFollow) << "two combat ships of one side form up";
}

// A ship without guns of its own treats a hostile ship as an enemy when it carries a hangar, even one that
// launches on the secondary trigger (an attack, which a bay without a primary launch cannot fly); a ship with
// neither follows it.
TEST_F(ShipAIManagerTest, AnUnarmedCarrierNeverTrailsAHostileShip)
{
    Ship* enemy = aiShip("hornet", "Enemy", "player", Ogre::Vector3(0, 0, -900));
    ScopedDefinition<Hangar_LibraryObject> bay(library().getHangar(hashString("droneBay01")));
    bay->bPrimary = false;
    definitions.push_back(makeRecord<Ship_LibraryObject>(
        R"(<objectType attr1="ship"/><objectID attr1="bareCarrier"/><meshName attr1="shipBox.mesh"/>)"
        R"(<health attr1="3000"/><shipClass attr1="carrier"/><hangarID attr1="droneBay01"/>)"));
    Ship* carrier = file(new Ship(world.get(), "Ark", "Ark", definitions.back().get(), false,
                                  Ogre::Quaternion::IDENTITY, Ogre::Vector3(300, 0, 0), hashString("pirates")));
    // The hauler has neither guns nor a hangar, so the same call on the same enemy shows that the
    // hangar makes the difference.
    Ship* hauler = aiShip("hauler01", "Hauler", "pirates", Ogre::Vector3(-300, 0, 0));
    ASSERT_FALSE(carrier->weapons().hasPrimaryWeapons());
    ASSERT_TRUE(carrier->hasHangar());
    ASSERT_FALSE(hauler->weapons().hasPrimaryWeapons());
    const AINode* carrierOrder = carrier->getAIManager()->orderOnObject(enemy, false, false);
    // No order at all is accepted too, since a bay without a primary launch may leave the attack
    // unmade. Following is the one result ruled out.
    EXPECT_TRUE(!carrierOrder || carrierOrder->getType() != AINodeType::Follow);
    const AINode* haulerOrder = hauler->getAIManager()->orderOnObject(enemy, false, false);
    ASSERT_NE(haulerOrder, nullptr);
    EXPECT_EQ(haulerOrder->getType(), AINodeType::Follow);
    // Drops the orders while the altered hangar definition is still in scope.
    for (Ship* each : {carrier, hauler})
        each->getAIManager()->clearOrders(false);
}

// A pick-up order on a pod, standing in for the pick-up behaviour.
class PickUpStub : public AINode
{
public:
    // The world pointer is null, so this node suits tests that look at its type and target and do
    // not fly it. The pod is only referred to and must outlive the order.
    PickUpStub(Ship* ship, PhysicalObject* pod) : AINode(nullptr, ship, AINodeType::PickUpObject), pod(pod) {}
    // This is how the manager can tell which pod an order is for.
    PhysicalObject* getTargetObject() const override { return pod; }

private:
    PhysicalObject* pod;
};

// One pod is the target of the active order and the other of a queued one, so both places are
// checked, and taking one pod must leave the order on the other alone.
TEST_F(ShipAIManagerTest, APodTakenAboardADockEndsTheTransportsPickUpOrdersOnIt)
{
    Ship* transport = armed("transport", "Hauler", "neutral", Ogre::Vector3(0, 0, 500));
    Ship* carrier = armed("frigate", "Carrier", "neutral", Ogre::Vector3(0, 0, 900));
    CargoPod pod(world.get(), "pod", "Pod", Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -200), nullptr, 0);
    CargoPod otherPod(world.get(), "other pod", "Pod", Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -300), nullptr,
                      0);
    ShipAIManager* hauler = transport->getAIManager();
    hauler->activate();
    hauler->startNode(std::make_unique<PickUpStub>(transport, &pod));
    hauler->pushBackNode(std::make_unique<PickUpStub>(transport, &otherPod));

    // The pod is attached twice in a row, so a repeated report must not end more than the order on
    // this pod.
    otherPod.addAttachedObject(carrier);
    otherPod.addAttachedObject(carrier);
    EXPECT_EQ(hauler->getActiveNode()->getTargetObject(), &pod);
    EXPECT_TRUE(hauler->getQueue().empty()) << "the queued order on the taken pod ends";

    // An object that is no pod leaves pick-up orders alone.
    carrier->addAttachedObject(transport);
    EXPECT_EQ(hauler->getActiveNode()->getTargetObject(), &pod);
    carrier->removeAttachedObject(transport);
    // With the active order's pod taken as well, nothing is left that refers to the local pods
    // when they go out of scope.
    pod.addAttachedObject(carrier);
    EXPECT_EQ(hauler->getActiveNode(), nullptr);
}

TEST_F(ShipAIManagerTest, ATransportThatTookAPodAboardDocksAtItsFactionsNearestBaseOrAPirateLeavesByGate)
{
    combat::boxMesh("jumpGate.mesh", Ogre::Vector3(90, 90, 8));
    Ship* hauler = armed("transport", "Hauler", "neutral", Ogre::Vector3(0, 0, 500));
    ShipAIManager* ai = hauler->getAIManager();
    // Called before the activation on purpose: the same call is made again afterwards, and neither
    // finds anything to do, for different reasons.
    hauler->getAIManager()->resumeRoute();
    EXPECT_FALSE(ai->hasOrders()) << "an inactive AI takes no work";
    ai->activate();
    ai->resumeRoute();
    EXPECT_FALSE(ai->hasOrders()) << "no base of its own and no pirate: nothing to do";

    const auto base = [this](const std::string& name, const char* faction, float z) {
        return world->getFactories().createAsteroidBase(name, name, hashString("asteroidBase01"),
                                                        Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, z), true,
                                                        hashString(faction));
    };
    // From the hauler at z 500 the bases are 8500, 3500 and 500 away. The closest belongs to
    // another faction, and the far one is created first, so neither plain distance nor creation
    // order gives the right answer.
    base("Far", "neutral", 9000);
    AsteroidBase* near = base("Near", "neutral", 4000);
    base("Foreign", "pirates", 1000);
    // Gives the hauler a trip under way, which resuming the route has to clear out instead of
    // keeping it queued behind the docking.
    ai->orderGoToPosition(Ogre::Vector3(0, 0, -800), false, false, false);
    ai->resumeRoute();
    ASSERT_NE(ai->getActiveNode(), nullptr);
    EXPECT_EQ(ai->getActiveNode()->getType(), AINodeType::DockWithObject);
    EXPECT_EQ(ai->getActiveNode()->getTargetObject(), near);
    EXPECT_TRUE(ai->getQueue().empty()) << "the trip that was not persistent is dropped";

    // A ship that is not a transport goes on as it was.
    manager->orderGoToPosition(Ogre::Vector3(0, 0, -800), false, false, false);
    manager->resumeRoute();
    EXPECT_EQ(manager->getActiveNodeType(), AINodeType::GoToPosition);

    // A pirate transport with no base of its side leaves by the nearest gate.
    Ship* smuggler = armed("transport", "Smuggler", "pirates", Ogre::Vector3(0, 0, 500));
    // This base belongs to the pirates, so while it stood the smuggler would have a base of its
    // side and no reason to leave by a gate.
    world->removeObject(world->getQueries().findObjectByName("Foreign"), true, true);
    Gate* gate = world->getFactories().createGate("Exit", "Exit", hashString("neutral"), Ogre::Vector3(0, 0, -3000),
                                                  Ogre::Quaternion::IDENTITY, hashString("gateAlpha01"));
    // At 9500 from the smuggler, against 3500 for the other gate, it makes the choice of the
    // nearest one visible.
    world->getFactories().createGate("Farther", "Farther", hashString("neutral"), Ogre::Vector3(0, 0, -9000),
                                     Ogre::Quaternion::IDENTITY, hashString("gateAlpha01"));
    smuggler->getAIManager()->activate();
    smuggler->getAIManager()->resumeRoute();
    EXPECT_TRUE(smuggler->getAIManager()->isOrderedOn(gate));
}

// The count belongs to a run of contacts with one object, not to a total. Before the ship gives
// way it has touched the crowder 14 times, the passer once and the crowder 14 times again; only
// the next contact completes a run of fifteen.
TEST_F(ShipAIManagerTest, FifteenContactsInARowWithOneObjectMakeTheShipGiveWayOnce)
{
    Ship* other = armed("dreadnaught", "Crowder", "pirates", Ogre::Vector3(0, 0, -40));
    Ship* third = armed("dreadnaught", "Passer", "pirates", Ogre::Vector3(0, 40, 0));
    // The collision count is read from the active order, so one has to be running. It is not
    // temporary, so the interruption does not delete it and it can still be asked at the end, when
    // its count is back at 0.
    ScriptedNode* active = node("running");
    manager->startNode(std::unique_ptr<AINode>(active));
    // Looks among the manager's orders by type, so the move-away is found right after the contact,
    // without an update to start it.
    auto gaveWay = [this] { return manager->findNodeOfType(AINodeType::MoveAwayFromObject) != nullptr; };
    for (int contact = 1; contact < 15; ++contact)
        ship->onCollision(other);
    EXPECT_FALSE(gaveWay()) << "fourteen contacts are not enough";
    ship->onCollision(third);
    for (int contact = 1; contact < 15; ++contact)
        ship->onCollision(other);
    EXPECT_FALSE(gaveWay()) << "a contact with another object started the count again";
    ship->onCollision(other);
    EXPECT_TRUE(gaveWay()) << "the fifteenth contact in a row";
    EXPECT_EQ(active->getCollisionCount(), 0);
}

// Stations and pods: a friendly repair platform serves damaged ships (an order left out until platforms take
// ships in, so nothing is placed) and is patrolled or approached by the rest; a hostile station is attacked
// by armed ships and patrolled by unarmed ones; a ship with cargo room picks a pod up (left out likewise),
// any other flies to it; a tug flies to a rock it has no dock for.
TEST_F(ShipAIManagerTest, OrdersOnStationsAndPodsSuitTheShipAndTheObject)
{
    auto stationDefinition =
        makeRecord<Station_LibraryObject>(R"(<objectID attr1="testPlatform"/><stationClass attr1="repair_platform"/>)"
                                          R"(<meshName attr1="unitCube.mesh"/><health attr1="1000"/>)");
    // These stations are never inserted into the world; they serve only as objects to give orders
    // on, and they live until the end of the test.
    auto stationOf = [&](const std::string& faction) {
        return std::make_unique<Station>(world.get(), "platform " + faction, "Platform", nullptr,
                                         stationDefinition.get(), true, Ogre::Quaternion::IDENTITY,
                                         Ogre::Vector3(0, 0, -600), hashString(faction));
    };
    auto friendly = stationOf("pirates");
    auto hostile = stationOf("player");
    CargoPod pod(world.get(), "pod", "Pod", Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -200), nullptr, 0);
    // The cargo bay with room for 50 is what sets this ship apart from the courier when both are
    // ordered to the pod.
    definitions.push_back(makeRecord<Ship_LibraryObject>(
        R"(<objectType attr1="ship"/><objectID attr1="trader"/><meshName attr1="shipBox.mesh"/>)"
        R"(<health attr1="500"/><shipClass attr1="corvette"/>)"
        R"(<cargoBay><cargoBayType attr1="food"/><maxAmount attr1="50"/></cargoBay>)"));
    Ship* trader = file(new Ship(world.get(), "Trader", "Trader", definitions.back().get(), false,
                                 Ogre::Quaternion::IDENTITY, Ogre::Vector3(50, 0, 0), hashString("pirates")));
    Ship* unarmed = aiShip("courier01", "Courier", "pirates", Ogre::Vector3(-50, 0, 0));
    definitions.push_back(makeRecord<Ship_LibraryObject>(
        R"(<objectType attr1="ship"/><objectID attr1="tug"/><meshName attr1="shipBox.mesh"/>)"
        R"(<health attr1="500"/><shipClass attr1="tug"/>)"));
    Ship* tug = file(new Ship(world.get(), "Tug", "Tug", definitions.back().get(), false, Ogre::Quaternion::IDENTITY,
                              Ogre::Vector3(0, 50, 0), hashString("pirates")));
    Asteroid rock(world.get(), "rock", "Rock", Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, 400), nullptr);
    // The three health values bracket the mark for using a platform: 0.5 and 0.989 are below 0.99
    // and count as damaged, while exactly 0.99 already counts as fit and leads to a patrol.
    const struct
    {
        Ship* ship;
        float health;
        PhysicalObject* object;
        AINodeType expected;
    } cases[] = {
        {ship, 0.5f, friendly.get(), AINodeType::NoOrder},
        {ship, 0.989f, friendly.get(), AINodeType::NoOrder},
        {ship, 0.99f, friendly.get(), AINodeType::PatrolObject},
        {unarmed, 1, friendly.get(), AINodeType::GoToObject},
        {ship, 1, hostile.get(), AINodeType::Attack},
        {unarmed, 1, hostile.get(), AINodeType::PatrolObject},
        {trader, 1, &pod, AINodeType::PickUpObject},
        {unarmed, 1, &pod, AINodeType::GoToObject},
        {tug, 1, &rock, AINodeType::GoToObject},
    };
    for (const auto& c : cases) {
        ShipAIManager* orders = c.ship->getAIManager();
        // The same ship is ordered onto the same station several times, and an order left from the
        // case before would make the manager skip the object as already ordered on.
        orders->clearOrders(false);
        c.ship->setHealthFraction(c.health);
        AINode* node = orders->orderOnObject(c.object, true, false);
        // A null result is turned into NoOrder, so the table can expect the absence of an order
        // like any other type.
        const AINodeType made = node ? node->getType() : AINodeType::NoOrder;
        EXPECT_EQ(made, c.expected) << c.ship->getName() << " at " << c.health << " on " << c.object->getName();
    }
    // The stations, the pod and the rock are locals that go before the fixture's ships do, so no
    // order may still point at them.
    for (Ship* each : {ship, trader, unarmed, tug})
        each->getAIManager()->clearOrders(false);
}

// Repair ships working on a ship share its one being-repaired order; it holds still, checks every 2 s and ends
// once the ship is whole or its last repairer is gone.
TEST_F(ShipAIManagerTest, ABeingRepairedOrderGathersItsRepairersAndEndsWhenWholeOrAlone)
{
    Ship* first = aiShip("mender01", "Mender", "pirates", Ogre::Vector3(0, 0, -300));
    Ship* second = aiShip("mender01", "Mender 2", "pirates", Ogre::Vector3(0, 0, 300));
    ship->setHealthFraction(0.5f);
    AINode* order = manager->orderBeingRepaired(first, false);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(manager->orderBeingRepaired(second, true), order) << "the second repairer joins the same order";
    // The second repairer asks twice, once queued and once not, yet the list below holds two
    // entries: joining again adds nothing.
    EXPECT_EQ(manager->orderBeingRepaired(second, false), order);
    EXPECT_EQ(static_cast<BeingRepairedNode*>(order)->getRepairers().size(), 2u);
    manager->update(frameTime); // starts it

    world->removeObject(first, true, true);
    EXPECT_EQ(manager->getActiveNodeType(), AINodeType::BeingRepaired) << "one repairer is still at work";
    // Just above the 0.98 at which a ship counts as repaired, so full health is not required.
    ship->setHealthFraction(0.985f);
    int frame = 0;
    for (; frame < 3 * 60 && manager->getActiveNodeType() == AINodeType::BeingRepaired; ++frame)
        manager->update(frameTime);
    EXPECT_NE(manager->getActiveNodeType(), AINodeType::BeingRepaired) << "whole: the order ended";
    // The lower bound is a little under the 120 frames of 2 s, leaving room for the update already
    // spent on starting the order and for rounding.
    EXPECT_GE(frame, 115) << "checked every 2 s";

    manager->clearOrders(false);
    ship->setHealthFraction(0.5f);
    manager->orderBeingRepaired(second, false);
    manager->update(frameTime);
    // This time the order has a single repairer, so its removal ends the order within the call,
    // without waiting for the next 2 s check.
    world->removeObject(second, true, true);
    EXPECT_FALSE(manager->hasOrders()) << "the last repairer left";
}

} // namespace
