#pragma once
// The forces that the encounter's mission set-ups place straight into the sector world: stations of a
// definition and defence mines at random spots round the sector's centre, and mines round a 3D object. They
// have no map counterpart and go with the sector. Each operation does nothing without a sector world or
// without its definition.
//
// - Stations: the k-th of n (k counted down from n to 1) stands at a random sign times a random whole number
//   below the spread on each axis, turned about the vertical axis by a random whole number of degrees below
//   360; it is named after the definition with "clear mine field mission" and k - 1, shows the definition's
//   display name, is built, has no owner and flies for a random faction of the enemy-to-all kind. Below
//   `fullHealthFrom` it starts at a random health fraction below the one asked for, in steps of 0.001.
// - Mines round an object: at the object's position plus, on each axis, a random sign times a random whole
//   number below the object's largest extent plus the object's size on that axis, so they lie round it.
//
// Edge cases: a count of 0 or less places nothing; a health fraction of `fullHealthFrom` or more leaves the
// stations at full health.
#include <string>

class Overworld;
class PhysicalObject;
class WorldFactory;

class MissionSpawner
{
public:
    static constexpr float fullHealthFrom = 0.98f;

    explicit MissionSpawner(Overworld& map);

    // The health fraction of a mission's spawned stations at that difficulty; outside 0 to 4 the set-up's own.
    static float healthFraction(int difficulty, float outOfRange);

    void spawnMissionStations(const std::string& definition, int count, int spread, float healthFraction);
    void spawnMissionMines(const std::string& definition, int count, int spread);
    void spawnMinesAround(const std::string& definition, int count, const PhysicalObject& object);

private:
    Overworld& map;
};
