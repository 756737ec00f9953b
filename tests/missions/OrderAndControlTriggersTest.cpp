/*
 * Runs ship order and ship control triggers against a small fixture world and checks the ships
 * afterwards. Each test places named ships, feeds a trigger as XML whose elements name those
 * ships, and then reads the AI's order nodes, the ship's switches or the world's ship list. Most
 * triggers are built and executed in one step by run; the set_target test keeps its trigger so
 * that it can execute it twice. Loops that reuse a ship name remove the ship at the end of each
 * round, so that the next round's trigger finds only the new one.
 */
#include "missions/TriggerFixture.h"

#include "ai/AINode.h"
#include "ai/ShipAIManager.h"

namespace {

using OrderAndControlTriggersTest = TriggerFixture;

// Gives null when the ship's AI holds no order of that type, which is how the tests below tell
// that an order was refused or cleared.
AINode* orderOf(const Ship* ship, AINodeType type)
{
    return ship->getAIManager()->findNodeOfType(type);
}

TEST_F(OrderAndControlTriggersTest, ShipsSentToOnePointStackUpByEachShipsLargestExtent)
{
    Ship* a = ship("a");
    Ship* b = ship("b", Ogre::Vector3(50, 0, 0));
    Ship* c = ship("c", Ogre::Vector3(90, 0, 0));
    // No position is given, so the orders are expected around the origin. "ghost" names no ship:
    // it must neither stop the ships after it from being ordered nor leave a gap in the stack.
    run(triggerXml("ship_command", "<commandType attr1=\"go_to_position\"/><shipName attr1=\"a\"/>"
                                   "<shipName attr1=\"ghost\"/><shipName attr1=\"b\"/><shipName attr1=\"c\"/>"));
    float raised = 0;
    for (Ship* s : {a, b, c}) {
        SCOPED_TRACE(s->getName());
        AINode* order = orderOf(s, AINodeType::GoToPosition);
        ASSERT_NE(order, nullptr);
        EXPECT_TRUE(order->getTargetPosition().positionEquals(Ogre::Vector3(0, raised, 0), 0.01f));
        // Raised only after the check, so a ship's extent lifts the ships after it and not itself.
        // With extents of 10, 20 and 30 the heights would be 0, 10 and 30.
        raised += s->getMaxExtent();
    }
}

TEST_F(OrderAndControlTriggersTest, OrdersThatNeedATargetOrACommandGiveNothingWithout)
{
    // In turn: no target, a target that is not in the world, an unknown command, and no command
    // element.
    for (const char* settings : {"<commandType attr1=\"dock_with_object\"/>",
                                 "<commandType attr1=\"dock_with_object\"/>"
                                 "<target attr1=\"nobody\"/>",
                                 "<commandType attr1=\"no_such_order\"/>", ""}) {
        SCOPED_TRACE(settings);
        Ship* s = ship("s");
        run(triggerXml("ship_command", std::string("<shipName attr1=\"s\"/>") + settings));
        // The other two types are looked up as well, so that an order falling back to a different
        // kind is caught too.
        for (AINodeType type : {AINodeType::DockWithObject, AINodeType::GoToPosition, AINodeType::Idle})
            EXPECT_EQ(orderOf(s, type), nullptr);
        world.removeObject(s, true, true);
    }
}

TEST_F(OrderAndControlTriggersTest, AnIdleOrderReplacesTheShipsOrdersOrWaitsBehindThemWhenQueued)
{
    const struct
    {
        const char* addToQueue;
        bool travelKept;
    } cases[] = {{"0", false}, {"1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.addToQueue);
        Ship* s = ship("s");
        // Gives the ship a standing order first, which the idle order below then replaces or
        // queues behind.
        run(triggerXml("ship_command", "<shipName attr1=\"s\"/><commandType attr1=\"go_to_position\"/>"
                                       "<position attr1=\"0\" attr2=\"0\" attr3=\"5000\"/>"));
        run(triggerXml("ship_command", std::string("<shipName attr1=\"s\"/><commandType attr1=\"idle\"/>"
                                                   "<bAddToQueue attr1=\"") +
                                           c.addToQueue + "\"/>"));
        EXPECT_EQ(orderOf(s, AINodeType::GoToPosition) != nullptr, c.travelKept);
        EXPECT_NE(orderOf(s, AINodeType::Idle), nullptr);
        world.removeObject(s, true, true);
    }
}

TEST_F(OrderAndControlTriggersTest, ACommandInTheFrameOfAnObjectAndAHeldPosition)
{
    Ship* anchor = ship("anchor", Ogre::Vector3(0, 0, 1000));
    // The half turn makes the anchor's frame differ from the world's: the offset (0, 0, 100)
    // becomes (0, 0, -100), and added to the anchor's 1000 it gives 900. An offset added without
    // turning would give 1100, and one taken as a world position 100.
    anchor->setOrientation(Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_Y));
    Ship* s = ship("s");
    run(triggerXml("ship_command",
                   "<shipName attr1=\"s\"/><commandType attr1=\"hold_position\"/>"
                   "<reletiveObject attr1=\"anchor\"/><position attr1=\"0\" attr2=\"0\" attr3=\"100\"/>"));
    AINode* order = orderOf(s, AINodeType::HoldPosition);
    ASSERT_NE(order, nullptr);
    EXPECT_TRUE(order->getTargetPosition().positionEquals(Ogre::Vector3(0, 0, 900), 0.01f));
}

TEST_F(OrderAndControlTriggersTest, SetTargetWaitsForItsTargetAndKeepsTheNamesUntilThen)
{
    Ship* hunter = ship("hunter");
    // Built once and executed twice by hand, because run would make a fresh trigger each time and
    // could not show that the names outlive a first attempt that found no target.
    std::unique_ptr<Trigger> trigger = build(triggerXml("set_target", "<targetName attr1=\"prey\"/>"
                                                                      "<objectName attr1=\"hunter\"/>"));
    trigger->execute();
    Ship* prey = ship("prey", Ogre::Vector3(300, 0, 0), "player");
    // The prey exists by now, but its arrival alone gives no order: the trigger has to be executed
    // again.
    EXPECT_FALSE(hunter->getAIManager()->isOrderedOn(prey));
    trigger->execute();
    EXPECT_TRUE(hunter->getAIManager()->isOrderedOn(prey));
}

TEST_F(OrderAndControlTriggersTest, ClearingOrdersByNameAndByFaction)
{
    Ship* a = ship("a");
    Ship* b = ship("b", Ogre::Vector3(40, 0, 0), "player");
    for (Ship* s : {a, b})
        s->orderGoToPosition(Ogre::Vector3(0, 0, 500), false, false, false);
    run(triggerXml("ship_clear_orders", "<shipName attr1=\"a\"/>"));
    EXPECT_EQ(orderOf(a, AINodeType::GoToPosition), nullptr);
    // The ship that was not named keeps its order, which also leaves something for the faction
    // trigger to clear.
    EXPECT_NE(orderOf(b, AINodeType::GoToPosition), nullptr);
    run(triggerXml("ship_clear_orders", "<factionName attr1=\"player\"/>"));
    EXPECT_EQ(orderOf(b, AINodeType::GoToPosition), nullptr);
}

TEST_F(OrderAndControlTriggersTest, ShipSwitchesTakeTheirSettingAndDefaultToOff)
{
    struct Case
    {
        const char* kind;
        const char* setting;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        bool (*read)(const Ship&);
        bool expected;
    };
    const Case cases[] = {
        {"crew_control", "", [](const Ship& s) { return s.isAIActive(); }, false},
        {"crew_control", "<bSetting attr1=\"1\"/>", [](const Ship& s) { return s.isAIActive(); }, true},
        {"smart_thrust", "<bSetting attr1=\"1\"/>", [](const Ship& s) { return s.isBraking(); }, true},
        {"disable_engines", "<bSetting attr1=\"1\"/>", [](const Ship& s) { return s.isLinearControlOff(); }, true},
        {"disable_maneuvering", "<bSetting attr1=\"1\"/>", [](const Ship& s) { return s.areEnginesOff(); }, true},
        {"toggle_active", "", [](const Ship& s) { return s.isActive(); }, true},
        {"toggle_active", "<bActive attr1=\"0\"/>", [](const Ship& s) { return s.isActive(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + c.setting);
        Ship* s = ship("s");
        // Starts the AI in the opposite state, so that a crew_control row passes only if the
        // trigger changes it: the row expecting false starts from true. The other rows read
        // different switches.
        s->setAIActive(!c.expected);
        // The ship is named under both elements, so one string serves every row whichever of the
        // two its kind reads.
        run(triggerXml(c.kind, std::string("<shipName attr1=\"s\"/><objectName attr1=\"s\"/>") + c.setting));
        EXPECT_EQ(c.read(*s), c.expected);
        world.removeObject(s, true, true);
    }
}

TEST_F(OrderAndControlTriggersTest, DestroyNamedRemovesSilentlyOrKills)
{
    ship("quiet");
    // The pointer is read again after the trigger, which relies on a kill that is not silent
    // leaving the ship in the world for the moment.
    Ship* loud = ship("loud", Ogre::Vector3(100, 0, 0));
    run(triggerXml("destroy_named", "<objectName attr1=\"quiet\"/><bSilent attr1=\"1\"/>"));
    EXPECT_EQ(world.getQueries().findShipByName("quiet"), nullptr);
    run(triggerXml("destroy_named", "<objectName attr1=\"loud\"/><objectName attr1=\"nobody\"/>"));
    EXPECT_TRUE(loud->isDying() || loud->isDirectlyKilled());
}

TEST_F(OrderAndControlTriggersTest, LaunchersThatDoNotExistLaunchNothing)
{
    ship("carrier");
    for (const char* xml :
         {"<hangar attr1=\"NONE\"/><shipName attr1=\"f1\"/>", "<hangar attr1=\"carrier\"/><shipName attr1=\"f1\"/>"}) {
        SCOPED_TRACE(xml);
        run(triggerXml("launch_fighter", xml));
    }
    run(triggerXml("launch_ship", "<launcherName attr1=\"carrier\"/><ship><shipID attr1=\"hull\"/></ship>"));
    // Counted once after all three triggers: only the carrier may be there, so a ship launched by
    // any of them would show.
    EXPECT_EQ(world.getShips().size(), 1u);
}

} // namespace
