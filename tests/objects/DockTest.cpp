// Docks on a hand-made carrier: taking in and letting go of pods, rocks, debris and ships, the dock frame,
// the eject directions, mining into a pod and the slowing of a launched rock.

#include "ObjectsTestWorld.h"
#include "data/DefinitionSubRecords.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/Debris.h"
#include "objects/DebrisDock.h"
#include "objects/OreDock.h"
#include "objects/PodDock.h"
#include "objects/ShipDock.h"
#include "stations/AsteroidBase.h"
#include "stations/Shipyard.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <sstream>

namespace {

using objectstest::Solid;

// Builds the dock data used throughout. The position is off centre on two axes, so that a turned
// carrier visibly moves the dock; with the carrier unturned at the origin, it is also the dock's
// place in the world. The directions are stored as their integer codes.
DockRecord dockRecord(Direction orientation = Direction::Forward, Direction eject = Direction::Down)
{
    DockRecord record;
    record.position = Ogre::Vector3(0, -2, 4);
    record.orientation = static_cast<int>(orientation);
    record.ejectOrientation = static_cast<int>(eject);
    return record;
}

// Compares each axis with a tolerance of 0.001, since turned positions and physics velocities
// carry rounding errors, and prints both vectors on failure.
void expectNear(const Ogre::Vector3& actual, const Ogre::Vector3& expected)
{
    EXPECT_TRUE(actual.positionEquals(expected, 1e-3f)) << actual << " expected " << expected;
}

// A carrier on which each test builds its own docks by hand and steps them with dock.update(),
// without running the world. Objects to be docked come from the world's factories or addShip(). A
// docking is seen from several sides: the dock's own state, the carried object's mass, target and
// attachment, and the number of physics constraints.
class DockTest : public CombatWorld
{
protected:
    // The definition is declared before the carrier, so it exists when the carrier is given its
    // address and is destroyed after it. The box meshes stand ready before a test creates rocks or
    // debris.
    DockTest() : definition(ObjectType::Other), carrier(world.get(), ObjectType::Ship, &definition, "carrier")
    {
        combat::boxMesh("asteroidOre.mesh", Ogre::Vector3(4, 4, 4));
        combat::boxMesh("debrisPlate.mesh", Ogre::Vector3(6, 1, 6));
    }

    // Creates a pod at (50, 0, 0), away from the dock, so that docking has to move it, and fills
    // it with its own cargo type. An amount of 0 gives an empty pod.
    CargoPod* pod(const std::string& id, int amount)
    {
        CargoPod* made = world->getFactories().createCargoPod(Ogre::Quaternion::IDENTITY, Ogre::Vector3(50, 0, 0),
                                                              hashString(id), hashString("neutral"));
        // addCargo needs a variable for the amount. It is not looked at afterwards, so a caller
        // should ask for no more than the pod holds.
        int rest = amount;
        made->addCargo(made->getCargoType(), rest, 1);
        return made;
    }

    // Counts the constraints of the whole physics world, not of one dock. The numbers expected by
    // the tests hold because nothing else in them is joined: 1 with a docked pod, 0 once it is
    // free.
    int constraints() const { return world->getPhysics()->getDynamicsWorld()->getNumConstraints(); }

    PhysicalObject_LibraryObject definition;
    Solid carrier;
};

TEST_F(DockTest, PodDockHoldsAFullPodAndRefusesEmptyOrSecondPods)
{
    PodDock dock(world.get(), 0, &carrier, dockRecord());
    CargoPod* empty = pod("orePod", 0);
    EXPECT_FALSE(dock.dockPod(empty));
    EXPECT_TRUE(dock.isEmpty());

    CargoPod* full = pod("orePod", 10);
    // Aims the pod at the carrier first, so that the null target below shows that docking clears
    // it.
    full->setTarget(&carrier);
    ASSERT_TRUE(dock.dockPod(full));
    EXPECT_EQ(dock.getPod(), full);
    EXPECT_EQ(full->getTarget(), nullptr);
    EXPECT_FLOAT_EQ(full->getMassMultiplier(), Dock::carriedMassFactor);
    EXPECT_TRUE(full->isAttachedObject(&carrier));
    // The pod was created at (50, 0, 0): docking has moved it to the dock's place at once, without
    // an update.
    expectNear(full->getPosition(), Ogre::Vector3(0, -2, 4));
    EXPECT_EQ(constraints(), 1);
    EXPECT_FALSE(dock.dockPod(pod("foodPod", 5)));
    // 2 is the cargo type of the ore pod, the same code the mining tests pass to addCargo.
    EXPECT_EQ(dock.getCarriedCargoType(), 2);
    EXPECT_TRUE(dock.isCarriedFull());
}

TEST_F(DockTest, LaunchedPodFliesOutAndIsFreeAfterTheLaunch)
{
    // A moving carrier shows that the launch adds both speeds: (5, 0, 0) plus the eject velocity
    // (0, -10, 0) is (5, -10, 0).
    carrier.setLinearVelocity(Ogre::Vector3(5, 0, 0));
    PodDock dock(world.get(), 0, &carrier, dockRecord(Direction::Forward, Direction::Down));
    CargoPod* carried = pod("orePod", 4);
    carried->setTarget(&carrier);
    ASSERT_TRUE(dock.dockPod(carried));

    EXPECT_EQ(dock.launchCarried(false), carried);
    expectNear(carried->getLinearVelocity(), Ogre::Vector3(5, -10, 0));
    // Two states differ here: the dock counts as empty right after the launch call, yet takes
    // nothing new until the launch is over.
    EXPECT_TRUE(dock.isEmpty());
    EXPECT_TRUE(dock.isLaunching());
    EXPECT_FALSE(dock.attach(pod("orePod", 4))) << "no attach while launching";

    // 0.2 s is not enough to end the launch, 0.4 s is. The pod's mass, attachment and constraint
    // are looked at only after that.
    dock.update(0.2f);
    EXPECT_TRUE(dock.isLaunching());
    dock.update(0.2f);
    EXPECT_FALSE(dock.isLaunching());
    EXPECT_EQ(dock.getCarried(), nullptr);
    EXPECT_FLOAT_EQ(carried->getMassMultiplier(), 1);
    EXPECT_FALSE(carried->isAttachedObject(&carrier));
    EXPECT_EQ(constraints(), 0);
    // With nothing carried a launch is harmless and answers null.
    EXPECT_EQ(dock.launchCarried(false), nullptr);
}

TEST_F(DockTest, TheMapHearsWhatTheCarrierTakesAndLetsGoAndAPodFullOnItsOwnIsCollected)
{
    combat::boxMesh("asteroid.mesh", Ogre::Vector3(200, 200, 200));
    // The base has the carrier's faction and an idle shipyard, which lets the test see whether a
    // transport gets ordered. It lies 5000 units away, clear of the docks.
    AsteroidBase* base = world->getFactories().createAsteroidBase("home", "home", hashString("asteroidBase01"),
                                                                  Ogre::Quaternion::IDENTITY, Ogre::Vector3(5000, 0, 0),
                                                                  true, hashString("player"));
    ASSERT_NE(base, nullptr);
    Shipyard* yard = base->getShipyard();
    ASSERT_TRUE(yard->isIdle());
    carrier.setFactionById(hashString("player"));
    // A reference to the running list of messages to the map. It is cleared before each step, so a
    // comparison covers just that step's lines and their order.
    std::vector<std::string>& heard = overworld.holdings;
    using Lines = std::vector<std::string>;

    PodDock dock(world.get(), 0, &carrier, dockRecord());
    CargoPod* carried = pod("orePod", 4);
    carried->setTarget(&carrier);
    heard.clear();
    ASSERT_TRUE(dock.dockPod(carried));
    EXPECT_EQ(heard, Lines{"carrier takes " + carried->getName()});
    heard.clear();
    dock.launchCarried(false);
    EXPECT_EQ(heard, Lines{"gone " + carried->getName()}) << "the map ship no longer holds the pod";
    EXPECT_TRUE(yard->isIdle()) << "a pod let go on purpose is not collected";

    // Both flags are needed: one lets the dock make a pod for loose cargo, the other lets go of it
    // once full.
    DockRecord mining = dockRecord();
    mining.bCanAcceptRawResource = true;
    mining.bEjectWhenFull = true;
    PodDock scoop(world.get(), 1, &carrier, mining);
    // More than the 10 an ore pod holds, so one addCargo call makes the pod, fills it and sends it
    // off, which gives two messages.
    int amount = 20;
    heard.clear();
    ASSERT_TRUE(scoop.addCargo(2, amount, 1));
    ASSERT_EQ(heard.size(), 2u);
    // The pod's name is made up by the dock, so it is cut out of the first message. The size check
    // above guards heard[0], and the comparison below confirms the text in front of the name.
    const std::string made = heard[0].substr(std::string("carrier takes ").size());
    EXPECT_EQ(heard, (Lines{"carrier takes " + made, "gone " + made})) << "a made pod is held, then let go when full";
    ASSERT_FALSE(yard->getQueue().empty()) << "the faction's base queues a transport to collect the full pod";
    EXPECT_EQ(yard->getQueue().front()->shipClass, 10);

    DockRecord ore = dockRecord();
    // An ore dock creates only the rocks listed here.
    ore.objectIDs.push_back(hashString("asteroidOre01"));
    OreDock hold(world.get(), 2, &carrier, ore);
    heard.clear();
    hold.createRock(hashString("asteroidOre01"));
    ASSERT_NE(hold.getRock(), nullptr);
    // Read while the dock still holds the rock; launch() empties the dock.
    const std::string rock = hold.getRock()->getName();
    hold.launch(false);
    EXPECT_EQ(heard, (Lines{"carrier took " + rock, "launched " + rock}));
}

TEST_F(DockTest, EjectVelocityFollowsTheEjectDirection)
{
    // The carrier is unturned and at rest, so the result is the eject velocity alone: 10 along one
    // axis. Forward and Front are the same way, -z, while Top, Bottom and OmniDirectional give no
    // push.
    const struct
    {
        Direction eject;
        Ogre::Vector3 velocity;
    } cases[] = {
        {Direction::Right, {10, 0, 0}},          {Direction::Left, {-10, 0, 0}},    {Direction::Up, {0, 10, 0}},
        {Direction::Down, {0, -10, 0}},          {Direction::Forward, {0, 0, -10}}, {Direction::Front, {0, 0, -10}},
        {Direction::Back, {0, 0, 10}},           {Direction::Top, {0, 0, 0}},       {Direction::Bottom, {0, 0, 0}},
        {Direction::OmniDirectional, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.eject));
        Dock dock(world.get(), 0, &carrier, dockRecord(Direction::Forward, c.eject));
        expectNear(dock.getEjectVelocity(), c.velocity);
    }
}

TEST_F(DockTest, DockFrameTurnsByTheOrientationCodeAfterThePosition)
{
    // A turned and moved carrier shows whether the dock follows it; at the origin, unturned, a
    // mistake in the order of the steps could go unseen.
    const Ogre::Quaternion yaw90(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    carrier.setOrientation(yaw90);
    carrier.setPosition(Ogre::Vector3(100, 0, 0));
    // The turns are about the dock's own axes. Forward and Back both leave the dock facing as the
    // carrier does.
    const struct
    {
        Direction code;
        Ogre::Quaternion turn;
    } cases[] = {
        {Direction::Bottom, {Ogre::Degree(180), Ogre::Vector3::UNIT_Z}},
        {Direction::Right, {Ogre::Degree(-90), Ogre::Vector3::UNIT_Z}},
        {Direction::Left, {Ogre::Degree(90), Ogre::Vector3::UNIT_Z}},
        {Direction::Up, {Ogre::Degree(90), Ogre::Vector3::UNIT_X}},
        {Direction::Down, {Ogre::Degree(-90), Ogre::Vector3::UNIT_X}},
        {Direction::Forward, Ogre::Quaternion::IDENTITY},
        {Direction::Back, Ogre::Quaternion::IDENTITY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        Dock dock(world.get(), 0, &carrier, dockRecord(c.code));
        // The order matters: the carrier's orientation comes first and the code's turn is applied
        // within it. The reverse product would turn about the world's axes.
        EXPECT_TRUE(dock.getDockOrientation().equals(yaw90 * c.turn, Ogre::Degree(0.1f)));
        // (0, -2, 4) turned 90 degrees about Y is (4, -2, 0), whatever the code.
        expectNear(dock.getDockPosition(), Ogre::Vector3(104, -2, 0));
    }
}

TEST_F(DockTest, RawResourcesFillAMadePodThatLeavesWhenFull)
{
    DockRecord record = dockRecord();
    record.bCanAcceptRawResource = true;
    record.bEjectWhenFull = true;
    // Two docks on one carrier that differ in their record: only the one with the raw resource
    // flag may make a pod.
    PodDock mining(world.get(), 0, &carrier, record);
    PodDock refusing(world.get(), 1, &carrier, dockRecord());

    int amount = 6;
    EXPECT_FALSE(refusing.addCargo(2, amount, 1));
    // A refused load leaves the caller's amount untouched.
    EXPECT_EQ(amount, 6);

    ASSERT_TRUE(mining.addCargo(2, amount, 1));
    ASSERT_NE(mining.getPod(), nullptr);
    // Keeps the pod for the last check, because the dock no longer holds it after the second load.
    CargoPod* made = mining.getPod();
    EXPECT_EQ(made->getCargoType(), 2);
    EXPECT_EQ(mining.getCarriedCounter(2), 6);
    EXPECT_EQ(amount, 0);
    EXPECT_FLOAT_EQ(made->getMassMultiplier(), Dock::carriedMassFactor);

    amount = 7; // the ore pod holds 10: 4 go in, the pod is full and leaves in the same call
    ASSERT_TRUE(mining.addCargo(2, amount, 1));
    // 7 less the 4 that fit leaves 3 for the caller, although the call still answers true. A
    // caller must read the amount to learn what was left over.
    EXPECT_EQ(amount, 3);
    EXPECT_TRUE(mining.isEmpty());
    EXPECT_TRUE(mining.isLaunching());
    EXPECT_TRUE(made->isFull());
}

TEST_F(DockTest, RemovedCarriedPodFreesTheDockWithoutALaunch)
{
    PodDock dock(world.get(), 0, &carrier, dockRecord());
    CargoPod* carried = pod("orePod", 3);
    carried->setTarget(&carrier);
    ASSERT_TRUE(dock.dockPod(carried));
    // Tells the dock that its pod has gone from the world. Unlike a launch there is no waiting
    // time: the pointer and the constraint are dropped at once.
    dock.onObjectRemoved(carried);
    EXPECT_TRUE(dock.isEmpty());
    EXPECT_FALSE(dock.isLaunching());
    EXPECT_EQ(dock.getCarried(), nullptr);
    EXPECT_EQ(constraints(), 0);
}

TEST_F(DockTest, DestroyingTheCarriedPodFinishesIt)
{
    PodDock dock(world.get(), 0, &carrier, dockRecord());
    CargoPod* carried = pod("orePod", 3);
    carried->setTarget(&carrier);
    ASSERT_TRUE(dock.dockPod(carried));
    // Destroying goes through the dock, which marks the pod finished and also releases its own
    // hold on it.
    dock.destroyCarried(true);
    EXPECT_TRUE(carried->isFinished());
    EXPECT_TRUE(dock.isEmpty());
    EXPECT_EQ(constraints(), 0);
}

TEST_F(DockTest, PodDockWritesAndReadsItsCarriedPod)
{
    CargoPod* carried = pod("orePod", 3);
    std::ostringstream empty;
    // A dock that carries nothing writes no pod name, so a reader can tell the two cases apart.
    PodDock(world.get(), 0, &carrier, dockRecord()).write(empty);
    EXPECT_EQ(empty.str().find("carriedPodName"), std::string::npos);

    std::ostringstream saved;
    {
        // The inner block ends this dock's life before the restored one is built, so the pod is
        // not claimed by two docks.
        PodDock dock(world.get(), 0, &carrier, dockRecord());
        carried->setTarget(&carrier);
        ASSERT_TRUE(dock.dockPod(carried));
        dock.write(saved);
    }
    XmlDocument document;
    document.parse(saved.str(), "podDock");
    PodDock restored(world.get(), 0, &carrier, dockRecord());
    // The pod itself is still in the world. Reading links the dock to that same object, as the
    // pointer comparison shows, instead of making another.
    restored.readCarried(findChild(&document.document(), "podDock"));
    EXPECT_EQ(restored.getPod(), carried);
    EXPECT_TRUE(carried->isAttachedObject(&carrier));
}

TEST_F(DockTest, SlowedRockDriftsThenCrawlsThenStops)
{
    DockRecord record = dockRecord(Direction::Forward, Direction::Back);
    record.objectIDs.push_back(hashString("asteroidOre01"));
    OreDock dock(world.get(), 0, &carrier, record);
    dock.createRock(hashString("asteroidSmall01")); // not allowed
    EXPECT_TRUE(dock.isEmpty());
    dock.createRock(hashString("asteroidOre01"));
    ASSERT_FALSE(dock.isEmpty());
    // Taken before the launch because the dock gives up the rock then, while the test follows it
    // to its stop.
    Asteroid* rock = dock.getRock();
    rock->setClaimed(true);
    EXPECT_EQ(dock.getRockOre(), rock->getOreValue());

    // launch(true) starts the slowing that dock.update() then carries on: full speed for 10 s, a
    // crawl, then a stop. The rock keeps its claim through the launch.
    dock.launch(true);
    EXPECT_TRUE(rock->isClaimed());
    expectNear(rock->getLinearVelocity(), Ogre::Vector3(0, 0, 10));
    dock.update(0.5f); // the launch ends
    dock.update(9.0f);
    expectNear(rock->getLinearVelocity(), Ogre::Vector3(0, 0, 10));
    dock.update(1.5f); // 10 s are up: the crawl starts
    EXPECT_EQ(dock.getSlowStage(), 1);
    dock.update(0.1f);
    // The crawl speed is worked out from the frame: the launch speed 10 times 0.05 times the
    // frame's 0.1 s gives 0.05.
    EXPECT_NEAR(rock->getLinearVelocity().length(), 10 * 0.05f * 0.1f, 1e-3f);
    EXPECT_GT(rock->getLinearVelocity().length(), 0);
    // A long frame ends the crawl. The speed is set to exactly zero, hence the comparison without
    // tolerance, and the dock forgets the rock.
    dock.update(10.0f);
    EXPECT_EQ(rock->getLinearVelocity(), Ogre::Vector3::ZERO);
    EXPECT_EQ(dock.getSlowedRock(), nullptr);
}

TEST_F(DockTest, DebrisDockTakesDebrisAndLaunchesWithNormalMass)
{
    DebrisDock dock(world.get(), 0, &carrier, dockRecord(Direction::Forward, Direction::Up));
    Debris* piece = world->getFactories().createDebris(hashString("debrisPlate01"), Ogre::Quaternion::IDENTITY,
                                                       Ogre::Vector3(30, 0, 0), hashString("neutral"), true, false);
    ASSERT_NE(piece, nullptr);
    ASSERT_TRUE(dock.dockDebris(piece));
    EXPECT_FLOAT_EQ(piece->getMassMultiplier(), Dock::carriedMassFactor);
    dock.launch();
    // The mass is normal again right after launch(), with no update in between.
    EXPECT_FLOAT_EQ(piece->getMassMultiplier(), 1);
    expectNear(piece->getLinearVelocity(), Ogre::Vector3(0, 10, 0));
    EXPECT_TRUE(dock.isEmpty());
}

TEST_F(DockTest, DockedShipLeavesTheSectorAndTheDockKeepsItsNames)
{
    DockRecord record = dockRecord();
    // The list of definitions this dock accepts. It applies both to ships that dock and to ships
    // created in place.
    record.objectIDs.push_back(hashString("tug01"));
    ShipDock dock(world.get(), 0, &carrier, record);
    Ship* other = addShip("hauler01", "other", "neutral");
    EXPECT_FALSE(dock.dockShip(other)) << "not an allowed definition";
    Ship* tug = addShip("tug01", "Tug One", "neutral");
    ASSERT_TRUE(dock.dockShip(tug));
    // The ship object is given up on docking; the dock stays taken and remembers the ship by its
    // names alone.
    EXPECT_TRUE(tug->isFinished());
    EXPECT_FALSE(dock.isEmpty());
    EXPECT_EQ(dock.getCarriedName(), "Tug One");
    EXPECT_FALSE(dock.dockShip(addShip("tug01", "Tug Two", "neutral"))) << "the dock is taken";

    ShipDock generated(world.get(), 3, &carrier, record);
    generated.createShip(hashString("hauler01"));
    EXPECT_TRUE(generated.isEmpty());
    generated.createShip(hashString("tug01"));
    // The name is put together from the carrier's name, the word carried, the dock index 3 and a
    // 0. The count answers 1 afterwards.
    EXPECT_EQ(generated.getCarriedName(), "carriercarried30");
    EXPECT_EQ(generated.getCarriedDisplayName(), shipDefinition("tug01")->displayName);
    EXPECT_EQ(generated.getCount(), 1);
}

} // namespace
