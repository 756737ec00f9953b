// The speed slider's target speeds on the joystick's full axis (32767 either side), for a ship cruising at 40:
// full speed is 3.5 x 40 = 140, the stop band reaches 5 % of 32767 (1638) either side of the centre.
#include "flight/SpeedSlider.h"

#include <gtest/gtest.h>

namespace {

constexpr int axisMax = 32767;
constexpr float cruise = 40.0f;

TEST(SpeedSliderTest, TheTargetSpeedOfEachSliderPosition)
{
    struct Case
    {
        const char* what;
        int x;
        int y;
        int speed;
    };
    // The divisor 31129 is 32767 - 1638, but the deflection is not reduced by the band, so the
    // speed jumps from 0 to 7 at the edge. Fractions are cut, not rounded: 16384 / 31129 of 140 is
    // 73.69 and gives 73.
    const Case cases[] = {
        {"centre", 0, 0, 0},
        {"inside the stop band", 1637, 0, 0},
        {"inside the stop band, backwards", -1637, 0, 0},
        {"the band's edge: 1638 / 31129 of 140", 1638, 0, 7},
        {"half way: 16384 / 31129 of 140", 16384, 0, 73},
        {"the end of the travel past the band", axisMax - 1638, 0, 140},
        {"full deflection stays at full speed", axisMax, 0, 140},
        {"full deflection backwards", -axisMax, 0, -140},
        {"the value farther from the centre counts", 100, -axisMax, -140},
        {"equal distances take x", 20000, -20000, 89},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpeedSlider::targetSpeed(c.x, c.y, axisMax, cruise), c.speed) << c.what;
    // An axis maximum of 0 would leave a divisor of 0, so it has to give a plain 0.
    EXPECT_EQ(SpeedSlider::targetSpeed(axisMax, 0, 0, cruise), 0) << "no joystick axis, no speed";
}

TEST(SpeedSliderTest, OnlyTheBoundSliderOfTheBoundDeviceIsTaken)
{
    SpeedSlider slider;
    EXPECT_FALSE(slider.takes(0, 0, false)) << "off until the settings switch it on";
    slider.bind(1, 4, false);
    EXPECT_TRUE(slider.takes(1, 4, true));
    // Device 2 is not the bound 4; only the last argument decides whether that matters.
    EXPECT_TRUE(slider.takes(1, 2, false)) << "any device without device matching";
    EXPECT_FALSE(slider.takes(1, 2, true));
    EXPECT_FALSE(slider.takes(0, 4, true));
    // Only the last argument differs from the first bind, yet the pair accepted above is now
    // refused.
    slider.bind(1, 4, true);
    EXPECT_FALSE(slider.takes(1, 4, true));
}

} // namespace
