#pragma once
// Texts and numbers made from the clock and from values: the date text stored in saves (12-hour
// clock, "3-5-2016 2:07PM"), the time seed of the random source, the number in screenshot names, the
// speed text of the flight HUD and the anti-aliasing setting of the engine configuration. The
// forms taking a platform::LocalTime compute the same from a given moment.

#include "platform/System.h"

#include <OGRE/OgreConfigOptionMap.h>

#include <string>

std::string getDateTimeText();
std::string dateTimeText(const platform::LocalTime& time);

int getTimeSeed(); // hour * 60 + minute + second + day of the year
int timeSeed(const platform::LocalTime& time);
std::string getTimeSeedText(); // hour + minute + second + day of the year
std::string timeSeedText(const platform::LocalTime& time);

// The negated value rounded up to tenths as text ("2.4" for -2.34); "0" within 0.1 of zero.
std::string formatNumberTenths(float value);

// Current value of the option "FSAA" read as a number; 0 when there is none.
float getFsaaOption(const Ogre::ConfigOptionMap& options);
