/*
 * Draws random points around a base until the map's reach query rejects none of them or the
 * attempts run out.
 */
#include "overworld/encounters/FreeSpotSearch.h"

#include "framework/Random.h"
#include "overworld/MapQueries.h"
#include "overworld/objects/MapOverworldObject.h"

namespace {

float randomOffset(float radius)
{
    const float sign = static_cast<float>(randomSign());
    // For a radius of 10 each offset is 25 to 45 long, on either side.
    return sign * radius * (randomReal(FreeSpotSearch::offsetSpread) + FreeSpotSearch::nearestOffset);
}

} // namespace

FreeSpotSearch::FreeSpotSearch(const MapQueries& queries) : queries(queries) {}

std::optional<Ogre::Vector3> FreeSpotSearch::findFreeSpotNear(const MapOverworldObject& base) const
{
    const float radius = base.getRadius();
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        // Separate locals fix the order of the draws; as constructor arguments it would be
        // unspecified.
        const float dx = randomOffset(radius);
        const float dz = randomOffset(radius);
        const Ogre::Vector3 candidate = base.getPosition() + Ogre::Vector3(dx, 0.0f, dz);
        if (!queries.isWithinReach(candidate, reachFactor))
            return candidate;
    }
    return std::nullopt;
}
