// A map ship's command slots and orders: primary orders suspended and resumed, the player's ship never storing,
// commands that end during their own update, commands freed with their ship, deactivate-on-end, removed targets,
// the refusals, the hold order, idle orders and the distress signal.
#include "overworld/MapShipFixture.h"

#include "overworld/MapObjectRegistry.h"
#include "overworld/commands/GoToPositionsOverworldCommand.h"
#include "overworld/commands/OverworldCommandReader.h"

#include "framework/XmlDocument.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <vector>

namespace {

// A command that logs its name when it is freed and finishes when told to; its update may run an action.
class LoggedCommand : public OverworldCommand
{
public:
    // Each logged command passes the same type, Wait, to the base, so the tests tell these
    // commands apart by name, not by getType. The log is kept as a reference and must outlive the
    // command, because the destructor still writes to it.
    LoggedCommand(Overworld& overworld, ShipOverworldObject& ship, std::string name, bool primary,
                  std::vector<std::string>& log)
        : OverworldCommand(overworld, ship, OverworldCommandType::Wait), name(std::move(name)), log(log)
    {
        setPrimary(primary);
    }
    // The log shows the order of destruction, not the order in which commands ended or were
    // replaced.
    ~LoggedCommand() override { log.push_back(name); }

    bool update(float frameTime) override
    {
        storeFrameTime(frameTime);
        // The action runs before finishes is read, so it can still change the result. It may also
        // give the ship a new order while this update is on the stack, which is why this object
        // has to survive until the return below.
        if (onUpdate)
            onUpdate();
        return finishes;
    }

    std::string name;
    std::vector<std::string>& log;
    bool finishes = false;
    // Empty unless a test sets it; calling an empty std::function throws, hence the check in
    // update.
    std::function<void()> onUpdate;
};

// Tests give a ship named commands, step it, and then compare its two slots and the freed log with
// what the order rules demand.
class ShipOrdersTest : public MapShipFixture
{
protected:
    // The map's ships free their commands into the log, so they go first.
    ~ShipOrdersTest() override { map.reset(); }

    // The ship takes ownership; the returned pointer is only borrowed, for setting finishes,
    // onUpdate or deactivate-on-end. It must not be used once the command's name has turned up in
    // freed.
    LoggedCommand* give(ShipOverworldObject& ship, const std::string& name, bool primary)
    {
        auto command = std::make_unique<LoggedCommand>(*map, ship, name, primary, freed);
        // Taken before the move, since the unique_ptr is null afterwards.
        LoggedCommand* raw = command.get();
        ship.giveOrder(std::move(command), false);
        return raw;
    }
    static std::string nameOf(const OverworldCommand* command)
    {
        // The cast is unchecked, so this works only while the slot holds a LoggedCommand or
        // nothing. Tests that use the ship's own orders, such as orderFollow, compare getType or
        // getCommandKind instead.
        return command ? static_cast<const LoggedCommand*>(command)->name : "none";
    }
    // Updates this one ship directly for a tenth of a second; tests that need the whole map to
    // advance call stepMap.
    void step(ShipOverworldObject& ship) { ship.update(0.1f, 0.1f, Ogre::Matrix4::IDENTITY); }

    // A member of the derived class is destroyed before those of its base, so without the map
    // reset in the destructor the remaining commands would log into a dead vector.
    std::vector<std::string> freed;
};

TEST_F(ShipOrdersTest, ANonPrimaryOrderSuspendsThePrimaryOneAndTheReplacedStoredOrderIsFreed)
{
    // The slots run as follows: "stored" is current, then is suspended by "interruption";
    // "primary" ends "interruption" and leaves "stored" suspended; "newest" then suspends
    // "primary", which pushes "stored" out of its slot.
    ShipOverworldObject& ship = *addShip("trader", {0, 0, 0});
    give(ship, "stored", true);
    give(ship, "interruption", false);
    give(ship, "primary", true);
    EXPECT_EQ(nameOf(ship.commands().current()), "primary");
    EXPECT_EQ(nameOf(ship.commands().stored()), "stored") << "a new primary order ends the current one";

    give(ship, "newest", false);
    EXPECT_EQ(nameOf(ship.commands().current()), "newest");
    EXPECT_EQ(nameOf(ship.commands().stored()), "primary");
    EXPECT_TRUE(freed.empty()) << "nothing is freed before the next command step";

    step(ship);
    // The list is compared unsorted: "interruption" was ended by the third order and "stored" by
    // the fourth, and they are freed in that sequence.
    EXPECT_EQ(freed, (std::vector<std::string>{"interruption", "stored"})) << "the replaced stored order is freed";
    EXPECT_EQ(nameOf(ship.commands().current()), "newest");
}

TEST_F(ShipOrdersTest, ThePlayersShipNeverStoresAnOrder)
{
    PlayerOverworldObject& player = *addPlayer({0, 0, 0});
    // The same primary and then non-primary pair would leave "primary" suspended on any other ship
    // in these tests; here it is simply ended.
    give(player, "primary", true);
    give(player, "next", false);
    EXPECT_EQ(nameOf(player.commands().current()), "next");
    EXPECT_EQ(player.commands().stored(), nullptr);
}

TEST_F(ShipOrdersTest, AFinishedInterruptionGivesTheStoredOrderBackInTheSameStep)
{
    ShipOverworldObject& ship = *addShip("trader", {0, 0, 0});
    give(ship, "primary", true);
    // The flag is set through the borrowed pointer before the step, so the errand finishes in its
    // first update. One step must both end it and move "primary" from the stored slot back to the
    // current one.
    give(ship, "errand", false)->finishes = true;
    step(ship);
    EXPECT_EQ(nameOf(ship.commands().current()), "primary");
    EXPECT_EQ(ship.commands().stored(), nullptr);
}

TEST_F(ShipOrdersTest, ACommandReplacedDuringItsOwnUpdateLivesUntilTheNextStep)
{
    ShipOverworldObject& ship = *addShip("trader", {0, 0, 0});
    LoggedCommand* first = give(ship, "first", false);
    first->finishes = true;
    // The lambda captures locals by reference, which holds because it only runs inside the steps
    // of this test. It replaces "first" while "first" is still updating, and "first" then returns
    // true.
    first->onUpdate = [&] {
        give(ship, "second", false);
        EXPECT_TRUE(freed.empty()) << "the running command is not freed under its own update";
    };
    step(ship);
    // If the ship ended whatever is current when an update returns true, "second" would be lost
    // here without ever having run.
    EXPECT_EQ(nameOf(ship.commands().current()), "second") << "the new order is not taken for the finished one";
    EXPECT_TRUE(freed.empty());
    step(ship);
    EXPECT_EQ(freed, (std::vector<std::string>{"first"}));
}

TEST_F(ShipOrdersTest, ARemovedShipFreesItsCurrentStoredAndEndedCommands)
{
    // No step is run in this test, so commands that have ended are still waiting to be freed when
    // the ship goes. The removal has to free those as well as the ones in the two slots.
    ShipOverworldObject* ship = addShip("trader", {0, 0, 0});
    give(*ship, "ended", false);
    // "ended" is not primary, so this order ends it instead of suspending it.
    give(*ship, "stored", true);
    give(*ship, "current", false);
    ship->endCurrentCommand();
    give(*ship, "current", false);
    // The ship is the last one added, so pop_back takes exactly this one out of the list before
    // the registry removes it.
    map->lists().ships.pop_back();
    map->registry().removeObject(ship);
    // Sorted because only the set of freed commands matters here, not which slot is emptied first.
    std::sort(freed.begin(), freed.end());
    EXPECT_EQ(freed, (std::vector<std::string>{"current", "current", "ended", "stored"}));
}

TEST_F(ShipOrdersTest, AFinishedDeactivateOnEndOrderTakesAShipOffTheMapUnlessHired)
{
    ShipOverworldObject* visitor = addShip("visitor", {0, 0, 0});
    ShipOverworldObject* hired = addShip("hired", {50, 0, 0});
    hired->setHiredByPlayer(true);
    addPlayer({500, 0, 0});
    // Both ships get the same finishing order with the same flag, so being hired is the only
    // difference that can keep one of them on the map.
    for (ShipOverworldObject* ship : {visitor, hired}) {
        LoggedCommand* last = give(*ship, "last", false);
        last->finishes = true;
        last->setDeactivateOnEnd(true);
    }
    stepMap(0.1f, 1);
    // The two left are the hired ship and the player's. The count is asserted first so that
    // indexing the list is valid, and the visitor pointer is not used after the step.
    ASSERT_EQ(map->lists().ships.size(), 2u);
    EXPECT_EQ(map->lists().ships[0], hired);
}

TEST_F(ShipOrdersTest, OrdersOnARemovedObjectAreDroppedFromBothSlots)
{
    ShipOverworldObject* leader = addShip("leader", {0, 0, 0});
    ShipOverworldObject& follower = *addShip("follower", {100, 0, 0});
    follower.orderFollow(*leader);
    give(follower, "errand", false);
    // The follow order landing in the stored slot shows that orderFollow gives a primary order.
    ASSERT_EQ(follower.commands().stored()->getType(), OverworldCommandType::FollowShip);
    // The errand is not primary, so it ends and the stored follow order stays. Both slots now hold
    // an order on the leader.
    follower.orderGoToObject(*leader);

    // The leader was added first, so begin() is its entry. It leaves the list before the registry
    // removes it, as in the test above that removes a ship.
    map->lists().ships.erase(map->lists().ships.begin());
    map->registry().removeObject(leader);
    EXPECT_EQ(follower.commands().current(), nullptr);
    EXPECT_EQ(follower.commands().stored(), nullptr);
    EXPECT_EQ(follower.getOrderTarget(), nullptr);
}

TEST_F(ShipOrdersTest, OrdersOnItselfAndMutualFollowingAreRefused)
{
    ShipOverworldObject& a = *addShip("a", {0, 0, 0});
    ShipOverworldObject& b = *addShip("b", {100, 0, 0});
    // Neither order on itself may leave a command behind, so the kind is still None after both.
    a.orderFollow(a);
    a.orderGoToObject(a);
    EXPECT_EQ(a.getCommandKind(), OverworldCommandType::None);

    // With this order in place, each of b's three orders on a would close a circle of ships
    // following each other, and all are refused.
    a.orderFollow(b);
    b.orderEscort(a);
    b.orderFormation(a);
    b.orderFollow(a);
    EXPECT_EQ(b.getCommandKind(), OverworldCommandType::None) << "a already follows b";
    EXPECT_TRUE(a.hasOrderOn(b));
    EXPECT_EQ(a.getOrderText(a), "");
    // Only the reverse direction is blocked: a still gets an order text for b, while for itself
    // the text is empty.
    EXPECT_EQ(a.getOrderText(b), "Escort ship...");
}

TEST_F(ShipOrdersTest, HoldKeepsTheSpeedAndStopsAQuarterOfTheMapSpeedAhead)
{
    ShipOverworldObject& ship = *addShip("runner", {0, 0, 0});
    ship.orderGoToPosition({0, 0, -1000}, true);
    for (int frame = 0; frame < 3; ++frame)
        step(ship);
    // Read before the hold is given, because the expected stopping point is measured from where
    // the ship is at that moment.
    const Ogre::Vector3 before = ship.getPosition();
    ship.orderHold(true);
    auto* hold = dynamic_cast<GoToPositionOverworldCommand*>(ship.commands().current());
    ASSERT_NE(hold, nullptr);
    EXPECT_FLOAT_EQ(hold->getSpeed(), mapSpeed);
    // The ship is heading along negative z, so the stopping point differs from its position only
    // in z, by a quarter of mapSpeed.
    EXPECT_TRUE(hold->getTargetPosition().positionEquals(before + Ogre::Vector3(0, 0, -0.25f * mapSpeed), 1e-3f));

    ShipOverworldObject& route = *addShip("route", {0, 0, 0});
    route.orderGoToPositions({{0, 0, -500}, {500, 0, -500}, {500, 0, 0}}, true);
    step(route);
    route.orderHold(true);
    EXPECT_EQ(route.getCommandKind(), OverworldCommandType::GoToPositions) << "a route stays and stops ahead";
    // The three waypoints are replaced by a single one, although the command keeps its route type.
    EXPECT_EQ(route.commands().current()->getWaypoints().size(), 1u);
}

TEST_F(ShipOrdersTest, IdlePlayerSideShipsEscortOrFollowThePlayer)
{
    PlayerOverworldObject* player = addPlayer({0, 0, 0});
    ShipOverworldObject& wing = *addShip("wing", {100, 0, 0}, "player");
    ShipOverworldObject& hauler = *addShip("hauler", {-100, 0, 0}, "player", transport);
    ShipOverworldObject& hired = *addShip("hired", {0, 0, 100}, "civ", transport);
    // This ship belongs to "civ", so it is the hiring that makes it follow the player, not its
    // side.
    hired.setHiredByPlayer(true);
    // A single step is enough for an idle ship to choose its order. The wing, made from the
    // fixture's default ship type, escorts, and the two transports follow.
    stepMap(0.1f, 1);
    EXPECT_EQ(wing.getCommandKind(), OverworldCommandType::EscortShip);
    EXPECT_EQ(hauler.getCommandKind(), OverworldCommandType::FollowShip);
    EXPECT_EQ(hired.getCommandKind(), OverworldCommandType::FollowShip);
    EXPECT_EQ(wing.getOrderTarget(), player);
    EXPECT_EQ(player->getCommandKind(), OverworldCommandType::None) << "the player's ship chooses nothing";
}

TEST_F(ShipOrdersTest, APlayerSideShipDockingIsRepairedOnlyWhenThePlayerCanPay)
{
    // Set before the hauler is made from this type. With its health lowered to 100, the hauler
    // then lacks 300 points.
    transport->health = 400;
    PlayerOverworldObject& player = *addPlayer({0, 0, 0});
    BaseOverworldObject* base = addLandmark(map->lists().bases, MapObjectKind::Base, "haven", {0, 0, 50}, 40.0f);
    ShipOverworldObject& hauler = *addShip("hauler", {0, 0, 40}, "player", transport);
    hauler.setHealth(100.0f);

    player.account().addCredits(299, false);
    hauler.dockAt(base);
    EXPECT_TRUE(hauler.isDocked());
    // Repair costs one credit a point and is all or nothing: with 299 credits no health is
    // restored and nothing is charged.
    EXPECT_EQ(hauler.getHealth(), 100.0f) << "300 missing, 299 credits";
    EXPECT_EQ(player.account().getCredits(), 299);
    // This hauler is on the player's side and without an order, so undocked it would choose to
    // follow the player.
    hauler.update(1.0f, 1.0f, Ogre::Matrix4::IDENTITY);
    EXPECT_EQ(hauler.getCommandKind(), OverworldCommandType::None) << "a docked ship chooses no idle order";

    hauler.undock();
    player.account().addCredits(1, false);
    hauler.dockAt(base);
    // The one added credit makes 300, which pays for the full repair from 100 to 400 and leaves
    // the purse at 0.
    EXPECT_EQ(hauler.getHealth(), 400.0f);
    EXPECT_EQ(player.account().getCredits(), 0);

    hauler.undock();
    hauler.dockAt(nullptr);
    EXPECT_FALSE(hauler.isDocked()) << "no base, no docking";
}

TEST_F(ShipOrdersTest, APlayerSideEscortKeepsItsOrderWhenTheEscortedPlayerSideShipDocks)
{
    addPlayer({0, 0, 500});
    BaseOverworldObject* base = addLandmark(map->lists().bases, MapObjectKind::Base, "haven", {0, 0, 0}, 40.0f);
    ShipOverworldObject& leader = *addShip("leader", {0, 0, 30}, "player");
    ShipOverworldObject& wing = *addShip("wing", {10, 0, 30}, "player");
    ShipOverworldObject& trader = *addShip("trader", {100, 0, 0});
    ShipOverworldObject& guard = *addShip("guard", {110, 0, 0});
    // Two pairs with the same order differ only in their side, which decides whether the escort
    // outlasts the docking.
    wing.orderEscort(leader);
    guard.orderEscort(trader);

    leader.dockAt(base);
    trader.dockAt(base);
    // No step runs between docking and these checks, so dockAt itself must end the guard's order
    // while sparing the wing's.
    EXPECT_EQ(wing.getCommandKind(), OverworldCommandType::EscortShip);
    EXPECT_EQ(wing.getOrderTarget(), &leader);
    EXPECT_EQ(guard.commands().current(), nullptr) << "other sides' escorts end when their ship leaves the map";
}

TEST_F(ShipOrdersTest, ThePlayersOrderOnABaseFliesThere)
{
    PlayerOverworldObject& player = *addPlayer({0, 0, 0});
    BaseOverworldObject* base = addLandmark(map->lists().bases, MapObjectKind::Base, "haven", {0, 0, -300}, 40.0f);
    EXPECT_EQ(player.getOrderText(*base), "Go to base...");
    player.orderOnObject(*base, true);
    EXPECT_EQ(player.getCommandKind(), OverworldCommandType::GoToObject);
    EXPECT_EQ(player.getCurrentTarget(), base);
    // 400 frames of 0.1 s are 40 s, which leaves about 17 s to spare over the 23 s of flight.
    stepMap(0.1f, 400); // 13 s to the base's radius, then 10 s at a tenth of the speed inside it
    EXPECT_EQ(player.getCommandKind(), OverworldCommandType::None);
    // The margin of 2 allows for the ship stopping a little outside the exact arrival distance.
    EXPECT_LT(player.getPosition().distance(base->getPosition()), base->getArrivalDistance() + 2.0f);
}

TEST_F(ShipOrdersTest, AHiredShipSentToABaseWaitsThereWithoutEndAndTheWaitIsReadBack)
{
    addPlayer({0, 0, 500});
    BaseOverworldObject* base = addLandmark(map->lists().bases, MapObjectKind::Base, "haven", {0, 0, -300}, 40.0f);
    ShipOverworldObject& hired = *addShip("hired", {0, 0, 0});
    ShipOverworldObject& free = *addShip("free", {10, 0, 0});
    hired.setHiredByPlayer(true);
    hired.orderOnObject(*base, true);
    // The same order on a ship that is not hired serves as the contrast: it must not become the
    // hired waiting order.
    free.orderOnObject(*base, true);
    ASSERT_EQ(hired.getCommandKind(), OverworldCommandType::GoToBaseHired);
    EXPECT_NE(free.getCommandKind(), OverworldCommandType::GoToBaseHired);
    OverworldCommand* wait = hired.commands().current();
    EXPECT_TRUE(wait->isPrimary());
    EXPECT_FALSE(wait->getDeactivateOnEnd());

    stepMap(0.1f, 400);
    // Comparing the pointer shows that the very same command is still running, not a new one of
    // the same type.
    EXPECT_EQ(hired.commands().current(), wait) << "still waiting after reaching the base";
    EXPECT_LT(hired.getPosition().distance(base->getPosition()), base->getArrivalDistance() + 2.0f);
    EXPECT_NE(map->registry().findShipByName("hired"), nullptr);

    std::ostringstream out;
    wait->writeXml(out, true);
    EXPECT_EQ(out.str().find("currentSpeed"), std::string::npos) << "the element names the base only";
    XmlDocument written;
    written.parse(out.str(), "command");
    // The command read back belongs to this local and is not given to the ship, so the waiting
    // order stays in its slot.
    const std::unique_ptr<OverworldCommand> read =
        readOverworldCommand(*map, hired, written.find("currentOverworldCommand"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getType(), OverworldCommandType::GoToBaseHired);
    // The base is found again on the map from the written text, so the pointer must match the
    // original object.
    EXPECT_EQ(read->getTargetObject(), base);
}

TEST_F(ShipOrdersTest, DistressFollowsDangerHealthAndShipClass)
{
    ShipOverworldObject* raider = addShip("raider", {0, 0, 0}, "pirates");
    ShipOverworldObject& trader = *addShip("trader", {10, 0, 0}, "civ", transport);
    ShipOverworldObject& escort = *addShip("escort", {20, 0, 0});
    // Both ships have the same health and the same attacker; only the transport calls for help at
    // 0.7.
    for (ShipOverworldObject* ship : {&trader, &escort}) {
        ship->setHealthFraction(0.7f);
        ship->addPendingAttack(raider);
    }
    EXPECT_TRUE(trader.checkAutoDistress());
    EXPECT_EQ(trader.getDistressType(), DistressType::Attack);
    EXPECT_FALSE(escort.checkAutoDistress()) << "a combat ship holds out to half health";

    ShipOverworldObject& wreck = *addShip("wreck", {30, 0, 0});
    // No attacker is added here, so low health alone raises the signal, and its type is Repair
    // rather than Attack.
    wreck.setHealthFraction(0.3f);
    EXPECT_TRUE(wreck.checkAutoDistress());
    EXPECT_EQ(wreck.getDistressType(), DistressType::Repair);

    trader.forgetAttacker(raider);
    // One second of update takes the timer from 5 to 4.
    trader.update(1.0f, 1.0f, Ogre::Matrix4::IDENTITY);
    const float timer = trader.getDistressTimer();
    EXPECT_FLOAT_EQ(timer, 4.0f) << "out of danger the 5 s signal counts down";
    // Had the repeated call restarted the signal, the timer would be back at 5.
    trader.startDistress(DistressType::Attack, false);
    EXPECT_EQ(trader.getDistressTimer(), timer) << "the same signal again changes nothing";
}

} // namespace
