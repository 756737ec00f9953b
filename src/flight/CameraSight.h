#pragma once
// CameraSight: what the ship camera sees, for the flight HUD's screen-space marks: whether an object is in
// view, where a world point lands on the screen (-1..1, y up), and how far the view must turn to face a
// point that is out of view.
#include <OgreMatrix4.h>
#include <OgreVector.h>

namespace Ogre {
class Camera;
class SceneNode;
} // namespace Ogre

class CameraSight
{
public:
    explicit CameraSight(const Ogre::Camera& camera) : camera(camera) {}

    // The node's bounds are in view; a node without bounds (no entity) is judged by its position.
    bool sees(Ogre::SceneNode& node) const;
    Ogre::Matrix4 viewProjection() const;
    // The turn from the view to the point in degrees: x the yaw (at or above 0 to the left), y the pitch
    // (at or above 0 upward).
    Ogre::Vector2 turnTo(const Ogre::Vector3& point) const;
    float verticalViewDegrees() const;
    float horizontalViewDegrees() const;

private:
    const Ogre::Camera& camera;
};
