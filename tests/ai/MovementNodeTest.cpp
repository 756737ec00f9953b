// Turning, the obstacle check, the steering core, thrust, and the movement orders: each reaching, holding or
// leaving as it should.

#include "AITestSupport.h"
#include "ai/CapitalTurnToPositionNode.h"
#include "ai/FrigateTurnToPositionNode.h"
#include "ai/GoToObjectNode.h"
#include "ai/GoToPositionNode.h"
#include "ai/GoToPositionsNode.h"
#include "ai/HoldPositionNode.h"
#include "ai/MoveAwayFromObjectNode.h"
#include "ai/PathCheckNode.h"
#include "ai/PatrolObjectNode.h"
#include "ai/PatrolPositionNode.h"
#include "ai/RallyNode.h"
#include "ai/ThrustToPositionNode.h"
#include "ai/TurnNodeFactory.h"
#include "ai/WaitNode.h"

#include "ships/ShipWeapons.h"
#include "support/XmlRecord.h"

#include <OgreMath.h>

namespace {

// The mover values of the speed examples: cruise 100, 4 s to reach it.
class ExampleMotion : public KinematicMotion
{
public:
    using KinematicMotion::KinematicMotion;
    float getCruiseSpeed() const override { return 100; }
    float getTimeTillCruise() const override { return 4; }
};

// Speed orders are only noted and turns are done at once: the ship keeps the speed it has.
class SpeedOrderMotion : public ExampleMotion
{
public:
    using ExampleMotion::ExampleMotion;
    void setReverseSpeed(float v) override { recordSpeed(v); }
    bool turnTowards(float, float, float) override { return true; }
};

// A point at that yaw (left positive) and pitch (up positive) from a ship at the origin facing -Z.
Ogre::Vector3 pointAt(float yawDegrees, float pitchDegrees, float distance = 1000)
{
    const Ogre::Quaternion yaw(Ogre::Degree(yawDegrees), Ogre::Vector3::UNIT_Y);
    const Ogre::Quaternion pitch(Ogre::Degree(pitchDegrees), Ogre::Vector3::UNIT_X);
    return yaw * pitch * Ogre::Vector3(0, 0, -distance);
}

// A carrier that hands out a launch point the test sets.
class LaunchingShip : public Ship
{
public:
    using Ship::Ship;
    Ogre::Vector3 getLaunchPosition(PhysicalObject*) const override { return launchPoint; }
    Ogre::Vector3 launchPoint = Ogre::Vector3::ZERO;
};

class MovementNodeTest : public AIWorld
{};

TEST_F(MovementNodeTest, EachShipGetsTheTurnerOfItsClass)
{
    const struct
    {
        const char* id;
        const char* kind;
    } cases[] = {
        {"hornet", "plain"},       {"warden01", "plain"},       {"bastion01", "frigate"},
        {"colossus01", "capital"}, {"fighterDrone01", "plain"},
    };
    int index = 0;
    for (const auto& c : cases) {
        Ship* ship = aiShip(c.id, "turner " + std::to_string(index++), "pirates");
        auto node = createTurnNodeForShip(ship, world.get(), Ogre::Vector3::ZERO);
        const char* kind = dynamic_cast<CapitalTurnToPositionNode*>(node.get())   ? "capital"
                           : dynamic_cast<FrigateTurnToPositionNode*>(node.get()) ? "frigate"
                                                                                  : "plain";
        EXPECT_STREQ(kind, c.kind) << c.id << " of size class " << ship->getSizeClass();
    }
}

// A turn order picks its turner by size class alone: 0, 2, 3 and 4 plain, 8 and 10 frigate, every other
// capital, so a fighter drone (1) turns as a capital ship and a transport (10) as a frigate.
TEST_F(MovementNodeTest, ATurnOrderGetsTheTurnerOfTheShipsSizeClass)
{
    const struct
    {
        const char* id;
        int sizeClass;
        const char* kind;
    } cases[] = {
        {"hornet", 2, "plain"},           {"bastion01", 8, "frigate"}, {"colossus01", 15, "capital"},
        {"fighterDrone01", 1, "capital"}, {"hauler01", 10, "frigate"},
    };
    int index = 0;
    for (const auto& c : cases) {
        Ship* ship = aiShip(c.id, "order turner " + std::to_string(index++), "pirates");
        ASSERT_EQ(ship->getSizeClass(), c.sizeClass) << c.id;
        AINode* node = ship->getAIManager()->orderTurnToPosition(Ogre::Vector3(0, 0, -500), true, false, false);
        ASSERT_NE(node, nullptr) << c.id;
        const char* kind = dynamic_cast<CapitalTurnToPositionNode*>(node)   ? "capital"
                           : dynamic_cast<FrigateTurnToPositionNode*>(node) ? "frigate"
                                                                            : "plain";
        EXPECT_STREQ(kind, c.kind) << c.id;
    }
}

TEST_F(MovementNodeTest, BigShipsStrafeVerticallyInsteadOfPitchingSteeply)
{
    const struct
    {
        const char* id;
        float yaw, pitch;
        bool pitches;
        bool strafes;
    } cases[] = {
        {"colossus01", 0, 30, false, true},   // beyond 5.5 degrees: strafe up, no pitch
        {"colossus01", 0, 4, true, false},    // small pitch is flown
        {"colossus01", 70, 10, false, false}, // far to the side: yaw only
        {"bastion01", 25, 10, false, false},  // a frigate stops pitching beyond 20 degrees of yaw
        {"bastion01", 10, 3, true, false},    {"hornet", 0, 60, true, false}, // small craft pitch freely
    };
    int index = 0;
    for (const auto& c : cases) {
        Ship* ship = aiShip(c.id, "pitcher " + std::to_string(index++), "pirates");
        auto node = createTurnNodeForShip(ship, world.get(), pointAt(c.yaw, c.pitch));
        node->update(frameTime);
        const KinematicMotion& motion = controls(ship);
        EXPECT_EQ(std::fabs(motion.lastPitch) > 1, c.pitches) << c.id << " " << c.yaw << "/" << c.pitch;
        EXPECT_EQ(motion.steps > 0 && motion.lastStep == Ogre::Vector3::UNIT_Y, c.strafes) << c.id << " " << c.pitch;
        EXPECT_NEAR(motion.lastYaw, c.yaw, 0.01f);
    }
}

TEST_F(MovementNodeTest, ObstaclesAreNearBigEnoughObjectsOnly)
{
    Ship* ship = aiShip("hornet", "Pilot", "pirates");
    PathCheckNode check(world.get(), ship);
    // Every test ship is the same 4 x 2 x 6 box: reach (6 + 6) x 3 = 36; a ship counts while its extent plus
    // its distance stays under 3.5 x 6 = 21.
    const struct
    {
        float distance;
        bool obstacle;
    } cases[] = {{10, true}, {16, false}, {40, false}};
    int index = 0;
    for (const auto& c : cases) {
        Ship* other = aiShip("hornet", "Other " + std::to_string(index++), "pirates", Ogre::Vector3(c.distance, 0, 0));
        EXPECT_EQ(check.isObstacle(other), c.obstacle) << c.distance;
        check.setIgnoredObject(other);
        EXPECT_FALSE(check.isObstacle(other)) << "the ignored object";
        check.setIgnoredObject(nullptr);
    }
}

TEST_F(MovementNodeTest, ThePathCheckDetoursAroundAnObstacleOnTheLine)
{
    Ship* ship = aiShip("hornet", "Pilot", "pirates");
    Ship* blocker = aiShip("hornet", "Blocker", "pirates", Ogre::Vector3(0, 0, -12));
    frames(1);
    PathCheckNode check(world.get(), ship);
    EXPECT_TRUE(check.checkPath(frameTime, Ogre::Vector3(0, 0, -100)));
    EXPECT_GT(check.getTargetPosition().distance(blocker->getPosition()), 1.0f);
    check.setIgnoredObject(blocker);
    EXPECT_FALSE(check.checkPath(frameTime, Ogre::Vector3(0, 0, -100)));
}

// The path check looks down the whole line: a big ring far ahead is found at its near face, and a ship too far
// off to be in the way hides the ring behind it, since only the nearest object on the line counts.
TEST_F(MovementNodeTest, ThePathCheckLooksFarDownALongLineButOnlyItsNearestObjectCounts)
{
    combat::boxMesh("jumpGate.mesh", Ogre::Vector3(90, 90, 8));
    Ship* ship = aiShip("hornet", "Pilot", "pirates");
    world->getFactories().createGate("Ring", "Ring", hashString("neutral"), Ogre::Vector3(0, 0, -270),
                                     Ogre::Quaternion::IDENTITY, hashString("gateAlpha01"));
    frames(1);
    PathCheckNode check(world.get(), ship);
    ASSERT_TRUE(check.checkPath(frameTime, ship->getPosition() + Ogre::Vector3(0, 0, -20000)));
    // The near face at z -266, then half the ring's extent of 90 back toward the ship.
    EXPECT_NEAR(check.getTargetPosition().z, -266 + 45, 1);

    aiShip("hornet", "Crosser", "pirates", Ogre::Vector3(0, 0, -100));
    frames(1);
    EXPECT_FALSE(check.checkPath(frameTime, ship->getPosition() + Ogre::Vector3(0, 0, -20000)));
}

TEST_F(MovementNodeTest, PeriodicSpeedFollowsTheDistanceLeft)
{
    // Cruise 100 and 4 s to cruise: the braking distance is 400.
    const struct
    {
        float remaining;
        float speed;
    } cases[] = {{150, 25}, {300, 50}, {1300, 150}, {1000, 100}};
    int index = 0;
    for (const auto& c : cases) {
        Ship* ship = addShip("hornet", "Speeder " + std::to_string(index++), "pirates");
        ship->getAIManager()->setMotion(std::make_unique<ExampleMotion>(ship));
        const float arrival = ship->getMaxExtent();
        GoToPositionNode node(world.get(), ship, Ogre::Vector3(0, 0, -(c.remaining + arrival)));
        node.update(frameTime);
        EXPECT_FLOAT_EQ(ship->getAIManager()->getMotion().getCommandedSpeed(), c.speed) << c.remaining;
    }
}

// Flying to an object, the speed is a tenth of the distance beyond one and a half engage ranges; nearer, a
// quarter over the cruise speed or over the target's fastest velocity component when that is higher. While the
// speed asked for is above the ship's own, a charged afterburner is held.
TEST_F(MovementNodeTest, ApproachSpeedFollowsTheDistanceAndTheTargetsSpeed)
{
    definitions.push_back(makeRecord<Ship_LibraryObject>(
        R"(<objectType attr1="ship"/><objectID attr1="burner"/><meshName attr1="shipBox.mesh"/>)"
        R"(<health attr1="100"/><shipClass attr1="fighter"/><afterburner><capacity attr1="10"/></afterburner>)"
        R"(<weapon><weaponType attr1="projectile"/><hardpointID attr1="pulseGun01"/>)"
        R"(<weaponFire attr1="primary"/></weapon>)"));
    Ship* chaser = file(new Ship(world.get(), "Chaser", "Chaser", definitions.back().get(), false,
                                 Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("pirates")));
    auto owned = std::make_unique<SpeedOrderMotion>(chaser);
    SpeedOrderMotion& motion = *owned;
    chaser->getAIManager()->setMotion(std::move(owned));
    const float engage = chaser->weapons().getEngageRange();
    ASSERT_GT(engage, 0);
    const struct
    {
        const char* label;
        Ogre::Vector3 direction;
        float distance;
        Ogre::Vector3 targetVelocity;
        float speed;
    } cases[] = {
        {"far", Ogre::Vector3::UNIT_X, 8 * engage, Ogre::Vector3::ZERO, 0.8f * engage},
        {"near, slow target", Ogre::Vector3::NEGATIVE_UNIT_X, 1.25f * engage, Ogre::Vector3(0, 0, 60), 125},
        {"near, fast target", Ogre::Vector3::UNIT_Y, 1.25f * engage, Ogre::Vector3(0, -300, 40), 375},
    };
    int index = 0;
    for (const auto& c : cases) {
        Ship* quarry = addShip("hornet", "Quarry " + std::to_string(index++), "player", c.direction * c.distance);
        quarry->setLinearVelocity(c.targetVelocity);
        GoToObjectNode node(world.get(), chaser, quarry);
        const int heldBefore = motion.heldAfterburns;
        node.update(frameTime);
        EXPECT_FLOAT_EQ(motion.getCommandedSpeed(), c.speed) << c.label;
        EXPECT_EQ(motion.heldAfterburns, heldBefore + 1) << c.label << ": the chaser is at rest";
    }
    // Already faster than the speed asked for: no burn.
    chaser->setLinearVelocity(Ogre::Vector3(0, 0, -1000));
    Ship* slowQuarry = addShip("hornet", "Slow quarry", "player", Ogre::Vector3(0, 0, -1.25f * engage));
    GoToObjectNode node(world.get(), chaser, slowQuarry);
    const int heldBefore = motion.heldAfterburns;
    node.update(frameTime);
    EXPECT_EQ(motion.heldAfterburns, heldBefore);
}

TEST_F(MovementNodeTest, EnginesStopWhileTheTurnIsTooSharpForTheClass)
{
    const struct
    {
        const char* id;
        float yaw;
        bool stops;
    } cases[] = {
        {"hornet", 170, false},   {"warden01", 80, false}, {"warden01", 100, true},
        {"bastion01", 45, false}, {"bastion01", 55, true}, {"colossus01", 20, true},
    };
    int index = 0;
    for (const auto& c : cases) {
        Ship* ship = aiShip(c.id, "sharp " + std::to_string(index++), "pirates");
        GoTowardPositionNode node(world.get(), ship, pointAt(c.yaw, 0, 5000));
        node.update(frameTime);
        const float speed = ship->getAIManager()->getMotion().getCommandedSpeed();
        EXPECT_EQ(speed == 0, c.stops) << c.id << " at " << c.yaw;
    }
}

TEST_F(MovementNodeTest, AGoalInsideTheArrivalDistanceCompletesAtOnceAndStops)
{
    Ship* ship = aiShip("hornet", "Arriving", "pirates");
    GoToPositionNode node(world.get(), ship, Ogre::Vector3(0, 0, -1));
    EXPECT_TRUE(node.update(frameTime));
    EXPECT_FLOAT_EQ(ship->getAIManager()->getMotion().getCommandedSpeed(), 0);
    EXPECT_EQ(controls(ship).turns, 0) << "a node that does not aim does not turn on arrival";
}

TEST_F(MovementNodeTest, AGoToOrderFliesToItsPointAndCompletes)
{
    Ship* ship = aiShip("bastion01", "Traveller", "pirates");
    const Ogre::Vector3 goal(800, 0, -1500);
    ship->orderGoToPosition(goal, true, false, false);
    int frame = 0;
    for (; frame < 60 * 120 && ship->getCurrentOrderType() != 39; ++frame)
        world->update(frameTime);
    EXPECT_EQ(ship->getCurrentOrderType(), 39) << "still flying after " << frame << " frames";
    EXPECT_LT(ship->getPosition().distance(goal), 6 * ship->getMaxExtent());
}

TEST_F(MovementNodeTest, ARouteCompletesAtItsLastPoint)
{
    Ship* ship = aiShip("hornet", "Router", "pirates");
    const std::vector<Ogre::Vector3> route = {{0, 0, -300}, {300, 0, -300}, {300, 0, 0}};
    ship->orderGoToPositions(route, true, false, false);
    auto* node = static_cast<GoToPositionsNode*>(ship->getAIManager()->getActiveNode());
    size_t left = route.size();
    int frame = 0;
    for (; frame < 60 * 120 && ship->getCurrentOrderType() != 39; ++frame) {
        if (ship->getCurrentOrderType() == 7 && node->getPositions().size() < left) {
            // Each leg ended within the ship's size of its point.
            EXPECT_LT(ship->getPosition().distance(route[route.size() - left]), ship->getMaxExtent() + 5);
            left = node->getPositions().size();
        }
        world->update(frameTime);
    }
    EXPECT_EQ(ship->getCurrentOrderType(), 39);
    EXPECT_LT(ship->getPosition().distance(route.back()), ship->getMaxExtent() + 5);
}

TEST_F(MovementNodeTest, HoldingReturnsToThePointAndNeverCompletes)
{
    Ship* ship = aiShip("warden01", "Holder", "pirates");
    const Ogre::Vector3 point(0, 0, -600);
    ship->orderHoldPosition(point, false);
    frames(60 * 40);
    EXPECT_EQ(ship->getCurrentOrderType(), static_cast<int>(AINodeType::HoldPosition));
    auto* hold = static_cast<HoldPositionNode*>(ship->getAIManager()->getActiveNode());
    EXPECT_TRUE(hold->isInPlace());
    EXPECT_TRUE(hold->isIdle());
    EXPECT_LT(ship->getPosition().distance(point), HoldPositionNode::approachExtents * ship->getMaxExtent());

    // A new hold point moves both the approach and the thrusters.
    hold->setHoldPosition(Ogre::Vector3(0, 0, 0));
    frames(60 * 40);
    EXPECT_LT(ship->getPosition().length(), HoldPositionNode::approachExtents * ship->getMaxExtent());
}

// The point a rally node was built with is the parent's first offer; once interrupted the node gave its point
// back, so on resuming it asks the parent again.
TEST_F(MovementNodeTest, ARallyKeepsItsFirstPointAndAsksForANewOneWhenResumed)
{
    auto* carrier =
        file(new LaunchingShip(world.get(), "Carrier", "Carrier", shipDefinition("warden01"), false,
                               Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -3000), hashString("pirates")));
    carrier->launchPoint = Ogre::Vector3(-400, 0, -2000);
    Ship* ship = aiShip("warden01", "Waiting", "pirates");
    const Ogre::Vector3 first(300, 0, 300);
    ship->orderRally(carrier, first, false);
    frames(2);
    ASSERT_EQ(ship->getCurrentOrderType(), static_cast<int>(AINodeType::Rally));
    EXPECT_EQ(ship->getRallyPosition(), first);

    ship->orderWait(0.5f, false, false);
    frames(2);
    ASSERT_EQ(ship->getCurrentOrderType(), static_cast<int>(AINodeType::Wait));
    frames(60);
    ASSERT_EQ(ship->getCurrentOrderType(), static_cast<int>(AINodeType::Rally));
    EXPECT_EQ(ship->getRallyPosition(), carrier->launchPoint);

    // Without a parent there is nobody to ask: the point stays.
    Ship* loner = aiShip("warden01", "Loner", "pirates", Ogre::Vector3(2000, 0, 0));
    loner->orderRally(nullptr, first, false);
    frames(2);
    loner->orderWait(0.5f, false, false);
    frames(62);
    ASSERT_EQ(loner->getCurrentOrderType(), static_cast<int>(AINodeType::Rally));
    EXPECT_EQ(loner->getRallyPosition(), first);
}

// The rally point belongs to its parent: when the parent leaves the world the rally ends, while the removal of
// any other object leaves it running.
TEST_F(MovementNodeTest, ARallyEndsWithItsParent)
{
    auto* carrier =
        file(new LaunchingShip(world.get(), "Carrier", "Carrier", shipDefinition("warden01"), false,
                               Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -3000), hashString("pirates")));
    Ship* bystander = aiShip("hornet", "Bystander", "pirates", Ogre::Vector3(3000, 0, 0));
    Ship* ship = aiShip("warden01", "Waiting", "pirates");
    ship->orderRally(carrier, Ogre::Vector3(300, 0, 300), false);
    frames(2);
    ASSERT_EQ(ship->getCurrentOrderType(), static_cast<int>(AINodeType::Rally));

    world->removeObject(bystander, true, true);
    frames(2);
    ASSERT_EQ(ship->getCurrentOrderType(), static_cast<int>(AINodeType::Rally));

    world->removeObject(carrier, true, true);
    frames(2);
    EXPECT_NE(ship->getCurrentOrderType(), static_cast<int>(AINodeType::Rally));

    // The node itself answers that it cannot go on, whoever asks it to forget its parent.
    Ship* parent = aiShip("warden01", "Parent", "pirates", Ogre::Vector3(0, 0, -3000));
    Ship* other = aiShip("hornet", "Other", "pirates", Ogre::Vector3(-3000, 0, 0));
    RallyNode node(world.get(), ship, parent, Ogre::Vector3(300, 0, 300));
    EXPECT_FALSE(node.forgetObject(other));
    EXPECT_TRUE(node.forgetObject(parent));
    EXPECT_EQ(node.getOrderObject(), nullptr);
}

TEST_F(MovementNodeTest, WaitsEndOnTheFirstUpdateAfterTheirTime)
{
    Ship* ship = aiShip("hornet", "Waiter", "pirates");
    WaitNode none(world.get(), ship, 0);
    EXPECT_TRUE(none.update(frameTime));
    WaitNode wait(world.get(), ship, 2.5f);
    int updates = 0;
    while (!wait.update(0.5f))
        ++updates;
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(WaitNode(world.get(), ship, 4.5f).getStatusText(), "Waiting: 4.5");
}

TEST_F(MovementNodeTest, MovingAwayAimsBeyondTheShipAndEndsAfterFourSeconds)
{
    Ship* ship = aiShip("hornet", "Mover", "pirates");
    Ship* other = aiShip("hornet", "Crowder", "pirates", Ogre::Vector3(1000, 0, 0));
    MoveAwayFromObjectNode node(world.get(), ship, other);
    EXPECT_TRUE(node.getTargetPosition().positionEquals(Ogre::Vector3(-3000, 0, 0), 0.01f));
    EXPECT_TRUE(node.isTemporary());
    int updates = 0;
    while (!node.update(0.5f))
        ++updates;
    EXPECT_EQ(updates, 8) << "4 s in half-second steps";
}

TEST_F(MovementNodeTest, TheSingleAxisThrusterActsOnOneAxisAndWaitsBelowItsTolerance)
{
    Ship* ship = aiShip("hornet", "Thruster", "pirates");
    ThrustToPositionNode node(world.get(), ship, Ogre::Vector3(20, 30, -40));
    EXPECT_FALSE(node.update(frameTime));
    EXPECT_EQ(controls(ship).lastStep, Ogre::Vector3::UNIT_Y) << "height first";
    EXPECT_EQ(controls(ship).steps, 1);

    // Offsets under the tolerance on every axis, yet farther than the arrival distance: nothing happens.
    ThrustToPositionNode still(world.get(), ship, ship->getPosition() + Ogre::Vector3(1.5f, 1.5f, 1.5f));
    still.setArrivalTolerance(2);
    still.setArrivalDistance(1);
    const int before = controls(ship).steps;
    EXPECT_FALSE(still.update(frameTime));
    EXPECT_EQ(controls(ship).steps, before);
    still.setArrivalTolerance(0);
    EXPECT_FLOAT_EQ(still.getArrivalTolerance(), 0.1f);
}

TEST_F(MovementNodeTest, PatrolsCircleAtHalfTheRadiusInStepsOfThirtyToThirtyNineDegrees)
{
    Ship* ship = aiShip("hornet", "Patroller", "pirates");
    PatrolPositionNode node(world.get(), ship, Ogre::Vector3::ZERO, 400);
    EXPECT_FLOAT_EQ(node.getPatrolRadius(), ship->getMaxExtent() + 400);
    node.start();
    // The ship is put on each goal as soon as it is set, so that only the patrol's steps are measured.
    float lastAngle = -1;
    int steps = 0;
    for (int update = 0; update < 100 && steps < 12; ++update) {
        node.update(frameTime);
        if (node.getStage() != 3)
            continue;
        if (node.getAngleDegrees() != lastAngle && lastAngle >= 0) {
            float step = (node.getAngleDegrees() - lastAngle) * static_cast<float>(node.getPatrolDirection());
            step = step < 0 ? step + 360 : step;
            EXPECT_GE(step, 29.99f);
            EXPECT_LE(step, 39.01f);
            ++steps;
        }
        lastAngle = node.getAngleDegrees();
        EXPECT_NEAR(node.getTargetPosition().length(), node.getPatrolRadius() * 0.5f, 0.01f);
        ship->setPosition(node.getTargetPosition());
    }
    EXPECT_EQ(steps, 12) << "the patrol went round";
}

TEST_F(MovementNodeTest, PatrolRadiusAroundAnObjectKeepsItsStandoff)
{
    Ship* ship = aiShip("warden01", "Escort", "pirates");
    Ship* guarded = aiShip("hornet", "Guarded", "pirates", Ogre::Vector3(0, 0, -500));
    // Another kind (100) + size class 4 (55) + 1.25 x the guarded ship's extent of 6.
    EXPECT_FLOAT_EQ(PatrolObjectNode::standoffRadius(guarded, ship), 100 + 55 + 7.5f);
}

} // namespace
