#pragma once
// Where a mission puts a platform or a wreck near a base: a random spot whose x and z offsets from the base each
// lie between 2.5 and 4.5 times the base's radius, on either side, and that no landmark of the map holds within
// 1.5 times its radius (the map's reach query).
//
// Cost and edge cases: each attempt draws four random numbers (sign, real, sign, real) and asks the reach query
// once (one pass over the landmarks). The search gives up after `maxAttempts` attempts and then returns none, so
// that a base ringed by other objects never hangs the game; the caller creates nothing then. A base of radius 0
// offers only its own position.
#include <OgreVector.h>

#include <optional>

class MapOverworldObject;
class MapQueries;

class FreeSpotSearch
{
public:
    static constexpr int maxAttempts = 1000;
    static constexpr float reachFactor = 1.5f;
    static constexpr float nearestOffset = 2.5f; // in base radii
    static constexpr float offsetSpread = 2.0f;  // in base radii

    explicit FreeSpotSearch(const MapQueries& queries);

    std::optional<Ogre::Vector3> findFreeSpotNear(const MapOverworldObject& base) const;

private:
    const MapQueries& queries;
};
