/*
 * Drives a door's movement by hand, one step at a time, with no model or scene. A test requests a
 * movement through open, close or checkProximity, and step then carries the fraction from 0
 * (closed) to 1 (open) or back until the state is Idle again. Every door here moves at 0.5 a
 * second, so a step of 1.0 covers half the opening.
 */
#include <gtest/gtest.h>

#include "docked/DoorMotion.h"

namespace {

// Returns 0 for a door already at rest. The cap of 10000 ends the loop for a door that never
// settles, so such a test fails instead of hanging.
int stepsUntilRest(DoorMotion& door, float frameTime)
{
    int steps = 0;
    while (door.getState() != DoorState::Idle && steps < 10000) {
        door.step(frameTime);
        ++steps;
    }
    return steps;
}

TEST(DoorMotion, ADoorOpensOnTheFirstStepPastTheFullOpening)
{
    DoorMotion door(0.5f, false, true);
    door.open();
    EXPECT_EQ(door.step(1.0f), DoorMotion::Step::Moved);
    EXPECT_FLOAT_EQ(door.getFraction(), 0.5f);
    EXPECT_EQ(door.step(1.0f), DoorMotion::Step::Moved); // exactly 1 is not past it
    EXPECT_FALSE(door.isOpen());
    EXPECT_EQ(door.step(0.1f), DoorMotion::Step::Opened);
    EXPECT_TRUE(door.isOpen());
    EXPECT_EQ(door.getState(), DoorState::Idle);

    door.close();
    EXPECT_EQ(door.getState(), DoorState::Closing);
    // Each step covers 0.5 * 0.5 = 0.25, so four steps span the opening and the fifth goes past
    // the closed end, which is what ends the movement.
    EXPECT_EQ(stepsUntilRest(door, 0.5f), 5);
    EXPECT_FALSE(door.isOpen());
}

TEST(DoorMotion, ARequestThatDoesNotMatchTheRestingSideDoesNothing)
{
    DoorMotion door(0.5f, false, true);
    door.close(); // already closed
    EXPECT_EQ(door.getState(), DoorState::Idle);
    door.open();
    door.step(1.0f);
    door.close(); // still opening from closed
    EXPECT_EQ(door.getState(), DoorState::Opening);
    EXPECT_FLOAT_EQ(door.getFraction(), 0.5f);
}

TEST(DoorMotion, AModelWithoutLeavesCompletesEachMovementInOneStep)
{
    DoorMotion door(0.5f, false, false);
    door.open();
    // With leaves this step would cover only 0.008 of the opening; without them it ends the
    // movement.
    EXPECT_EQ(door.step(0.016f), DoorMotion::Step::Opened);
    EXPECT_TRUE(door.isOpen());
    door.close();
    EXPECT_EQ(door.step(0.016f), DoorMotion::Step::Closed);
    EXPECT_FALSE(door.isOpen());
}

struct ProximityCase
{
    bool startOpen;
    DoorState startState;
    float distance;
    DoorState expected;
};

TEST(DoorMotion, AProximityDoorFollowsTheCameraWithADeadBand)
{
    // The distances 19, 25 and 31 lie below, inside and above the dead band. Inside it the door
    // keeps its state, whether resting or moving; outside it even a movement under way is turned
    // round.
    const ProximityCase cases[] = {
        {false, DoorState::Idle, 19.0f, DoorState::Opening},    {false, DoorState::Idle, 25.0f, DoorState::Idle},
        {true, DoorState::Idle, 25.0f, DoorState::Idle},        {true, DoorState::Idle, 31.0f, DoorState::Closing},
        {false, DoorState::Idle, 31.0f, DoorState::Idle},       {false, DoorState::Opening, 31.0f, DoorState::Closing},
        {false, DoorState::Opening, 25.0f, DoorState::Opening}, {true, DoorState::Closing, 19.0f, DoorState::Opening},
        {true, DoorState::Closing, 25.0f, DoorState::Closing},
    };
    for (const ProximityCase& c : cases) {
        DoorMotion door(0.5f, true, true);
        if (c.startOpen) {
            door.open();
            stepsUntilRest(door, 0.5f);
        }
        if (c.startState == DoorState::Opening)
            door.open();
        if (c.startState == DoorState::Closing)
            door.close();
        door.checkProximity(c.distance);
        EXPECT_EQ(door.getState(), c.expected) << "distance " << c.distance << " open " << c.startOpen;
    }
}

TEST(DoorMotion, AClosingDoorTurnsRoundWhereItIs)
{
    DoorMotion door(0.5f, true, true);
    door.checkProximity(5.0f);
    stepsUntilRest(door, 0.5f);
    door.checkProximity(40.0f);
    door.step(0.5f);
    EXPECT_FLOAT_EQ(door.getFraction(), 0.75f);
    door.checkProximity(5.0f);
    door.step(0.5f);
    // 0.75 + 0.25 reaches exactly 1, which is not past the end, so the door still counts as
    // opening.
    EXPECT_FLOAT_EQ(door.getFraction(), 1.0f);
    EXPECT_EQ(door.getState(), DoorState::Opening);
}

TEST(DoorMotion, AProximityFlagOffIgnoresTheCamera)
{
    DoorMotion door(0.5f, false, true);
    door.checkProximity(1.0f);
    EXPECT_EQ(door.getState(), DoorState::Idle);
}

} // namespace
