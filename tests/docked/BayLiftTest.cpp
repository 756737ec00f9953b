/*
 * Drives a BayLift through its states with a fake bay and a fake door, and checks the order of
 * raising, swapping, waiting and lowering. A ship change goes from Raise to Door, where the swap
 * happens, then to Wait and Lower, after which the lift is inactive. Docking enters at Wait. The
 * lift moves the ship and asks for the swap through the BayLiftScene calls, and the fake bay
 * records the resulting height and number of swaps. Time passes through lift.update, so the frame
 * lengths and counts decide which state a test sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docked/BayDoor.h"
#include "docked/BayLift.h"

namespace {

// A bay door that takes a set number of updates to finish a request.
class SlowDoor : public BayDoor
{
public:
    void open() override { pending = opening = true, countdown = steps; }
    void close() override { pending = true, opening = false, countdown = steps; }
    void update(float) override
    {
        // With steps at 3 the countdown reaches 0 on the third update. Until then isOpen still
        // reports the old position.
        if (pending && --countdown <= 0) {
            open_ = opening;
            pending = false;
        }
    }
    bool isOpen() const override { return open_; }

    int steps = 3;
    int countdown = 0;
    bool pending = false;
    bool opening = false;
    bool open_ = true;
};

// Keeps the ship's height as the sum of the offsets the lift sends, along y for an ordinary ship
// and along z for a large one. With no door set, bayDoor returns null.
class RecordingBay : public BayLiftScene
{
public:
    bool hasBayShip() const override { return bayShip; }
    bool largeBayShip() const override { return large; }
    BayDoor* bayDoor() override { return door; }
    void moveBayShip(const Ogre::Vector3& offset) override
    {
        if (bayShip)
            height += large ? offset.z : offset.y;
    }
    bool swapBayShip() override
    {
        // Counted before the refusal below, so swaps holds the requests and not the successes.
        ++swaps;
        if (largeDockOnly)
            return false;
        bayShip = true;
        // A new ship starts at the top of its travel, whatever height the old one had reached.
        height = large ? liftDistance() : 50.0f;
        return true;
    }
    float liftDistance() const override { return 100.0f; }
    float largeLoweringTime() const override { return 4.0f; }
    void playLiftSound() override {}
    void fadeLiftSounds() override {}

    bool bayShip = true;
    bool large = false;
    bool largeDockOnly = false;
    BayDoor* door = nullptr;
    float height = 0.0f;
    int swaps = 0;
};

// Stops early once the lift is inactive, so a count such as 200 is an upper limit.
void run(BayLift& lift, float frameTime, int frames)
{
    for (int frame = 0; frame < frames && lift.isActive(); ++frame)
        lift.update(frameTime);
}

TEST(BayLift, AShipChangeRaisesTheOldShipSwapsThroughTheDoorAndLowersTheNewOne)
{
    SlowDoor door;
    RecordingBay bay;
    bay.door = &door;
    BayLift lift(bay);
    lift.startShipChange();
    EXPECT_EQ(lift.getState(), LiftState::Raise);
    // Ten updates of 0.5 s make 5 s, and at 10 a second the ship rises by 50.
    run(lift, 0.5f, 10);
    EXPECT_NEAR(bay.height, 50.0f, 1e-3f);
    lift.update(0.5f); // the timer falls below 0: the door is asked to close
    EXPECT_EQ(lift.getState(), LiftState::Door);
    EXPECT_TRUE(door.pending);
    // The test never updates the door itself; its countdown advances through lift.update. The
    // timer still holds its full 3 s afterwards, so the swap came on the third of these updates.
    run(lift, 0.5f, 3);
    EXPECT_EQ(bay.swaps, 1);
    EXPECT_EQ(lift.getState(), LiftState::Wait);
    EXPECT_FLOAT_EQ(lift.getTimer(), 3.0f);
    // The swap puts the new ship at 50. Eleven updates of 0.5 s at 10 a second then take it down
    // by 55, to -5.
    run(lift, 0.5f, 200);
    EXPECT_FALSE(lift.isActive());
    // A little over 5 s at 10 a second.
    EXPECT_NEAR(bay.height, -5.0f, 1e-3f);
}

TEST(BayLift, AMissingBayDoorHoldsNothingUp)
{
    RecordingBay bay;
    BayLift lift(bay);
    lift.startShipChange();
    run(lift, 0.5f, 11);
    EXPECT_EQ(lift.getState(), LiftState::Door);
    // With no door to wait for, the swap comes on the first update in the Door state.
    lift.update(0.5f);
    EXPECT_EQ(bay.swaps, 1);
    run(lift, 0.5f, 200);
    EXPECT_FALSE(lift.isActive());
}

TEST(BayLift, WithoutABayShipAChangeStartsAtTheDoor)
{
    RecordingBay bay;
    bay.bayShip = false;
    BayLift lift(bay);
    lift.startShipChange();
    EXPECT_EQ(lift.getState(), LiftState::Door);
    lift.update(0.5f);
    EXPECT_EQ(bay.swaps, 1);
}

TEST(BayLift, DockingWaitsForTheDoorThenLowersAtOnce)
{
    SlowDoor door;
    door.open_ = false;
    RecordingBay bay;
    bay.door = &door;
    BayLift lift(bay);
    lift.startDocking();
    EXPECT_EQ(lift.getState(), LiftState::Wait);
    // The door needs three updates, which is 0.3 s here. Lowering starts right then, without the 3
    // s wait that follows a swap.
    run(lift, 0.1f, 2);
    EXPECT_EQ(lift.getState(), LiftState::Wait);
    lift.update(0.1f);
    EXPECT_EQ(lift.getState(), LiftState::Lower);
}

TEST(BayLift, AShipThatOnlyDocksAtLargeDocksEndsTheSequenceAtTheSwap)
{
    // The refused swap leaves no ship to lower, so the lift stops instead of going on to Wait.
    RecordingBay bay;
    bay.largeDockOnly = true;
    bay.bayShip = false;
    BayLift lift(bay);
    lift.startShipChange();
    lift.update(0.1f);
    EXPECT_FALSE(lift.isActive());
}

TEST(BayLift, ChangingAgainWhileWaitingSwapsOnceMoreAndWhileLoweringRisesBack)
{
    RecordingBay bay;
    BayLift lift(bay);
    lift.startShipChange();
    // Eleven updates raise the ship and the twelfth swaps it.
    run(lift, 0.5f, 12);
    ASSERT_EQ(lift.getState(), LiftState::Wait);
    lift.startShipChange();
    EXPECT_EQ(lift.getState(), LiftState::Door);
    lift.update(0.5f);
    EXPECT_EQ(bay.swaps, 2);

    run(lift, 0.5f, 7); // waits 3 s, then lowers for 0.5 s
    ASSERT_EQ(lift.getState(), LiftState::Lower);
    // Adds 1 s to the 0.5 s already spent lowering, which makes the 1.5 s expected for the way
    // back up.
    lift.update(1.0f);
    lift.startShipChange();
    EXPECT_EQ(lift.getState(), LiftState::Raise);
    EXPECT_NEAR(lift.getTimer(), 1.5f, 1e-4f); // raised for as long as it came down
    lift.startShipChange();                    // raising already: nothing changes
    EXPECT_NEAR(lift.getTimer(), 1.5f, 1e-4f);
}

TEST(BayLift, ALargeShipHoversAlongTheBay)
{
    RecordingBay bay;
    bay.large = true;
    BayLift lift(bay);
    lift.startShipChange();
    EXPECT_FLOAT_EQ(lift.getTimer(), 4.0f); // (half the length + 50) / 25
    // The distance of 100 over 4 s is 25 a second, so 1 s moves the ship by 25.
    lift.update(1.0f);
    EXPECT_FLOAT_EQ(bay.height, 25.0f);
}

} // namespace
