/*
 * Stateless helpers for clamping, rounding, angle conversion, vectors and Euler angles. The
 * clamps, absolute values and screenToViewportCoords overwrite their argument. The three
 * single-angle getters each run the full decomposition and keep one angle, so code that needs
 * several should call quaternionToEulerYXZ once.
 */
#include "framework/MathHelpers.h"

#include <OGRE/OgreMatrix3.h>

#include <algorithm>
#include <cmath>

void clampToZero(int& value)
{
    if (value < 0)
        value = 0;
}

void clampMin(float& value, float limit)
{
    if (value < limit)
        value = limit;
}

void clampMax(float& value, float limit)
{
    if (value > limit)
        value = limit;
}

void clampRange(float& value, float low, float high)
{
    // With low 5 and high 3, a value of 4 is raised to 5 and then lowered to 3.
    clampMin(value, low);
    clampMax(value, high);
}

void absInPlace(float& value)
{
    value = std::fabs(value);
}

void absVector3InPlace(Ogre::Vector3& value)
{
    absInPlace(value.x);
    absInPlace(value.y);
    absInPlace(value.z);
}

float ceilReal(float value)
{
    return std::ceil(value);
}
float ceilTenths(float value)
{
    // Rounds towards positive infinity: 1.21 becomes 13 tenths, about 1.3, while -1.29 becomes -12
    // tenths, about -1.2.
    return std::ceil(value * 10.0f) * 0.1f;
}
float ceilHundredths(float value)
{
    return std::ceil(value * 100.0f) * 0.01f;
}
float radiansToDegrees(float radians)
{
    return radians * 180.0f / Ogre::Math::PI;
}
float degreesToRadians(float degrees)
{
    return degrees * Ogre::Math::PI / 180.0f;
}

float maxComponent(const Ogre::Vector3& value)
{
    return std::max({value.x, value.y, value.z});
}
float minComponent(const Ogre::Vector3& value)
{
    return std::min({value.x, value.y, value.z});
}
float distance(const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    return a.distance(b);
}
float squaredDistance(const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    // Saves the square root; compare the result with a squared limit.
    return a.squaredDistance(b);
}
Ogre::Vector3 midpoint(const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    return (a + b) * 0.5f;
}

Ogre::Vector3 averagePosition(const std::vector<Ogre::Vector3>& points)
{
    // Keeps the division below from dividing by zero.
    if (points.empty())
        return Ogre::Vector3::ZERO;
    Ogre::Vector3 sum = Ogre::Vector3::ZERO;
    for (const Ogre::Vector3& point : points)
        sum += point;
    return sum / static_cast<float>(points.size());
}

Ogre::Vector3 boundingBoxCenter(const std::vector<Ogre::Vector3>& points)
{
    if (points.empty())
        return Ogre::Vector3::ZERO;
    // Starting from a real point rather than zero keeps the origin out of the box. For x values 0,
    // 0 and 6 the centre is 3, where the mean is 2.
    Ogre::Vector3 low = points.front();
    Ogre::Vector3 high = points.front();
    for (const Ogre::Vector3& point : points) {
        low.makeFloor(point);
        high.makeCeil(point);
    }
    return midpoint(low, high);
}

void screenToViewportCoords(Ogre::Vector2& point)
{
    // The top left corner (-1, 1) becomes (0, 0) and the bottom right (1, -1) becomes (1, 1).
    point.x = (1.0f + point.x) * 0.5f;
    point.y = (1.0f - point.y) * 0.5f;
}

void quaternionToEulerYXZ(const Ogre::Quaternion& q, Ogre::Radian& yaw, Ogre::Radian& pitch, Ogre::Radian& roll)
{
    Ogre::Matrix3 rotation;
    q.ToRotationMatrix(rotation);
    // At a pitch of plus or minus 90 degrees yaw and roll are not unique; Ogre then sets roll to
    // zero and puts the turn into yaw.
    rotation.ToEulerAnglesYXZ(yaw, pitch, roll);
}

Ogre::Radian getYawFromQuaternion(const Ogre::Quaternion& q)
{
    Ogre::Radian yaw, pitch, roll;
    quaternionToEulerYXZ(q, yaw, pitch, roll);
    return yaw;
}

Ogre::Radian getPitchFromQuaternion(const Ogre::Quaternion& q)
{
    Ogre::Radian yaw, pitch, roll;
    quaternionToEulerYXZ(q, yaw, pitch, roll);
    return pitch;
}

Ogre::Radian getRollFromQuaternion(const Ogre::Quaternion& q)
{
    Ogre::Radian yaw, pitch, roll;
    quaternionToEulerYXZ(q, yaw, pitch, roll);
    return roll;
}
