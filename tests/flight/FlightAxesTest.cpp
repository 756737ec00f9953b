#include <gtest/gtest.h>

#include "flight/FlightAxes.h"

namespace {

// Pitch on axis 0 of device 1, yaw on axis 0 of device 2, roll on axis 3 of device 1.
FlightAxes boundAxes(bool multiController)
{
    FlightAxes axes;
    axes.bind(FlightAxes::Axis::Pitch, 0, 1);
    axes.bind(FlightAxes::Axis::Yaw, 0, 2);
    axes.bind(FlightAxes::Axis::Roll, 3, 1);
    axes.setMultiController(multiController);
    return axes;
}

TEST(FlightAxes, AnAxisEventGoesToTheFirstBindingItMatches)
{
    struct Case
    {
        bool multiController;
        int axis;
        int device;
        bool taken;
        float pitch;
        float yaw;
        float roll;
    };
    const Case cases[] = {
        // Without device matching the first binding of the axis takes it, whatever the device.
        {false, 0, 2, true, 700, 0, 0},
        {false, 3, 9, true, 0, 0, 700},
        {false, 5, 1, false, 0, 0, 0},
        // With it, the device must match; axis 0 of device 2 is pitch's axis on another device and is not
        // tried against yaw.
        {true, 0, 1, true, 700, 0, 0},
        {true, 0, 2, false, 0, 0, 0},
        {true, 3, 2, false, 0, 0, 0},
        {true, 3, 1, true, 0, 0, 700},
    };
    for (const Case& c : cases) {
        FlightAxes axes = boundAxes(c.multiController);
        EXPECT_EQ(axes.capture(c.axis, 700, c.device), c.taken) << c.axis << " " << c.device;
        EXPECT_EQ(axes.value(FlightAxes::Axis::Pitch), c.pitch);
        EXPECT_EQ(axes.value(FlightAxes::Axis::Yaw), c.yaw);
        EXPECT_EQ(axes.value(FlightAxes::Axis::Roll), c.roll);
    }
}

TEST(FlightAxes, TheDefaultsArePitchYawRollOnTheFirstThreeAxes)
{
    FlightAxes axes;
    EXPECT_TRUE(axes.capture(1, -300, 5));
    EXPECT_TRUE(axes.capture(2, 200, 5));
    EXPECT_EQ(axes.value(FlightAxes::Axis::Yaw), -300.0f);
    EXPECT_EQ(axes.value(FlightAxes::Axis::Roll), 200.0f);
    EXPECT_EQ(axes.value(FlightAxes::Axis::Pitch), 0.0f);
}

// An axis turns by its share of the axis maximum once it leaves the dead zone (3000 of 30000 here); the roll
// axis needs 2000 more. The flipped vertical and roll axes turn the other way.
TEST(FlightAxes, TurnByTheirShareOutsideTheDeadZone)
{
    struct Case
    {
        const char* name;
        int pitch;
        int yaw;
        int roll;
        bool flipVertical;
        bool flipRoll;
        float pitchShare;
        float yawShare;
        float rollShare;
    };
    const Case cases[] = {
        {"all at the centre", 0, 0, 0, false, false, 0, 0, 0},
        {"just inside the dead zone", 3000, -3000, 3000, false, false, 0, 0, 0},
        {"just outside the dead zone", 3001, -3001, 4000, false, false, 3001 / 30000.0f, -3001 / 30000.0f, 0},
        {"roll past its wider dead zone", 0, 0, -5001, false, false, 0, 0, -5001 / 30000.0f},
        {"full deflection", 30000, 30000, 30000, false, false, 1, 1, 1},
        {"flipped vertical and roll", 15000, 15000, 15000, true, true, -0.5f, 0.5f, -0.5f},
    };
    for (const Case& c : cases) {
        FlightAxes axes;
        axes.setSteering(30000.0f, 3000.0f, c.flipVertical ? -1 : 1, c.flipRoll ? -1 : 1);
        axes.capture(0, c.pitch, 0);
        axes.capture(1, c.yaw, 0);
        axes.capture(2, c.roll, 0);
        const FlightAxes::Turn turn = axes.turn();
        EXPECT_FLOAT_EQ(turn.pitch, c.pitchShare) << c.name;
        EXPECT_FLOAT_EQ(turn.yaw, c.yawShare) << c.name;
        EXPECT_FLOAT_EQ(turn.roll, c.rollShare) << c.name;
    }
}

} // namespace
