// Orders through the ship to its AI manager: which orders switch the AI on, what an order on an object does
// with the AI off, the queue flag, the order type answered, orders dropped with their object, the manager's answers
// asked through the ship, guards, the transport's manager, the gravity-drive commands and the reset for travel.

#include "ai/ShipAIManager.h"
#include "ai/TransportShipAIManager.h"
#include "data/DefinitionSubRecords.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "objects/Asteroid.h"
#include "objects/Dock.h"
#include "ships/ArrivingAt.h"
#include "ships/GravityDrive.h"
#include "ships/ShipDocks.h"
#include "ships/ShipWeapons.h"
#include "support/CombatWorld.h"
#include "support/ScopedDefinition.h"
#include "weapons/Turret.h"
#include "world/WorldServices.h"
#include "world/physics/SpacePhysics.h"

#include <functional>

namespace {

// Each test puts ships into the world of CombatWorld, gives orders through the Ship methods and
// reads the outcome from the ship or from its ShipAIManager. An order that interrupts another or
// waits in the queue starts only in a manager update, so the tests step the manager by hand with
// frames of 1/60 second before they read it. 39 is what getCurrentOrderType is expected to answer
// while no order is active, for example after cancelOrders. The later tests apply the same pattern
// to docks, the gravity drive, factions and the attacker record.
class ShipOrdersTest : public CombatWorld
{};

// The ids are stored as hashes, in the order given, which matters to the asteroid test below.
// attachedID keeps its default, so the dock counts as empty. With an empty list the dock names no
// definition at all, which stands for one that accepts anything.
DockRecord emptyOreDockAllowing(const std::vector<std::string>& ids)
{
    DockRecord dock;
    dock.dockType = static_cast<int>(DockType::Ore);
    for (const std::string& id : ids)
        dock.objectIDs.push_back(hashString(id));
    return dock;
}

// An ore dock that carries a rock of that definition once the docks are filled.
DockRecord oreDockHolding(const std::string& id)
{
    // The id goes into the allowed list as well as into attachedID, so the dock holds something it
    // also permits. Only attachedID tells this record from an empty dock with the same list.
    DockRecord dock = emptyOreDockAllowing({id});
    dock.attachedID = hashString(id);
    return dock;
}

TEST_F(ShipOrdersTest, SomeOrdersSwitchTheAIOnAndOthersDoNot)
{
    const Ogre::Vector3 point(100, 0, 0);
    const struct
    {
        const char* order;
        // The first argument is the ship that gets the order and the second is the object of it;
        // rows that order to a point or for a time leave the second unnamed.
        std::function<void(Ship*, Ship*)> give;
        bool activates;
        AINodeType type; // after the AI's next frame, which starts an interrupting order
    } cases[] = {
        {"hold", [&](Ship* s, Ship*) { s->orderHoldPosition(point, false); }, true, AINodeType::HoldPosition},
        {"idle", [&](Ship* s, Ship*) { s->orderIdle(); }, true, AINodeType::Idle},
        {"patrol", [&](Ship* s, Ship*) { s->orderPatrolPosition(point, 50, false); }, true, AINodeType::PatrolPosition},
        {"wait", [&](Ship* s, Ship*) { s->orderWait(3, false, false); }, true, AINodeType::Wait},
        {"form up", [&](Ship* s, Ship* o) { s->orderFormUp(o); }, true, AINodeType::FormationFollow},
        {"go to", [&](Ship* s, Ship*) { s->orderGoToPosition(point, true, false, false); }, true,
         AINodeType::GoToPosition},
        {"move away", [&](Ship* s, Ship* o) { s->orderMoveAwayFrom(o, false); }, true, AINodeType::MoveAwayFromObject},
        {"go to object", [&](Ship* s, Ship* o) { s->orderGoToObject(o, true, 0, false); }, false,
         AINodeType::GoToObject},
        {"dock", [&](Ship* s, Ship* o) { s->orderDock(o, false); }, false, AINodeType::DockWithObject},
    };
    int index = 0;
    for (const auto& c : cases) {
        Ship* ship = addShip("bastion01", "ordered " + std::to_string(index), "pirates");
        // The increment sits in the second call so that both ships of a row share a number:
        // "ordered 0" and "other 0", then "ordered 1" and "other 1". Moving it to the first call
        // would pair different numbers.
        Ship* other = addShip("hornet", "other " + std::to_string(index++), "pirates", Ogre::Vector3(0, 0, -50));
        c.give(ship, other);
        EXPECT_EQ(ship->isAIActive(), c.activates) << c.order;
        // The rows that leave the AI off get no update. Their order type is read straight after
        // the call, which shows that going to an object and docking become the current order even
        // without an active AI.
        if (ship->isAIActive())
            ship->getAIManager()->update(1.0f / 60);
        EXPECT_EQ(ship->getCurrentOrderType(), static_cast<int>(c.type)) << c.order;
    }
}

TEST_F(ShipOrdersTest, OrderOnObjectWithTheAIOffOnlyTargets)
{
    Ship* ship = addShip("hornet", "Player", "player");
    Ship* enemy = addShip("hornet", "Enemy", "pirates", Ogre::Vector3(0, 0, -100));
    // An order on the ship itself is refused with false. The order on the enemy answers true
    // although no order starts, so the return value does not mean that the AI has taken up work.
    EXPECT_FALSE(ship->orderOnObject(ship, false, false));
    EXPECT_TRUE(ship->orderOnObject(enemy, true, false));
    EXPECT_EQ(ship->getTarget(), enemy);
    EXPECT_EQ(ship->getCurrentOrderType(), 39);

    ship->orderAttackTarget(enemy, false);
    EXPECT_EQ(ship->getCurrentOrderType(), 39) << "no attack order while the AI is off";
    // The attack order above was dropped, not stored, so switching the AI on would not bring it
    // back. It has to be given again, and one update then makes it the active order.
    ship->setAIActive(true);
    ship->orderAttackTarget(enemy, false);
    ship->getAIManager()->update(1.0f / 60);
    EXPECT_EQ(ship->getCurrentOrderType(), static_cast<int>(AINodeType::Attack));
}

// The player's "attack my target" is a direct order: it replaces the wingman's attack on another ship at once and
// holds however far the target flies, where an attack the AI chose itself is broken off beyond its range.
TEST_F(ShipOrdersTest, AnAttackOrderedByThePlayerIsDirectAndHeldOutOfRange)
{
    Ship* wingman = addShip("hornet", "Wing", "player");
    Ship* near = addShip("hornet", "Near", "pirates", Ogre::Vector3(0, 0, -100));
    // The distance of 20000 is chosen to lie beyond the aggressive range, and the assertion below
    // checks that this holds. Were the range larger, an attack that survives would prove nothing
    // about direct orders.
    Ship* far = addShip("hornet", "Far", "pirates", Ogre::Vector3(0, 0, -20000));
    wingman->setAIActive(true);
    wingman->setAIPosture(AIPosture::Engage);
    ShipAIManager* manager = wingman->getAIManager();
    ASSERT_LT(manager->getAggressiveRange(), 20000.0f);
    // This attack is started first, so that the player's order has a running attack to displace.
    // The target check after the update confirms that it did start.
    manager->orderAttack(near, false, false, false);
    manager->update(1.0f / 60);
    ASSERT_EQ(wingman->getTarget(), near);

    wingman->orderAttackTarget(far, true);
    // Several frames are run because one might only start the attack. The later ones give the
    // manager the chance to break it off for distance, which a direct order must withstand.
    for (int frame = 0; frame < 5; ++frame)
        manager->update(1.0f / 60);
    EXPECT_EQ(wingman->getCurrentOrderType(), static_cast<int>(AINodeType::Attack));
    EXPECT_EQ(wingman->getTarget(), far);
    EXPECT_TRUE(manager->isActiveNodeDirect());
    EXPECT_TRUE(manager->getQueue().empty()) << "the attack on the near ship is dropped, not queued behind";
}

TEST_F(ShipOrdersTest, QueuedOrdersWaitAndUnqueuedOnesReplace)
{
    Ship* ship = addShip("bastion01", "Ordered", "pirates");
    ShipAIManager* manager = ship->getAIManager();
    ship->setAIActive(true);
    // With nothing active, the go-to order is current at once, without an update. The wait and the
    // hold that follow pass true as their last argument, the queue flag, and so give a queue of
    // two behind it.
    ship->orderGoToPosition(Ogre::Vector3(1, 0, 0), false, false, false);
    ship->orderWait(2, false, true);
    ship->orderHoldPosition(Ogre::Vector3(2, 0, 0), true);
    EXPECT_EQ(manager->getQueue().size(), 2u);
    EXPECT_EQ(ship->getCurrentOrderType(), static_cast<int>(AINodeType::GoToPosition));
    // Completing the order only ends it; the next one comes off the queue in the update that
    // follows. The same two steps are needed after cancelWaitOrders below.
    ship->completeActiveOrder();
    manager->update(1.0f / 60);
    EXPECT_EQ(ship->getCurrentOrderType(), static_cast<int>(AINodeType::Wait));
    // The wait was given 2 seconds, and only single frames of 1/60 second have run, so the hold
    // can follow now only because the wait was cancelled and not because it ran out.
    ship->cancelWaitOrders();
    manager->update(1.0f / 60);
    EXPECT_EQ(ship->getCurrentOrderType(), static_cast<int>(AINodeType::HoldPosition));
    ship->orderIdle();
    EXPECT_TRUE(manager->getQueue().empty());
    ship->cancelOrders();
    EXPECT_EQ(ship->getCurrentOrderType(), 39);
}

TEST_F(ShipOrdersTest, OrdersOnARemovedObjectAreDropped)
{
    Ship* ship = addShip("bastion01", "Ordered", "pirates");
    Ship* escort = addShip("hornet", "Escort", "pirates", Ogre::Vector3(0, 0, -100));
    ship->orderPatrolObject(escort, false);
    // The hold names a point and no object, so it must survive the removal of the escort. It stays
    // in the queue until the next update, which is why the type reads 39 in between.
    ship->orderHoldPosition(Ogre::Vector3::ZERO, true);
    ship->setTargetDirect(escort);
    world->removeObject(escort, true, true);
    EXPECT_EQ(ship->getCurrentOrderType(), 39) << "the patrol went with its object";
    ship->getAIManager()->update(1.0f / 60);
    EXPECT_EQ(ship->getCurrentOrderType(), static_cast<int>(AINodeType::HoldPosition));
    EXPECT_EQ(ship->getTarget(), nullptr);
}

TEST_F(ShipOrdersTest, ARemovedCarrierTakesItsLaunchedShipWithIt)
{
    Ship* carrier = addShip("ark01", "Carrier", "pirates");
    Ship* fighter = addShip("fighterDrone01", "Launched", "pirates", Ogre::Vector3(0, 0, -100));
    fighter->setParentObject(carrier);
    EXPECT_EQ(fighter->getParentShip(), carrier);
    world->removeObject(carrier, true, true);
    // The launched ship is only marked as dying when its carrier goes. Its pointer is still read
    // here, so the removal of the carrier must not delete it on the spot.
    EXPECT_TRUE(fighter->isDying());
}

TEST_F(ShipOrdersTest, TakenAboardTheShipDropsItsOrdersAndLeavesThePhysics)
{
    Ship* carried = addShip("hornet", "Carried", "pirates");
    Ship* carrier = addShip("ark01", "Carrier", "pirates", Ogre::Vector3(0, 0, 3000));
    Ship* enemy = addShip("hornet", "Enemy", "player", Ogre::Vector3(500, 0, 0));
    carried->setAIActive(true);
    carried->orderAttackTarget(enemy, false);
    // The body has to exist beforehand, or the null check after the docking would pass without
    // showing that attachTo took the ship out of the physics.
    ASSERT_NE(carried->getBody(), nullptr);

    // The call answers false here although the ship does end up attached, as the next check shows.
    // Its result must therefore not be read as success or failure of the attachment.
    ASSERT_FALSE(carried->attachTo(carrier, false));

    EXPECT_EQ(carried->getAttachedTo(), carrier);
    EXPECT_FALSE(carried->getAIManager()->isActive());
    EXPECT_FALSE(carried->getAIManager()->hasOrders());
    EXPECT_EQ(carried->getTarget(), nullptr);
    EXPECT_EQ(carried->getBody(), nullptr);
    Ogre::Vector3 hitPoint, hitNormal;
    // The ray runs along z from 100 to -100 and so crosses the origin, where the carried ship was.
    // The carrier at z = 3000 and the enemy at x = 500 are placed away from it, so a hit would
    // point to a body left behind.
    EXPECT_EQ(world->getPhysics()->rayTestAllFiltered(Ogre::Vector3(0, 0, 100), Ogre::Vector3(0, 0, -100), hitPoint,
                                                      hitNormal, nullptr),
              nullptr)
        << "nothing is left of the ship in the physics";
}

TEST_F(ShipOrdersTest, ThePardonedPlayerIsNoLongerAnEnemyNorAnOrdersObject)
{
    Ship* pirate = addShip("hornet", "Pirate", "pirates");
    Ship* player = addShip("hornet", "Player", "player", Ogre::Vector3(0, 0, -300));
    Ship* trader = addShip("hornet", "Trader", "neutral", Ogre::Vector3(300, 0, 0));
    pirate->setAIActive(true);
    pirate->orderAttackTarget(player, false);
    // The trader is made a second enemy target so that the check after the pardon can tell the
    // removal of the player from a clearing of the whole list. Of the two entries only the trader
    // may remain.
    pirate->getAIManager()->orderAttack(trader, false, true, false);
    pirate->getAIManager()->orderAttack(player, false, true, false);
    ASSERT_TRUE(pirate->getAIManager()->isAttacking(player));
    ASSERT_EQ(pirate->getAIManager()->getEnemyTargets().size(), 2u);

    world->getWorldServices().forgetPlayerHostility(pirate);

    EXPECT_EQ(pirate->getAIManager()->getEnemyTargets(), (std::vector<PhysicalObject*>{trader}));
    EXPECT_FALSE(pirate->getAIManager()->isAttacking(player));
}

TEST_F(ShipOrdersTest, GivingWayDependsOnKindAndSize)
{
    Ship* small = addShip("hornet", "Small", "pirates");
    Ship* big = addShip("colossus01", "Big", "pirates", Ogre::Vector3(0, 0, -300));
    small->setAIActive(true);
    big->setAIActive(true);
    small->makeWayFor(big);
    small->getAIManager()->update(1.0f / 60);
    EXPECT_EQ(small->getCurrentOrderType(), static_cast<int>(AINodeType::MoveAwayFromObject));
    // Between ships of the same size both give way: 1.15 times the other's volume is not smaller than its own.
    big->makeWayFor(small);
    big->getAIManager()->update(1.0f / 60);
    EXPECT_EQ(big->getCurrentOrderType(), static_cast<int>(AINodeType::MoveAwayFromObject));
    Ship* other = addShip("hornet", "Other", "pirates", Ogre::Vector3(0, 300, 0));
    other->setAIActive(true);
    // Null is accepted as the ship to make way for and leads to no order. The AI is switched on
    // first, so the missing order cannot be put down to an inactive manager.
    other->makeWayFor(nullptr);
    EXPECT_EQ(other->getCurrentOrderType(), 39);
}

TEST_F(ShipOrdersTest, TheManagersAnswersComeThroughTheShip)
{
    Ship* ship = addShip("bastion01", "Asked", "pirates");
    const Ogre::Vector3 hold(100, 0, 0);
    const Ogre::Vector3 centre(0, 200, 0);
    ship->orderHoldPosition(hold, false);
    ship->getAIManager()->update(1.0f / 60);
    EXPECT_TRUE(ship->getHoldPosition().positionEquals(hold));
    EXPECT_EQ(ship->getActiveOrderNode(), ship->getAIManager()->getActiveNode());
    // The answer depends on the queue and not on how long the current order lasts: a hold with
    // nothing behind it counts as idle afterwards, and the wait queued next turns the answer to
    // false.
    EXPECT_TRUE(ship->isIdleAfterCurrentOrder());
    ship->orderWait(3, false, true);
    EXPECT_FALSE(ship->isIdleAfterCurrentOrder()) << "a wait is queued behind the hold";

    ship->orderPatrolPosition(centre, 75, false);
    ship->getAIManager()->update(1.0f / 60);
    EXPECT_TRUE(ship->getPatrolCentre().positionEquals(centre));

    ship->orderWait(3, false, false);
    ship->getAIManager()->update(1.0f / 60);
    // One update has already taken 1/60 second off the wait, so about 2.98 seconds are left,
    // within the tolerance of 0.05. The order below passes true for adding and brings this to
    // about 4.98; replacing the wait would have left about 2.
    EXPECT_NEAR(ship->getWaitTimeLeft(), 3, 0.05f);
    ship->orderWait(2, true, false);
    EXPECT_NEAR(ship->getWaitTimeLeft(), 5, 0.05f) << "the running wait takes the seconds on top";
}

TEST_F(ShipOrdersTest, HandingTheShipToTheCrewOrdersItOnTheTargetAndTakingItBackKeepsTheTarget)
{
    Ship* ship = addShip("hornet", "Player", "player");
    Ship* enemy = addShip("hornet", "Enemy", "pirates", Ogre::Vector3(0, 0, -300));
    ship->setAIActive(true);
    ship->orderHoldPosition(Ogre::Vector3(100, 0, 0), false);
    ship->orderWait(3, false, true);
    ship->setAIActive(false);
    ship->setTargetDirect(enemy);

    // The target must be set before this call, because the ship is ordered on whatever it has
    // targeted at the moment of the hand-over. The hold and the wait given earlier are there to
    // show that old orders do not run first.
    ship->setAIFromPlayer(true);
    ship->getAIManager()->update(1.0f / 60);
    EXPECT_TRUE(ship->isAIActive());
    ASSERT_NE(ship->getActiveOrderNode(), nullptr);
    EXPECT_EQ(ship->getActiveOrderNode()->getTargetObject(), enemy) << "the old hold and wait are gone";
    EXPECT_TRUE(ship->isIdleAfterCurrentOrder());

    ship->setAIFromPlayer(false);
    EXPECT_FALSE(ship->isAIActive());
    EXPECT_EQ(ship->getCurrentOrderType(), 39);
    EXPECT_EQ(ship->getTarget(), enemy);
    // Handing the ship over a second time exposes leftovers: had an order stayed in the queue when
    // the player took the ship back, it would stand behind the new one and the idle check would
    // fail.
    ship->setAIFromPlayer(true);
    ship->getAIManager()->update(1.0f / 60);
    EXPECT_TRUE(ship->isIdleAfterCurrentOrder()) << "nothing was left queued behind the stop";
}

TEST_F(ShipOrdersTest, GuardsAreKeptUntilTheOrdersAreCancelled)
{
    Ship* ship = addShip("bastion01", "Guard", "pirates");
    Ship* ward = addShip("hornet", "Ward", "pirates", Ogre::Vector3(0, 0, -100));
    Ship* other = addShip("hornet", "Other", "pirates", Ogre::Vector3(0, 0, 100));
    ship->addFriendlyGuard(ward, false);
    EXPECT_TRUE(ship->isGuarding(ward));
    EXPECT_FALSE(ship->isGuarding(other));
    EXPECT_EQ(ship->getGuardList(), std::vector<PhysicalObject*>{ward});
    ship->cancelOrders();
    EXPECT_FALSE(ship->isGuarding(ward)) << "cancelling the orders drops the guard list too";
}

TEST_F(ShipOrdersTest, OnlyATransportAnswersWithItsTransportManager)
{
    Ship* transport = addShip("hauler01", "Hauler", "player");
    Ship* frigate = addShip("bastion01", "Frigate", "player", Ogre::Vector3(0, 0, 300));
    ASSERT_EQ(transport->getShipClass(), 10);
    // The transport manager is the ship's one AI manager under its own type, not a second object,
    // so orders given through either pointer meet in the same queue. For other ships the answer is
    // null, and a caller has to check for that.
    EXPECT_EQ(transport->getTransportAIManager(), transport->getAIManager());
    EXPECT_EQ(frigate->getTransportAIManager(), nullptr);
    EXPECT_FALSE(transport->isRouteOverride());
    transport->setRouteOverride(true);
    EXPECT_TRUE(transport->isRouteOverride());
}

// The last empty ore dock that names an allowed definition chooses the kind; the nearest asteroid of that kind is
// ordered on (with the AI off the ship just targets it).
TEST_F(ShipOrdersTest, TheAllowedAsteroidOrderPicksTheNearestOfTheLastEmptyOreDocksKind)
{
    // The rocks lie along -z at 200 (plain), 1000 (ore) and 3000 (ore). Because the plain rock is
    // the nearest of the three, picking the ore rock at 1000 shows that the kind is settled before
    // distances are compared.
    const auto rock = [this](const char* id, float z) {
        return world->getFactories().createAsteroid(hashString(id), Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, z),
                                                    false);
    };
    Asteroid* plainNear = rock("asteroidSmall01", -200);
    Asteroid* oreFar = rock("asteroidOre01", -3000);
    Asteroid* oreNear = rock("asteroidOre01", -1000);
    ASSERT_TRUE(plainNear && oreFar && oreNear);
    // In the first row the last dock lists ore before plain, and the expected rock is the ore one
    // at 1000 although a plain one lies at 200, so the first id of the list decides. In the third
    // and fourth rows the last dock gives no kind, and the search falls back to the dock before
    // it.
    const struct
    {
        const char* label;
        std::vector<DockRecord> docks;
        PhysicalObject* expected;
    } cases[] = {
        {"the last dock's ore kind",
         {emptyOreDockAllowing({"asteroidSmall01"}), emptyOreDockAllowing({"asteroidOre01", "asteroidSmall01"})},
         oreNear},
        {"the last dock's plain kind",
         {emptyOreDockAllowing({"asteroidOre01"}), emptyOreDockAllowing({"asteroidSmall01"})},
         plainNear},
        {"a dock allowing any names no kind",
         {emptyOreDockAllowing({"asteroidOre01"}), emptyOreDockAllowing({})},
         oreNear},
        {"a full dock is passed over",
         {emptyOreDockAllowing({"asteroidOre01"}), oreDockHolding("asteroidSmall01")},
         oreNear},
        {"an unknown definition", {emptyOreDockAllowing({"noSuchRock"})}, nullptr},
        {"no ore docks", {}, nullptr},
    };
    int index = 0;
    for (const auto& c : cases) {
        ScopedDefinition<Ship_LibraryObject> definition(shipDefinition("hauler01"));
        definition->docks = c.docks;
        Ship* miner = addShip("hauler01", "miner " + std::to_string(index++), "player");
        // The docks are filled from the definition, so its list has to be replaced before this
        // call. This step also turns an attachedID into a load, without which the row with the
        // full dock would test an empty one.
        miner->getDocks().fillFromDefinition();
        miner->orderMineAllowedAsteroid();
        EXPECT_EQ(miner->getTarget(), c.expected) << c.label;
        EXPECT_FALSE(miner->isAIActive()) << c.label;
    }
}

// A path request sends the ship after an object of the named faction; a route end or a repair-platform stop
// leaves a ship that is no transport and uses no platform as it was.
TEST_F(ShipOrdersTest, APathRequestAttacksTheFactionAndRouteEndsLeaveOtherShipsAlone)
{
    Ship* frigate = addShip("bastion01", "Frigate", "player");
    Ship* pirate = addShip("hornet", "Pirate", "pirates", Ogre::Vector3(0, 0, -900));
    frigate->orderHoldPosition(Ogre::Vector3(0, 0, -100), false);
    frigate->getAIManager()->update(1.0f / 60);
    // A null faction is accepted and starts no attack. The hold was started beforehand so that an
    // order dropped or replaced by one of these three calls would show in the order type.
    frigate->requestPath(nullptr);
    frigate->setTransportRouteEnd(pirate, true);
    frigate->stopUsingRepairPlatform();
    EXPECT_EQ(frigate->getCurrentOrderType(), static_cast<int>(AINodeType::HoldPosition));

    frigate->requestPath(pirate->getFaction());
    // The manager is asked for the pair of object and order type, and no update has run since the
    // request, so this holds whether the attack is already active or still waiting.
    EXPECT_TRUE(frigate->getAIManager()->hasOrder(pirate, AINodeType::Attack));
}

TEST_F(ShipOrdersTest, ChangingSidesDropsEveryOrderAndTurretTargetFirst)
{
    Ship* ship = addShip("bastion01", "Turncoat", "pirates");
    Ship* enemy = addShip("hornet", "Enemy", "player", Ogre::Vector3(0, 0, -300));
    Ship* friendShip = addShip("hornet", "Friend", "pirates", Ogre::Vector3(0, 300, 0));
    ship->addFriendlyGuard(friendShip, false);
    ship->orderHoldPosition(Ogre::Vector3(0, 0, -100), false);
    ship->orderPatrolPosition(Ogre::Vector3(500, 0, 0), 50, true);
    // The update starts the hold, which leaves the patrol in the queue. Together with the guard
    // above, the ship then has an active order, a queued one and a guard entry to lose.
    ship->getAIManager()->update(1.0f / 60);
    ASSERT_FALSE(ship->weapons().getTurrets().empty());
    // Turrets keep targets of their own, apart from the ship's orders, so dropping the orders
    // alone would leave them aimed at a ship that is now on the same side.
    for (Turret* turret : ship->weapons().getTurrets())
        turret->setTarget(enemy, true);
    Faction* player = world->findFactionByName("player", false);
    ASSERT_NE(player, nullptr);

    ship->setFaction(player);
    EXPECT_EQ(ship->getFaction(), player);
    EXPECT_EQ(ship->getCurrentOrderType(), static_cast<int>(AINodeType::NoOrder));
    EXPECT_TRUE(ship->getAIManager()->getQueue().empty()) << "the queued patrol goes too";
    EXPECT_TRUE(ship->getGuardList().empty());
    for (const Turret* turret : ship->weapons().getTurrets())
        EXPECT_EQ(turret->getTarget(), nullptr) << turret->getName();
}

TEST_F(ShipOrdersTest, TheGravityDriveCommandsReachTheDrive)
{
    Ship* ship = addShip("hornet", "Driver", "player");
    ASSERT_NE(ship->getGravityDrive(), nullptr);
    ship->setGravityDriveEnabled(false);
    EXPECT_FALSE(ship->isGravityDriveEnabled());
    ship->setGravityDriveEnabled(true);
    ship->gravityHopToPosition(Ogre::Vector3(0, 0, -50000));
    ASSERT_TRUE(ship->isGravityDriveEngaged());
    // During a trip the toggle does not end the travel at once but moves the drive to its drop-out
    // stage. The drive was enabled again above because the hop is meant to start from a working
    // drive.
    ship->toggleGravityDrive();
    EXPECT_EQ(ship->getGravityDrive()->getStage(), GravityDrive::Stage::DropOut) << "a running trip drops out";
}

TEST_F(ShipOrdersTest, HopArrivalsAddTheShipsSizeAndTheDropOutBrakesAndLetsGo)
{
    Ship* ship = addShip("hornet", "Driver", "player");
    Ship* destination = addShip("bastion01", "Destination", "player", Ogre::Vector3(0, 0, -5000));
    EXPECT_TRUE(ship->registerHopArrival(destination).positionEquals(ship->getSize()));
    // The same ship registers twice, and both calls count. Each returns the sum so far, first one
    // ship size and then two, so a later arrival is given an offset larger than the one before.
    EXPECT_TRUE(ship->registerHopArrival(destination).positionEquals(ship->getSize() * 2));
    ship->beginGravityDropOut(destination);
    // The sum does not shrink as ships arrive. After the first drop-out one of the two arrivals is
    // open and the sum is still twice the size; it goes back to zero only when the last one has
    // dropped out.
    EXPECT_EQ(arrivingAt(*world, destination), ship->getSize() * 2) << "one ship still arrives; the sum stays";
    EXPECT_EQ(ship->getForwardThrustFactor(), 200);
    EXPECT_EQ(ship->getBackwardThrustFactor(), 200);
    EXPECT_EQ(ship->getStrafeFactor(), 200);
    ship->beginGravityDropOut(destination);
    EXPECT_EQ(arrivingAt(*world, destination), Ogre::Vector3::ZERO) << "the last arrival lets the destination go";
}

TEST_F(ShipOrdersTest, TheResetForTravelLeavesTheShipFree)
{
    Ship* ship = addShip("hornet", "Traveller", "player");
    Ship* carrier = addShip("ark01", "Carrier", "player", Ogre::Vector3(0, 0, -300));
    ship->setLinearVelocity(Ogre::Vector3(0, 0, -100));
    ship->setTargetDirect(carrier);
    ship->orderHoldPosition(Ogre::Vector3::ZERO, false);
    ship->setAttachedTo(carrier);
    ship->setDisabled(true);
    // The hop comes last, after a velocity, a target, an order, an attachment and the disabled
    // flag, so the reset meets all of these states together instead of one at a time.
    ship->gravityHopToPosition(Ogre::Vector3(0, 0, -50000));
    ship->resetForTransfer();
    EXPECT_TRUE(ship->getLinearVelocity().positionEquals(Ogre::Vector3::ZERO));
    EXPECT_EQ(ship->getTarget(), nullptr);
    EXPECT_EQ(ship->getCurrentOrderType(), 39);
    EXPECT_FALSE(ship->isAttached());
    EXPECT_EQ(ship->getAttachedTo(), nullptr);
    EXPECT_FALSE(ship->isDisabled());
    EXPECT_EQ(ship->getGravityDrive()->getStage(), GravityDrive::Stage::DropOut);
}

TEST_F(ShipOrdersTest, APaidRansomForgetsOnlyThePlayersSideAttackersThatAreNoLongerHostile)
{
    for (const bool paidOff : {false, true}) {
        // Both rounds run in the same world, and the ships of the first are still there in the
        // second. The label in the names keeps them apart.
        const std::string label = paidOff ? "paid off" : "still hostile";
        Ship* pirate = addShip("hornet", "Pirate " + label, "pirates");
        Ship* player = addShip("hornet", "Player " + label, "player", Ogre::Vector3(0, 0, -200));
        Ship* neutral = addShip("hornet", "Neutral " + label, "neutral", Ogre::Vector3(0, 0, 200));
        pirate->addAttacker(player, 10);
        pirate->addAttacker(neutral, 10);
        // The second faction is what ends the hostility: with the player's faction set here, the
        // player's ship no longer counts the pirate as hostile, which the assertion below confirms
        // before the ransom is paid.
        if (paidOff)
            pirate->setSecondFaction(world->findFaction(hashString("player")));
        ASSERT_EQ(player->isHostileTo(pirate), !paidOff) << label;
        pirate->onRansomPaid();
        std::vector<const PhysicalObject*> left;
        for (const auto& record : pirate->getAttackers().all())
            left.push_back(record.object);
        // The neutral attacker stays in both rounds, since the ransom concerns the player's side
        // only. The comparison is by order too, so the records that remain must keep the sequence
        // in which they were added.
        const std::vector<const PhysicalObject*> expected =
            paidOff ? std::vector<const PhysicalObject*>{neutral} : std::vector<const PhysicalObject*>{player, neutral};
        EXPECT_EQ(left, expected) << label;
    }
}

} // namespace
