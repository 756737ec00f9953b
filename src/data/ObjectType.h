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

// The earlier names of the codes, kept so that branches written against them still build; new code names
// the enum's values.
constexpr ObjectType ObjectSun = ObjectType::Sun;
constexpr ObjectType ObjectPlanet = ObjectType::Planet;
constexpr ObjectType ObjectStation = ObjectType::Station;
constexpr ObjectType ObjectGate = ObjectType::Gate;
constexpr ObjectType ObjectAsteroidBase = ObjectType::AsteroidBase;
constexpr ObjectType ObjectShip = ObjectType::Ship;
constexpr ObjectType ObjectOther = ObjectType::Other;
constexpr ObjectType ObjectCargoPod = ObjectType::CargoPod;
constexpr ObjectType ObjectAsteroid = ObjectType::Asteroid;
constexpr ObjectType ObjectMissile = ObjectType::Missile;
constexpr ObjectType ObjectMine = ObjectType::Mine;
constexpr ObjectType ObjectSunKeep = ObjectType::SunKeep;
constexpr ObjectType ObjectDebris = ObjectType::Debris;
constexpr ObjectType ObjectTurretBody = ObjectType::TurretPhysical;
constexpr ObjectType ObjectAttachment = ObjectType::PhysicalAttachment;
