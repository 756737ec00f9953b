/*
 * Builds names from public counters that hold the last number used: with ships at 4, the next ship
 * name ends in 5 and the counter stays at 5.
 */
#include "overworld/MapNameCounters.h"

std::string MapNameCounters::nextAsteroidName()
{
    return "overworld asteroid " + std::to_string(++asteroids);
}

std::string MapNameCounters::nextDebrisName()
{
    return "overworld debris " + std::to_string(++debris);
}

std::string MapNameCounters::nextCargoPodName()
{
    return "overworld cargopod " + std::to_string(++cargoPods);
}

std::string MapNameCounters::nextPlatformName()
{
    return "overworld platform " + std::to_string(++platforms);
}

std::string MapNameCounters::nextShipName()
{
    return " SNF " + std::to_string(++ships);
}
