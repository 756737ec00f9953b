/*
 * Flies, turns and aims a camera that hangs on a chain of three scene nodes for position, heading
 * and elevation. Mouse movement goes into turn or orbit; zoomAndMove then spends the wheel and the
 * collected move vector. The focused flag picks the path: a free rig moves along its view inside
 * the limits, a focused one is placed from the stored orbit angles and distance and aimed at its
 * parent. attachRigTo has to come before focusOnParent, because the orbit is measured from the
 * current parent.
 */
#include "CameraRig.h"
#include "SceneFlags.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreLight.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <algorithm>
#include <cmath>

namespace vantor {

namespace {

const float lookRateDegrees = 25.0f;
const float orbitRateDegrees = 100.0f;
const float wheelMoveRate = 300.0f;
const float positionLimit = 30000.0f;
const float orbitPitchLimitDegrees = 75.0f;
const float minimumOrbit = 0.1f;
const float orbitMargin = 10.0f;
const float zoomStepShare = 0.1f;
const float minimumZoomStep = 10.0f;
const float maximumElevationDegrees = 90.0f;
const Ogre::Vector3 lookAtPoint(0.0f, 0.0f, -100.0f);
const char* const lightName = "light";

// Keeps the elevation node from turning past straight up or straight down.
void limitElevation(Ogre::SceneNode* node)
{
    // A turn about X alone has w = cos(angle / 2), so 2 * acos(w) gives the angle back; the clamp
    // keeps rounding from handing acos a value above 1. A tilt of 105 degrees has w = 0.609 and is
    // cut to 90.
    const Ogre::Quaternion q = node->getOrientation();
    const float w = std::clamp(static_cast<float>(q.w), -1.0f, 1.0f);
    if (Ogre::Radian(2.0f * std::acos(w)).valueDegrees() <= maximumElevationDegrees)
        return;
    const float half = std::sqrt(0.5f);
    node->setOrientation(Ogre::Quaternion(half, q.x > 0 ? half : -half, 0.0f, 0.0f));
}

} // namespace

CameraRig::CameraRig(Ogre::SceneManager* sceneManager, Ogre::Camera* camera)
    : sceneManager(sceneManager), camera(camera)
{
    moveNode = sceneManager->getRootSceneNode()->createChildSceneNode("mainMoveNode", Ogre::Vector3::ZERO);
    yaw = moveNode->createChildSceneNode("yawNode");
    pitch = yaw->createChildSceneNode("pitchNode");
    pitch->attachObject(camera);
    setLightOn(true);
    camera->removeQueryFlags(pickableFlag);
    camera->setQueryFlags(unpickableFlags);
    camera->setNearClipDistance(1.0f);
    camera->setFarClipDistance(0.0f);
}

CameraRig::~CameraRig()
{
    setLightOn(false);
    pitch->detachAllObjects();
    sceneManager->destroyCamera(camera);
    sceneManager->destroySceneNode(pitch);
    sceneManager->destroySceneNode(yaw);
    sceneManager->destroySceneNode(moveNode);
}

void CameraRig::slower()
{
    if (moveSpeed > 0.0f)
        moveSpeed -= 1.0f;
}

void CameraRig::faster()
{
    moveSpeed += 1.0f;
}

void CameraRig::turn(float dx, float dy, float seconds)
{
    if (dx != 0.0f)
        yaw->yaw(Ogre::Degree(-dx * seconds * lookRateDegrees), Ogre::Node::TS_PARENT);
    if (dy == 0.0f)
        return;
    pitch->pitch(Ogre::Degree(-dy * seconds * lookRateDegrees), Ogre::Node::TS_PARENT);
    limitElevation(pitch);
}

void CameraRig::refreshTransforms()
{
    moveNode->_update(true, false);
}

Ogre::Quaternion CameraRig::getHeading()
{
    refreshTransforms();
    return yaw->_getDerivedOrientation();
}

void CameraRig::faceLookAtPoint()
{
    refreshTransforms();
    yaw->lookAt(lookAtPoint, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
}

void CameraRig::zoomAndMove(float dz, float seconds)
{
    if (focused) {
        const float distance =
            moveNode->_getDerivedPosition().distance(moveNode->getParentSceneNode()->_getDerivedPosition());
        const float step = std::max(zoomStepShare * distance, minimumZoomStep);
        // With an unscaled parent at distance 500 the step is 50, so 120 wheel units in 0.02 s
        // bring the orbit in by 120 to 380. Below 100 units the step stays at 10.
        orbitDistance = std::max(orbitDistance - dz * step * seconds, minimumOrbitDistance);
        orbit(0.0f, 0.0f, seconds);
        aimAtFocus();
    } else {
        moveVector.z -= dz * wheelMoveRate;
        moveFree(seconds);
    }
    // Cleared for a focused rig too, so keys held during an orbit do not pile up into a jump once
    // it is free.
    moveVector = Ogre::Vector3::ZERO;
}

void CameraRig::moveFree(float seconds)
{
    // Yaw and pitch bring the step into the move node's own frame; TS_LOCAL then applies that
    // node's orientation.
    const Ogre::Vector3 step = yaw->getOrientation() * pitch->getOrientation() * moveVector * seconds;
    const Ogre::Vector3 oldPosition = moveNode->_getDerivedPosition();
    moveNode->translate(step, Ogre::Node::TS_LOCAL);
    holdInsideLimits(oldPosition);
}

// Each axis beyond the limit puts the rig at the limit on that axis and where it was before this
// frame on the other two.
void CameraRig::holdInsideLimits(const Ogre::Vector3& oldPosition)
{
    // The world position can go back in through setPosition because the free rig hangs directly
    // below the root. From (29990, 5, 0) a move to (30010, 8, 3) ends at (30000, 5, 0).
    const Ogre::Vector3 position = moveNode->_getDerivedPosition();
    for (int axis = 0; axis < 3; ++axis) {
        for (const float limit : {positionLimit, -positionLimit}) {
            const bool beyond = limit > 0 ? position[axis] > limit : position[axis] < limit;
            if (!beyond)
                continue;
            Ogre::Vector3 held = oldPosition;
            held[axis] = limit;
            moveNode->setPosition(held);
        }
    }
}

void CameraRig::orbit(float dx, float dy, float seconds)
{
    orbitPitch += Ogre::Degree(seconds * orbitRateDegrees * dy);
    orbitYaw += Ogre::Degree(seconds * orbitRateDegrees * dx);
    if (orbitYaw >= Ogre::Degree(360.0f))
        orbitYaw = 0.0f;
    else if (orbitYaw < Ogre::Radian(0.0f))
        orbitYaw = Ogre::Degree(360.0f) + orbitYaw;
    const Ogre::Radian pitchLimit = Ogre::Degree(orbitPitchLimitDegrees);
    orbitPitch = std::clamp(orbitPitch, -pitchLimit, pitchLimit);

    // Pitch tilts the +Z offset first, then yaw swings it round Y: with the move node unturned,
    // yaw 90, pitch 0 and distance 15 give (15, 0, 0) in the parent's frame.
    const Ogre::Quaternion q = moveNode->getOrientation() * Ogre::Quaternion(orbitYaw, Ogre::Vector3::UNIT_Y) *
                               Ogre::Quaternion(orbitPitch, Ogre::Vector3::UNIT_X);
    moveNode->setPosition(q * Ogre::Vector3(0.0f, 0.0f, orbitDistance));
}

// lookAt may turn a node about several axes, so its result serves just to read off one angle; the
// old orientation is put back and turned by that angle alone. Heading comes first because the
// pitch node hangs below it. At the parent's own origin there is no direction to face, and the
// view stays along -Z.
void CameraRig::aimAtFocus()
{
    moveNode->resetOrientation();
    yaw->resetOrientation();
    pitch->resetOrientation();
    refreshTransforms();
    const Ogre::Vector3 target = moveNode->getParentSceneNode()->_getDerivedPosition();

    const Ogre::Quaternion oldYaw = yaw->getOrientation();
    yaw->lookAt(target, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    const Ogre::Quaternion newYaw = yaw->getOrientation();
    yaw->setOrientation(oldYaw);
    yaw->yaw((oldYaw.Inverse() * newYaw).getYaw(), Ogre::Node::TS_PARENT);

    const Ogre::Quaternion oldPitch = pitch->getOrientation();
    pitch->lookAt(target, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    const Ogre::Quaternion newPitch = pitch->getOrientation();
    pitch->setOrientation(oldPitch);
    pitch->pitch((oldPitch.Inverse() * newPitch).getPitch(), Ogre::Node::TS_PARENT);
}

void CameraRig::attachRigTo(Ogre::SceneNode* node)
{
    // Ogre refuses a child that still has a parent, so the old link is cut first.
    moveNode->getParentSceneNode()->removeChild(moveNode);
    node->addChild(moveNode);
}

void CameraRig::focusOnParent(float largestExtent)
{
    focused = true;
    orbitPitch = 0.0f;
    orbitYaw = 0.0f;
    minimumOrbitDistance = minimumOrbit;
    orbitDistance = largestExtent + orbitMargin;
    orbit(0.0f, 0.0f, 0.0f);
    aimAtFocus();
}

void CameraRig::detachRig()
{
    focused = false;
    // Read before removeChild, while the old parent still counts towards the world placement.
    const Ogre::Vector3 position = moveNode->_getDerivedPosition();
    const Ogre::Quaternion orientation = moveNode->_getDerivedOrientation();
    moveNode->getParentSceneNode()->removeChild(moveNode);
    sceneManager->getRootSceneNode()->addChild(moveNode);
    moveNode->setPosition(position);
    moveNode->setOrientation(orientation);
    aimAtFocus();
}

void CameraRig::reset()
{
    moveNode->setPosition(Ogre::Vector3::ZERO);
    aimAtFocus();
}

void CameraRig::setLightOn(bool on)
{
    // Asking for the current state must do nothing: the light's name is fixed, and Ogre throws on
    // a second light of the same name.
    if (on == isLightOn())
        return;
    if (!on) {
        pitch->detachObject(light);
        sceneManager->destroyLight(light);
        light = nullptr;
        return;
    }
    light = sceneManager->createLight(lightName);
    light->setType(Ogre::Light::LT_SPOTLIGHT);
    light->setDiffuseColour(Ogre::ColourValue::White);
    light->setSpecularColour(Ogre::ColourValue::White);
    light->setSpotlightRange(Ogre::Degree(50.0f), Ogre::Degree(90.0f));
    pitch->attachObject(light);
}

} // namespace vantor
