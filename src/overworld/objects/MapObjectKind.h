#pragma once
// The kind code of every map object. A kind is fixed when the object is built; 11 is not used.

#include <string>

enum class MapObjectKind : int {
    Sun = 0,
    Gate = 1,
    AsteroidField = 2,
    DebrisField = 3,
    Radiation = 4,
    Base = 5,
    Platform = 6,
    Asteroid = 7,
    Debris = 8,
    CargoPod = 9,
    Ship = 10,
    Unused = 11,
    MissionSpace = 12,
    Misc = 13,
};

// The kind's name as the map shows it ("Sun", "Gate", ..., "N/A" for kinds without one).
std::string mapObjectKindName(MapObjectKind kind);
