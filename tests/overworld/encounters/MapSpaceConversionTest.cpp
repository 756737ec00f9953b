/*
 * Checks the conversion between map offsets and in-space offsets, and the rules that keep objects
 * away from the origin and the distant sun away from the player. The scale cases are tables of
 * worked values. The cases that involve a random draw seed the shared generator first, so the same
 * draw can be repeated and compared. Directions must survive the growing of an offset, and an
 * offset without any direction must still come to an end.
 */
#include "overworld/encounters/MapSpaceConversion.h"
#include "framework/Random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The tolerance is absolute and per axis. Values here go up to 57000, where neighbouring floats
// are about 0.004 apart, so a much tighter bound would fail on rounding.
void expectNear(const Ogre::Vector3& actual, const Ogre::Vector3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-2f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-2f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-2f) << what;
}

// A seed whose first random vector of 0..9 per axis is all zeros: the draw that leaves an offset without a
// direction.
unsigned seedDrawingZeroVector()
{
    // The loop has no upper limit: it relies on some seed giving 0 on all three axes, about one in
    // a thousand.
    for (unsigned seed = 1;; ++seed) {
        seedRandom(seed);
        if (randomVector3Positive(10) == Ogre::Vector3::ZERO)
            return seed;
    }
}

TEST(MapSpaceConversion, MapOffsetsThroughTheLens)
{
    struct Case
    {
        const char* what;
        Ogre::Vector3 mapOffset;
        float radius;
        Ogre::Vector3 space;
    };
    // Beyond the radius the factor grows by 900 per further radius and applies to the whole
    // offset. At 15 with radius 10 it is 100 + 900 * 0.5 = 550, and 15 * 550 = 8250.
    const Case cases[] = {
        {"inside the radius: 100 per map unit", {5, 0, 0}, 10, {500, 0, 0}},
        {"on the radius still 100", {10, 0, 0}, 10, {1000, 0, 0}},
        {"half a radius beyond: 550", {15, 0, 0}, 10, {8250, 0, 0}},
        {"twice the radius: 1000", {20, 0, 0}, 10, {20000, 0, 0}},
        {"three radii: 1900, any direction", {0, 0, -30}, 10, {0, 0, -57000}},
        {"diagonal inside", {3, 0, 4}, 10, {300, 0, 400}},
        {"no radius: the plain 1000", {3, 0, 4}, 0, {3000, 0, 4000}},
    };
    for (const Case& entry : cases)
        expectNear(MapSpaceConversion::lensOffset(entry.mapOffset, entry.radius), entry.space, entry.what);
    expectNear(MapSpaceConversion::linearOffset({1, 0, -2.5f}), {1000, 0, -2500}, "plain scale");
}

TEST(MapSpaceConversion, SpaceOffsetsBackToTheMap)
{
    struct Case
    {
        const char* what;
        Ogre::Vector3 space;
        float radius;
        Ogre::Vector3 mapOffset;
    };
    // The part up to radius * 100 is divided by 100 and the rest by 1000: 3000 with radius 10
    // gives 1000 / 100 + 2000 / 1000 = 12.
    const Case cases[] = {
        {"inside radius x 100: divided by 100", {500, 0, 0}, 10, {5, 0, 0}},
        {"the height is dropped", {1000, 700, 0}, 10, {10, 0, 0}},
        {"the excess is divided by 1000", {3000, 0, 0}, 10, {12, 0, 0}},
        {"any direction", {0, 0, -6000}, 10, {0, 0, -15}},
        {"no radius: all excess", {2000, 0, 0}, 0, {2, 0, 0}},
        {"the origin", {0, 0, 0}, 10, {0, 0, 0}},
    };
    for (const Case& entry : cases)
        expectNear(MapSpaceConversion::spaceOffsetToMap(entry.space, entry.radius), entry.mapOffset, entry.what);
}

TEST(MapSpaceConversion, InsideTheRadiusBothWaysAreInverse)
{
    // The offset is about 8.5 long, inside the radius of 10. Outside it the two ways differ: 15
    // becomes 8250 in space, which comes back as 10 + 7.25 = 17.25.
    const Ogre::Vector3 mapOffset(-4.5f, 0, 7.25f);
    expectNear(MapSpaceConversion::spaceOffsetToMap(MapSpaceConversion::lensOffset(mapOffset, 10), 10), mapOffset,
               "round trip");
}

TEST(MapSpaceConversion, ObjectsAreKeptClearOfTheOrigin)
{
    expectNear(MapSpaceConversion::clearOfOrigin({600, 0, 800}), {600, 0, 800}, "already 1000 away");
    expectNear(MapSpaceConversion::clearOfOrigin({0, 0, 400}), {0, 0, 1350}, "400, 600, 900, 1350");

    // Below one unit the offset is drawn anew (0..9 per axis) and grown along that direction.
    seedRandom(77);
    const Ogre::Vector3 drawn = randomVector3Positive(10);
    // Seeding again makes clearOfOrigin draw the same vector as the line above, so its direction
    // can be compared.
    seedRandom(77);
    const Ogre::Vector3 grown = MapSpaceConversion::clearOfOrigin({0.5f, 0, 0});
    EXPECT_GE(grown.length(), 1000.0f);
    // Growth is by half each time and stops at 1000, so the last step starts below 1000 and ends
    // below 1500.
    EXPECT_LT(grown.length(), 1500.0f);
    EXPECT_NEAR(grown.normalisedCopy().dotProduct(drawn.normalisedCopy()), 1.0f, 1e-5f);
}

TEST(MapSpaceConversion, AnOffsetWithoutDirectionGetsTheFixedOneAndStops)
{
    const unsigned seed = seedDrawingZeroVector();
    // The search has used up the draw, so the seed is set again to make the zero vector come next.
    // Multiplying it would never reach 1000; the result shows a fixed direction along x instead.
    seedRandom(seed);
    const Ogre::Vector3 grown = MapSpaceConversion::clearOfOrigin(Ogre::Vector3::ZERO);
    EXPECT_TRUE(std::isfinite(grown.x));
    EXPECT_GE(grown.length(), 1000.0f);
    EXPECT_NEAR(grown.y, 0.0f, 1e-3f);
    EXPECT_NEAR(grown.z, 0.0f, 1e-3f);

    // The sun on top of the reference: the distant sun still ends up 9000 from the player.
    const Ogre::Vector3 player(0, 0, 4000);
    const Ogre::Vector3 sun = MapSpaceConversion::distantSunPosition(Ogre::Vector3::ZERO, player);
    EXPECT_GE(sun.distance(player), 9000.0f);
    EXPECT_FLOAT_EQ(sun.y, 0.0f);
}

TEST(MapSpaceConversion, DistantSunGrowsUntilFarFromThePlayer)
{
    struct Case
    {
        const char* what;
        Ogre::Vector3 sunMapOffset;
        Ogre::Vector3 player;
        Ogre::Vector3 sun;
    };
    // The sun starts at 100 per map unit and grows by half until it is at least 9000 from the
    // player. From 1000, five steps give 7593.75 and the sixth 11390.625. With the player at -8500
    // the distance is already 9500, so 1000 stays.
    const Case cases[] = {
        {"1000 grown six times", {10, 0, 0}, {0, 0, 0}, {11390.625f, 0, 0}},
        {"already far enough", {0, 0, 100}, {0, 0, 0}, {0, 0, 10000}},
        {"far from a player on the other side", {10, 0, 0}, {-8500, 0, 0}, {1000, 0, 0}},
        {"the height is dropped", {0, 3, 100}, {0, 0, 0}, {0, 0, 10000}},
    };
    for (const Case& entry : cases)
        expectNear(MapSpaceConversion::distantSunPosition(entry.sunMapOffset, entry.player), entry.sun, entry.what);
}

} // namespace
