#pragma once
// Positions between the map (XZ plane, map units) and an encounter's space (space units, the origin at the
// encounter's reference object). Value helpers with no state; the random draws use the game's one source.
//
// Map to space: within the reference's radius one map unit is 100 space units; beyond it the factor grows
// linearly with the distance past the radius (1000 at twice the radius). Objects other than the one at the
// origin are pushed out along their direction (x 1.5 steps) until they stand at least 1000 units away.
// Space to map: within radius x 100 the offset is divided by 100, the excess beyond it by 1000; height is 0.
//
// Edge cases: a radius of 0 or below reads every point as beyond it at the full 1000 factor; an offset too
// short to have a direction (a sun on top of the reference, a ship on the origin) takes a fixed direction,
// +X, so no growth loop spins forever; every growth loop stops after a fixed number of steps.

#include <OgreVector.h>

class MapSpaceConversion
{
public:
    // Space units kept clear around the origin, and between a distant sun and the player.
    static constexpr float originClearance = 1000.0f;
    static constexpr float distantSunClearance = 9000.0f;
    static constexpr float growthStep = 1.5f;
    // More steps than any offset longer than shortestDirection needs to pass either clearance.
    static constexpr int maxGrowthSteps = 64;
    // Offsets shorter than this have no usable direction.
    static constexpr float shortestDirection = 1e-3f;

    // The lens mapping of a map offset from the reference (map units) into space units.
    static Ogre::Vector3 lensOffset(const Ogre::Vector3& mapOffset, float referenceRadius);
    // A map offset at the plain scale, 1000 space units per map unit.
    static Ogre::Vector3 linearOffset(const Ogre::Vector3& mapOffset);
    // A space offset from the reference back into map units (height 0), inverse to the scales above.
    static Ogre::Vector3 spaceOffsetToMap(const Ogre::Vector3& spaceOffset, float referenceRadius);
    // An offset below one space unit becomes a random one (each axis 0 to 9), then it grows by 1.5 until it
    // is at least 1000 long.
    static Ogre::Vector3 clearOfOrigin(const Ogre::Vector3& offset);
    // The distant sun: the sun's map offset from the reference x 100, grown by 1.5 until it stands at least
    // 9000 from the player's space position; height 0.
    static Ogre::Vector3 distantSunPosition(const Ogre::Vector3& sunMapOffset, const Ogre::Vector3& playerPosition);

private:
    // The offset itself, or the fixed direction at that length when it is too short to have one.
    static Ogre::Vector3 withDirection(const Ogre::Vector3& offset);
};
