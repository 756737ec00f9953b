// The afterburner on the shipped fighter (capacity 1.5, recharge 4 s, so 0.375 fuel a second; multiplier
// 3.5): burn length per request, burning dry, the refill and its start delay, held burns, the charged test,
// refusal while the gravity drive is engaged, and the boost's fall-off with speed.

#include "ships/Afterburner.h"
#include "ships/GravityDrive.h"
#include "support/CombatWorld.h"

namespace {

constexpr float abFrame = 1.0f / 60;

class AfterburnerTest : public CombatWorld
{
protected:
    // Steps the afterburner; answers how many of the frames it burned in.
    int burn(int frames, bool requestEachFrame)
    {
        int burning = 0;
        for (int i = 0; i < frames; ++i) {
            if (requestEachFrame)
                afterburner->engage();
            afterburner->update(abFrame);
            burning += afterburner->isBurning() ? 1 : 0;
        }
        return burning;
    }

    Ship* ship = addShip("hornet", "Hornet 1", "player");
    Afterburner* afterburner = ship->getAfterburner();
};

TEST_F(AfterburnerTest, OneRequestBurnsForAFifthOfASecond)
{
    ASSERT_NE(afterburner, nullptr);
    afterburner->engage();
    EXPECT_TRUE(ship->isBoosting());
    EXPECT_TRUE(ship->isHot());
    int frames = 0;
    while (afterburner->isBurning() && frames < 60) {
        afterburner->update(abFrame);
        ++frames;
    }
    EXPECT_NEAR(frames, 13, 1); // 0.2 s of burning frames, then the frame that ends it
    EXPECT_NEAR(1.5f - afterburner->getFuel(), 0.2f, 0.02f);
    EXPECT_FALSE(ship->isBoosting());
    // A burn ended by its timer refills at once, at 0.375 a second.
    const float left = afterburner->getFuel();
    afterburner->update(abFrame);
    EXPECT_NEAR(afterburner->getFuel() - left, 0.375f * abFrame, 1e-4f);
}

TEST_F(AfterburnerTest, RequestsEveryFrameBurnTheTankDryThenTheRefillWaitsOutTheRequestTime)
{
    EXPECT_NEAR(burn(95, true), 90, 1); // 1.5 s of fuel
    EXPECT_FLOAT_EQ(afterburner->getFuel(), 0);
    EXPECT_FALSE(afterburner->isBurning());
    // The last request's 0.2 s pass before the refill starts.
    burn(7, false);
    EXPECT_NEAR(afterburner->getFuel(), 0, 0.01f);
    // A new burn needs 0.3 of fuel: refused at 0.29, accepted once past 0.3.
    while (afterburner->getFuel() < 0.29f)
        afterburner->update(abFrame);
    afterburner->engage();
    EXPECT_FALSE(afterburner->isBurning());
    while (afterburner->getFuel() < 0.3f)
        afterburner->update(abFrame);
    afterburner->engage();
    EXPECT_TRUE(afterburner->isBurning());
    EXPECT_NEAR(afterburner->getFuel(), 0.3f, 0.01f);
}

TEST_F(AfterburnerTest, AHeldBurnGoesOnWithoutRequestsUntilStopped)
{
    afterburner->hold();
    EXPECT_EQ(burn(30, false), 30);
    afterburner->stop();
    EXPECT_FALSE(afterburner->isHeld());
    EXPECT_FALSE(afterburner->isBurning());
    afterburner->hold();
    EXPECT_NEAR(burn(200, false), 60, 1); // the fuel left after half a second
}

TEST_F(AfterburnerTest, ChargedNeedsMoreThanNineTenthsOfTheCapacity)
{
    EXPECT_TRUE(afterburner->isCharged());
    afterburner->scaleCapacity(2); // the capacity upgrade: the tank grows, the fuel does not
    EXPECT_FLOAT_EQ(afterburner->getCapacity(), 3);
    EXPECT_FALSE(afterburner->isCharged());
    afterburner->scaleCapacity(0.005f);
    EXPECT_FLOAT_EQ(afterburner->getCapacity(), 3);
}

TEST_F(AfterburnerTest, RefusedWhileTheGravityDriveIsEngaged)
{
    ship->getGravityDrive()->hopToPosition(Ogre::Vector3(0, 0, -100000));
    afterburner->engage();
    afterburner->hold();
    EXPECT_FALSE(afterburner->isBurning());
    EXPECT_FALSE(afterburner->isHeld());
}

TEST_F(AfterburnerTest, EachNewBurnOfAPlayerFlownShipPlaysTheBurnSoundAndEachEndFadesIt)
{
    combat::RecordingObjectSounds sounds;
    world->setObjectSoundLink(&sounds);
    afterburner->engage();
    burn(60, false);
    EXPECT_TRUE(sounds.calls.empty()) << "an AI ship burns silently";

    ship->setPlayerControlled(true);
    afterburner->engage();
    afterburner->engage();
    burn(60, false);
    afterburner->engage();
    const std::uint32_t id = shipDefinition("hornet")->afterburnerSoundID;
    const std::string play = "play " + std::to_string(id ? id : hashString("ab-00")) + " Hornet 1afterburnerSound";
    const std::string fade = "fade Hornet 1afterburnerSound";
    EXPECT_EQ(sounds.calls, (std::vector<std::string>{play, fade, play})) << "once per burn, not per request";
    afterburner->stop();
    EXPECT_EQ(sounds.calls.back(), fade) << "a stopped burn fades its sound";
    world.reset();
    EXPECT_EQ(sounds.calls.back(), "release Hornet 1afterburnerSound");
}

TEST_F(AfterburnerTest, TheBoostWeakensWithForwardSpeedButNotAgainstIt)
{
    afterburner->hold();
    afterburner->update(abFrame);
    const float boost = afterburner->getBoostAcceleration();
    EXPECT_FLOAT_EQ(boost, -3.5f * ship->getAcceleration());
    EXPECT_FLOAT_EQ(ship->getRequestedLinearChange().z, boost * abFrame); // from rest: the full push
    // b (1 + f)^2 / (max(1, |v|) + f)^2 with f 1.5.
    EXPECT_FLOAT_EQ(Afterburner::fallOffStep(-100, -50, 1.5f), -50 * 6.25f / (101.5f * 101.5f));
    EXPECT_FLOAT_EQ(Afterburner::fallOffStep(0.5f, 20, 1.5f), 20 * 6.25f / 6.25f);
    EXPECT_FLOAT_EQ(Afterburner::fallOffStep(100, -50, 1.5f), -50); // flying backward: no fall-off
    EXPECT_FLOAT_EQ(Afterburner::fallOffStep(-100, 50, 1.5f), 50);
}

} // namespace
