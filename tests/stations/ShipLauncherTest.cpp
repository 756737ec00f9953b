/*
 * Checks how a shipyard station sends ships out: its launcher takes a request, slides a mock-up
 * along the docking arms and, once that is past the exit, puts a real ship into the world in its
 * place. Requests come from the shipyard's finished build jobs or straight from addRequest, and a
 * busy launcher holds the shipyard back. The cases drive everything through world->update, so the
 * number and length of updates matter: one update starts a launch with the mock-up at the arms'
 * start, and later ones move it. Flushing, saving and loading, losing the base and the growing
 * build visual are covered too.
 */
#include "stations/ShipLauncher.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "ships/Ship.h"
#include "stations/Base.h"
#include "stations/Shipyard.h"
#include "stations/ShipyardStation.h"
#include "stations/StationConstruction.h"
#include "stations/StationWorld.h"
#include "support/XmlRecord.h"

#include <OgreSceneNode.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A built shipyard station of the player's side at (0, 0, 500) with its base stocked, launching between
// arms at (0, 0, 0) and (0, 0, -100). The shipped hornet (a 4 x 2 x 6 box, cruise speed 160, built in
// 20 s) is the usual ship; the player's side may have ten fighters and ten corvettes.
class ShipLauncherTest : public stationtest::StationWorld
{
protected:
    // The box mesh must exist before the station that names it is created, and the base is stocked
    // before anything can be queued. The definition and the base have initialisers in the class,
    // so they are ready when this body runs.
    ShipLauncherTest()
    {
        stationtest::boxMesh("shipyardStation.mesh");
        base.setCrewCapacity(1000);
        base.addResources(10000, 0, 10000, 500);
        // Room under the player's caps for the fighters and corvettes built here.
        world->getFleet().addShipCapBonus(2, 10);
        world->getFleet().addShipCapBonus(4, 10);
        // The station is handed to the world and is not deleted here; the pointer is kept to reach
        // its launcher and shipyard.
        station = new ShipyardStation(world.get(), "yard", "Yard", &base, definition.get(), true,
                                      Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, 500), hashString("player"));
        world->insertObject(station);
    }

    ShipLauncher& launcher() { return *station->getShipLauncher(); }
    Shipyard& shipyard() { return *station->getShipyard(); }
    const Ship_LibraryObject* hornet() { return library().getShip(hashString("hornet")); }
    const Ship_LibraryObject* warden() { return library().getShip(hashString("warden01")); }

    // Updates the world until a ship is launched or the time is up; answers the new ship.
    Ship* runUntilLaunched(float seconds, float dt = 0.1f)
    {
        // A launch shows as a ship count above the one at entry, and the new ship is taken from
        // the back of the list, so no ship may leave the world during the wait.
        const size_t before = world->getShips().size();
        // The margin keeps rounding in the summed steps from adding one more update: 1 s in steps
        // of 0.1 s gives ten.
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            world->update(dt);
            if (world->getShips().size() > before)
                return world->getShips().back();
        }
        return nullptr;
    }

    std::string saved() const
    {
        std::ostringstream stream;
        station->save(stream);
        return stream.str();
    }

    std::unique_ptr<Station_LibraryObject> definition = makeRecord<Station_LibraryObject>(
        R"(<objectID attr1="yard"/><stationClass attr1="shipyard_station"/><meshName attr1="shipyardStation.mesh"/>)"
        R"(<dockingArms x="0" y="0" z="0"/><dockingArmsEnd x="0" y="0" z="-100"/>)"
        R"(<shipBuildList><shipID attr1="hornet"/><shipID attr1="warden01"/></shipBuildList>)");
    Base base{"Home"};
    ShipyardStation* station = nullptr;
};

} // namespace

// The request comes from a finished build job and so brings no name: one is made up from the
// definition, and the launch count rises to 1.
TEST_F(ShipLauncherTest, ABuiltShipSlidesOutAtCruiseSpeedAndIsNamedAfterItsDefinition)
{
    ASSERT_TRUE(shipyard().addToQueue(hornet(), false));
    world->update(0.1f); // the job starts
    // Up to 70 s are allowed for the 20 s build. The loop stops at the update that starts the
    // launch, so the mock-up has not moved yet.
    for (int i = 0; i < 700 && !launcher().isLaunching(); ++i)
        world->update(0.1f);
    ASSERT_TRUE(launcher().isLaunching());
    // The node lasts until the ship is made. After that getLaunchNode answers null and mockUp must
    // not be read.
    Ogre::SceneNode* mockUp = launcher().getLaunchNode();
    ASSERT_NE(mockUp, nullptr);
    EXPECT_EQ(mockUp->getParentSceneNode(), station->getNode());
    EXPECT_TRUE(mockUp->getPosition().positionEquals(Ogre::Vector3::ZERO));

    // 160 units per second for 0.5 s make 80 units along the arms, and the tactical node keeps
    // pace.
    world->update(0.5f);
    EXPECT_NEAR(mockUp->getPosition().z, -80, 1e-3f);
    ASSERT_NE(launcher().getTacticalNode(), nullptr);
    EXPECT_NEAR(launcher().getTacticalNode()->getPosition().z, -80, 1e-3f);

    // Past the exit depth less the hull's length (-106) the ship is made where the mock-up stood.
    Ship* ship = runUntilLaunched(1);
    ASSERT_NE(ship, nullptr);
    EXPECT_FALSE(launcher().isLaunching());
    EXPECT_EQ(launcher().getLaunchNode(), nullptr);
    EXPECT_NEAR(ship->getPosition().z, 500 - 112, 1e-2f);
    EXPECT_LT(ship->getLinearVelocity().z, -100) << "it leaves at about its cruise speed of 160";
    // Searching backwards from position 0 can match at the very start only, so this tests the
    // prefix and leaves the rest of the made-up name open.
    EXPECT_EQ(ship->getName().rfind("Hornet  gn ", 0), 0u) << ship->getName();
    EXPECT_EQ(launcher().getLaunchCount(), 1);
    EXPECT_TRUE(ship->countsAgainstUnitCap());
}

TEST_F(ShipLauncherTest, BuildJobsWaitWhileTheLauncherIsBusy)
{
    launcher().addRequest(warden(), "first", "", "", "", false, 0);
    world->update(0.1f); // the launch starts
    ASSERT_TRUE(launcher().isLaunching());
    // The order is accepted while the launcher is busy; what waits is the start of its job.
    ASSERT_TRUE(shipyard().addToQueue(hornet(), false));
    world->update(0.1f);
    EXPECT_TRUE(shipyard().getJobs().empty()) << "the shipyard is held back";
    // 9 units in 0.1 s: the warden slides at 90 units per second.
    EXPECT_NEAR(launcher().getLaunchNode()->getPosition().z, -9, 1e-3f) << "but the launch moves on";
    ASSERT_NE(runUntilLaunched(2), nullptr);
    world->update(0.1f);
    ASSERT_EQ(shipyard().getJobs().size(), 1u);
}

// A request whose delay has not run out does not hold up those behind it. A hornet needs seven
// steps of 0.1 s to get past -106 (7 x 16 = 112), so both hornets are out before the 3 s of the
// first request are over.
TEST_F(ShipLauncherTest, RequestsLaunchOneAtATimeAndADelayedOneIsPassed)
{
    launcher().addRequest(warden(), "late", "", "", "", false, 3);
    launcher().addRequest(hornet(), "early", "", "", "", false, 0);
    launcher().addRequest(hornet(), "second", "", "", "", false, 0);
    world->update(0.1f);
    EXPECT_EQ(launcher().getCurrent().optionalName, "early");

    std::vector<std::string> launched;
    for (int i = 0; i < 3; ++i) {
        Ship* ship = runUntilLaunched(5);
        ASSERT_NE(ship, nullptr) << i;
        launched.push_back(ship->getName());
    }
    EXPECT_EQ(launched, (std::vector<std::string>{"early", "second", "late"}));
    EXPECT_EQ(launcher().getLaunchCount(), 0) << "named ships raise no count";
}

TEST_F(ShipLauncherTest, ShipsOfOtherFactionsOrNamesTakenAreHandledApart)
{
    // The faction is taken from the request and not from the station, which keeps the raider out
    // of the player's rally slots and unit cap.
    launcher().addRequest(hornet(), "raider", "Raider", "pirates", "", false, 0);
    Ship* raider = runUntilLaunched(3);
    ASSERT_NE(raider, nullptr);
    EXPECT_EQ(raider->getDisplayName(), "Raider");
    EXPECT_EQ(raider->getFactionIdHash(), hashString("pirates"));
    EXPECT_TRUE(shipyard().getRallySlots().empty()) << "a foreign ship gets no rally slot";
    EXPECT_FALSE(raider->countsAgainstUnitCap());

    // The first raider is still in the world, so its name is taken and the second ship gets a
    // changed one.
    launcher().addRequest(hornet(), "raider", "", "", "", false, 0);
    Ship* twin = runUntilLaunched(3);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->getName().rfind("raider conflict ", 0), 0u) << twin->getName();

    // The ship is looked up by the hash of its id; an id the library does not know adds nothing to
    // the queue.
    launcher().queueShip(hashString("noSuchShip"), "ghost", "", "");
    EXPECT_TRUE(launcher().getQueue().empty());
}

TEST_F(ShipLauncherTest, FlushLaunchesAtOnceAndDropsTheQueue)
{
    launcher().addRequest(hornet(), "now", "", "", "", false, 0);
    launcher().addRequest(hornet(), "never", "", "", "", false, 0);
    world->update(0.1f);
    ASSERT_TRUE(launcher().isLaunching());
    // The launch under way ends in a real ship without reaching the exit, while the request behind
    // it is discarded.
    launcher().flush();
    EXPECT_FALSE(launcher().isLaunching());
    EXPECT_TRUE(launcher().getQueue().empty());
    EXPECT_NE(world->getQueries().findObjectByName("now"), nullptr);
    EXPECT_EQ(launcher().getLaunchNode(), nullptr);
}

TEST_F(ShipLauncherTest, TheMockUpWearsTheBareBonesLookWhenThatIsOn)
{
    // Each pass ends with a flush, which frees the launcher for the next one. The two names differ
    // because the first ship stays in the world.
    for (const bool bareBones : {false, true}) {
        world->setBareBones(bareBones);
        launcher().addRequest(hornet(), bareBones ? "plain" : "dressed", "", "", "", false, 0);
        world->update(0.1f);
        ASSERT_TRUE(launcher().isLaunching()) << bareBones;
        // Checked before object 0 is fetched, which needs at least one attached object.
        ASSERT_GT(launcher().getLaunchNode()->numAttachedObjects(), 0u);
        const Ogre::MovableObject* hull = launcher().getLaunchNode()->getAttachedObject(0);
        EXPECT_EQ(hull->getLightMask(), bareBones ? 2u : 1u) << bareBones;
        EXPECT_FALSE(hull->getCastShadows()) << bareBones;
        launcher().flush();
    }
    world->setBareBones(false);
}

TEST_F(ShipLauncherTest, LauncherStateRoundTrips)
{
    launcher().addRequest(hornet(), "out", "Out", "pirates", "yard", true, 0);
    launcher().addRequest(warden(), "", "", "", "", true, 7.5f);
    launcher().addRequest(hornet(), "third", "", "", "", false, 0);
    // The first update starts the launch, the second moves the hornet by 160 x 0.2 = 32 units. The
    // warden's delay runs through both, launch or not: 7.5 - 0.3 = 7.2.
    world->update(0.1f);
    world->update(0.2f);
    ASSERT_TRUE(launcher().isLaunching());
    const std::string element = saved();
    EXPECT_NE(element.find("<launchingShip>"), std::string::npos);
    EXPECT_NE(element.find("<queuedShip>"), std::string::npos);

    auto* copy = new ShipyardStation(world.get(), "copy", "Copy", &base, definition.get(), true,
                                     Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, 500), hashString("player"));
    world->insertObject(copy);
    // The document has to live until load returns, as the element passed in is part of it.
    XmlDocument document;
    document.parse(element, "saved yard");
    copy->load(findChild(&document.document(), "station"));
    ASSERT_TRUE(copy->getShipLauncher()->isLaunching());
    EXPECT_EQ(copy->getShipLauncher()->getCurrent().optionalName, "out");
    EXPECT_NEAR(copy->getShipLauncher()->getLaunchNode()->getPosition().z, -32, 1e-3f);
    ASSERT_EQ(copy->getShipLauncher()->getQueue().size(), 2u);
    EXPECT_NEAR(copy->getShipLauncher()->getQueue().front().timeTillLaunch, 7.2f, 1e-3f);

    std::ostringstream again;
    copy->save(again);
    // The two stations have different names, so names are taken out of both texts before they are
    // compared.
    EXPECT_EQ(stationtest::withoutNames(again.str()), stationtest::withoutNames(element));
}

TEST_F(ShipLauncherTest, AShipyardWhoseBaseIsGoneNoLongerPaysIntoIt)
{
    // This ship bears the same name as the base. Once it is removed, the next update leaves the
    // station without a base.
    Ship* home =
        world->getFactories().createShip("Home", "Home", hashString("warden01"), false, Ogre::Quaternion::IDENTITY,
                                         Ogre::Vector3(0, 0, -3000), hashString("player"));
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(shipyard().addToQueue(hornet(), false));
    world->update(0.1f);
    ASSERT_EQ(shipyard().getJobs().size(), 1u);
    // Read after the job has been paid for, so a refund would show as a higher figure.
    const int ore = base.getResource(Base::Ore);

    world->removeShip(home);
    world->update(0.01f);
    EXPECT_EQ(station->getBase(), nullptr);
    shipyard().cancelLastJob();
    EXPECT_EQ(base.getResource(Base::Ore), ore) << "no refund into a base the station has lost";
}

TEST_F(ShipLauncherTest, TheShipUnderWayGrowsBesideTheYardUntilItIsDone)
{
    ASSERT_TRUE(shipyard().addToQueue(hornet(), false));
    world->update(0.1f); // the job starts
    // The visual goes with the running job: this pointer is used while the job lasts, and the last
    // check asks the shipyard anew.
    const StationConstruction* visual = shipyard().getBuildVisual();
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->getTrisTotal(), 12);
    EXPECT_EQ(visual->getTrisShown(), 0);
    ASSERT_NE(visual->getNode(), nullptr);
    EXPECT_EQ(visual->getNode()->getPosition(), station->getPosition());
    world->update(0.1f);
    world->update(0.1f);
    // 15 percent of 12 triangles is 1.8, which shows as one whole triangle.
    EXPECT_EQ(visual->getTrisShown(), 1) << "15 % of the hull";
    for (int i = 0; i < 31; ++i)
        world->update(0.1f); // 15 % of the 20 s build time later
    EXPECT_EQ(visual->getTrisShown(), 2);

    // 3.4 s have passed by now, so up to 20 s more are enough to carry the job past its 20 s.
    for (int i = 0; i < 200 && !launcher().isLaunching(); ++i)
        world->update(0.1f);
    EXPECT_EQ(shipyard().getBuildVisual(), nullptr);
}
