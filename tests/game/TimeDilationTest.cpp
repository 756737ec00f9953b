// Time dilation's ramps, hold and locks, with the expected scales worked out from the ramp lengths.
#include "game/TimeDilation.h"

#include <gtest/gtest.h>

TEST(TimeDilationTest, SlowsLinearlyToTheFloorHoldsAndRecoversFromZero)
{
    TimeDilation dilation;
    ASSERT_TRUE(dilation.start(2.0f, false));
    // 0.5 s into a 2 s ramp: three quarters of the frame remain.
    EXPECT_FLOAT_EQ(dilation.step(0.5f).scaledSeconds, 0.5f * 0.75f);
    // 1.5 s into the 2 s ramp the scale is 1 - 1.5 / 2 = 0.25, and it applies to the whole frame.
    EXPECT_FLOAT_EQ(dilation.step(1.0f).scaledSeconds, 1.0f * 0.25f);
    // (1 - 0.05) x 2 = 1.9 s in total: the frame that crosses the floor ends the ramp.
    const TimeDilation::Step crossing = dilation.step(0.45f);
    EXPECT_TRUE(crossing.reachedFloor);
    EXPECT_EQ(dilation.getPhase(), TimeDilation::Phase::Held);
    const TimeDilation::Step held = dilation.step(0.1f);
    EXPECT_TRUE(held.held);
    EXPECT_FLOAT_EQ(held.scaledSeconds, 0.1f * 0.05f);
    ASSERT_TRUE(dilation.change(1.0f, false));
    EXPECT_FALSE(dilation.isActive()) << "the recovery ramp runs at once";
    // Recovery climbs from 0 and not from the 0.05 floor: 0.25 s into a 1 s ramp gives a scale of
    // 0.25. The next 0.75 s completes the ramp.
    EXPECT_FLOAT_EQ(dilation.step(0.25f).scaledSeconds, 0.25f * 0.25f);
    EXPECT_TRUE(dilation.step(0.75f).recovered);
    EXPECT_FALSE(dilation.isEngaged());
    EXPECT_FLOAT_EQ(dilation.step(0.5f).scaledSeconds, 0.5f);
}

TEST(TimeDilationTest, AFrameLongerThanTheRampLeftNeverGivesANegativeScale)
{
    TimeDilation dilation;
    dilation.start(0.5f, false);
    // Unclamped, the line would reach 1 - 2 / 0.5 = -3, and a negative scale would run time
    // backwards.
    const TimeDilation::Step step = dilation.step(2.0f);
    EXPECT_GE(step.scaledSeconds, 0.0f);
    EXPECT_TRUE(step.reachedFloor);
}

TEST(TimeDilationTest, ALockedStartRefusesUnforcedEndsAndStartsDoNothingWhileActive)
{
    TimeDilation dilation;
    ASSERT_TRUE(dilation.start(2.0f, true)) << "the player's switch starts a locked dilation";
    EXPECT_FALSE(dilation.change(0.5f, false));
    // The dilation is still active after the refused end, so a new start is refused too.
    EXPECT_FALSE(dilation.start(2.0f, false));
    ASSERT_TRUE(dilation.change(2.0f, true)) << "the switch itself ends it, forced";
    EXPECT_EQ(dilation.getPhase(), TimeDilation::Phase::Recovering);
    EXPECT_TRUE(dilation.start(2.0f, false)) << "during the recovery ramp a start slows down again";
    EXPECT_EQ(dilation.getPhase(), TimeDilation::Phase::Slowing);
}

TEST(TimeDilationTest, WaitingAtTheFloorCountsAsActiveAndHoldsTheScale)
{
    TimeDilation dilation;
    dilation.reset();
    dilation.hold();
    EXPECT_FLOAT_EQ(dilation.step(1.0f).scaledSeconds, 0.01f) << "after a reset the floor is 0.01";
    // The call is accepted while the scale stays at the floor: a 1 s frame still passes as 0.01 s.
    // Because this waiting counts as active, start() is refused.
    ASSERT_TRUE(dilation.setTimeScale(4.0f, 3.0f, false));
    EXPECT_TRUE(dilation.isActive());
    EXPECT_FALSE(dilation.start(2.0f, false));
    const TimeDilation::Step waiting = dilation.step(1.0f);
    EXPECT_TRUE(waiting.held);
    EXPECT_FLOAT_EQ(waiting.scaledSeconds, 0.01f);
}
