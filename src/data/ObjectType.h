#pragma once
// Object kind codes of every in-space object and definition, in the order of the "objectType" name table:
// the code is the index of the kind's word, so sector files, saves and unlock records keep these values.

enum class ObjectType : int {
    Sun = 0,
    Planet = 1,
    Station = 2,
    Gate = 3,
    AsteroidBase = 4,
    Ship = 5,
    Other = 6,
    CargoPod = 7,
    Asteroid = 8,
    Missile = 9,
    Mine = 10,
    SunKeep = 11,
    Debris = 12,
    TurretPhysical = 13,
    PhysicalAttachment = 14,
};

// The code as stored in files and name tables.
constexpr int objectTypeCode(ObjectType type)
{
    return static_cast<int>(type);
}
