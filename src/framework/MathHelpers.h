#pragma once
// Small arithmetic, clamping, vector and orientation helpers on top of Ogre's maths, shared by the
// world, ships, weapons, AI, cameras and editors. Angles are radians unless a name says degrees;
// real arithmetic is single precision.

#include <OGRE/OgreMath.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <vector>

void clampToZero(int& value);                         // negative becomes 0
void clampMin(float& value, float limit);             // raised to limit when below it
void clampMax(float& value, float limit);             // lowered to limit when above it
void clampRange(float& value, float low, float high); // clampMin(low) then clampMax(high): high wins
void absInPlace(float& value);
void absVector3InPlace(Ogre::Vector3& value);

float ceilReal(float value);
float ceilTenths(float value);     // ceil(v * 10) * 0.1
float ceilHundredths(float value); // ceil(v * 100) * 0.01
float radiansToDegrees(float radians);
float degreesToRadians(float degrees);

float maxComponent(const Ogre::Vector3& value);
float minComponent(const Ogre::Vector3& value);
float distance(const Ogre::Vector3& a, const Ogre::Vector3& b);
float squaredDistance(const Ogre::Vector3& a, const Ogre::Vector3& b);
Ogre::Vector3 midpoint(const Ogre::Vector3& a, const Ogre::Vector3& b);
// Mean of the points; zero for no points.
Ogre::Vector3 averagePosition(const std::vector<Ogre::Vector3>& points);
// Centre of the points' bounding box (not their mean); zero for no points.
Ogre::Vector3 boundingBoxCenter(const std::vector<Ogre::Vector3>& points);

// Device coordinates -1..1 to viewport coordinates 0..1, y growing downward.
void screenToViewportCoords(Ogre::Vector2& point);

// The angles of the rotation's YXZ Euler decomposition: yaw about Y, pitch about X, roll about Z.
Ogre::Radian getYawFromQuaternion(const Ogre::Quaternion& q);
Ogre::Radian getPitchFromQuaternion(const Ogre::Quaternion& q);
Ogre::Radian getRollFromQuaternion(const Ogre::Quaternion& q);
void quaternionToEulerYXZ(const Ogre::Quaternion& q, Ogre::Radian& yaw, Ogre::Radian& pitch, Ogre::Radian& roll);
