/*
 * Builds the rig's node chain, places and aims it, switches its modes and ties it to the viewport,
 * the sound listener and the light. What the camera sees is the product of the turns of the main,
 * yaw, pitch and roll nodes, so `placeAt` and `aimAt` first clear all four and then write separate
 * angles back. The stored yaw, pitch and distance are plain numbers beside the nodes, and setting
 * them turns nothing by itself. Input and key calls come before `update`, whose step reads them
 * together with dt before they are cleared.
 */
#include "view/OmniCam.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgrePlane.h>
#include <OgreRay.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <algorithm>
#include <cmath>

#include "framework/MathHelpers.h"
#include "framework/SceneHelpers.h"
#include "platform/SoundListener.h"
#include "view/CameraEnvironment.h"

namespace {

// Smaller turns are dropped in `lookTowards`, so the view comes to rest instead of creeping on by
// tiny amounts.
const float lookTurnThresholdDegrees = 0.015f;

float degrees(Ogre::Radian angle)
{
    return angle.valueDegrees();
}

} // namespace

OmniCam::OmniCam(Ogre::SceneManager* sceneManager, const std::string& name, const CameraEnvironment& environment)
    : sceneManager(sceneManager), name(name), environment(environment)
{
    camera = sceneManager->getCamera(name);
    // The aspect ratio comes first because `setFov` multiplies by it to get the horizontal angle.
    setAspectRatio(environment.aspectRatio());
    setFovFromValue(environment.fov());

    Ogre::SceneNode* root = sceneManager->getRootSceneNode();
    mainNode = root->createChildSceneNode(name + "mainNode");
    yawNode = mainNode->createChildSceneNode(name + "yawNode");
    pitchNode = yawNode->createChildSceneNode(name + "pitchNode");
    rollNode = pitchNode->createChildSceneNode(name + "rollNode");
    // The view that created the camera may have hung it on a node of its own until a rig took it.
    if (camera->isAttached())
        camera->detachFromParent();
    rollNode->attachObject(camera);
    setQueryFlagsIgnored(camera);
    camera->setNearClipDistance(1.0f);
    // A far distance of 0 means an infinite view distance in Ogre.
    camera->setFarClipDistance(0.0f);

    pivotNode = root->createChildSceneNode();
    pivotNode->setInheritOrientation(false);
    clearFrameState();
    // Set after `clearFrameState`, which puts the pointer at 0, so that the rig starts with it in
    // the screen's centre.
    pointerX = 0.5f;
    pointerY = 0.5f;
}

OmniCam::~OmniCam()
{
    // The light and the listener hang on the rig's nodes and must come off before the nodes are
    // destroyed; the listener is not the rig's own and outlives it.
    destroyCameraLight();
    if (listenerNode) {
        listenerNode->detachAllObjects();
        sceneManager->destroySceneNode(listenerNode);
    }
    if (pivotNode->getParent())
        pivotNode->getParent()->removeChild(pivotNode);
    // If the rig hangs on the pivot, this leaves the main node without a parent, hence the null
    // check before it is removed below.
    sceneManager->destroySceneNode(pivotNode);
    rollNode->detachAllObjects();
    pitchNode->detachAllObjects();
    yawNode->removeAllChildren();
    mainNode->removeAllChildren();
    if (mainNode->getParent())
        mainNode->getParent()->removeChild(mainNode);
    for (Ogre::SceneNode* node : {rollNode, pitchNode, yawNode, mainNode})
        sceneManager->destroySceneNode(node);
}

// ---------------------------------------------------------------------------------------------
// Frame.

void OmniCam::update(float frameTime)
{
    // Stored because the steps and helpers such as `lookTowards` and `levelRoll` take the frame's
    // time from here.
    dt = frameTime;
    switch (mode) {
    case CameraMode::Fly:
        flyStep();
        break;
    case CameraMode::FreeMove:
        freeMoveStep();
        break;
    case CameraMode::Orbit:
        orbitStep();
        break;
    case CameraMode::Follow:
    case CameraMode::MoveTo:
        moveToStep();
        break;
    default:
        break;
    }
    clearFrameState();
}

void OmniCam::clearFrameState()
{
    // Only the marks that a key drove an axis are cleared; the velocities themselves carry over
    // into the next frame.
    drivenX = drivenY = drivenZoom = drivenForward = false;
    yawInput = pitchInput = wheelDelta = 0;
    pointerX = pointerY = 0.0f;
}

void OmniCam::resetOrientation()
{
    if (mainNode->getInheritOrientation())
        setOrientationAll(Ogre::Quaternion::IDENTITY);
}

void OmniCam::setInput(int yaw, int pitch, int wheel, float x, float y)
{
    yawInput = yaw;
    pitchInput = pitch;
    wheelDelta = wheel;
    pointerX = x;
    pointerY = y;
}

// ---------------------------------------------------------------------------------------------
// Held keys and speeds.

void OmniCam::inputPlusX()
{
    // The velocity is set, not added to, so when opposite keys are held in one frame the later
    // call wins.
    velocity.x = moveStep();
    drivenX = true;
}
void OmniCam::inputMinusX()
{
    velocity.x = -moveStep();
    drivenX = true;
}
void OmniCam::inputPlusY()
{
    velocity.y = moveStep();
    drivenY = true;
}
void OmniCam::inputMinusY()
{
    velocity.y = -moveStep();
    drivenY = true;
}
void OmniCam::inputPlusZ()
{
    forwardSpeed = moveStep();
    drivenForward = true;
}
void OmniCam::inputMinusZ()
{
    forwardSpeed = -moveStep();
    drivenForward = true;
}

void OmniCam::setOrbitSpeed(float value)
{
    orbitSpeed = value;
    // The default speed of 50 gives 100, the same as the field's initial value.
    maxYawRate = 2.0f * value;
}

void OmniCam::setPitchLimits(float upDegrees, float downDegrees)
{
    pitchLimitUp = upDegrees;
    pitchLimitDown = downDegrees;
}

void OmniCam::setDistanceLimits(float minimum, float maximum)
{
    minDistance = minimum;
    maxDistance = maximum;
}

void OmniCam::setAngles(float yawDegrees, float pitchDegrees)
{
    // Only stores the degrees; the nodes keep their turns.
    yaw = yawDegrees;
    pitch = pitchDegrees;
}

// ---------------------------------------------------------------------------------------------
// Placement.

Ogre::SceneNode* OmniCam::parentNode() const
{
    return mainNode->getParentSceneNode();
}

Ogre::Vector3 OmniCam::position() const
{
    return mainNode->_getDerivedPosition();
}

Ogre::Quaternion OmniCam::orientation() const
{
    // A node's derived orientation is refreshed from its parent only when the node itself changed: a yaw or pitch
    // node turned since the scene graph's last update would leave the roll node's value stale.
    mainNode->_update(true, true);
    return rollNode->_getDerivedOrientation();
}

// Keeps the main node's local position and turn, so the rig's world place changes with the parent;
// `reparentKeepingPlacement` is the variant that carries the place over. The node must not be
// null.
bool OmniCam::attachTo(Ogre::SceneNode* node)
{
    Ogre::SceneNode* parent = parentNode();
    if (parent == node)
        return false;
    // Ogre does not accept a child that still has a parent.
    if (parent)
        parent->removeChild(mainNode);
    node->addChild(mainNode);
    attached = true;
    return true;
}

void OmniCam::detachToRoot()
{
    Ogre::SceneNode* parent = parentNode();
    if (parent == pivotNode)
        return;
    // Read before `attachTo` changes the parent. Without a parent the pivot goes to the origin,
    // unturned.
    const Ogre::Vector3 place = parent ? parent->getPosition() : Ogre::Vector3::ZERO;
    const Ogre::Quaternion turn = parent ? parent->getOrientation() : Ogre::Quaternion::IDENTITY;
    attachTo(pivotNode);
    pivotNode->setPosition(place);
    pivotNode->setOrientation(turn);
    // `attachTo` has just set this to true, even for the pivot, so it is corrected last.
    attached = false;
}

void OmniCam::identityOnRigNodes()
{
    for (Ogre::SceneNode* node : {mainNode, yawNode, pitchNode, rollNode})
        node->setOrientation(Ogre::Quaternion::IDENTITY);
}

// Uses the main node as a calculator: it takes the world turn, which Ogre converts to one relative
// to the parent, and that is split into yaw, pitch and roll. The main node then goes back to
// identity and the three angle nodes carry the parts. With an unturned parent, a world turn of 30
// degrees yaw ends as 30 on the yaw node and nothing on the others.
void OmniCam::placeAt(const Ogre::Quaternion& turn, const Ogre::Vector3& place)
{
    identityOnRigNodes();
    mainNode->_setDerivedOrientation(turn);
    mainNode->_setDerivedPosition(place);
    Ogre::Radian yawAngle, pitchAngle, rollAngle;
    quaternionToEulerYXZ(mainNode->getOrientation(), yawAngle, pitchAngle, rollAngle);
    // Without this second reset the turn would count twice, once on the main node and once on the
    // angle nodes.
    identityOnRigNodes();
    yawNode->yaw(yawAngle);
    pitchNode->pitch(pitchAngle);
    rollNode->roll(rollAngle);
}

void OmniCam::reparentKeepingPlacement(Ogre::SceneNode* node)
{
    // Both are read before `attachTo`, after which they would describe the place under the new
    // parent.
    const Ogre::Quaternion turn = mainNode->_getDerivedOrientation();
    const Ogre::Vector3 place = mainNode->_getDerivedPosition();
    attachTo(node);
    placeAt(turn, place);
}

void OmniCam::copyFrom(const OmniCam& other, Ogre::SceneNode* node)
{
    const Ogre::Vector3 place = other.position();
    Ogre::Quaternion turn = other.orientation();
    if (Ogre::SceneNode* otherParent = other.parentNode())
        turn = turn * otherParent->getOrientation();
    attachTo(node);
    placeAt(turn, place);
}

void OmniCam::setPosition(const Ogre::Vector3& place)
{
    // On the pivot the pivot itself moves and the main node sits at its centre; under any other
    // node the place is an offset local to that node, which is not moved.
    if (parentNode() == pivotNode) {
        pivotNode->setPosition(place);
        mainNode->setPosition(Ogre::Vector3::ZERO);
        return;
    }
    mainNode->setPosition(place);
}

void OmniCam::setOrientationAll(const Ogre::Quaternion& turn)
{
    for (Ogre::SceneNode* node : {mainNode, yawNode, pitchNode, rollNode})
        node->setOrientation(turn);
}

void OmniCam::reset()
{
    identityOnRigNodes();
    pivotNode->setPosition(Ogre::Vector3::ZERO);
    pivotNode->setOrientation(Ogre::Quaternion::IDENTITY);
    mainNode->setPosition(Ogre::Vector3::ZERO);
}

void OmniCam::resetToPivot()
{
    distance = minDistance;
    recentre();
    // These are the stored angles, not node turns: the nodes keep the aim that `recentre` has just
    // given them.
    pitch = yaw = 0.0f;
    resetVelocities();
}

void OmniCam::resetVelocities()
{
    velocity = Ogre::Vector3::ZERO;
    forwardSpeed = 0.0f;
}

void OmniCam::followParentOrientation()
{
    if (mainNode->getInheritOrientation())
        return;
    // The flag has to be set first, because `resetOrientation` does nothing while the parent's
    // turn is not inherited.
    mainNode->setInheritOrientation(true);
    resetOrientation();
}

// ---------------------------------------------------------------------------------------------
// Aiming.

float OmniCam::yawTo(Ogre::SceneNode* node, const Ogre::Vector3& point)
{
    // A trial turn: the node looks at the point, the new orientation is noted and the old one put
    // back. The difference between the two is the angle wanted, and the node ends as it began.
    // Negative Z is the direction an Ogre camera looks along.
    const Ogre::Quaternion before = node->getOrientation();
    node->lookAt(point, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    const Ogre::Quaternion after = node->getOrientation();
    node->setOrientation(before);
    return (before.Inverse() * after).getYaw(true).valueRadians();
}

// Works like `yawTo`, with the pitch part of the same trial turn.
float OmniCam::pitchTo(Ogre::SceneNode* node, const Ogre::Vector3& point)
{
    const Ogre::Quaternion before = node->getOrientation();
    node->lookAt(point, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    const Ogre::Quaternion after = node->getOrientation();
    node->setOrientation(before);
    return (before.Inverse() * after).getPitch(true).valueRadians();
}

void OmniCam::aimAt(const Ogre::Vector3& point)
{
    identityOnRigNodes();
    yawNode->yaw(Ogre::Radian(yawTo(yawNode, point)), Ogre::Node::TS_PARENT);
    // Measured only after the yaw turn, since the pitch node hangs under the yaw node and its
    // angle to the point depends on the heading.
    pitchNode->pitch(Ogre::Radian(pitchTo(pitchNode, point)), Ogre::Node::TS_PARENT);
}

void OmniCam::aimAtNode(Ogre::Node* node, bool useDerived)
{
    // A null node leaves the aim as it is. `aimAt` expects a world point, so the local position
    // fits only a node for which both are the same.
    if (node)
        aimAt(useDerived ? node->_getDerivedPosition() : node->getPosition());
}

void OmniCam::recentre()
{
    aimAtNode(parentNode(), true);
}

void OmniCam::pointMainNodeAt(Ogre::Node* node, Ogre::Node::TransformSpace space)
{
    mainNode->lookAt(node->_getDerivedPosition(), space, Ogre::Vector3::NEGATIVE_UNIT_Z);
}

void OmniCam::lookTowards(const Ogre::Vector3& point, float rate, Ogre::Node::TransformSpace space, bool flatten)
{
    // The remaining angle shrinks by this share each frame. With dt 0.02 and rate 5 the share is
    // 0.1: a point 30 degrees aside gives a turn of 3 degrees, then 2.7 of the remaining 27. At
    // that share the turning stops once less than 0.15 degrees remain, where the turn falls under
    // the threshold.
    const float share = dt * rate;
    const Ogre::Radian yawTurn(yawTo(yawNode, point) * share);
    const Ogre::Radian pitchTurn(pitchTo(pitchNode, point) * share);
    if (std::fabs(degrees(yawTurn)) > lookTurnThresholdDegrees)
        yawNode->yaw(yawTurn, space);
    if (std::fabs(degrees(pitchTurn)) > lookTurnThresholdDegrees)
        pitchNode->pitch(pitchTurn, space);
    if (!flatten)
        return;
    // Both angles are read before the reset, which clears the main and roll nodes too; only
    // heading and elevation are written back.
    const Ogre::Radian heading = getYawFromQuaternion(yawNode->getOrientation());
    const Ogre::Radian elevation = getPitchFromQuaternion(pitchNode->getOrientation());
    identityOnRigNodes();
    yawNode->yaw(heading);
    pitchNode->pitch(elevation);
}

void OmniCam::levelRoll(float rate)
{
    const float roll = degrees(getRollFromQuaternion(rollNode->getOrientation()));
    // Takes away a share of the roll: 10 degrees at dt 0.02 and rate 5 become 9, so it fades out
    // over several frames.
    rollNode->roll(Ogre::Degree(-roll * dt * rate), Ogre::Node::TS_LOCAL);
}

void OmniCam::captureAngles()
{
    const Ogre::Quaternion turn = camera->getDerivedOrientation();
    yaw = degrees(getYawFromQuaternion(turn));
    pitch = degrees(getPitchFromQuaternion(turn));
    // Stores the heading without a negative sign, so -30 becomes 330; the pitch keeps its sign.
    if (yaw < 0.0f)
        yaw += 360.0f;
}

void OmniCam::fitToObject(Ogre::Entity* entity)
{
    // The entity's box is in its own unscaled units, so the node's scale is applied separately.
    // Only x is read, which presumes the same scale on all axes: a size of 40 on a node scaled by
    // 2 gives 80.
    float size = maxComponent(entity->getBoundingBox().getSize());
    if (Ogre::SceneNode* node = entity->getParentSceneNode())
        size *= node->getScale().x;
    minDistance = size;
}

// ---------------------------------------------------------------------------------------------
// Modes.

void OmniCam::setFlyMode()
{
    targetNode = nullptr;
    mode = CameraMode::Fly;
    // Flying starts from rest; `stop` and `setDriftMode` leave the velocities as they are.
    resetVelocities();
}

void OmniCam::stop()
{
    targetNode = nullptr;
    mode = CameraMode::Idle;
}

void OmniCam::setDriftMode()
{
    targetNode = nullptr;
    mode = CameraMode::Drift;
}

void OmniCam::setTransitionParams(float turn, float move, float timeLimit, float delay)
{
    turnRamp = turn;
    moveRamp = move;
    transitionTimeLimit = timeLimit;
    transitionDelay = delay;
    // Restarts the clock, so new parameters during a transition give it its full time again.
    transitionElapsed = 0.0f;
}

void OmniCam::startTransitionFrom(const OmniCam& other, Ogre::SceneNode* node, float radius)
{
    copyFrom(other, node);
    beginTransition(radius);
}

void OmniCam::startTransitionFrom(const Ogre::Camera& other, Ogre::SceneNode* node, float radius)
{
    attachTo(node);
    // The other camera is read after this rig has moved to its new parent, so it must not be one
    // that hangs on this rig.
    placeAt(other.getDerivedOrientation(), other.getDerivedPosition());
    beginTransition(radius);
}

void OmniCam::beginTransition(float radius)
{
    mode = CameraMode::Transition;
    setTransitionParams(4.0f, 4.0f, 5.0f, 0.2f);
    pitch = -20.0f;
    yaw = 0.0f;
    distance = radius + 200.0f;
    // Computed from the pitch, yaw and distance set just above, so it has to follow them. A radius
    // of 300 gives a distance of 500.
    transitionGoal = orbitOffset();
    returnMode = CameraMode::Orbit;
}

// ---------------------------------------------------------------------------------------------
// Screen and sound.

void OmniCam::activate()
{
    Ogre::Viewport* viewport = environment.mainViewport();
    if (viewport && viewport->getCamera() != camera)
        viewport->setCamera(camera);
    // Done even when the camera was already current or there is no viewport, so the listener
    // always moves to the rig activated last.
    attachSoundListener();
}

void OmniCam::attachSoundListener()
{
    platform::SoundListener* listener = environment.soundListener();
    if (!listener)
        return;
    // An Ogre object hangs on one node at a time, so the listener is first taken from whichever
    // node holds it, this rig's own included.
    if (Ogre::SceneNode* holder = listener->getParentSceneNode())
        holder->detachObject(listener);
    if (!listenerNode) {
        // Created at the first use and kept until the destructor. It hangs on the main node, one
        // unit ahead, so turns of the yaw, pitch and roll nodes do not reach it.
        listenerNode = mainNode->createChildSceneNode(name + "listenerNode");
        listenerNode->translate(0.0f, 0.0f, -1.0f, Ogre::Node::TS_PARENT);
    }
    listenerNode->attachObject(listener);
    setQueryFlagsIgnored(listener);
}

void OmniCam::createCameraLight()
{
    if (light)
        return;
    light = sceneManager->createLight(name + "Player Camera Light");
    light->setType(Ogre::Light::LT_POINT);
    light->setDiffuseColour(Ogre::ColourValue(1.0f, 1.0f, 1.0f, 1.0f));
    light->setSpecularColour(Ogre::ColourValue(0.96f, 0.96f, 0.71f, 1.0f));
    light->setCastShadows(true);
    setLightWithoutFalloff(light, 10000000.0f);
    mainNode->attachObject(light);
}

void OmniCam::destroyCameraLight()
{
    if (!light)
        return;
    if (light->getParentSceneNode())
        light->getParentSceneNode()->detachObject(light);
    sceneManager->destroyLight(light);
    // Null lets `createCameraLight` make a new light later and a second call here do nothing.
    light = nullptr;
}

std::optional<Ogre::Vector3> OmniCam::planePointUnder(float x, float y, float height) const
{
    const Ogre::Ray ray = camera->getCameraToViewportRay(x, y);
    // The engine's plane holds the points p with normal . p = height, and a ray meets it whichever way it
    // faces; the plane facing down would be y = -height, the mirror of the ships' plane, so only one is tried.
    const std::pair<bool, Ogre::Real> hit = ray.intersects(Ogre::Plane(Ogre::Vector3::UNIT_Y, height));
    if (!hit.first)
        return std::nullopt;
    return ray.getPoint(hit.second);
}

Ogre::Vector3 OmniCam::pickPlanePoint(float x, float y, float height) const
{
    // A miss looks the same as a hit at the origin; callers that must tell them apart use
    // `planePointUnder`.
    return planePointUnder(x, y, height).value_or(Ogre::Vector3::ZERO);
}

Ogre::Matrix4 OmniCam::viewProjectionMatrix() const
{
    // Ogre multiplies matrices with column vectors, so the view matrix on the right is applied
    // first.
    return camera->getProjectionMatrix() * camera->getViewMatrix();
}

bool OmniCam::isNodeVisible(Ogre::SceneNode* node) const
{
    // The box is the one from the node's last scene update and includes its children; an empty box
    // counts as not visible.
    return camera->isVisible(node->_getWorldAABB());
}

void OmniCam::setAspectRatio(float ratio)
{
    // The stored horizontal angle is not recomputed here; it follows at the next `setFov`.
    aspectRatio = ratio;
    camera->setAspectRatio(ratio);
}

void OmniCam::setFov(float degreesY)
{
    camera->setFOVy(Ogre::Degree(degreesY));
    fovY = degreesY;
    fovX = aspectRatio * degreesY;
}

void OmniCam::setFovFromValue(float value)
{
    // A value of 160 at an aspect ratio of 1.6 gives 50 degrees vertically, and `setFov` stores
    // 80, half the value, as the horizontal figure.
    setFov(value / 2.0f / environment.aspectRatio());
}

void OmniCam::applyFovOption()
{
    setFov(environment.halfFovOverAspect());
}

void OmniCam::restoreFov()
{
    // Brings back the last angle given to `setFov` after the camera's own was changed directly.
    camera->setFOVy(Ogre::Degree(fovY));
}

void OmniCam::updateAspectRatio()
{
    const Ogre::Viewport* viewport = camera->getViewport();
    // A camera that is not shown in a viewport has no size to measure and keeps its ratio and
    // angles.
    if (!viewport)
        return;
    const float ratio =
        static_cast<float>(viewport->getActualWidth()) / static_cast<float>(viewport->getActualHeight());
    setAspectRatio(ratio);
    // Uses the ratio just measured, not the environment's: 1280 by 800 pixels give 1.6.
    setFov(environment.fov() / 2.0f / ratio);
}

void OmniCam::centreMainNode()
{
    // Removes the offset from the parent only; the turns of the nodes stay.
    mainNode->setPosition(Ogre::Vector3::ZERO);
}
