/*
 * Pins down the numeric helpers with small hand-computed values: clamping, rounding up, angle
 * conversion, vector measures and the angles taken out of a quaternion. The cases lean on edges
 * such as reversed ranges, negative numbers and empty point lists.
 */
#include "framework/MathHelpers.h"

#include <gtest/gtest.h>

namespace {

TEST(MathHelpers, Clamps)
{
    struct Case
    {
        float value, low, high, expected;
    };
    // The last case has its bounds reversed, 10 and 2, and the high bound wins.
    const Case cases[] = {{5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {5, 10, 2, 2}};
    for (const Case& c : cases) {
        float v = c.value;
        clampRange(v, c.low, c.high);
        EXPECT_EQ(v, c.expected) << c.value << " in " << c.low << ".." << c.high;
    }
    int negative = -4, positive = 3;
    clampToZero(negative);
    clampToZero(positive);
    EXPECT_EQ(negative, 0);
    EXPECT_EQ(positive, 3);
    Ogre::Vector3 v(-1, 2, -3);
    absVector3InPlace(v);
    EXPECT_EQ(v, Ogre::Vector3(1, 2, 3));
}

TEST(MathHelpers, CeilingsAndAngles)
{
    EXPECT_FLOAT_EQ(ceilTenths(2.34f), 2.4f);
    // Rounding goes towards positive infinity: -23.4 tenths become -23, not -24.
    EXPECT_FLOAT_EQ(ceilTenths(-2.34f), -2.3f);
    EXPECT_FLOAT_EQ(ceilHundredths(1.001f), 1.01f);
    EXPECT_FLOAT_EQ(ceilReal(-0.5f), 0.0f);
    EXPECT_FLOAT_EQ(radiansToDegrees(Ogre::Math::PI), 180.0f);
    EXPECT_FLOAT_EQ(degreesToRadians(90.0f), Ogre::Math::HALF_PI);
}

TEST(MathHelpers, Vectors)
{
    // The middle of the extremes, not the mean: x runs from 0 to 10 and gives 5, although the
    // three points average about 3.67.
    EXPECT_EQ(boundingBoxCenter({{0, 0, 0}, {10, 0, 0}, {1, 0, 0}}), Ogre::Vector3(5, 0, 0));
    EXPECT_EQ(boundingBoxCenter({{1, -2, 3}}), Ogre::Vector3(1, -2, 3));
    EXPECT_EQ(boundingBoxCenter({}), Ogre::Vector3::ZERO);
    EXPECT_EQ(averagePosition({{0, 0, 0}, {10, 0, 0}, {2, 3, 0}}), Ogre::Vector3(4, 1, 0));
    EXPECT_EQ(averagePosition({}), Ogre::Vector3::ZERO);
    EXPECT_EQ(midpoint({0, 2, 4}, {2, 4, 6}), Ogre::Vector3(1, 3, 5));
    EXPECT_FLOAT_EQ(distance({0, 0, 0}, {3, 4, 0}), 5.0f);
    EXPECT_FLOAT_EQ(squaredDistance({0, 0, 0}, {3, 4, 0}), 25.0f);
    // Components compare by sign, so -7 is the smallest and not the largest by magnitude.
    EXPECT_FLOAT_EQ(maxComponent({3, -7, 5}), 5.0f);
    EXPECT_FLOAT_EQ(minComponent({3, -7, 5}), -7.0f);

    // Screen coordinates run from -1 to 1 with y up, viewport ones from 0 to 1 with y down, so
    // (-1, 1) maps to (0, 0).
    Ogre::Vector2 centre(0, 0), corner(-1, 1), other(1, -1);
    screenToViewportCoords(centre);
    screenToViewportCoords(corner);
    screenToViewportCoords(other);
    EXPECT_EQ(centre, Ogre::Vector2(0.5f, 0.5f));
    EXPECT_EQ(corner, Ogre::Vector2(0, 0));
    EXPECT_EQ(other, Ogre::Vector2(1, 1));
}

TEST(MathHelpers, EulerYXZRecoversTheAnglesItWasBuiltFrom)
{
    const Ogre::Radian yaw(0.4f), pitch(-0.3f), roll(1.1f);
    // YXZ: yaw about Y applied last, roll about Z first.
    Ogre::Quaternion q = Ogre::Quaternion(yaw, Ogre::Vector3::UNIT_Y) * Ogre::Quaternion(pitch, Ogre::Vector3::UNIT_X) *
                         Ogre::Quaternion(roll, Ogre::Vector3::UNIT_Z);
    // A tolerance is used because the trigonometry does not return the exact floats.
    EXPECT_NEAR(getYawFromQuaternion(q).valueRadians(), 0.4f, 1e-5f);
    EXPECT_NEAR(getPitchFromQuaternion(q).valueRadians(), -0.3f, 1e-5f);
    EXPECT_NEAR(getRollFromQuaternion(q).valueRadians(), 1.1f, 1e-5f);
}

} // namespace
