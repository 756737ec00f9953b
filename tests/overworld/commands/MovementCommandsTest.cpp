// The movement commands across the map: the step that lands on its point, arrival with the last frame's speed,
// the attacked ship's speed, routes of several points (and of none), following, escorting and flying in
// formation behind a moving leader, and rejoining the player's fleet.
#include "overworld/MapShipFixture.h"

#include "overworld/MapObjectRegistry.h"
#include "overworld/commands/EscortShipOverworldCommand.h"
#include "overworld/commands/GoToPositionsOverworldCommand.h"

#include "framework/Random.h"

namespace {

// Commands are driven in three ways here. A ship's own update runs the order it was given and
// drops it on arrival, a command built by hand shows what its update returns, and stepMap moves
// the whole map when ships depend on each other.
class MovementCommandsTest : public MapShipFixture
{
protected:
    // Moves this one ship and leaves the others where they are. The same time goes in for both of
    // the update's durations.
    void step(ShipOverworldObject& ship, float seconds) { ship.update(seconds, seconds, Ogre::Matrix4::IDENTITY); }
    static bool near(const Ogre::Vector3& a, const Ogre::Vector3& b, float tolerance = 1e-3f)
    {
        return a.distance(b) <= tolerance;
    }
};

TEST_F(MovementCommandsTest, AShipFliesAlongItsFacingAndLandsOnAPointItWouldOvershoot)
{
    // The speed is set on the fighter definition, which ships added without a definition of their
    // own fly by. It is changed again below, after the slow ship has been checked.
    fighter->cruiseSpeed = 5.0f;
    ShipOverworldObject& slow = *addShip("slow", {0, 0, 0});
    slow.orderGoToPosition({0, 0, -10}, true);
    step(slow, 1.0f);
    // One second at speed 5 covers half of the 10 units, along negative z.
    EXPECT_TRUE(near(slow.getPosition(), {0, 0, -5})) << slow.getPosition();
    EXPECT_FLOAT_EQ(slow.getCurrentSpeed(), 5.0f);

    fighter->cruiseSpeed = 20.0f;
    ShipOverworldObject& fast = *addShip("fast", {100, 0, 0});
    fast.orderGoToPosition({100, 0, -10}, true);
    step(fast, 1.0f);
    EXPECT_TRUE(near(fast.getPosition(), {100, 0, -10})) << "20 units of step for 10 to go: it lands on the point";
    EXPECT_EQ(fast.getCommandKind(), OverworldCommandType::None) << "landing is arrival";
}

TEST_F(MovementCommandsTest, InsideALandmarksRadiusAShipFliesAtATenthOfItsSpeed)
{
    addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "beacon", {0, 0, 0}, 50.0f);
    ShipOverworldObject& inside = *addShip("inside", {0, 0, 10});
    ShipOverworldObject& outside = *addShip("outside", {200, 0, 0});
    inside.orderGoToPosition({0, 0, -1000}, true);
    outside.orderGoToPosition({200, 0, -1000}, true);
    step(inside, 1.0f);
    step(outside, 1.0f);
    // The ship starts 10 units from the centre of a landmark of radius 50, so a tenth of its speed
    // of 20 takes it from z = 10 to 8. The other ship is 200 units away and covers the full 20.
    EXPECT_TRUE(near(inside.getPosition(), {0, 0, 8})) << inside.getPosition();
    EXPECT_TRUE(near(outside.getPosition(), {200, 0, -20})) << outside.getPosition();
}

TEST_F(MovementCommandsTest, ArrivalCountsTheLastFramesSpeed)
{
    struct Case
    {
        float lastSpeed;
        bool movesThisFrame;
    };
    // The point is 3 units off and the arrival distance is 1. With a last speed of 4 the reach is
    // 1 + 4 = 5, so the command finishes without moving. With 1 the reach is 2, so the ship flies
    // first, and its step is long enough to land on the point. Both finish in one update, and the
    // position tells them apart.
    for (const Case& c : {Case{4.0f, false}, Case{1.0f, true}}) {
        ShipOverworldObject& ship = *addShip("ship" + std::to_string(c.lastSpeed), {0, 0, 0});
        // Built by hand instead of ordered, so the last speed can be set before the first update
        // and the returned value can be seen.
        GoToPositionOverworldCommand command(*map, ship, {0, 0, -3});
        command.setSpeed(c.lastSpeed);
        EXPECT_TRUE(command.update(1.0f));
        EXPECT_EQ(!near(ship.getPosition(), {0, 0, 0}), c.movesThisFrame) << "last speed " << c.lastSpeed;
    }
}

TEST_F(MovementCommandsTest, AnAttackedShipAlreadyUnderWayIsHeldToAFifthOfATenthOfItsSpeed)
{
    ShipOverworldObject* raider = addShip("raider", {50, 0, 0}, "pirates");
    ShipOverworldObject& ship = *addShip("ship", {0, 0, 0});
    GoToPositionOverworldCommand command(*map, ship, {0, 0, -500});
    EXPECT_FLOAT_EQ(command.computeSpeed(), mapSpeed);
    ship.addPendingAttack(raider);
    // The limit depends on the speed already reached. Below 5 % of the map speed the attacked ship
    // still gets its full speed; at full speed the result drops to 5 %, which is 1 for a map speed
    // of 20.
    command.setSpeed(0.5f);
    EXPECT_FLOAT_EQ(command.computeSpeed(), mapSpeed) << "not yet faster than 5 % of its map speed";
    command.setSpeed(mapSpeed);
    EXPECT_FLOAT_EQ(command.computeSpeed(), 0.05f * mapSpeed);
}

TEST_F(MovementCommandsTest, ARouteShowsItsRemainingPointsAndFinishesAtTheLast)
{
    ShipOverworldObject& ship = *addShip("courier", {0, 0, 0});
    const std::vector<Ogre::Vector3> route{{0, 0, -10}, {10, 0, -10}, {10, 0, 0}};
    ship.orderGoToPositions(route, true);
    std::vector<std::size_t> counts;
    // The frame limit makes a route that never ends fail the checks below instead of hanging. The
    // kind is tested before current() is used, because a finished route leaves the ship without a
    // command.
    for (int frame = 0; frame < 100 && ship.getCommandKind() == OverworldCommandType::GoToPositions; ++frame) {
        const std::size_t count = ship.commands().current()->getWaypoints().size();
        // A count is noted when it differs from the last one, so many frames on one leg give one
        // entry. The loop stops once the route is done, so 0 never appears.
        if (counts.empty() || counts.back() != count)
            counts.push_back(count);
        step(ship, 0.1f);
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{3, 2, 1}));
    EXPECT_EQ(ship.getCommandKind(), OverworldCommandType::None);
    // Arrived: less than the arrival distance (1) plus the last frame's step (2) from the last point.
    EXPECT_LT(ship.getPosition().distance(route.back()), 3.0f);
}

TEST_F(MovementCommandsTest, ARouteWithoutPointsFinishesAtOnceAndIgnoresSpeedAndHold)
{
    ShipOverworldObject& ship = *addShip("idle", {0, 0, 0});
    ship.orderGoToPositions({}, true);
    // The step below ends this command, so the reference must not be used after it.
    OverworldCommand& empty = *ship.commands().current();
    EXPECT_TRUE(empty.getWaypoints().empty());
    empty.setSpeed(7.0f);
    EXPECT_EQ(empty.getSpeed(), 0.0f);
    EXPECT_EQ(empty.getRemainingDistance(), 0.0f);
    // A hold must not keep the empty route alive: the next step still ends it, and the ship has
    // not moved.
    ship.orderHold(true);
    step(ship, 0.1f);
    EXPECT_EQ(ship.getCommandKind(), OverworldCommandType::None);
    EXPECT_TRUE(near(ship.getPosition(), {0, 0, 0}));
}

TEST_F(MovementCommandsTest, AFollowersStationLiesBehindItsLeaderAndAnEscortsOnEitherSide)
{
    ShipOverworldObject& leader = *addShip("leader", {0, 0, 0});
    ShipOverworldObject& follower = *addShip("follower", {0, 0, 100});
    bool escortAhead = false;
    // The station is drawn at random when the command is built, so each round builds new commands.
    // Fixed seeds make the twenty rounds repeat exactly.
    for (unsigned int seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        FollowShipOverworldCommand follow(*map, follower, &leader);
        // Ships face along negative z here, so a positive z offset lies behind the leader.
        EXPECT_GT(follow.getStationOffset().z, 0.0f) << "seed " << seed;
        EXPECT_EQ(follow.getStationOffset().y, 0.0f);
        EXPECT_GE(std::abs(follow.getStationOffset().x), 2.0f) << "clear of both ships' sizes";
        EscortShipOverworldCommand escort(*map, follower, &leader);
        // An escort may be drawn ahead or behind, so no single seed has to give a station ahead;
        // one in the twenty is enough.
        escortAhead = escortAhead || escort.getStationOffset().z < 0.0f;
    }
    EXPECT_TRUE(escortAhead);
}

TEST_F(MovementCommandsTest, FollowersEscortsAndWingmenKeepTheirStationsBehindAMovingLeader)
{
    ShipOverworldObject& leader = *addShip("leader", {0, 0, 0}, "civ", transport);
    // Half the fighters' speed, so the ships behind are able to catch up. The leader's point is
    // 5000 units off, which keeps it flying for the whole test.
    transport->cruiseSpeed = 10.0f;
    leader.orderGoToPosition({0, 0, -5000}, true);
    ShipOverworldObject& follower = *addShip("follower", {40, 0, 60});
    ShipOverworldObject& escort = *addShip("escort", {-40, 0, 60});
    ShipOverworldObject& wingman = *addShip("wingman", {0, 0, 80});
    follower.orderFollow(leader);
    escort.orderEscort(leader);
    wingman.orderFormation(leader);
    // 600 steps of 0.1 are 60 seconds, in which the leader covers about 600 units at speed 10. The
    // check at 550 leaves some room.
    stepMap(0.1f, 600);

    EXPECT_LT(leader.getPosition().z, -550.0f) << "the leader crossed the map";
    for (ShipOverworldObject* ship : {&follower, &escort, &wingman}) {
        // The cast is unchecked: it holds because follow, escort and formation orders are all
        // kinds of the follow command, and these ships must still have them.
        const auto& command = static_cast<const FollowShipOverworldCommand&>(*ship->commands().current());
        EXPECT_TRUE(command.isInPosition()) << ship->getName();
        EXPECT_LT(ship->getPosition().distance(command.getFollowPosition()), 5.0f) << ship->getName();
        EXPECT_FLOAT_EQ(ship->getCurrentSpeed(), 10.0f) << ship->getName() << " flies at the leader's speed";
    }
}

TEST_F(MovementCommandsTest, ARejoiningShipJoinsThePlayersFleetOnArrival)
{
    PlayerOverworldObject* player = addPlayer({0, 0, 0});
    ShipOverworldObject* straggler = addShip("straggler", {0, 0, 60}, "player");
    straggler->orderRejoinFleet(*player);
    // Six seconds for 60 units, about twice what a ship at speed 20 needs.
    stepMap(0.1f, 60);
    // Joining moves the ship: it has to leave the map's own list and turn up once, in the player's
    // single fleet group.
    EXPECT_EQ(std::count(map->lists().ships.begin(), map->lists().ships.end(), straggler), 0);
    ASSERT_EQ(player->getFleetGroups().size(), 1u);
    EXPECT_EQ(player->getFleetGroups()[0].members, (std::vector<ShipOverworldObject*>{straggler}));
}

TEST_F(MovementCommandsTest, ARejoinOrderWhoseLeaderLeavesTheMapIsDropped)
{
    ShipOverworldObject* leader = addShip("leader", {0, 0, 0}, "player");
    ShipOverworldObject& straggler = *addShip("straggler", {0, 0, 600}, "player");
    straggler.orderRejoinFleet(*leader);
    // The leader was added first, so it is the first entry. It is taken out of the list and then
    // out of the registry.
    map->lists().ships.erase(map->lists().ships.begin());
    map->registry().removeObject(leader);
    // No step has run since the removal, so the order must be dropped by removeObject itself and
    // not by the next update.
    EXPECT_EQ(straggler.commands().current(), nullptr);
}

} // namespace
