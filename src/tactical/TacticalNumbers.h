#pragma once
// Numbers as the tactical screens and the map's hover text write them.
#include <cmath>

// The nearest hundredth: a bonus of 0.15 in per cent reads 15, where rounding up would give a hundredth more
// (a hundred times 0.15 lies a little above 15 in single precision).
inline float roundToHundredths(float value)
{
    return std::round(100.0f * value) / 100.0f;
}
