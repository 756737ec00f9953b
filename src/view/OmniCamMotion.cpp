// The per-frame movement of the camera rig: orbit with its acceleration, zoom, limits and decays, the
// automatic orbit, free look, fly, free move, follow and move-to.
#include "view/OmniCam.h"

#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>

#include "framework/MathHelpers.h"
#include "view/CameraMotion.h"

using cameraMotion::accelerateAxis;
using cameraMotion::decayAxis;
using cameraMotion::decayRate;

namespace {

const float arrivalDistance = 5.0f;
const float transitionSettled = 0.01f;
const float orbitPitchLimit = 75.0f;
const float defaultZoomSpeedInEffect = 50.0f;

} // namespace

// ---------------------------------------------------------------------------------------------
// Orbit.

void OmniCam::orbit(Ogre::SceneNode* node, bool)
{
    targetNode = nullptr;
    mode = CameraMode::Orbit;
    // Starts at the near limit with both angles zeroed, so other limits have to be set before this
    // call and other angles after it.
    distance = minDistance;
    pitch = yaw = 0.0f;
    // Without a node the rig orbits its pivot: there is always something to circle.
    attachTo(node ? node : pivotNode);
    recentre();
    velocity = Ogre::Vector3::ZERO;
}

// The automatic orbit sets its rates first, input then acts on top of them, and an axis driven by
// the player ends the automatic orbit. Angles move before the rates decay, so slowing shows from
// the next frame.
void OmniCam::orbitStep()
{
    if (autoOrbitActive)
        autoOrbitStep();
    accelerateAxis(yawInput, velocity.x, maxYawRate, moveStep(), dt, drivenX);
    accelerateAxis(pitchInput, velocity.y, maxPitchRate, moveStep(), dt, drivenY);
    wheelToZoomRate();
    distanceStep();
    if (drivenX || drivenY || drivenZoom)
        autoOrbitActive = false;
    pitch += velocity.y * dt;
    yaw += velocity.x * dt;
    if (!drivenX)
        decayRate(velocity.x, maxYawRate, dt);
    if (!drivenY)
        decayRate(velocity.y, maxPitchRate, dt);
    zoomDecay();
    placeFromAngles();
}

void OmniCam::placeFromAngles()
{
    clampAngles();
    mainNode->setPosition(orbitOffset());
    recentre();
}

// Turns a vector of length `distance` along +Z, pitch first and then yaw. With an identity node
// orientation and distance 100, yaw 90 and pitch 0 give (100, 0, 0); a negative pitch puts the
// camera above the centre.
Ogre::Vector3 OmniCam::orbitOffset() const
{
    const Ogre::Quaternion turn = mainNode->getOrientation() *
                                  Ogre::Quaternion(Ogre::Degree(yaw), Ogre::Vector3::UNIT_Y) *
                                  Ogre::Quaternion(Ogre::Degree(pitch), Ogre::Vector3::UNIT_X);
    return turn * Ogre::Vector3(0.0f, 0.0f, distance);
}

// A negative yaw gains one turn, so -10 becomes 350. The pitch limit stops short of 90 degrees,
// which keeps the camera from passing over the poles.
void OmniCam::clampAngles()
{
    if (yaw > 360.0f)
        yaw = 0.0f;
    else if (yaw < 0.0f)
        yaw += 360.0f;
    pitch = std::clamp(pitch, -orbitPitchLimit, orbitPitchLimit);
}

void OmniCam::autoOrbitStep()
{
    // The tolerance is the angle covered in a tenth of a second: 3 degrees at a rate of 30. An
    // arrived axis gets no new rate, so the decay in `orbitStep` slows it.
    const float closeEnough = 0.1f * autoOrbitRate;
    float delta = autoOrbitYaw - yaw;
    const bool yawDone = std::fabs(delta) < closeEnough;
    if (!yawDone) {
        // Picks the shorter way round. From yaw 350 to 10 the gap of -340 becomes 20 and the yaw
        // grows; from 10 to 350 it is 340, above 180, so the yaw falls.
        if (delta < 0.0f)
            delta += 360.0f;
        velocity.x = delta > 180.0f ? -autoOrbitRate : autoOrbitRate;
    }
    delta = autoOrbitPitch - pitch;
    const bool pitchDone = std::fabs(delta) < closeEnough;
    if (!pitchDone)
        velocity.y = delta > 0.0f ? autoOrbitRate : -autoOrbitRate;
    delta = autoOrbitDistance - distance;
    const bool distanceDone = std::fabs(delta) < 40.0f;
    if (!distanceDone)
        velocity.z = delta > 0.0f ? zoomSpeed : -zoomSpeed;
    if (yawDone && pitchDone && distanceDone)
        autoOrbitActive = false;
}

void OmniCam::startAutoOrbit(float yawDegrees, float pitchDegrees, float extraDistance, bool snap)
{
    autoOrbitActive = true;
    autoOrbitYaw = yawDegrees;
    autoOrbitPitch = pitchDegrees;
    autoOrbitDistance = extraDistance + minDistance;
    if (!mainNode->getInheritOrientation()) {
        // An orbit that does not inherit its parent's orientation needs the parent's heading added
        // by hand. A request of 100 with a heading of 90 gives 370, wrapped to 10.
        autoOrbitYaw += getYawFromQuaternion(parentNode()->_getDerivedOrientation()).valueDegrees() + 180.0f;
        if (autoOrbitYaw > 360.0f)
            autoOrbitYaw -= 360.0f;
    }
    if (snap)
        resetToPivot();
}

// ---------------------------------------------------------------------------------------------
// Zoom, free look, fly and free move.

float OmniCam::moveStep() const
{
    switch (mode) {
    case CameraMode::FreeMove:
    case CameraMode::Map:
        return freeMoveSpeed;
    case CameraMode::Orbit:
        return orbitSpeed;
    default:
        return 50.0f;
    }
}

float OmniCam::zoomSpeedInEffect() const
{
    const bool zoomingMode = mode == CameraMode::Orbit || mode == CameraMode::AllTurrets || mode == CameraMode::Map ||
                             mode == CameraMode::Follow || mode == CameraMode::MoveTo;
    if (autoOrbitActive || !zoomingMode)
        return defaultZoomSpeedInEffect;
    const float speed = zoomSpeed * speedFactor();
    if (mode == CameraMode::Map && mainNode->getPosition().length() < 1.25f * minDistance)
        return 1.5f * speed;
    return speed;
}

void OmniCam::wheelToZoomRate()
{
    if (wheelDelta == 0)
        return;
    cameraMotion::applyWheel(wheelDelta, zoomSpeedInEffect(), zoomRateLimit(), velocity.z, distance, minDistance, dt);
    drivenZoom = true;
}

void OmniCam::distanceStep()
{
    cameraMotion::stepDistance(distance, velocity.z, minDistance, maxDistance, dt);
}

void OmniCam::zoomDecay()
{
    if (!drivenZoom)
        cameraMotion::decayZoom(velocity.z, zoomSpeed, minDistance, dt);
}

void OmniCam::axisDecay()
{
    if (!drivenX)
        decayAxis(velocity.x, dt);
    if (!drivenY)
        decayAxis(velocity.y, dt);
    if (!drivenZoom)
        decayAxis(velocity.z, dt);
    if (!drivenForward)
        decayAxis(forwardSpeed, dt);
}

void OmniCam::freeLook()
{
    freeLookYaw();
    freeLookPitch();
}

void OmniCam::freeLookYaw()
{
    if (yawInput != 0)
        yawNode->yaw(Ogre::Degree(-yawInput * freeLookRate * dt), Ogre::Node::TS_PARENT);
}

void OmniCam::freeLookPitch()
{
    if (pitchInput == 0)
        return;
    pitchNode->pitch(Ogre::Degree(-pitchInput * freeLookRate * dt), Ogre::Node::TS_PARENT);
    clampPitchNode();
}

// The size of the angle comes from w and its direction from the sign of x; clamping w keeps
// rounding from sending `acos` a value above 1. `pitchLimitDown` is a negative angle: with -80, a
// pitch of -85 measures 85 and is set back to -80.
void OmniCam::clampPitchNode()
{
    const Ogre::Quaternion turn = pitchNode->getOrientation();
    const float angle = Ogre::Radian(2.0f * std::acos(std::clamp(turn.w, -1.0f, 1.0f))).valueDegrees();
    if (turn.x <= 0.0f && angle > -pitchLimitDown)
        pitchNode->setOrientation(Ogre::Quaternion(Ogre::Degree(pitchLimitDown), Ogre::Vector3::UNIT_X));
    else if (turn.x > 0.0f && angle > pitchLimitUp)
        pitchNode->setOrientation(Ogre::Quaternion(Ogre::Degree(pitchLimitUp), Ogre::Vector3::UNIT_X));
}

// Turns before moving, so the velocity is carried into the world with this frame's orientation.
// Undriven axes slow before the move, not after it as in orbit.
void OmniCam::flyStep()
{
    freeLook();
    axisDecay();
    mainNode->translate(orientation() * velocity * dt, Ogre::Node::TS_WORLD);
}

void OmniCam::freeMoveStep()
{
    freeLook();
    axisDecay();
    // The z component holds the zoom rate; cleared here, it cannot push the pivot, whose forward
    // motion comes from `forwardSpeed`.
    velocity.z = 0.0f;
    pivotNode->translate(orientation() * velocity * dt, Ogre::Node::TS_WORLD);
    // Forward follows the heading only, so it stays horizontal whatever the pitch.
    pivotNode->translate(yawNode->_getDerivedOrientation() * Ogre::Vector3(0.0f, 0.0f, forwardSpeed) * dt,
                         Ogre::Node::TS_WORLD);
}

// ---------------------------------------------------------------------------------------------
// Follow and move-to.

void OmniCam::follow(Ogre::SceneNode* node)
{
    targetNode = node;
    // Seeds the drift measurement, so the first step counts only movement made after this call.
    // The node must not be null.
    lastTargetPosition = node->_getDerivedPosition();
    mode = CameraMode::Follow;
    returnMode = CameraMode::Orbit;
    moveRamp = 1.0f;
    detachToRoot();
}

void OmniCam::moveTo(const Ogre::Vector3& point)
{
    targetNode = nullptr;
    moveGoal = point;
    mode = CameraMode::MoveTo;
    returnMode = CameraMode::Map;
    moveRamp = 1.0f;
    detachToRoot();
}

// Closes a share of the gap that grows with time: at 0.02 s per frame the first ramp is 1.1, which
// covers 22 units out of 1000. A moving target's own shift is added in full, so the gap still
// shrinks. Returns true on arrival, without moving.
bool OmniCam::approachStep()
{
    moveRamp += 5.0f * dt;
    Ogre::Vector3 goal = moveGoal;
    Ogre::Vector3 drift = Ogre::Vector3::ZERO;
    if (targetNode) {
        goal = targetNode->_getDerivedPosition();
        drift = goal - lastTargetPosition;
        lastTargetPosition = goal;
    }
    Ogre::SceneNode* parent = parentNode();
    const Ogre::Vector3 here = parent->_getDerivedPosition();
    if (goal.distance(here) < arrivalDistance)
        return true;
    parent->translate((goal - here) * dt * moveRamp + drift, Ogre::Node::TS_WORLD);
    if (mode == CameraMode::Follow)
        recentre();
    else
        aimAt(goal);
    return false;
}

void OmniCam::moveToStep()
{
    if (approachStep())
        releaseTarget();
    wheelToZoomRate();
    distanceStep();
    if (std::fabs(velocity.z) > 1.0f) {
        const float reach = mainNode->getPosition().length();
        // Only movement further past a limit is blocked. With limits 100 and 500, a camera at 90
        // cannot go nearer but can still back out; negative z is forward.
        const bool blocked = (velocity.z < 0.0f && reach < minDistance) || (velocity.z > 0.0f && reach > maxDistance);
        if (!blocked)
            mainNode->translate(orientation() * Ogre::Vector3(0.0f, 0.0f, velocity.z) * dt, Ogre::Node::TS_WORLD);
    }
    zoomDecay();
}

// Ends a follow in an orbit around the node it reached; after `moveTo` there is no node, so no
// orbit starts.
void OmniCam::releaseTarget()
{
    if (returnMode == CameraMode::Orbit && targetNode)
        orbit(targetNode, false);
    targetNode = nullptr;
}

void OmniCam::restoreDefaultMode()
{
    if (defaultMode == CameraMode::Fly)
        setFlyMode();
    else if (defaultMode == CameraMode::Orbit)
        orbit(nullptr, true);
}

void OmniCam::computeLookPoint()
{
    lookPoint = orientation() * Ogre::Vector3(0.0f, 0.0f, -1000.0f);
}

void OmniCam::resetToLookPoint()
{
    aimAt(lookPoint);
}

// Each axis has to settle: (0.005, 0, 0.02) still counts as moving because of z. The time limit
// ends a transition that does not settle.
void OmniCam::checkTransitionDone(const Ogre::Vector3& delta)
{
    const bool settled = std::fabs(delta.x) <= transitionSettled && std::fabs(delta.y) <= transitionSettled &&
                         std::fabs(delta.z) <= transitionSettled;
    if (transitionElapsed > transitionTimeLimit || settled)
        endTransition();
}
