// Orders through the ship to its AI manager: which orders switch the AI on, what an order on an object does
// with the AI off, the queue flag, the order type answered, and orders dropped with their object.

#include "ai/ShipAIManager.h"
#include "support/CombatWorld.h"

#include <functional>

namespace {

class ShipOrdersTest : public CombatWorld
{};

TEST_F(ShipOrdersTest, SomeOrdersSwitchTheAIOnAndOthersDoNot)
{
    const Ogre::Vector3 point(100, 0, 0);
    const struct
    {
        const char* order;
        std::function<void(Ship*, Ship*)> give;
        bool activates;
        AINodeType type; // after the AI's next frame, which starts an interrupting order
    } cases[] = {
        {"hold", [&](Ship* s, Ship*) { s->orderHoldPosition(point, false); }, true, AINodeType::HoldPosition},
        {"idle", [&](Ship* s, Ship*) { s->orderIdle(); }, true, AINodeType::Idle},
        {"patrol", [&](Ship* s, Ship*) { s->orderPatrolPosition(point, 50, false); }, true, AINodeType::PatrolPosition},
        {"wait", [&](Ship* s, Ship*) { s->orderWait(3, false); }, true, AINodeType::Wait},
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
        Ship* other = addShip("hornet", "other " + std::to_string(index++), "pirates", Ogre::Vector3(0, 0, -50));
        c.give(ship, other);
        EXPECT_EQ(ship->isAIActive(), c.activates) << c.order;
        if (ship->isAIActive())
            ship->getAIManager()->update(1.0f / 60);
        EXPECT_EQ(ship->getCurrentOrderType(), static_cast<int>(c.type)) << c.order;
    }
}

TEST_F(ShipOrdersTest, OrderOnObjectWithTheAIOffOnlyTargets)
{
    Ship* ship = addShip("hornet", "Player", "player");
    Ship* enemy = addShip("hornet", "Enemy", "pirates", Ogre::Vector3(0, 0, -100));
    EXPECT_FALSE(ship->orderOnObject(ship, false, false));
    EXPECT_TRUE(ship->orderOnObject(enemy, true, false));
    EXPECT_EQ(ship->getTarget(), enemy);
    EXPECT_EQ(ship->getCurrentOrderType(), 39);

    ship->orderAttackTarget(enemy, false);
    EXPECT_EQ(ship->getCurrentOrderType(), 39) << "no attack order while the AI is off";
    ship->setAIActive(true);
    ship->orderAttackTarget(enemy, false);
    ship->getAIManager()->update(1.0f / 60);
    EXPECT_EQ(ship->getCurrentOrderType(), static_cast<int>(AINodeType::Attack));
}

TEST_F(ShipOrdersTest, QueuedOrdersWaitAndUnqueuedOnesReplace)
{
    Ship* ship = addShip("bastion01", "Ordered", "pirates");
    ShipAIManager* manager = ship->getAIManager();
    ship->setAIActive(true);
    ship->orderGoToPosition(Ogre::Vector3(1, 0, 0), false, false, false);
    ship->orderWait(2, true);
    ship->orderHoldPosition(Ogre::Vector3(2, 0, 0), true);
    EXPECT_EQ(manager->getQueue().size(), 2u);
    EXPECT_EQ(ship->getCurrentOrderType(), static_cast<int>(AINodeType::GoToPosition));
    ship->completeActiveOrder();
    manager->update(1.0f / 60);
    EXPECT_EQ(ship->getCurrentOrderType(), static_cast<int>(AINodeType::Wait));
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
    fighter->setParentShip(carrier);
    world->removeObject(carrier, true, true);
    EXPECT_TRUE(fighter->isDying());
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
    other->makeWayFor(nullptr);
    EXPECT_EQ(other->getCurrentOrderType(), 39);
}

} // namespace
