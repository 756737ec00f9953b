// Orders from the tactical map: a right click on each kind of target, the move placement with its
// waypoints, the spread of a group's routes, guard orders, the waypoint snap, and the panel's drop,
// gravity drive, weapons hold and self-destruct.
#include "TacticalFixture.h"

#include "ai/AINodeType.h"
#include "framework/Hash.h"
#include "ships/ShipWeapons.h"
#include "stations/Station.h"
#include "support/ScopedDefinition.h"
#include "tactical/MarkerTacticalObject.h"

#include <OGRE/OgreManualObject.h>

#include <cmath>

namespace {

// Order types are compared as plain ints: the ship reports its current type as one, and order()
// below casts the enumerator to match. A new order can take a frame to show up here, which is why
// many tests call settle() before reading it.
int orderOf(const Ship* ship)
{
    return ship->getCurrentOrderType();
}

constexpr int order(AINodeType type)
{
    return static_cast<int>(type);
}

// Every test starts with two player ships on the map, already taken by a drag box, so it can give
// an order at once. Tests that need another group, or give a second order, select again first, so
// they do not depend on what the earlier order left selected.
class TacticalOrdersTest : public TacticalFixture
{
protected:
    TacticalOrdersTest()
    {
        // The ships have to exist before the drag, which can only take what is already there. They
        // stand at x -200 and 200 on the plane y = 0, well inside the box from -400 to 400 in x
        // and -200 to 200 in z. Ships a test adds later are not in this selection, even when they
        // stand inside the same area.
        first = ship("first", "player", {-200, 0, 0});
        second = ship("second", "player", {200, 0, 0});
        drag({-400, 0, -200}, {400, 0, 200});
    }

    // Makes a station through the world's factory and puts it on the map by hand, so that proxyOf
    // can find its map object. The one name fills both name arguments, and the faction goes in as
    // a hash, as the definition does.
    Station* station(const std::string& name, const std::string& faction, const Ogre::Vector3& position)
    {
        Station* made = world->getFactories().createStation(nullptr, name, name, true, hashString("defenseStation01"),
                                                            Ogre::Quaternion::IDENTITY, position, hashString(faction));
        tactical->addObject(made);
        return made;
    }

    // Set once in the constructor and not deleted here. The order of the two matters in the route
    // tests: first flies the placed route itself and second is shifted to the side of it.
    Ship* first = nullptr;
    Ship* second = nullptr;
};

TEST_F(TacticalOrdersTest, ARightClickOnAHostileShipSendsEverySelectedShipToAttackIt)
{
    // The enemy joins the map after the drag, so it is a target only and not one of the ordered
    // ships.
    Ship* enemy = ship("enemy", "pirates", {0, 0, -800});
    rightClickOn(enemy->getPosition());
    for (const Ship* own : {first, second}) {
        EXPECT_EQ(orderOf(own), order(AINodeType::Attack)) << own->getName();
        EXPECT_EQ(own->getTarget(), enemy) << own->getName();
    }
    EXPECT_EQ(host->lastCue(), "confirm02");
    EXPECT_TRUE(tactical->selection().commandList().empty());
}

// Stations have no model in the headless engine, so their orders go in as the click on them would hand
// them over; the marker is clicked on the screen.
TEST_F(TacticalOrdersTest, EachKindOfTargetGivesItsOrder)
{
    // The order is kept as a function and not given while the table is built, because the loop has
    // to select both ships again before each case.
    struct Case
    {
        const char* what;
        std::function<void()> give;
        int expected;
    };
    // The target is captured by value: the returned function runs long after this call's parameter
    // is gone, so a reference to it would dangle.
    const auto onObject = [&](PhysicalObject* target) {
        return [this, target] { tactical->orders().orderOnObject(target, TacticalModifier::None); };
    };
    // Both stations are made while this table is filled, so they are on the map during all three
    // cases. The marker appears only when its own case runs.
    const std::vector<Case> cases = {
        {"hostile station", onObject(station("pirateBase", "pirates", {0, 0, -900})), order(AINodeType::Attack)},
        {"own station (the armed ships patrol it)", onObject(station("ownBase", "player", {900, 0, 900})),
         order(AINodeType::PatrolObject)},
        {"objective marker",
         [&] {
             // The marker has to be in place before the click at the same point. On empty space
             // that click would open a move placement instead, and no order would be given until
             // it is confirmed.
             tactical->objects().addMarker(
                 std::make_unique<MarkerTacticalObject>(*tactical, Ogre::Vector3(-900, 0, 900)));
             rightClickOn({-900, 0, 900});
         },
         order(AINodeType::GoToPosition)},
    };
    for (const Case& c : cases) {
        // Each case starts from the same two ships, whatever the previous order left of the
        // selection.
        tactical->selection().applyBoxSelection({proxyOf(first), proxyOf(second)}, true, TacticalModifier::None);
        c.give();
        settle();
        EXPECT_EQ(orderOf(first), c.expected) << c.what;
        EXPECT_EQ(orderOf(second), c.expected) << c.what;
        EXPECT_TRUE(tactical->selection().commandList().empty()) << c.what;
    }
}

TEST_F(TacticalOrdersTest, ARightClickOnEmptySpaceStartsAMoveThatTheSelectButtonConfirms)
{
    // Nothing stands at this point, so the click gives no order yet. It opens the placement with a
    // single waypoint where the cursor met the plane, and the ships are ordered only by the select
    // button further down.
    rightClickOn({0, 0, 700});
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::MoveOrder);
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::MoveOrder);
    ASSERT_EQ(tactical->getWaypoints().size(), 1u);
    EXPECT_TRUE(tactical->getWaypoints().front()->getPosition().positionEquals({0, 0, 700}, 5.0f))
        << tactical->getWaypoints().front()->getPosition();
    // A placement opened by a plain right click is a direct move; the AttackMove command is what
    // turns this flag off.
    EXPECT_TRUE(tactical->isDirectMove());

    // Confirming gives the route order, GoToPositions, even for one waypoint, while a click on an
    // objective marker gives GoToPosition. It also takes down the whole placement: the waypoints
    // go, and the screen and the mouse mode fall back to their resting values.
    tactical->executeCommand(TacticalCommand::MouseSelect);
    settle();
    EXPECT_EQ(orderOf(first), order(AINodeType::GoToPositions));
    EXPECT_EQ(orderOf(second), order(AINodeType::GoToPositions));
    EXPECT_TRUE(tactical->getWaypoints().empty());
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::Gui);
    EXPECT_EQ(host->lastCue(), "confirm02");
}

// The camera looks level over the ships' plane from 500 above it: the lower half of the screen shows the plane, the
// upper half the sky above its horizon.
TEST_F(TacticalOrdersTest, AMoveOrderStartsUnderTheCursorAndNotAtAllFromTheSky)
{
    // With an identity orientation an OGRE camera looks along minus z, and screen y grows
    // downward. The cursor at y 0.8 therefore sends a ray that sinks to the plane y = 0, while the
    // one at 0.2 rises and never meets the plane in front of the camera.
    tactical->currentCamera().placeAt(Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 500, 3000));
    const Ogre::Vector2 ground(0.3f, 0.8f);
    pointAt(ground);
    tactical->rightClick();
    ASSERT_EQ(tactical->getWaypoints().size(), 1u);
    const Ogre::Vector3 start = tactical->getWaypoints().front()->getPosition();
    EXPECT_NEAR(start.y, 0.0f, 0.5f) << "on the plane of the first commanded ship";
    // The round trip is the real check: the waypoint projected back onto the screen has to land on
    // the cursor that placed it.
    EXPECT_TRUE(screenOf(start).positionEquals(ground, 0.005f)) << screenOf(start);
    // The first placement has to end here, or its waypoint would still be in the list when the
    // click into the sky is checked for leaving none.
    EXPECT_TRUE(tactical->escapePressed());

    pointAt({0.3f, 0.2f});
    tactical->rightClick();
    // The message may call front() because it is evaluated only when the expectation fails, and
    // then the list has an element.
    EXPECT_TRUE(tactical->getWaypoints().empty())
        << "a move order into the sky went to " << tactical->getWaypoints().front()->getPosition();
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::Gui);
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
}

TEST_F(TacticalOrdersTest, AttackMoveOnThePlacedOrderTurnsItIntoAnAttackMoveAndEscapeDropsIt)
{
    EXPECT_FALSE(tactical->escapePressed()); // the main screen leaves escape to the menu
    tactical->executeCommand(TacticalCommand::Move);
    ASSERT_EQ(tactical->getScreen(), TacticalScreen::MoveOrder);
    // While a placement is open this command changes its kind in place: the direct flag drops, and
    // the waypoint count checked below stays at one.
    tactical->executeCommand(TacticalCommand::AttackMove);
    EXPECT_FALSE(tactical->isDirectMove());
    tactical->executeCommand(TacticalCommand::Move); // a second move while placing does nothing
    EXPECT_EQ(tactical->getWaypoints().size(), 1u);

    // The result tells whether the map used the key. It is true with a placement open and false on
    // the main screen, as checked at the start of the test.
    EXPECT_TRUE(tactical->escapePressed());
    EXPECT_TRUE(tactical->getWaypoints().empty());
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
    EXPECT_NE(orderOf(first), order(AINodeType::GoToPositions));
}

TEST_F(TacticalOrdersTest, ThreeEqualShipsFlyTheRouteSideBySide)
{
    // The third ship comes after the constructor's drag, so the group is selected anew. The order
    // in the list decides the places: first keeps the route, second goes to one side and third to
    // the other.
    Ship* third = ship("third", "player", {0, 0, 100});
    tactical->selection().applyBoxSelection({proxyOf(first), proxyOf(second), proxyOf(third)}, true,
                                            TacticalModifier::None);
    const std::vector<Ogre::Vector3> route{{0, 0, -1000}, {0, 0, -2000}};
    // One turn for each route point. With identity turns the side of the route is the world's x
    // axis, which gives the plain minus x and plus x offsets expected below.
    const std::vector<Ogre::Quaternion> turns(2, Ogre::Quaternion::IDENTITY);
    ASSERT_TRUE(tactical->orders().confirmMoveOrder(route, turns, true));

    // The ships are spaced by their own size. A zero extent would lay all three routes on top of
    // each other, and the comparisons would then pass without showing any spread.
    const float extent = first->getMaxExtent();
    ASSERT_GT(extent, 0.0f);
    EXPECT_EQ(first->getRoutePositions(), route);
    // The second to the left (minus x), the third to the right, two extents out each.
    const std::vector<Ogre::Vector3> left{{-2 * extent, 0, -1000}, {-2 * extent, 0, -2000}};
    const std::vector<Ogre::Vector3> right{{2 * extent, 0, -1000}, {2 * extent, 0, -2000}};
    // Both points of a route move by the same offset. With an extent of 10, for example, second
    // would fly at x -20 and third at x 20, while z stays at -1000 and then -2000.
    EXPECT_EQ(second->getRoutePositions(), left);
    EXPECT_EQ(third->getRoutePositions(), right);
}

// While a move is placed the waypoint heads back along the route and the lines show it; the ships of the
// order then stand side by side across the route, not along it.
TEST_F(TacticalOrdersTest, APlacedMoveHeadsAlongTheRouteShowsItsLinesAndSpreadsTheShipsAcrossIt)
{
    // The map is entered afresh without a ship camera, and the ships are boxed again, so the test
    // does not rely on the constructor's selection surviving the entry.
    tactical->enter(nullptr, false);
    drag({-400, 0, -200}, {400, 0, 200});
    rightClickOn({1200, 0, 0});
    ASSERT_EQ(tactical->getWaypoints().size(), 1u);
    // A frame has to pass before the heading and the lines are read.
    tactical->update(0.02f);
    const Ogre::Quaternion heading = tactical->getWaypoints().front()->_getDerivedOrientation();
    // The waypoint's own x axis is its side direction. The ships' middle is the origin and the
    // target lies at x 1200, so the side has to point along z. Either sign is right, hence the
    // absolute value.
    const Ogre::Vector3 across = heading * Ogre::Vector3::UNIT_X;
    EXPECT_NEAR(std::abs(across.z), 1.0f, 1e-3f) << "the route runs along x, so its side is along z";
    EXPECT_NEAR(across.y, 0.0f, 1e-3f) << "the waypoint stays level";
    ASSERT_NE(tactical->getMoveRouteLine(), nullptr);
    EXPECT_EQ(tactical->getMoveRouteLine()->getSections().size(), 2u) << "a line from each ship to the waypoint";
    ASSERT_NE(tactical->getMoveHeightLine(), nullptr);
    EXPECT_EQ(tactical->getMoveHeightLine()->getSections().size(), 2u) << "down to the ships' plane, then to them";

    tactical->executeCommand(TacticalCommand::MouseSelect);
    EXPECT_EQ(tactical->getMoveRouteLine(), nullptr);
    ASSERT_EQ(first->getRoutePositions().size(), 1u);
    ASSERT_EQ(second->getRoutePositions().size(), 1u);
    // The ships start 400 apart along x, the direction they will fly in. At the end of the route
    // that distance must be gone, with two extents between them along z instead. An offset that
    // ignored the waypoint's heading would leave them one behind the other.
    const Ogre::Vector3 gap = second->getRoutePositions().front() - first->getRoutePositions().front();
    EXPECT_NEAR(gap.x, 0.0f, 1.0f);
    EXPECT_NEAR(std::abs(gap.z), 2 * first->getMaxExtent(), 1.0f);
}

TEST_F(TacticalOrdersTest, AltGuardsOwnObjectsAndRefusesOthers)
{
    Ship* escorted = ship("escorted", "player", {0, 0, 900});
    Ship* enemy = ship("enemy", "pirates", {0, 0, -900});
    // Alt stays held for the rest of the test, so all three clicks below carry it.
    hold(TacticalModifier::Alt);
    rightClickOn(enemy->getPosition());
    EXPECT_EQ(host->lastCue(), "deny01");
    EXPECT_FALSE(first->isGuarding(enemy));

    // Both ships are selected again so that the guard order does not depend on what the refusal
    // left selected.
    tactical->selection().applyBoxSelection({proxyOf(first), proxyOf(second)}, true, TacticalModifier::None);
    rightClickOn(escorted->getPosition());
    EXPECT_EQ(host->lastCue(), "confirm02");
    EXPECT_TRUE(first->isGuarding(escorted));
    EXPECT_TRUE(second->isGuarding(escorted));

    host->cues.clear();
    rightClickOn({700, 0, -700}); // empty space with alt: no move order
    // The refusal also means that no placement opens, unlike the same click without Alt, so the
    // screen has to stay on Main.
    EXPECT_EQ(host->lastCue(), "deny01");
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
}

TEST_F(TacticalOrdersTest, AForeignMasterSelectionCannotOrderAndAnOwnStationTakesTheTarget)
{
    Ship* enemy = ship("enemy", "pirates", {0, 0, -900});
    Station* platform = station("ownPlatform", "player", {900, 0, 0});
    // Here a single object is the master selection in place of a box of ships. With a pirate ship
    // as the master, the right click is refused whatever it hits.
    tactical->selection().select(proxyOf(enemy), false);
    rightClickOn(first->getPosition());
    EXPECT_EQ(host->lastCue(), "deny01");

    // An own station cannot fly an attack order, so the click sets its target directly. The target
    // is read back at once, with no frame in between.
    tactical->selection().select(proxyOf(platform), false);
    rightClickOn(enemy->getPosition());
    EXPECT_EQ(platform->getTarget(), enemy);
    EXPECT_EQ(host->lastCue(), "confirm02");
}

TEST_F(TacticalOrdersTest, WaitHoldAndCancelWaitReachEveryCommandedShip)
{
    tactical->executeCommand(TacticalCommand::Wait);
    settle();
    EXPECT_EQ(orderOf(first), order(AINodeType::Wait));
    // The two ships are selected again before the second command, so Hold does not depend on what
    // Wait left selected.
    tactical->selection().applyBoxSelection({proxyOf(first), proxyOf(second)}, true, TacticalModifier::None);
    tactical->executeCommand(TacticalCommand::Hold);
    settle();
    EXPECT_EQ(orderOf(second), order(AINodeType::HoldPosition));

    // With the selection cleared there is no ship to release, and the command answers with the
    // refusal cue.
    tactical->selection().clearSelection();
    tactical->executeCommand(TacticalCommand::CancelWait);
    EXPECT_EQ(host->lastCue(), "deny01");
}

TEST_F(TacticalOrdersTest, HoldIdleWaitAndRetreatConfirmForShipsAndAreRefusedWithoutAny)
{
    // Each order is given twice: first with nothing selected, where it must be refused and change
    // nothing, then with both ships, where it must be confirmed.
    struct Case
    {
        const char* name;
        std::function<void()> give;
        int expected;
        bool settles; // the AI takes it up in the next frame (a retreat with nowhere to go ends there)
    };
    const std::vector<Case> cases = {
        {"hold", [&] { tactical->executeCommand(TacticalCommand::Hold); }, order(AINodeType::HoldPosition), true},
        {"idle", [&] { tactical->executeCommand(TacticalCommand::Idle); }, order(AINodeType::Idle), true},
        {"wait", [&] { tactical->executeCommand(TacticalCommand::Wait); }, order(AINodeType::Wait), true},
        {"retreat", [&] { tactical->orders().retreat(); }, order(AINodeType::Retreat), false},
    };
    for (const Case& c : cases) {
        tactical->selection().clearSelection();
        // A fresh flight order gives first a known state that differs from all four expected
        // types. Without it, the order left by the previous case would be the baseline.
        first->orderGoToPosition({-200, 0, -900}, true, false, false);
        settle();
        const int before = orderOf(first);
        // Cleared after the setup, so the comparison with the whole list below shows that exactly
        // one cue sounded and that it came from this order.
        host->cues.clear();
        c.give();
        settle();
        EXPECT_EQ(host->cues, std::vector<std::string>{"deny01"}) << c.name;
        EXPECT_EQ(orderOf(first), before) << c.name << ": nothing is commanded";

        tactical->selection().applyBoxSelection({proxyOf(first), proxyOf(second)}, true, TacticalModifier::None);
        host->cues.clear();
        c.give();
        if (c.settles)
            settle();
        EXPECT_EQ(host->cues, std::vector<std::string>{"confirm02"}) << c.name;
        for (const Ship* own : {first, second})
            EXPECT_EQ(orderOf(own), c.expected) << c.name << " " << own->getName();
        EXPECT_TRUE(tactical->selection().commandList().empty()) << c.name;
    }
}

TEST_F(TacticalOrdersTest, GravityDriveAndWeaponsHoldReachEveryCommandedShipAndTheBoxReadsThemBack)
{
    EXPECT_FALSE(first->canUseGravityDriveAsPlayer());
    // The permission is a state of the ship and not an AI order, so it can be read back without
    // waiting for a frame.
    tactical->orders().permitGravityDrive();
    for (const Ship* own : {first, second})
        EXPECT_TRUE(own->canUseGravityDriveAsPlayer()) << own->getName();
    EXPECT_EQ(host->lastCue(), "confirm02");

    EXPECT_FALSE(tactical->orders().isAnyWeaponsHold());
    // Nothing is selected again after the gravity drive, so this also shows that permitting the
    // drive leaves the ships under command.
    tactical->orders().setWeaponsHold(true);
    for (const Ship* own : {first, second})
        EXPECT_TRUE(own->weapons().isWeaponsHold()) << own->getName();
    EXPECT_EQ(host->lastCue(), "goToPoint00");
    // Only second is selected when the hold is lifted, so first keeps its own. With both selected
    // again, one holding and one free ship have to read back as true.
    tactical->selection().clearSelection();
    tactical->selection().select(proxyOf(second), false);
    tactical->orders().setWeaponsHold(false);
    EXPECT_FALSE(second->weapons().isWeaponsHold());
    tactical->selection().applyBoxSelection({proxyOf(first), proxyOf(second)}, true, TacticalModifier::None);
    EXPECT_TRUE(tactical->orders().isAnyWeaponsHold()) << "one of the two still holds its fire";
    // The list is empty here too, right after a box selection and with no order given since, so an
    // empty list alone does not show that an order went out.
    EXPECT_TRUE(tactical->selection().commandList().empty());
}

TEST_F(TacticalOrdersTest, DropAndGravityDriveConfirmEvenWithNothingCommanded)
{
    tactical->selection().clearSelection();
    // The lambdas have different types, so each is wrapped in a std::function to share the loop.
    // Unlike hold, idle, wait and retreat, these two confirm even with an empty selection.
    for (const auto& give : {std::function<void()>([&] { tactical->orders().dropCarried(); }),
                             std::function<void()>([&] { tactical->orders().permitGravityDrive(); })}) {
        host->cues.clear();
        give();
        EXPECT_EQ(host->lastCue(), "confirm02");
    }
    // The confirming cue does not prove that a ship was reached: first was not selected and still
    // lacks the permission.
    EXPECT_FALSE(first->canUseGravityDriveAsPlayer());
}

TEST_F(TacticalOrdersTest, SelfDestructLeavesTheBlastOnlyForStationsPodsAndShipsLargerThanACorvette)
{
    // Refers to the same definition the frigate below is built from, so the flag set through it
    // near the end of the test applies to that ship.
    ScopedDefinition<Ship_LibraryObject> ruledOut(shipDefinition("bastion01"));
    Ship* frigate = ship("frigate", "player", {0, 0, 600}, "bastion01");
    Ship* corvette = ship("corvette", "player", {0, 0, -600}, "warden01");
    EXPECT_FALSE(TacticalOrders::leavesSelfDestructBlast(*first)) << "a fighter";
    EXPECT_FALSE(TacticalOrders::leavesSelfDestructBlast(*corvette));
    EXPECT_TRUE(TacticalOrders::leavesSelfDestructBlast(*frigate));
    EXPECT_TRUE(TacticalOrders::leavesSelfDestructBlast(*station("platform", "player", {900, 0, 0})));
    // The flag changes after the frigate was made and the answer for that same ship changes with
    // it, so the rule reads the definition when asked and keeps no result from the ship's
    // creation.
    ruledOut->bNoSelfDestructAreaOfEffect = true;
    EXPECT_FALSE(TacticalOrders::leavesSelfDestructBlast(*frigate)) << "the definition rules it out";
}

TEST_F(TacticalOrdersTest, SelfDestructKillsTheCommandedShipsButACriticalOneSurvivesAndIsRefused)
{
    Ship* frigate = ship("frigate", "player", {0, 0, 100}, "bastion01");
    // Being critical protects only this ship; the other two of the group are still destroyed by
    // the same command.
    second->setCritical(true);
    tactical->selection().applyBoxSelection({proxyOf(first), proxyOf(second), proxyOf(frigate)}, true,
                                            TacticalModifier::None);
    tactical->orders().selfDestruct();
    // Two separate states are checked: isDying tells that the ship is being destroyed, and
    // isSelfDestruct only that it leaves a blast. The fighter has the first without the second,
    // the frigate has both.
    EXPECT_TRUE(first->isDying());
    EXPECT_FALSE(first->isSelfDestruct()) << "a fighter leaves no blast";
    EXPECT_TRUE(frigate->isDying());
    EXPECT_TRUE(frigate->isSelfDestruct());
    EXPECT_FALSE(second->isDying()) << "a critical ship is left alone";
    // One refused ship is enough to make the last cue a refusal, although two others were
    // destroyed.
    EXPECT_EQ(host->lastCue(), "deny01");

    // A lone ship that is not critical shows the cue of a command carried out in full.
    Ship* spare = ship("spare", "player", {300, 0, 300});
    tactical->selection().clearSelection();
    tactical->selection().select(proxyOf(spare), false);
    tactical->orders().selfDestruct();
    EXPECT_TRUE(spare->isDying());
    EXPECT_EQ(host->lastCue(), "goToPoint00");
}

TEST_F(TacticalOrdersTest, SelfDestructOfAMasterSelectionTakesOnlyOwnObjectsOtherThanAsteroidBases)
{
    Station* own = station("ownPlatform", "player", {900, 0, 0});
    Station* foreign = station("pirateBase", "pirates", {-900, 0, 0});
    tactical->selection().clearSelection();
    host->cues.clear();
    // A foreign master is passed over in silence: no cue sounds at all, where a critical ship in a
    // group brings the refusal cue.
    tactical->selection().select(proxyOf(foreign), false);
    tactical->orders().selfDestruct();
    EXPECT_FALSE(foreign->isDying() || foreign->isRemoved());
    EXPECT_TRUE(host->cues.empty());

    tactical->selection().select(proxyOf(own), false);
    tactical->orders().selfDestruct();
    // A destroyed station may be dying or already removed at this point, and either counts as
    // success. For the foreign one above, neither may be true.
    EXPECT_TRUE(own->isDying() || own->isRemoved());
    EXPECT_TRUE(own->isSelfDestruct());
    EXPECT_EQ(host->lastCue(), "goToPoint00");
}

TEST(TacticalSnap, TheSnapFactorIsTenFrameTimesAtMostTheWholeGap)
{
    // The factor is the share of the remaining gap closed in one frame. A frame of 0.05 gives 0.5,
    // and 0.25 would give 2.5 but is cut to 1, because a larger share would carry the waypoint
    // past its target.
    const std::vector<std::pair<float, float>> cases = {{0.0f, 0.0f}, {0.05f, 0.5f}, {0.1f, 1.0f}, {0.25f, 1.0f}};
    for (const auto& [frame, factor] : cases)
        EXPECT_FLOAT_EQ(TacticalOrders::snapFactor(frame), factor) << frame;
}

TEST(TacticalPatrol, ThePatrolRadiusStaysBetween300And2000)
{
    // One value below the range, one inside it and one above: only the middle one comes back
    // unchanged.
    EXPECT_FLOAT_EQ(TacticalOrders::clampPatrolRadius(100.0f), 300.0f);
    EXPECT_FLOAT_EQ(TacticalOrders::clampPatrolRadius(900.0f), 900.0f);
    EXPECT_FLOAT_EQ(TacticalOrders::clampPatrolRadius(2500.0f), 2000.0f);
}

} // namespace
