/*
 * Puts stations and defence mines straight into the running sector world for mission set-ups.
 * Definitions are looked up by the hash of their name, and positions are drawn at random, either
 * round the origin or round a given object. The class keeps nothing but the map reference, so the
 * world is fetched anew in each spawning call and nothing placed here is remembered.
 */
#include "overworld/missions/MissionSpawner.h"

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Mine_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "objects/PhysicalObject.h"
#include "overworld/Overworld.h"
#include "stations/Station.h"
#include "world/WorldFactory.h"

#include <OgreMath.h>

#include <iterator>

namespace {

constexpr const char* stationNamePart = "clear mine field mission";
constexpr int fullTurnDegrees = 360;
constexpr float healthByDifficulty[] = {0.5f, 0.65f, 0.75f, 0.85f, 0.95f};

} // namespace

MissionSpawner::MissionSpawner(Overworld& map) : map(map) {}

// The table has one entry for each difficulty from 0 to 4, so difficulty 2 gives 0.75, while -1 or
// 5 gives the caller's outOfRange unchanged.
float MissionSpawner::healthFraction(int difficulty, float outOfRange)
{
    if (difficulty < 0 || difficulty >= static_cast<int>(std::size(healthByDifficulty)))
        return outOfRange;
    return healthByDifficulty[difficulty];
}

void MissionSpawner::spawnMissionStations(const std::string& definition, int count, int spread, float healthFraction)
{
    WorldFactory* world = map.worldLink().getWorld();
    const Station_LibraryObject* station = map.library().getStation(hashString(definition));
    if (!world || !station)
        return;
    // The suffix is k - 1, so three stations are named with 2, 1 and 0 in that order, which keeps
    // the names within one call distinct.
    for (int k = count; k >= 1; --k) {
        const Ogre::Vector3 position = randomVector3Signed(spread);
        const Ogre::Quaternion orientation(Ogre::Degree(static_cast<float>(randomInt(fullTurnDegrees))),
                                           Ogre::Vector3::UNIT_Y);
        // Drawn anew for each station, so the stations of one call can belong to different
        // factions; with no faction found the hash passed on is 0.
        const Faction* faction = map.factions().getRandomFactionOfType(FactionType::EnemyToAll);
        Station* made = world->getFactories().spawnStation(
            nullptr, station->objectID + stationNamePart + std::to_string(k - 1), station->displayName, true,
            station->objectIDHash, orientation, position, faction ? faction->getIdentifierHash() : 0);
        if (made && healthFraction < fullHealthFrom)
            made->setHealthFraction(randomReal(healthFraction));
    }
}

void MissionSpawner::spawnMissionMines(const std::string& definition, int count, int spread)
{
    WorldFactory* world = map.worldLink().getWorld();
    Mine_LibraryObject* mine = map.library().getMine(hashString(definition));
    if (!world || !mine)
        return;
    for (int i = 0; i < count; ++i)
        world->getFiring().createDefenseMine(mine, randomVector3Signed(spread));
}

void MissionSpawner::spawnMinesAround(const std::string& definition, int count, const PhysicalObject& object)
{
    WorldFactory* world = map.worldLink().getWorld();
    Mine_LibraryObject* mine = map.library().getMine(hashString(definition));
    if (!world || !mine)
        return;
    // The fraction of the extent is cut off before the draw. With an extent of 200 and a size of
    // 80 on an axis, the offset there is 80 to 279 units to either side, never less than the size.
    const int extent = static_cast<int>(object.getMaxExtent());
    const Ogre::Vector3 size = object.getSize();
    for (int i = 0; i < count; ++i) {
        Ogre::Vector3 offset = Ogre::Vector3::ZERO;
        for (int axis = 0; axis < 3; ++axis) {
            const int sign = randomSign();
            offset[axis] = static_cast<float>(sign) * (static_cast<float>(randomInt(extent)) + size[axis]);
        }
        world->getFiring().createDefenseMine(mine, object.getPosition() + offset);
    }
}
