#pragma once
// The running numbers of generated map names, saved with the map: each name operation first counts up and
// then returns its text followed by the number, so the first asteroid of a new game is "overworld asteroid 1".
// The mission counter numbers generated missions.

#include <string>

class MapNameCounters
{
public:
    std::string nextAsteroidName();
    std::string nextDebrisName();
    std::string nextCargoPodName();
    std::string nextPlatformName();
    // " SNF " and the number; a ship's name is its definition's name followed by it.
    std::string nextShipName();
    int nextMissionId() { return ++missions; }

    int ships = 0;
    int asteroids = 0;
    int debris = 0;
    int cargoPods = 0;
    int platforms = 0;
    int missions = 0;
};
