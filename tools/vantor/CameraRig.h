#pragma once
// The tool's camera rig: a chain of three scene nodes, "mainMoveNode" (position) → "yawNode"
// (heading about Y) → "pitchNode" (elevation about X), with the camera and the camera light on the
// last. It flies freely below the scene root with the keyboard and the wheel and turns with the
// mouse, or hangs below a focused object's node and orbits it. Owned by the Editor, which turns
// input and panel events into these calls; nothing here touches the GUI.
// Edge cases: the free rig never leaves the cube of ±30000 (an axis that would is held at the
// limit); the elevation stops at straight up or down; the orbit's pitch stays within ±75 degrees
// and its yaw wraps round 360; the orbit distance never drops below its minimum.
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

namespace Ogre {
class Camera;
class Light;
class SceneManager;
class SceneNode;
} // namespace Ogre

namespace vantor {

class CameraRig
{
public:
    // Builds the nodes at the origin below the scene root, attaches the camera (excluded from picking)
    // and creates the camera light.
    CameraRig(Ogre::SceneManager* sceneManager, Ogre::Camera* camera);
    // Destroys the light, the camera and the three nodes.
    ~CameraRig();

    CameraRig(const CameraRig&) = delete;
    CameraRig& operator=(const CameraRig&) = delete;

    Ogre::SceneNode* rigNode() const { return moveNode; }
    Ogre::SceneNode* yawNode() const { return yaw; }
    Ogre::SceneNode* pitchNode() const { return pitch; }

    // Held keys add to the move vector, in units of the move speed; the frame's movement clears it.
    void addMove(const Ogre::Vector3& units) { moveVector += units * moveSpeed; }
    const Ogre::Vector3& getMoveVector() const { return moveVector; }
    float getMoveSpeed() const { return moveSpeed; }
    void slower(); // one less, but not below 0
    void faster(); // one more, no upper limit

    // The heading's orientation in the world, as the camera now stands.
    Ogre::Quaternion getHeading();

    // Free mouse look: heading and elevation turn by 25 degrees per mouse unit per second.
    void turn(float dx, float dy, float seconds);
    // Turns the heading node to face the world point (0, 0, -100).
    void faceLookAtPoint();
    // The wheel and the move vector: moves the free rig along its view frame (the wheel by 300 units
    // per wheel unit per second), or zooms the orbit of a focused rig; then clears the move vector.
    void zoomAndMove(float dz, float seconds);
    // Focused rig: turns the orbit by 100 degrees per mouse unit per second and places the rig on it.
    void orbit(float dx, float dy, float seconds);
    // Turns heading and elevation, without roll, so that the camera faces the rig's parent node.
    void aimAtFocus();

    // Hangs the rig below the node, keeping its local placement, so it jumps with the new parent.
    void attachRigTo(Ogre::SceneNode* node);
    // Starts the orbit round the parent at its object's largest extent plus 10, from its +Z side,
    // facing its origin.
    void focusOnParent(float largestExtent);
    // Hangs the rig below the scene root again, where it is now in the world, facing the origin.
    void detachRig();
    bool isFocused() const { return focused; }
    // The rig back to its parent's origin, facing the focus.
    void reset();

    void setLightOn(bool on);
    bool isLightOn() const { return light != nullptr; }

    Ogre::Radian getOrbitPitch() const { return orbitPitch; }
    Ogre::Radian getOrbitYaw() const { return orbitYaw; }
    float getOrbitDistance() const { return orbitDistance; }

private:
    // The nodes cache their world transforms until the scene graph's next update; a rig that moved
    // or turned in this frame refreshes them before it aims from where it now is.
    void refreshTransforms();
    void moveFree(float seconds);
    void holdInsideLimits(const Ogre::Vector3& oldPosition);

    Ogre::SceneManager* sceneManager;
    Ogre::Camera* camera;
    Ogre::SceneNode* moveNode = nullptr;
    Ogre::SceneNode* yaw = nullptr;
    Ogre::SceneNode* pitch = nullptr;
    Ogre::Light* light = nullptr;

    Ogre::Vector3 moveVector = Ogre::Vector3::ZERO;
    float moveSpeed = 1.0f;
    Ogre::Radian orbitPitch{0.0f};
    Ogre::Radian orbitYaw{0.0f};
    float orbitDistance = 0.0f;
    float minimumOrbitDistance = 0.0f;
    bool focused = false;
};

} // namespace vantor
