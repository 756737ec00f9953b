/*
 * Answers visibility, projection and turn-angle questions straight from the camera's current
 * state, keeping nothing but a reference to it, so the camera must outlive this object.
 */
#include "flight/CameraSight.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>

#include <cmath>

bool CameraSight::sees(Ogre::SceneNode& node) const
{
    const Ogre::AxisAlignedBox& bounds = node._getWorldAABB();
    return bounds.isNull() ? camera.isVisible(node._getDerivedPosition()) : camera.isVisible(bounds);
}

Ogre::Matrix4 CameraSight::viewProjection() const
{
    return camera.getProjectionMatrix() * camera.getViewMatrix();
}

Ogre::Vector2 CameraSight::turnTo(const Ogre::Vector3& point) const
{
    // In the camera's own frame it looks along -Z: a point at (-1, 0, -1) gives yaw 45, one at (0,
    // 1, -1) pitch 45.
    const Ogre::Vector3 local = camera.getDerivedOrientation().Inverse() * (point - camera.getDerivedPosition());
    const float yaw = Ogre::Math::ATan2(-local.x, -local.z).valueDegrees();
    const float pitch =
        Ogre::Math::ATan2(local.y, Ogre::Math::Sqrt(local.x * local.x + local.z * local.z)).valueDegrees();
    return Ogre::Vector2(yaw, pitch);
}

float CameraSight::verticalViewDegrees() const
{
    return camera.getFOVy().valueDegrees();
}

float CameraSight::horizontalViewDegrees() const
{
    const float halfVertical = camera.getFOVy().valueRadians() * 0.5f;
    // The aspect ratio scales the tangent, not the angle: 90 degrees vertical at aspect 2 gives
    // about 127.
    return Ogre::Radian(2.0f * std::atan(std::tan(halfVertical) * camera.getAspectRatio())).valueDegrees();
}
