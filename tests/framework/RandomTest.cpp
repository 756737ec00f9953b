/*
 * Checks the random helpers, which draw from one shared generator whose state seedRandom sets and
 * randomNext advances. Each test seeds before it draws, so the results do not depend on test order
 * and a failing sample can be repeated. Exact sequences are compared where the values are fixed;
 * elsewhere many samples are held against the range.
 */
#include "framework/Random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Random, KnownSequenceForASeed)
{
    seedRandom(1);
    // The same values that rand() of the Microsoft C runtime gives after srand(1).
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int value : expected)
        EXPECT_EQ(randomNext(), value);
    seedRandom(12345);
    int first = randomNext();
    seedRandom(12345);
    EXPECT_EQ(randomNext(), first);
}

TEST(Random, ZeroArgumentsDrawNothing)
{
    seedRandom(1);
    EXPECT_EQ(randomInt(0), 0);
    EXPECT_EQ(randomVector3Positive(0), Ogre::Vector3::ZERO);
    EXPECT_EQ(randomVector3Signed(0), Ogre::Vector3::ZERO);
    EXPECT_EQ(randomVector3Range(5, 0), Ogre::Vector3::ZERO);
    EXPECT_EQ(randomNext(), 41); // still the first value of seed 1
}

TEST(Random, IntegerRanges)
{
    seedRandom(7);
    for (int i = 0; i < 2000; ++i) {
        int below = randomInt(10);
        EXPECT_TRUE(below >= 0 && below < 10) << below;
        // The sign of the limit is ignored: -5 gives 0 to 4, as a remainder by -5 does for a draw
        // that is not negative.
        int negative = randomInt(-5);
        EXPECT_TRUE(negative >= 0 && negative < 5) << negative;
        // The second argument is a count, not an upper bound: 4 values from -3 are -3, -2, -1 and
        // 0.
        int ranged = randomIntRange(-3, 4);
        EXPECT_TRUE(ranged >= -3 && ranged < 1) << ranged;
        // One raw draw ends at 32767, so a larger limit does not widen the range.
        EXPECT_LE(randomInt(100000), 32767);
    }
}

TEST(Random, RealsStepInThousandthsAndNeverExceed32767Thousandths)
{
    seedRandom(3);
    float largest = 0;
    for (int i = 0; i < 5000; ++i) {
        float small = randomReal(2.5f);
        // A limit of 2.5 means 2500 steps of a thousandth, 0 to 2499, so the largest result is
        // 2.499.
        EXPECT_TRUE(small >= 0.0f && small <= 2.499f + 1e-4f) << small;
        float steps = small * 1000.0f;
        EXPECT_NEAR(steps, std::round(steps), 1e-2f);
        largest = std::max(largest, randomReal(100.0f));
    }
    EXPECT_LE(largest, 32.767f + 1e-4f);
    // Shows that the draws really come near the cap; without it the check above would also pass
    // for values that are far too small.
    EXPECT_GT(largest, 30.0f);
}

TEST(Random, SignIsNegativeForRemaindersUpToFifty)
{
    // Find seeds whose first raw value has remainder 50 and 51 and check the boundary on both sides.
    bool checked50 = false, checked51 = false;
    for (unsigned int seed = 0; seed < 100000 && !(checked50 && checked51); ++seed) {
        seedRandom(seed);
        int remainder = randomNext() % 100;
        if (remainder != 50 && remainder != 51)
            continue;
        // Seeding again rewinds the generator, so randomSign consumes the very value whose
        // remainder was just read.
        seedRandom(seed);
        EXPECT_EQ(randomSign(), remainder == 50 ? -1 : 1);
        (remainder == 50 ? checked50 : checked51) = true;
    }
    // Fails when the search ends without meeting both remainders, since the loop would then have
    // checked too little.
    EXPECT_TRUE(checked50 && checked51);
}

TEST(Random, OffsetWithinDistanceAddsUpExactly)
{
    seedRandom(99);
    for (int limit : {1, 2, 7, 100, 5000}) {
        for (int i = 0; i < 200; ++i) {
            Ogre::Vector3 v = randomOffsetWithinDistance(limit);
            // The limit is shared out among the axes with nothing left over: for 7, (3, -4, 0)
            // would pass.
            EXPECT_EQ(std::abs(v.x) + std::abs(v.y) + std::abs(v.z), static_cast<float>(limit));
        }
    }
    // Zero and negative limits fall back to a distance of 100.
    for (int limit : {0, -4}) {
        Ogre::Vector3 v = randomOffsetWithinDistance(limit);
        EXPECT_EQ(std::abs(v.x) + std::abs(v.y) + std::abs(v.z), 100.0f);
    }
}

TEST(Random, VectorsStayInTheirRanges)
{
    seedRandom(5);
    const Ogre::Vector3 size(10, 20, 40);
    for (int i = 0; i < 500; ++i) {
        // The box is centred on the origin, so a size of 10, 20, 40 allows 5, 10 and 20 to either
        // side.
        Ogre::Vector3 p = randomPointInBox(size, 1.0f);
        EXPECT_LE(std::abs(p.x), 5.0f);
        EXPECT_LE(std::abs(p.y), 10.0f);
        EXPECT_LE(std::abs(p.z), 20.0f);
        Ogre::Vector3 s = randomVector3Signed(10);
        EXPECT_LT(std::abs(s.x), 10.0f);
        Ogre::Vector3 r = randomVector3Range(100, 5);
        EXPECT_TRUE(r.z >= 100 && r.z < 105);
        EXPECT_EQ(std::abs(randomlyNegate(3)), 3);
    }
}

} // namespace
