#pragma once
// The camera rig every 3D view is built on. It wraps one Ogre camera in a chain of scene nodes (main,
// yaw, pitch, roll; the camera on the roll node) so that orbiting, flying, free movement, following a
// node, flying to a point and transitions are yaw, pitch, roll and translation of separate nodes. A
// pivot node is the rig's parent while it follows nothing. The rig carries the 3D sound listener and an
// optional light.
//
// The owning view creates the Ogre camera under the rig's name in its scene manager before the rig and
// destroys it after the rig; the rig only fetches it. Each frame the owner calls `setInput` (or a
// subclass' variant) and then `update` (dt); `update` clears the input afterwards. The mode decides what
// `update` does (see CameraMode). Everything runs on the game's one thread.
#include <OgreNode.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <optional>
#include <string>

#include "view/CameraMode.h"

namespace Ogre {
class Camera;
class Entity;
class Light;
class SceneManager;
class SceneNode;
} // namespace Ogre

class CameraEnvironment;

class OmniCam
{
public:
    OmniCam(Ogre::SceneManager* sceneManager, const std::string& name, const CameraEnvironment& environment);
    virtual ~OmniCam();
    OmniCam(const OmniCam&) = delete;
    OmniCam& operator=(const OmniCam&) = delete;

    // The frame: the step of the present mode, then `clearFrameState`.
    virtual void update(float dt);
    virtual void clearFrameState();
    // Identity on the four rig nodes while the main node inherits its parent's orientation.
    virtual void resetOrientation();
    void setInput(int yawInput, int pitchInput, int wheelDelta, float pointerX, float pointerY);

    // Orbit (mode 3) around node at minDistance, angles 0; the pivot when node is null.
    virtual void orbit(Ogre::SceneNode* node, bool follow);
    virtual void orbitStep();
    // The main node on the orbit sphere, aimed at its parent.
    virtual void placeFromAngles();
    // Yaw 0..360 (above 360 restarts at 0), pitch -75..75 degrees.
    virtual void clampAngles();
    virtual void freeMoveStep();
    // The step of held movement keys: freeMoveSpeed in modes 2 and 8, orbitSpeed in 3, else 50.
    virtual float moveStep() const;
    virtual float speedFactor() const { return 1.0f; }
    virtual void follow(Ogre::SceneNode* node);
    virtual void moveTo(const Ogre::Vector3& point);
    virtual void moveToStep();
    // One approach movement of the parent node toward the goal; true once within 5 units.
    virtual bool approachStep();
    virtual void releaseTarget();
    virtual void restoreDefaultMode();
    void computeLookPoint();
    void resetToLookPoint();
    virtual void transitionStep() {}
    // Ends the transition once its time is up or delta is within 0.01 on every axis.
    void checkTransitionDone(const Ogre::Vector3& delta);
    virtual void endTransition() {}

    // Held keys: one axis set to plus or minus `moveStep` and marked driven.
    void inputPlusX();
    void inputMinusX();
    void inputPlusY();
    void inputMinusY();
    void inputPlusZ();
    void inputMinusZ();

    void setFreeMoveSpeed(float value) { freeMoveSpeed = value; }
    void setOrbitSpeed(float value);
    void setZoomSpeed(float value) { zoomSpeed = value; }
    void setPitchLimits(float upDegrees, float downDegrees);

    // Placement.
    Ogre::SceneNode* parentNode() const;
    Ogre::Vector3 position() const;       // the main node's world position
    Ogre::Quaternion orientation() const; // the camera's world orientation, with this frame's turns
    // Hangs the main node on node; false when it already hangs there.
    bool attachTo(Ogre::SceneNode* node);
    // Hangs the rig on the pivot, which takes the old parent's local placement.
    void detachToRoot();
    void reparentKeepingPlacement(Ogre::SceneNode* node);
    // Puts the rig at a world placement: the main node carries the position, the angle nodes the turn.
    void placeAt(const Ogre::Quaternion& orientation, const Ogre::Vector3& position);
    void setPosition(const Ogre::Vector3& position);
    void setOrientationAll(const Ogre::Quaternion& orientation);
    void reset();
    void resetToPivot();
    void resetVelocities();
    void followParentOrientation();

    // Aiming.
    void aimAt(const Ogre::Vector3& point);
    void aimAtNode(Ogre::Node* node, bool useDerived);
    void recentre();
    void pointMainNodeAt(Ogre::Node* node, Ogre::Node::TransformSpace space);
    // Turns the yaw and pitch nodes a share dt * rate of the way toward point; flatten removes any roll.
    void lookTowards(const Ogre::Vector3& point, float rate, Ogre::Node::TransformSpace space, bool flatten);
    void levelRoll(float rate);
    void captureAngles();
    void fitToObject(Ogre::Entity* entity);

    // Modes.
    void setFlyMode();
    void stop();
    void setDriftMode();
    void setTransitionParams(float turnRamp, float moveRamp, float timeLimit, float delay);
    void startAutoOrbit(float yawDegrees, float pitchDegrees, float extraDistance, bool snap);
    void copyFrom(const OmniCam& other, Ogre::SceneNode* node);
    // Starts where other is and is carried to an orbit of node at radius + 200.
    void startTransitionFrom(const OmniCam& other, Ogre::SceneNode* node, float radius);
    // The same from a plain engine camera (the ship view's), taken at its world place and orientation.
    void startTransitionFrom(const Ogre::Camera& other, Ogre::SceneNode* node, float radius);

    // Screen and sound.
    void activate();
    void attachSoundListener();
    void createCameraLight();
    void destroyCameraLight();
    // The point of the horizontal plane y = height under the viewport point (fractions 0..1); nothing when the
    // ray through it runs away from the plane (above the horizon of a plane below the camera).
    std::optional<Ogre::Vector3> planePointUnder(float x, float y, float height) const;
    // planePointUnder, or the origin when the ray misses the plane.
    Ogre::Vector3 pickPlanePoint(float x, float y, float height) const;
    Ogre::Vector3 pickPlanePointAt(float x, float y) const { return pickPlanePoint(x, y, 0.0f); }
    Ogre::Matrix4 viewProjectionMatrix() const;
    bool isNodeVisible(Ogre::SceneNode* node) const;
    void setAspectRatio(float ratio);
    void setFov(float degrees);
    void setFovFromValue(float value);
    void applyFovOption();
    void restoreFov();
    void updateAspectRatio();
    float getFovX() const { return fovX; }
    float getFovY() const { return fovY; }
    void centreMainNode();

    // State read by owners and tests.
    const std::string& getName() const { return name; }
    Ogre::Camera* getCamera() const { return camera; }
    Ogre::SceneManager* getSceneManager() const { return sceneManager; }
    CameraMode getMode() const { return mode; }
    CameraMode getReturnMode() const { return returnMode; }
    Ogre::SceneNode* getMainNode() const { return mainNode; }
    Ogre::SceneNode* getYawNode() const { return yawNode; }
    Ogre::SceneNode* getPitchNode() const { return pitchNode; }
    Ogre::SceneNode* getRollNode() const { return rollNode; }
    Ogre::SceneNode* getPivotNode() const { return pivotNode; }
    Ogre::SceneNode* getTargetNode() const { return targetNode; }
    Ogre::Light* getLight() const { return light; }
    bool isAttached() const { return attached; }
    bool isAutoOrbitActive() const { return autoOrbitActive; }
    float getDistance() const { return distance; }
    void setDistance(float value) { distance = value; }
    float getMinDistance() const { return minDistance; }
    float getMaxDistance() const { return maxDistance; }
    void setDistanceLimits(float minimum, float maximum);
    float getPitchDegrees() const { return pitch; }
    float getYawDegrees() const { return yaw; }
    void setAngles(float yawDegrees, float pitchDegrees);
    const Ogre::Vector3& getVelocity() const { return velocity; }
    // A cutscene shot drives the rig with a velocity of its own every frame.
    void setVelocity(const Ogre::Vector3& value) { velocity = value; }
    const Ogre::Vector3& getTransitionGoal() const { return transitionGoal; }

protected:
    // Transition mode toward an orbit at radius + 200, from where the rig stands now.
    void beginTransition(float radius);
    // The orbit offset of the present angles and distance, turned by the main node's own orientation.
    Ogre::Vector3 orbitOffset() const;
    // Angles (radians) that turn node toward a world point, relative to its present orientation.
    static float yawTo(Ogre::SceneNode* node, const Ogre::Vector3& point);
    static float pitchTo(Ogre::SceneNode* node, const Ogre::Vector3& point);
    void identityOnRigNodes();
    // The zoom speed in effect: 50 outside the zooming modes or during an automatic orbit.
    float zoomSpeedInEffect() const;
    float zoomRateLimit() const { return 3.5f * zoomSpeed; }
    void wheelToZoomRate();
    void distanceStep();
    void zoomDecay();
    void axisDecay();
    // Free look: the yaw node turns by the yaw input, the pitch node by the pitch input within the
    // pitch limits.
    void freeLook();
    void freeLookYaw();
    void freeLookPitch();
    void clampPitchNode();
    void flyStep();
    void autoOrbitStep();

    Ogre::SceneManager* sceneManager;
    Ogre::Camera* camera = nullptr;
    Ogre::Light* light = nullptr;
    std::string name;
    const CameraEnvironment& environment;
    CameraMode defaultMode = CameraMode::Orbit;
    CameraMode returnMode = CameraMode::Orbit;
    CameraMode mode = CameraMode::Orbit;
    float transitionTimeLimit = 0.0f;
    float transitionElapsed = 0.0f;
    float turnRamp = 0.0f;
    float moveRamp = 0.0f;
    float transitionDelay = 0.0f;
    Ogre::Vector3 transitionGoal = Ogre::Vector3::ZERO;
    Ogre::SceneNode* mainNode = nullptr;
    Ogre::SceneNode* yawNode = nullptr;
    Ogre::SceneNode* pitchNode = nullptr;
    Ogre::SceneNode* rollNode = nullptr;
    Ogre::SceneNode* listenerNode = nullptr;
    Ogre::SceneNode* pivotNode = nullptr;
    Ogre::SceneNode* targetNode = nullptr;
    Ogre::Vector3 lastTargetPosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 moveGoal = Ogre::Vector3::ZERO;
    float freeLookRate = 5.0f;
    Ogre::Vector3 lookPoint = Ogre::Vector3::ZERO;
    float turretOrbitRate = 10.0f;
    float zoomSpeed = 100.0f;
    float freeMoveSpeed = 200.0f;
    float orbitSpeed = 50.0f;
    float autoOrbitRate = 100.0f;
    float maxYawRate = 100.0f;
    float maxPitchRate = 100.0f;
    float pitchLimitUp = 90.0f;
    float pitchLimitDown = -90.0f;
    Ogre::Vector3 velocity = Ogre::Vector3::ZERO;
    float forwardSpeed = 0.0f;
    bool drivenX = false;
    bool drivenY = false;
    bool drivenZoom = false;
    bool drivenForward = false;
    bool attached = false;
    float distance = 0.0f;
    float minDistance = 100.0f;
    float maxDistance = 6000.0f;
    float dt = 0.0f;
    float pitch = 0.0f; // degrees
    float yaw = 0.0f;   // degrees
    bool autoOrbitActive = false;
    float autoOrbitPitch = 0.0f;
    float autoOrbitYaw = 0.0f;
    float autoOrbitDistance = 0.0f;
    int yawInput = 0;
    int pitchInput = 0;
    int wheelDelta = 0;
    float pointerX = 0.5f;
    float pointerY = 0.5f;
    float aspectRatio = 1.0f;
    float fovY = 0.0f;
    float fovX = 0.0f;
};
