/*
 * Checks the countdowns that pace a base's launches, attack missions, distress answers and
 * scouting. Launch timers and cooldowns are stepped by separate calls, so a test advances only the
 * group it looks at. A step reports which launches are due, and a defence alert holds these
 * reports back without stopping the timers.
 */
#include <gtest/gtest.h>

#include "framework/Random.h"
#include "overworld/objects/bases/BaseShipTimers.h"

namespace {

TEST(BaseShipTimers, FirstLaunchesAreDrawnWithinTheirWindows)
{
    seedRandom(11);
    for (int draw = 0; draw < 100; ++draw) {
        // Built anew in each round, because the first times are drawn when the timers are made.
        const BaseShipTimers timers;
        EXPECT_GE(timers.getPrimary(), 5.0f);
        EXPECT_LE(timers.getPrimary(), 14.0f);
        EXPECT_GE(timers.getSecondary(), 10.0f);
        EXPECT_LE(timers.getSecondary(), 19.0f);
        EXPECT_GE(timers.getLastBaseAttackTimer(), 0.0f);
        EXPECT_LE(timers.getLastBaseAttackTimer(), 179.0f);
    }
}

// The primary timer goes from 1.0 to 0.5 to 0, is due at exactly zero and restarts at 30. The
// secondary one reaches zero a second later and then reports on every step until it is set.
TEST(BaseShipTimers, APrimaryLaunchRestartsItsPeriodAndTheSecondaryStaysDueUntilSet)
{
    BaseShipTimers timers;
    timers.setPrimary(1.0f);
    timers.setSecondary(2.0f);
    EXPECT_FALSE(timers.stepShips(0.5f).primary);
    const BaseShipTimers::Due first = timers.stepShips(0.5f); // primary reaches exactly zero
    EXPECT_TRUE(first.primary);
    EXPECT_FALSE(first.secondary);
    EXPECT_FLOAT_EQ(timers.getPrimary(), 30.0f);
    EXPECT_TRUE(timers.stepShips(1.0f).secondary);
    EXPECT_TRUE(timers.stepShips(0.1f).secondary); // nobody set it: due again
    timers.setSecondary(45.0f);
    EXPECT_FALSE(timers.stepShips(0.1f).secondary);
}

TEST(BaseShipTimers, TheDefenceAlertHoldsBothLaunchesAndItsEndStartsTheAttackCooldown)
{
    seedRandom(3);
    BaseShipTimers timers;
    timers.raiseDefenceAlert();
    EXPECT_FLOAT_EQ(timers.getLastBaseAttackTimer(), 200.0f);
    timers.setPrimary(0.5f);
    timers.setSecondary(0.5f);
    const BaseShipTimers::Due held = timers.stepShips(1.0f);
    EXPECT_FALSE(held.primary);
    EXPECT_FALSE(held.secondary);
    EXPECT_LT(timers.getPrimary(), 0.0f); // still runs down, so it fires once the alert ends
    timers.endDefenceAlert();
    EXPECT_GE(timers.getLastBaseAttackTimer(), 120.0f);
    EXPECT_LE(timers.getLastBaseAttackTimer(), 149.0f);
    EXPECT_FALSE(timers.canOfferDefendMission());
    // A step of zero length is enough, as the timer already went below zero during the alert.
    EXPECT_TRUE(timers.stepShips(0.0f).primary);
    // 150 seconds outlast the longest cooldown that can be drawn, 149.
    for (int step = 0; step < 150; ++step)
        timers.stepCooldowns(1.0f);
    EXPECT_TRUE(timers.canOfferDefendMission());
}

TEST(BaseShipTimers, AnAnsweredDistressCallSilencesTheBaseForTwentySeconds)
{
    BaseShipTimers timers;
    EXPECT_FALSE(timers.isIgnoringDistress());
    timers.markDistressAnswered();
    EXPECT_FLOAT_EQ(timers.getDistressTimer(), 20.0f);
    // Half a second is left after this step, and the next one takes the timer to exactly zero,
    // where the silence ends.
    timers.stepCooldowns(19.5f);
    EXPECT_TRUE(timers.isIgnoringDistress());
    timers.stepCooldowns(0.5f);
    EXPECT_FALSE(timers.isIgnoringDistress());
}

TEST(BaseShipTimers, LaunchesAreSpacedByFiveSecondsOfRealTime)
{
    BaseShipTimers timers;
    EXPECT_TRUE(timers.launchReady(0.1f));
    timers.startLaunchSpacing();
    int frames = 0;
    // The step that takes the spacing to zero is still refused. Five steps of one second fail and
    // the sixth succeeds.
    while (!timers.launchReady(1.0f))
        ++frames;
    EXPECT_EQ(frames, 5);
    timers.setLaunchTimer(15.0f); // the player's launch from the base
    EXPECT_FALSE(timers.launchReady(14.0f));
}

TEST(BaseShipTimers, ScoutingCoolsDownForFiveMinutes)
{
    BaseShipTimers timers;
    EXPECT_FALSE(timers.isScoutCoolingDown());
    timers.markScouted();
    timers.stepCooldowns(299.0f);
    EXPECT_TRUE(timers.isScoutCoolingDown());
    timers.stepCooldowns(1.0f);
    EXPECT_FALSE(timers.isScoutCoolingDown());
}

} // namespace
