/*
 * Checks the helpers that turn times and speeds into text and read the anti-aliasing option as a
 * number. Times are built by hand, so no result depends on the clock or the time zone.
 */
#include "framework/TextHelpers.h"

#include <gtest/gtest.h>

namespace {

// The date is fixed at 5 March 2016; dayOfYear is set on its own and need not agree with it.
platform::LocalTime at(int hour, int minute, int second = 0, int dayOfYear = 0)
{
    platform::LocalTime time;
    time.year = 2016;
    time.month = 3;
    time.day = 5;
    time.hour = hour;
    time.minute = minute;
    time.second = second;
    time.dayOfYear = dayOfYear;
    return time;
}

TEST(TextHelpers, DateTextUsesTheTwelveHourClockOfStoredSaves)
{
    struct Case
    {
        int hour, minute;
        const char* text;
    };
    // Hours from 13 on lose 12 and get PM; 0 and 12 stay as they are with AM. Only the minutes are
    // padded to two digits.
    const Case cases[] = {{14, 7, "3-5-2016 2:07PM"}, {12, 5, "3-5-2016 12:05AM"}, {0, 5, "3-5-2016 0:05AM"},
                          {13, 0, "3-5-2016 1:00PM"}, {9, 30, "3-5-2016 9:30AM"},  {23, 59, "3-5-2016 11:59PM"}};
    for (const Case& c : cases)
        EXPECT_EQ(dateTimeText(at(c.hour, c.minute)), c.text);
    platform::LocalTime december = at(10, 10);
    december.month = 12;
    december.day = 25;
    EXPECT_EQ(dateTimeText(december), "12-25-2016 10:10AM");
}

TEST(TextHelpers, TimeSeedAndItsText)
{
    EXPECT_EQ(timeSeed(at(10, 20, 30, 5)), 655);
    EXPECT_EQ(timeSeedText(at(10, 20, 30, 5)), "65");
    EXPECT_EQ(timeSeed(at(0, 0, 0, 0)), 0);
}

TEST(TextHelpers, SpeedTextIsNegatedAndRoundedUpToTenths)
{
    struct Case
    {
        float value;
        const char* text;
    };
    // The sign is flipped first, then the value is rounded up: 2.34 becomes -2.34 and then -2.3,
    // while -2.34 becomes 2.4. Both 0.1 and -0.1 give 0, and large results keep six significant
    // digits.
    const Case cases[] = {{-2.34f, "2.4"}, {2.34f, "-2.3"}, {0.1f, "0"},      {-0.1f, "0"},
                          {0.15f, "-0.1"}, {0.0f, "0"},     {-250.0f, "250"}, {-1234567.0f, "1.23457e+06"}};
    for (const Case& c : cases)
        EXPECT_EQ(formatNumberTenths(c.value), c.text) << c.value;
}

TEST(TextHelpers, FsaaOptionReadsTheLeadingNumber)
{
    Ogre::ConfigOptionMap options;
    // A missing option reads as 0, as does an empty value below.
    EXPECT_EQ(getFsaaOption(options), 0.0f);
    options["Video Mode"].currentValue = "1280 x 800";
    options["FSAA"].currentValue = "4 [Quality]";
    EXPECT_EQ(getFsaaOption(options), 4.0f);
    options["FSAA"].currentValue = "";
    EXPECT_EQ(getFsaaOption(options), 0.0f);
}

} // namespace
