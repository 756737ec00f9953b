// A ship's flight overrides and shields: speed and strafe steps with the engine fall-off and the lateral
// boost, drive flight and the control lock, and the shield volumes built from the definition's records.

#include "objects/BlinkShield.h"
#include "support/CombatWorld.h"

namespace {

// A ship that shows its step computations.
class SteppedShip : public Ship
{
public:
    using Ship::computeSpeedStep;
    using Ship::computeStrafeStep;
    using Ship::Ship;
};

class ShipFlightTest : public CombatWorld
{
protected:
    // The hornet with the fall-off modifier 3 and the lateral boost 1.5, and extra shield records.
    Ship_LibraryObject* tunedHornet(const std::vector<ShieldMountRecord>& shieldRecords = {})
    {
        tuned = std::make_unique<Ship_LibraryObject>(*shipDefinition("hornet"));
        tuned->engineFallOffModifier = 3;
        tuned->lateralBoost = 1.5f;
        tuned->shieldMounts = shieldRecords;
        return tuned.get();
    }

    std::unique_ptr<Ship_LibraryObject> tuned;
};

TEST_F(ShipFlightTest, StepsFallOffBeyondCruiseSpeedAndStrafeWithinItIsBoosted)
{
    SteppedShip* ship = file(new SteppedShip(world.get(), "Stepper", "Stepper", tunedHornet(), false,
                                             Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("player")));
    ship->setMaxSpeed(100);
    ship->setFrameTime(0.1f);
    // (1 + 3)^2 / (|v| + 3)^2 of the rate beyond cruise speed.
    const float fallOffAt100 = 16.0f / (103 * 103);
    const float fallOffAt150 = 16.0f / (153 * 153);
    const struct
    {
        bool strafe;
        float speed;
        float rate;
        int factor;
        float step;
        bool marks;
    } cases[] = {
        {false, 50, 10, 1, 1, false},                           // within cruise speed
        {false, -100, -10, 1, -10 * fallOffAt100 * 0.1f, true}, // at cruise speed, the limit is strict
        {false, -150, -10, 1, -10 * fallOffAt150 * 0.1f, true}, // further beyond falls off further
        {false, -150, 10, 1, 1, false},                         // braking against the motion keeps its rate
        {false, -150, -10, 20, -20, false},                     // drive factors skip the fall-off
        {true, 0, 10, 1, 1.5f, false},                          // boosted strafe
        {true, 100, 10, 1, 10 * fallOffAt100 * 0.1f, true},     // no boost beyond cruise speed
        {true, 0, 10, 50, 50, false},                           // no boost with the drive's factor
    };
    for (const auto& c : cases) {
        ship->clearChangeFlags();
        bool input = false;
        const float step = c.strafe ? ship->computeStrafeStep(c.speed, c.rate, c.factor, input)
                                    : ship->computeSpeedStep(c.speed, c.rate, c.factor, input);
        EXPECT_NEAR(step, c.step, 1e-6f) << c.strafe << " " << c.speed << " " << c.rate << " " << c.factor;
        EXPECT_EQ(input, c.marks);
        EXPECT_EQ(c.strafe ? ship->hasStrafeChanged() : ship->hasForwardChanged(), c.marks);
    }
}

TEST_F(ShipFlightTest, DriveFlightLocksTheTravelSpeedAndLeavingItStopsTheShipDead)
{
    Ship* ship = addShip("hornet", "Traveller", "player");
    ship->setLinearVelocity(Ogre::Vector3(0, 0, -40));
    ship->enterDriveFlight(nullptr, 900);
    EXPECT_EQ(ship->getForwardThrustFactor(), 20);
    EXPECT_EQ(ship->getBackwardThrustFactor(), 20);
    EXPECT_EQ(ship->getStrafeFactor(), 50);
    EXPECT_EQ(ship->getTargetSpeed(), -900);
    EXPECT_TRUE(ship->isBraking());
    ship->setForwardSpeed(10);
    EXPECT_EQ(ship->getTargetSpeed(), -900) << "the travel speed is locked";
    EXPECT_TRUE(ship->areControlsLocked());

    ship->leaveDriveFlight();
    EXPECT_EQ(ship->getForwardThrustFactor(), 1);
    EXPECT_EQ(ship->getStrafeFactor(), 1);
    EXPECT_EQ(ship->getLinearVelocity(), Ogre::Vector3::ZERO);
    EXPECT_FALSE(ship->isSpeedLocked());
    EXPECT_FALSE(ship->areControlsLocked());
}

TEST_F(ShipFlightTest, ControlLockTakesSpeedControlsAndEnginesTogetherButNotFromADyingShip)
{
    Ship* ship = addShip("hornet", "Locked", "player");
    ship->setControlsLocked(true);
    EXPECT_TRUE(ship->isSpeedLocked());
    EXPECT_TRUE(ship->areControlsLocked());
    EXPECT_TRUE(ship->areEnginesOff());
    ship->setControlsLocked(false);
    ship->startDying();
    ship->setControlsLocked(true);
    EXPECT_FALSE(ship->areControlsLocked());
    EXPECT_FALSE(ship->areEnginesOff());
}

TEST_F(ShipFlightTest, ShieldRecordsBuildHardAndBlinkShieldsAndUnknownOnesNothing)
{
    ShieldMountRecord hard;
    hard.shieldID = hashString("hardShield00");
    hard.shieldPosition = Ogre::Vector3(0, 0, -3);
    ShieldMountRecord unknown;
    unknown.shieldID = hashString("noSuchShield");
    ShieldMountRecord blink;
    blink.shieldID = hashString("blinkShield00");
    Ship* ship = file(new Ship(world.get(), "Shielded", "Shielded", tunedHornet({hard, unknown, blink}), false,
                               Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("player")));
    ASSERT_EQ(ship->getShields().size(), 2u);
    EXPECT_EQ(dynamic_cast<BlinkShield*>(ship->getShields()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<BlinkShield*>(ship->getShields()[1].get()), nullptr);
    EXPECT_EQ(ship->getShields()[0]->getOffset(), Ogre::Vector3(0, 0, -3));
    EXPECT_EQ(ship->getShields()[0]->getOwner(), ship);
}

} // namespace
