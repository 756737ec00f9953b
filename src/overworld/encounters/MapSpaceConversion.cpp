/*
 * Converts offsets between map scale and space scale around a reference object, and pushes
 * positions outward until they have room. Both conversions change rule at the reference radius.
 * The two placement methods pass their offset through withDirection before the shared growth loop,
 * because multiplying a zero vector never moves it.
 */
#include "overworld/encounters/MapSpaceConversion.h"

#include "framework/Random.h"
#include "overworld/MapUnits.h"

#include <algorithm>

namespace {

// Grows the offset by the growth step until the test passes, at most a fixed number of steps.
template <class TooClose>
Ogre::Vector3 growUntilClear(Ogre::Vector3 offset, TooClose tooClose)
{
    // The test runs before each growth, so an offset that is already clear comes back unchanged; a
    // length of 300 grows to 450, 675 and 1012.5 to pass 1000.
    for (int step = 0; step < MapSpaceConversion::maxGrowthSteps && tooClose(offset); ++step)
        offset *= MapSpaceConversion::growthStep;
    return offset;
}

} // namespace

Ogre::Vector3 MapSpaceConversion::lensOffset(const Ogre::Vector3& mapOffset, float referenceRadius)
{
    const float distance = mapOffset.length();
    if (distance <= referenceRadius)
        return mapOffset * MapUnits::scaledUnit;
    if (referenceRadius <= 0.0f)
        return linearOffset(mapOffset);
    // With radius 20 and distance 30 this is 0.5, giving a factor of 550 and a length of 16500.
    // The factor is not capped at 1000.
    const float beyond = (distance - referenceRadius) / referenceRadius;
    return mapOffset * (MapUnits::scaledUnit + (MapUnits::unitScale - MapUnits::scaledUnit) * beyond);
}

Ogre::Vector3 MapSpaceConversion::linearOffset(const Ogre::Vector3& mapOffset)
{
    return mapOffset * MapUnits::unitScale;
}

Ogre::Vector3 MapSpaceConversion::spaceOffsetToMap(const Ogre::Vector3& spaceOffset, float referenceRadius)
{
    const Ogre::Vector3 flat(spaceOffset.x, 0.0f, spaceOffset.z);
    const float inner = std::max(referenceRadius, 0.0f) * MapUnits::scaledUnit;
    const float length = flat.length();
    // This also catches a zero length, which the division below could not take. With radius 20,
    // inner is 2000, so a length of 5000 becomes 20 + 3 = 23 map units.
    if (length <= inner)
        return flat / MapUnits::scaledUnit;
    const Ogre::Vector3 direction = flat / length;
    return direction * (inner / MapUnits::scaledUnit) + direction * ((length - inner) / MapUnits::unitScale);
}

Ogre::Vector3 MapSpaceConversion::clearOfOrigin(const Ogre::Vector3& offset)
{
    Ogre::Vector3 start = offset;
    // The random draw can itself be all zeros, so withDirection still has to follow it.
    if (start.length() < 1.0f)
        start = randomVector3Positive(10);
    return growUntilClear(withDirection(start),
                          [](const Ogre::Vector3& grown) { return grown.length() < originClearance; });
}

Ogre::Vector3 MapSpaceConversion::distantSunPosition(const Ogre::Vector3& sunMapOffset,
                                                     const Ogre::Vector3& playerPosition)
{
    const Ogre::Vector3 grown = growUntilClear(withDirection(sunMapOffset * MapUnits::scaledUnit),
                                               [&playerPosition](const Ogre::Vector3& offset) {
                                                   return offset.distance(playerPosition) < distantSunClearance;
                                               });
    return Ogre::Vector3(grown.x, 0.0f, grown.z);
}

Ogre::Vector3 MapSpaceConversion::withDirection(const Ogre::Vector3& offset)
{
    if (offset.length() >= shortestDirection)
        return offset;
    return Ogre::Vector3::UNIT_X;
}
