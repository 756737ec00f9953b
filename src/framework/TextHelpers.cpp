/*
 * Turns clock readings and single values into display texts and numbers. The clock functions come
 * in pairs: the get form takes one reading of platform::localTime and hands it to the form that
 * computes, so all parts of a result belong to the same moment.
 */
#include "framework/TextHelpers.h"

#include "framework/MathHelpers.h"
#include "framework/XmlRead.h"
#include "framework/XmlWrite.h"

std::string dateTimeText(const platform::LocalTime& time)
{
    // The 12-hour clock of stored saves: 12:30 is "AM" and a time after midnight shows hour 0.
    int hour = time.hour;
    const char* suffix = "AM";
    if (hour > 12) {
        suffix = "PM";
        hour -= 12;
    }
    std::string minute = (time.minute < 10 ? "0" : "") + std::to_string(time.minute) + suffix;
    return std::to_string(time.month) + "-" + std::to_string(time.day) + "-" + std::to_string(time.year) + " " +
           std::to_string(hour) + ":" + minute;
}

std::string getDateTimeText()
{
    return dateTimeText(platform::localTime());
}

int timeSeed(const platform::LocalTime& time)
{
    // 14:07:30 on day 64 gives 840 + 7 + 30 + 64 = 941, and so does 14:08:29: different moments
    // can share a seed.
    return time.hour * 60 + time.minute + time.second + time.dayOfYear;
}

int getTimeSeed()
{
    return timeSeed(platform::localTime());
}

std::string timeSeedText(const platform::LocalTime& time)
{
    return std::to_string(time.hour + time.minute + time.second + time.dayOfYear);
}

std::string getTimeSeedText()
{
    return timeSeedText(platform::localTime());
}

std::string formatNumberTenths(float value)
{
    // A NaN fails both comparisons and so also gives "0".
    if (value > 0.1f || value < -0.1f)
        return formatReal(ceilTenths(-value));
    return "0";
}

float getFsaaOption(const Ogre::ConfigOptionMap& options)
{
    auto option = options.find("FSAA");
    return option == options.end() ? 0.0f : parseReal(option->second.currentValue);
}
