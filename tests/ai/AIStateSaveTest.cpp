// A ship's AI state in a sector file: each order writes its own keys (stages, timers, positions, names) into its
// node element, and a manager that reads the element back holds the same orders in the same state.

#include "AITestSupport.h"
#include "ai/AttackNode.h"
#include "ai/AttackPatternNode.h"
#include "ai/FollowNode.h"
#include "ai/MoveAwayFromObjectNode.h"
#include "ai/PatrolPositionNode.h"
#include "framework/XmlDocument.h"

#include <functional>
#include <sstream>

namespace {

// Keeps one saver whose orders are run and written out, and makes copies that read the text back.
// The enemy and the friend stay in the world throughout, so an order loaded by a copy can refer to
// the same ships.
class AIStateSaveTest : public AIWorld
{
protected:
    AIStateSaveTest()
    {
        saver = armed("fighter", "Saver", "pirates");
        // Needed before any order is saved: an inactive manager writes its switches but no orders.
        saver->getAIManager()->activate();
        // The name matters: the hand-written attack orders in the last test find their target by
        // "Enemy".
        enemy = aiShip("hornet", "Enemy", "player", Ogre::Vector3(0, 0, -2500));
        friendShip = aiShip("hornet", "Friend", "pirates", Ogre::Vector3(400, 0, 300));
    }

    // Returns the element as text, so two managers can be compared as whole strings instead of key
    // by key.
    static std::string saved(const Ship* ship)
    {
        std::ostringstream stream;
        ship->getAIManager()->save(stream);
        return stream.str();
    }
    // A ship of the saver's kind at its place that reads the saver's element.
    Ship* loadedCopy(const std::string& element, const std::string& name = "Copy")
    {
        Ship* copy = armed("fighter", name, "pirates", saver->getPosition(), saver->getOrientation());
        // The fixture holds the document, so the parsed element outlives the load. The next call
        // replaces it, and with it the elements of the previous copy.
        document = std::make_unique<XmlDocument>();
        // The wrapper supplies the ship element that load expects as its argument; the saved text
        // holds just what lies inside it.
        document->parse("<ship>\n" + element + "</ship>\n", "saved ship");
        copy->getAIManager()->load(document->find("ship"));
        return copy;
    }

    Ship* saver;
    Ship* enemy;
    Ship* friendShip;
    std::unique_ptr<XmlDocument> document;
};

// One order to carry through a save and a load. The active type is checked on the saver before
// saving and again on the copy.
struct OrderCase
{
    const char* name;
    std::function<void(ShipAIManager&, Ship* enemy, Ship* friendShip)> give;
    // How long the order runs before the save, so that stages and timers can move on from their
    // starting values. The patrol of 400 frames, for instance, is at stage 3 when the next test
    // gives it to a fresh saver.
    int frames;
    AINodeType activeType;
};

// Each case clears the saver, gives an order, runs it, saves, loads the text into a new ship and
// saves that ship again. The saver is not put back between cases, so its place and motion carry
// over and the order of the cases affects the numbers written.
TEST_F(AIStateSaveTest, EveryOrderComesBackWithItsOwnKeysAndWritesTheSameElementAgain)
{
    // Captured by reference in the cases below, so it has to stay alive as long as they do.
    const Ogre::Vector3 far(3000, 0, -6000);
    const std::vector<OrderCase> cases{
        {"go to", [&](ShipAIManager& ai, Ship*, Ship*) { ai.orderGoToPosition(far, true, true, false); }, 30,
         AINodeType::GoToPosition},
        {"route",
         [](ShipAIManager& ai, Ship*, Ship*) {
             ai.orderGoToPositions({{0, 0, -20}, {500, 0, -500}, {900, 100, 0}}, false, false, false);
         },
         60, AINodeType::GoToPositions},
        {"hold facing",
         [](ShipAIManager& ai, Ship*, Ship*) {
             ai.orderHoldPosition({100, 0, 100}, false);
             ai.setHoldFacing({0, 500, -900});
         },
         20, AINodeType::HoldPosition},
        {"patrol a point",
         [](ShipAIManager& ai, Ship*, Ship*) {
             ai.orderPatrolPosition({0, 0, 0}, 400, false);
         },
         400, AINodeType::PatrolPosition},
        {"patrol a ship", [](ShipAIManager& ai, Ship*, Ship* f) { ai.orderPatrolObject(f, false); }, 300,
         AINodeType::PatrolObject},
        {"follow",
         [this](ShipAIManager& ai, Ship*, Ship* f) {
             // An armed ship told to follow forms up, so the order is placed as it is.
             ai.startNode(std::make_unique<FollowNode>(world.get(), saver, f));
         },
         20, AINodeType::Follow},
        {"formation", [](ShipAIManager& ai, Ship*, Ship* f) { ai.orderFormation(f, false); }, 20,
         AINodeType::FormationFollow},
        {"ram", [](ShipAIManager& ai, Ship* e, Ship*) { ai.orderCollideWith(e, false); }, 10,
         AINodeType::CollideWithObject},
        {"rally",
         [](ShipAIManager& ai, Ship*, Ship* f) {
             ai.orderRally(f, {300, 0, 300}, false);
         },
         10, AINodeType::Rally},
        {"attack", [](ShipAIManager& ai, Ship* e, Ship*) { ai.orderAttack(e, false, false, true); }, 90,
         AINodeType::Attack},
        {"queue behind a turn",
         [&](ShipAIManager& ai, Ship* e, Ship*) {
             // The turn becomes the active order and the ones after it line up behind it. This is
             // the case that gives the queue size comparison several waiting orders to count.
             ai.orderTurnToPosition({0, 0, 900}, false, false, false);
             ai.orderThrustToPosition({50, 50, 50}, true, false, true);
             ai.orderGoToObject(e, false, 0, true);
             ai.orderIdle(true);
             ai.orderTravelToPosition(far * 3, true);
         },
         5, AINodeType::TurnPosition},
    };
    int round = 0;
    for (const OrderCase& order : cases) {
        SCOPED_TRACE(order.name);
        ShipAIManager& ai = *saver->getAIManager();
        ai.clearOrders(false);
        order.give(ai, enemy, friendShip);
        frames(order.frames);
        // An order that had already ended or given way to another would make the comparison
        // worthless. A failure here leaves the whole test, so the remaining cases do not run.
        ASSERT_EQ(ai.getActiveNodeType(), order.activeType);
        const std::string element = saved(saver);
        Ship* copy = loadedCopy(element, "Copy " + std::to_string(++round));
        EXPECT_EQ(copy->getAIManager()->getActiveNodeType(), order.activeType);
        EXPECT_EQ(copy->getAIManager()->getQueue().size(), ai.getQueue().size());
        // Comparing the second save with the first catches a written key that the load drops or
        // changes, without naming the keys. No frame runs between the two saves, so timers and
        // positions must agree to the last character.
        EXPECT_EQ(saved(copy), element);
        world->removeShip(copy);
    }
}

// Both halves bring an order to a state it reaches by running, load it into a copy and compare the
// nodes through their getters, first for a patrol and then for an attack with its nested pattern.
TEST_F(AIStateSaveTest, KeysOfTheRunningOrderOverwriteWhatItsStartChose)
{
    ShipAIManager& ai = *saver->getAIManager();
    ai.orderPatrolPosition({0, 0, 0}, 400, false);
    frames(400);
    // This refers to the saver's live node, not to a snapshot, so the comparisons have to come
    // before the next frame or order.
    const auto& patrol = static_cast<const PatrolPositionNode&>(*ai.getActiveNode());
    ASSERT_EQ(patrol.getStage(), 3) << "circling";
    Ship* copy = loadedCopy(saved(saver));
    const auto& loaded = static_cast<const PatrolPositionNode&>(*copy->getAIManager()->getActiveNode());
    EXPECT_EQ(loaded.getStage(), 3);
    EXPECT_EQ(loaded.getPatrolDirection(), patrol.getPatrolDirection());
    EXPECT_NEAR(loaded.getAngleDegrees(), patrol.getAngleDegrees(), 1e-3);
    EXPECT_FLOAT_EQ(loaded.getPatrolRadius(), patrol.getPatrolRadius());
    EXPECT_EQ(loaded.getTargetPosition(), patrol.getTargetPosition());
    // The copy sits inside the saver; left there, their contacts would make the saver give way.
    world->removeShip(copy);

    ai.clearOrders(false);
    ai.orderAttack(enemy, false, false, true);
    frames(30);
    ASSERT_EQ(ai.getActiveNodeType(), AINodeType::Attack);
    const auto& attack = static_cast<const AttackNode&>(*ai.getActiveNode());
    const AttackPatternNode* running = attack.getRunningPattern();
    ASSERT_NE(running, nullptr);
    // With a stage of 0 the comparison below could succeed without the key being read, because a
    // newly started pattern might match by itself.
    ASSERT_GT(running->getStage(), 0);
    Ship* attacker = loadedCopy(saved(saver), "Attacker");
    const auto& loadedAttack = static_cast<const AttackNode&>(*attacker->getAIManager()->getActiveNode());
    EXPECT_EQ(loadedAttack.getPatternIndex(), attack.getPatternIndex());
    // Compared by address: the loaded order must point at the very ship in this world, not at one
    // that merely has the same name.
    EXPECT_EQ(loadedAttack.getTargetObject(), enemy);
    EXPECT_TRUE(loadedAttack.isDirectCommand());
    EXPECT_EQ(loadedAttack.getRunningPattern()->getStage(), running->getStage());
    EXPECT_FLOAT_EQ(loadedAttack.getRunningPattern()->getTimer(), running->getTimer());
}

// Three orders go in, a temporary one active and a wait and another temporary one queued. Just the
// wait may come back. The second half saves a manager that has been switched off.
TEST_F(AIStateSaveTest, WhatIsNeverWrittenAndWhatLoadsDifferently)
{
    ShipAIManager& ai = *saver->getAIManager();
    // A temporary order is left out, active or queued; a queued wait comes back as a wait of 0 s.
    ai.orderMoveAwayFrom(enemy, false);
    ai.orderWait(30, false, true);
    ai.update(frameTime);
    // Placed straight at the end of the queue, so that a temporary order is waiting there too when
    // the element is written.
    ai.pushBackNode(std::make_unique<MoveAwayFromObjectNode>(world.get(), saver, friendShip));
    ASSERT_NE(ai.getActiveNode(), nullptr);
    ASSERT_TRUE(ai.getActiveNode()->isTemporary());
    // The wait and the second temporary order; the active one is not counted in the queue.
    ASSERT_EQ(ai.getQueue().size(), 2u);
    const std::string element = saved(saver);
    EXPECT_EQ(element.find("move_away_from_object"), std::string::npos) << element;
    Ship* copy = loadedCopy(element);
    ShipAIManager& loaded = *copy->getAIManager();
    EXPECT_EQ(loaded.getActiveNode(), nullptr);
    ASSERT_EQ(loaded.getQueue().size(), 1u);
    EXPECT_EQ(loaded.getQueue().front()->getType(), AINodeType::Wait);
    // A true result from update means the order is finished. Had the 30 s been kept, a single
    // frame could not have ended the wait.
    EXPECT_TRUE(loaded.getQueue().front()->update(frameTime)) << "a loaded wait is over at once";

    // An inactive manager writes its switches but no orders.
    ai.orderGoToPosition({0, 0, -900}, false, false, false);
    ai.deactivate();
    const std::string inactive = saved(saver);
    // The search is case-sensitive: it would find an activeAINode element, but not the lower-case
    // start of aiNodeType. Its absence therefore means that no order container was written.
    EXPECT_EQ(inactive.find("AINode"), std::string::npos) << inactive;
    EXPECT_NE(inactive.find("<bIsActive attr1=\"0\"/>"), std::string::npos) << inactive;
}

// Feeds the loader elements with few or odd keys, to pin down defaults, units and fallbacks that a
// round trip of saved text would not show.
TEST_F(AIStateSaveTest, HandWrittenKeysReachTheNodes)
{
    struct KeyCase
    {
        const char* name;
        // The content of the activeAINode element alone; the loop below adds the manager element
        // and its active switch around it.
        std::string order;
        std::function<void(const AINode&)> check;
    };
    const std::vector<KeyCase> cases{
        {"go to speed",
         R"(<aiNodeType attr1="go_to_position"/><goToPosition x="0" y="0" z="-5000"/><goToSpeed attr1="12.5"/>
            <goToDistance attr1="75"/><appendPosition x="1" y="2" z="3"/>)",
         [](const AINode& node) {
             const auto& go = static_cast<const GoTowardPositionNode&>(node);
             EXPECT_FLOAT_EQ(go.getSpeed(), 12.5f);
             EXPECT_FLOAT_EQ(go.getGoToDistance(), 75);
             // appendPosition is an offset added to the destination: (0, 0, -5000) + (1, 2, 3) =
             // (1, 2, -4997).
             EXPECT_EQ(go.getDestination(), Ogre::Vector3(1, 2, -4997));
         }},
        {"patrol keys missing keep the built ones",
         R"(<aiNodeType attr1="patrol_position"/><patrolPosition x="10" y="0" z="10"/><stage attr1="4"/>)",
         [](const AINode& node) {
             const auto& patrol = static_cast<const PatrolPositionNode&>(node);
             EXPECT_EQ(patrol.getStage(), 4);
             EXPECT_EQ(patrol.getPatrolCentre(), Ogre::Vector3(10, 0, 10));
             // No mRotHorizontal key is given, so the angle keeps the value the node was built
             // with.
             EXPECT_FLOAT_EQ(patrol.getAngleDegrees(), 0);
         }},
        {"patrol angle in degrees",
         R"(<aiNodeType attr1="patrol_position"/><patrolPosition x="0" y="0" z="0"/><patrolRadius attr1="900"/>
            <patrolDirection attr1="-1"/><mRotHorizontal attr1="120"/>)",
         [](const AINode& node) {
             const auto& patrol = static_cast<const PatrolPositionNode&>(node);
             EXPECT_FLOAT_EQ(patrol.getPatrolRadius(), 900);
             EXPECT_EQ(patrol.getPatrolDirection(), -1);
             // The key holds degrees: 120 in the element reads back as 120, within a thousandth.
             EXPECT_NEAR(patrol.getAngleDegrees(), 120, 1e-3);
         }},
        {"attack pattern past the list",
         R"(<aiNodeType attr1="attack"/><target attr1="Enemy"/><attackPattern attr1="40"/>
            <attackPatternNode><stage attr1="2"/></attackPatternNode>)",
         [](const AINode& node) {
             const auto& attack = static_cast<const AttackNode&>(node);
             // Index 40 lies past the pattern list and falls back to the first pattern, not to the
             // last one. The nested stage of 2 still reaches the pattern chosen that way. The case
             // below shows the same fallback for -3.
             EXPECT_EQ(attack.getPatternIndex(), 0u);
             EXPECT_EQ(attack.getRunningPattern()->getStage(), 2);
         }},
        {"attack pattern below zero",
         R"(<aiNodeType attr1="attack"/><target attr1="Enemy"/><attackPattern attr1="-3"/>)",
         [](const AINode& node) { EXPECT_EQ(static_cast<const AttackNode&>(node).getPatternIndex(), 0u); }},
    };
    int round = 0;
    for (const KeyCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        // No frame runs after the load, so the checks see the values as read, before the order can
        // change them.
        Ship* copy = loadedCopy(R"(<aiManager><bIsActive attr1="1"/><activeAINode>)" + entry.order +
                                    "</activeAINode></aiManager>\n",
                                "Hand " + std::to_string(++round));
        const AINode* node = copy->getAIManager()->getActiveNode();
        // Guards the dereference below. A failure ends the test, and the trace names the case that
        // did not load.
        ASSERT_NE(node, nullptr);
        entry.check(*node);
    }
}

} // namespace
