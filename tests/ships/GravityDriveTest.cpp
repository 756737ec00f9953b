// The gravity drive of the shipped fighter: a forced hop through travel, drop-out and the stop at the end;
// the cool-down a run leaves; refused starts; spool-up and the engage test; a removed target; arrivals
// spread by the ships already driving to the same target; disabling; and the loaded state.

#include "ships/GravityDrive.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "ships/ArrivingAt.h"
#include "support/CombatWorld.h"

#include <algorithm>

namespace {

// Every step count below turns into seconds through this: 40 steps are 4 s of flight and 100 are
// 10 s.
constexpr float driveFrame = 0.1f;

class GravityDriveTest : public CombatWorld
{
protected:
    // The member initialisers below run before this body, so the ship already exists when the
    // generator is seeded. The fixed seed keeps random draws in a test repeatable from run to run.
    GravityDriveTest() { seedRandom(3); }

    // The ship moving forward at that speed, its position advanced by a driveFrame of it.
    void fly(float forwardSpeed)
    {
        // The speed is set anew in every call, so whatever the drive did to the velocity in the
        // step before is overwritten. The ship is moved by hand and before the update, so the
        // drive already sees the shortened distance.
        ship->setLinearVelocity(ship->getOrientation() * Ogre::Vector3(0, 0, -forwardSpeed));
        ship->setPosition(ship->getPosition() +
                          ship->getOrientation() * Ogre::Vector3(0, 0, -forwardSpeed * driveFrame));
        drive->update(driveFrame);
    }

    // Feeds the drive a saved state: the keys become children of a gravityDrive element inside the
    // ship element that load() takes. This reaches stages that start() would refuse, such as a
    // spool-up toward a bare point.
    void load(const std::string& keys)
    {
        XmlDocument document;
        document.parse("<ship_Object><gravityDrive>" + keys + "</gravityDrive></ship_Object>", "ship element");
        drive->load(document.document().first_node("ship_Object"));
    }

    // The order of these three matters: the drive and the speed are read from the ship, so it has
    // to be declared first.
    Ship* ship = addShip("hornet", "Hornet 1", "player");
    GravityDrive* drive = ship->getGravityDrive();
    float maxSpeed = ship->getMaxSpeed();
};

TEST_F(GravityDriveTest, TheControlsAskForTwiceTheMaximumSpeedOrTheMaximumWithoutADrive)
{
    ship->setSpeedToGravityDriveSpeed();
    EXPECT_FLOAT_EQ(ship->getTargetSpeed(), -2 * maxSpeed) << "forward is -z";

    XmlDocument document;
    document.parse("<objectType attr1=\"ship\"/><objectID attr1=\"noDrive\"/><cruiseSpeed attr1=\"80\"/>"
                   "<bGravityDrive attr1=\"0\"/>",
                   "ship without a drive");
    Ship_LibraryObject definition(&document.document());
    Ship* plain = file(new Ship(world.get(), "Plain", "Plain", &definition, false, Ogre::Quaternion::IDENTITY,
                                Ogre::Vector3(0, 500, 0), hashString("player")));
    ASSERT_EQ(plain->getGravityDrive(), nullptr);
    plain->setSpeedToGravityDriveSpeed();
    EXPECT_FLOAT_EQ(plain->getTargetSpeed(), -80);
    // The travel speed is a positive amount, while the target speed is signed along z. Without a
    // drive it is just the cruise speed, with no multiple.
    EXPECT_FLOAT_EQ(plain->getGravityDriveTravelSpeed(), 80);
    // The definition is a local of this test while the world belongs to the fixture and outlives
    // it, so the ship built on it is removed first.
    world->removeObject(plain, true, true);
}

TEST_F(GravityDriveTest, AForcedHopTravelsDropsOutAndStopsTheShipDead)
{
    ASSERT_NE(drive, nullptr);
    // Far enough away that the 40 steps of travel below end well short of it and only the travel
    // time matters.
    drive->hopToPosition(Ogre::Vector3(0, 0, -200000));
    EXPECT_EQ(drive->getStage(), GravityDrive::Stage::Travel);
    EXPECT_TRUE(drive->isEngaged());
    EXPECT_NEAR(ship->getLocalVelocity().z, -25 * maxSpeed, 0.01f); // at once, in the same driveFrame
    EXPECT_TRUE(ship->areControlsLocked());
    EXPECT_TRUE(ship->isSpeedLocked());
    // Travel for 4 s: the cool-down grows by 1.25 times the travel time.
    for (int i = 0; i < 40; ++i)
        fly(25 * maxSpeed);
    EXPECT_EQ(drive->getStage(), GravityDrive::Stage::Travel);
    // Each step adds 1.25 * 0.1 = 0.125, so 40 steps give 5.
    EXPECT_NEAR(drive->getCoolDown(), 5, 0.01f);
    // Near the arrival point it drops out and brakes hard.
    ship->setPosition(drive->getArrivalPoint() + Ogre::Vector3(0, 0, 2000));
    // The hop runs toward -z, so the position just set lies 2000 short of the arrival point; this
    // step moves the ship closer still before the drive looks at the distance.
    fly(25 * maxSpeed);
    EXPECT_EQ(drive->getStage(), GravityDrive::Stage::DropOut);
    EXPECT_EQ(ship->getForwardThrustFactor(), 200);
    fly(2 * maxSpeed); // still outside 1.5 times the maximum speed
    EXPECT_TRUE(drive->isActive());
    EXPECT_FLOAT_EQ(ship->getTargetSpeed(), 0);
    // 1.4 is under the limit of 1.5, so this step ends the run: the velocity becomes zero, the
    // target speed goes back to full ahead, the controls unlock and the thrust factor returns from
    // 200 to 1.
    fly(1.4f * maxSpeed);
    EXPECT_FALSE(drive->isActive());
    EXPECT_EQ(ship->getLinearVelocity(), Ogre::Vector3::ZERO);
    EXPECT_FLOAT_EQ(ship->getTargetSpeed(), -maxSpeed);
    EXPECT_FALSE(ship->areControlsLocked());
    EXPECT_EQ(ship->getForwardThrustFactor(), 1);
}

TEST_F(GravityDriveTest, TravelSlowedBelowOnePointSixTimesTheMaximumDropsOut)
{
    drive->hopToPosition(Ogre::Vector3(0, 0, -200000));
    fly(1.7f * maxSpeed);
    EXPECT_EQ(drive->getStage(), GravityDrive::Stage::Travel);
    // The two speeds lie on either side of 1.6. The destination is still far off, so it is the
    // speed and not the distance that ends the travel.
    fly(1.5f * maxSpeed);
    EXPECT_EQ(drive->getStage(), GravityDrive::Stage::DropOut);
}

TEST_F(GravityDriveTest, RefusedStartsChangeNothing)
{
    Ship* other = addShip("hornet", "Hornet 2", "player", Ogre::Vector3(0, 0, -50000));
    EXPECT_FALSE(drive->start(nullptr));
    // The check belongs to start(): hopToObject() takes a ship as its target in the tests below.
    EXPECT_FALSE(drive->start(other)); // a ship is no gravity-hop target
    EXPECT_FALSE(drive->isActive());
    EXPECT_EQ(drive->getTarget(), nullptr);
}

TEST_F(GravityDriveTest, TheCoolDownCountsDownOnlyWhileNoRunIsUnderWay)
{
    drive->hopToPosition(Ogre::Vector3(0, 0, -200000));
    // 100 steps of 0.125 would add up to 12.5 without the cap.
    for (int i = 0; i < 100; ++i)
        fly(25 * maxSpeed);
    // Capped near the recharge time (10 s), overshooting by at most one step.
    EXPECT_GE(drive->getCoolDown(), 10);
    // A cool-down just under 10 still gets one whole step of 0.125, so it can end a little above
    // the cap; 0.001 allows for float rounding.
    EXPECT_LT(drive->getCoolDown(), 10 + 1.25f * driveFrame + 0.001f);
    drive->dropOut();
    drive->cancel();
    EXPECT_LT(drive->getChargeFraction(), 0.01f);
    for (int i = 0; i < 60; ++i)
        drive->update(driveFrame);
    // 6 s off a cool-down of about 10 leave 4, so 0.6 is charged. The tolerance covers the
    // overshoot: from 10.125 the fraction would be 0.5875.
    EXPECT_NEAR(drive->getChargeFraction(), 0.6f, 0.02f);
}

TEST_F(GravityDriveTest, SpoolUpEngagesOnlyWhenFastClosingInAndFarEnough)
{
    // A loaded run spooling up toward a point (no target, so the start is refused and it stays active).
    load("<bGravityDriveActive attr1=\"1\"/><stage attr1=\"0\"/><hopPosition x=\"0\" y=\"0\" z=\"-40000\"/>");
    EXPECT_TRUE(drive->isStarting());
    fly(maxSpeed);
    fly(maxSpeed);
    EXPECT_TRUE(drive->isStarting()); // not yet at twice the maximum speed
    // The extra 1 puts the speed clearly past twice the maximum, so float rounding at the limit
    // cannot decide the result.
    fly(2 * maxSpeed + 1);
    fly(2 * maxSpeed + 1);
    EXPECT_EQ(drive->getStage(), GravityDrive::Stage::Travel);

    // Closer than 5000 to a point it never engages.
    drive->cancel();
    // The steps above moved the ship, so it goes back to the origin to make the distance to the
    // new point 4000, under the 5000 needed.
    ship->setPosition(Ogre::Vector3::ZERO);
    load("<bGravityDriveActive attr1=\"1\"/><stage attr1=\"0\"/><hopPosition x=\"0\" y=\"0\" z=\"-4000\"/>");
    // The speed is the one that engaged the drive above, which leaves the short distance as the
    // reason it keeps spooling up.
    for (int i = 0; i < 10; ++i)
        fly(2 * maxSpeed + 1);
    EXPECT_TRUE(drive->isStarting());
}

TEST_F(GravityDriveTest, ARemovedTargetCancelsASpoolUpAndDropsATravelOut)
{
    Ship* beacon = addShip("hornet", "Beacon", "neutral", Ogre::Vector3(0, 0, -90000));
    load("<bGravityDriveActive attr1=\"1\"/><stage attr1=\"0\"/><gravityHop attr1=\"Beacon\"/>");
    EXPECT_EQ(drive->getTarget(), beacon);
    // Only the notice is sent; the beacon itself stays in the world, so it can serve as the target
    // again below.
    ship->onObjectRemoved(beacon);
    EXPECT_FALSE(drive->isActive());
    EXPECT_EQ(drive->getTarget(), nullptr);

    drive->hopToObject(beacon);
    EXPECT_EQ(arrivingAt(*world, beacon), ship->getSize());
    ship->onObjectRemoved(beacon);
    // A spool-up simply ended, but a travelling ship goes through the drop-out, and its share of
    // the arrivals is given back with the target.
    EXPECT_EQ(drive->getStage(), GravityDrive::Stage::DropOut);
    EXPECT_EQ(drive->getTarget(), nullptr);
    EXPECT_EQ(arrivingAt(*world, beacon), Ogre::Vector3::ZERO);
}

TEST_F(GravityDriveTest, ShipsDrivingToTheSameTargetArriveWithinTheirSummedSizes)
{
    Ship* beacon = addShip("hornet", "Beacon", "neutral", Ogre::Vector3(0, 0, -90000));
    Ship* wingman = addShip("hornet", "Hornet 2", "player", Ogre::Vector3(50, 0, 0));
    // Both ships are hornets, so twice one size stands for the sum of the two.
    const Ogre::Vector3 bound = ship->getSize() * 2 * 1.25f;
    // Repeated so that the bounds are tried on more than one offset.
    for (int i = 0; i < 20; ++i) {
        drive->hopToObject(beacon);
        wingman->getGravityDrive()->hopToObject(beacon);
        const Ogre::Vector3 offset = wingman->getGravityDrive()->getHopOffset();
        EXPECT_LE(std::fabs(offset.x), bound.x);
        EXPECT_LE(std::fabs(offset.y), bound.y);
        // Sideways and up the offset may go either way, but along z it runs only from zero up to
        // the bound.
        EXPECT_GE(offset.z, 0);
        EXPECT_LE(offset.z, bound.z);
        EXPECT_EQ(arrivingAt(*world, beacon), ship->getSize() + wingman->getSize());
        // The arrivals are given back at the drop-out, which the check before the cancels shows.
        // The cancels then end both runs, so the next round starts from idle drives.
        drive->dropOut();
        wingman->getGravityDrive()->dropOut();
        EXPECT_EQ(arrivingAt(*world, beacon), Ogre::Vector3::ZERO);
        drive->cancel();
        wingman->getGravityDrive()->cancel();
    }
}

TEST_F(GravityDriveTest, DisablingDropsAnEngagedDriveOutButLeavesASpoolUpGoing)
{
    drive->hopToPosition(Ogre::Vector3(0, 0, -200000));
    drive->setEnabled(false);
    EXPECT_EQ(drive->getStage(), GravityDrive::Stage::DropOut);
    // Ends the drop-out and switches the drive on again, so that the spool-up half starts from an
    // idle, enabled drive.
    drive->cancel();
    drive->setEnabled(true);
    load("<bGravityDriveActive attr1=\"1\"/><stage attr1=\"0\"/><hopPosition x=\"0\" y=\"0\" z=\"-40000\"/>");
    drive->setEnabled(false);
    EXPECT_TRUE(drive->isStarting());
    // A forced hop ignores both the switch and the cool-down.
    drive->hopToPosition(Ogre::Vector3(0, 0, -200000));
    EXPECT_TRUE(drive->isEngaged());
}

TEST_F(GravityDriveTest, LoadedStatesResumeTheirStage)
{
    // Stage 1 is the travel, as 0 is the spool-up. The saved distances describe a ship closing in,
    // from 61000 to 60000.
    load("<bGravityDriveActive attr1=\"1\"/><stage attr1=\"1\"/><hopPosition x=\"0\" y=\"0\" z=\"-90000\"/>"
         "<currentDistance attr1=\"60000\"/><previousDistance attr1=\"61000\"/>");
    EXPECT_EQ(drive->getStage(), GravityDrive::Stage::Travel);
    EXPECT_TRUE(ship->areControlsLocked());
    EXPECT_EQ(drive->getDestination(), Ogre::Vector3(0, 0, -90000));
    drive->cancel();
    load("<bEnabled attr1=\"0\"/><bGravityDriveActive attr1=\"1\"/><stage attr1=\"1\"/>");
    EXPECT_FALSE(drive->isEnabled());
    EXPECT_FALSE(drive->isActive()); // reading stops at a disabled drive
}

TEST_F(GravityDriveTest, TravelPlaysTheEnterSoundAndForThePlayerTheDuringSoundAndDropOutTheExitSound)
{
    combat::RecordingObjectSounds sounds;
    world->setObjectSoundLink(&sounds);
    const Ship_LibraryObject* definition = shipDefinition("hornet");
    const auto play = [](std::uint32_t id, const std::string& name) {
        return "play " + std::to_string(id) + " " + name;
    };
    const std::string enter = play(definition->gravityDriveEnterSoundID, "Hornet 1g-enter");
    const std::string during = play(definition->gravityDriveDuringSoundID, "Hornet 1g-during");
    const std::string exit = play(definition->gravityDriveExitSoundID, "Hornet 1g-exit");
    // The expected strings take their ids from the definition, so this ties one of them to the
    // sound's name.
    EXPECT_EQ(definition->gravityDriveEnterSoundID, hashString("gDriveEnter00"));

    // An AI ship: the enter and exit sounds only (the fade of a during sound never made does nothing).
    drive->hopToPosition(Ogre::Vector3(0, 0, -200000));
    drive->dropOut();
    EXPECT_EQ(sounds.calls, (std::vector<std::string>{enter, "fade Hornet 1g-during", exit}));

    sounds.calls.clear();
    // Cancelled after the clearing, so the comparison below also shows that ending the run records
    // no call of its own.
    drive->cancel();
    ship->setPlayerControlled(true);
    drive->hopToPosition(Ogre::Vector3(0, 0, -200000));
    drive->dropOut();
    EXPECT_EQ(sounds.calls, (std::vector<std::string>{enter, during, "fade Hornet 1g-during", exit}));

    sounds.calls.clear();
    world->removeObject(ship, true, true);
    // Sorted because the binary search needs it and the order of the releases does not matter
    // here; the search also lets other calls stand in the list.
    std::sort(sounds.calls.begin(), sounds.calls.end());
    for (const char* name : {"Hornet 1g-during", "Hornet 1g-enter", "Hornet 1g-exit"})
        EXPECT_TRUE(std::binary_search(sounds.calls.begin(), sounds.calls.end(), std::string("release ") + name))
            << name << " is released with the drive";
}

} // namespace
