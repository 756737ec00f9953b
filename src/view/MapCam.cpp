/*
 * Moves a map camera by one step per frame, chosen by its mode. setMapInput() stores the pointer
 * and wheel and may switch to map mode; update() then runs the step of the mode, starts or fades
 * the movement sound and clears the frame's state. In map mode the pivot node is scrolled and the
 * main node zooms relative to it, while in orbit mode the camera is placed around its parent node
 * by yaw, pitch and distance. The mode changes re-parent the camera, so the order of reading and
 * moving nodes matters throughout.
 */
#include "view/MapCam.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>

#include "framework/SceneHelpers.h"
#include "view/CameraMoveSound.h"
#include "view/ModelConventions.h"

namespace {

const float edgeScroll = 0.002f;    // the pointer this near an edge scrolls
const float edgeMapMode = 0.01f;    // ... and this near the left or top edge enters map mode
const float farEdge = 0.998f;       // the right and bottom edges
const float moveSoundLinger = 0.1f; // seconds the movement sound keeps playing after the movement
const Ogre::uint32 markerVisibilityFlags = 3;

bool atScreenEdge(float x, float y)
{
    // The left and top margins are wider here than for scrolling: a pointer at 0.005 enters map
    // mode but does not scroll yet, as mapStep() wants less than 0.002.
    return x < edgeMapMode || x > farEdge || y < edgeMapMode || y > farEdge;
}

} // namespace

MapCam::MapCam(Ogre::SceneManager* sceneManager, const std::string& name, const CameraEnvironment& environment)
    : OmniCam(sceneManager, name, environment)
{
    // The camera travels with the node it hangs on but does not turn with it.
    mainNode->setInheritOrientation(false);
    // Without the mesh the marker stays null, which setMarkerVisible() and the destructor check
    // for.
    if (!meshExists("tacticalReference.mesh"))
        return;
    marker = sceneManager->createEntity(name + "camFrameOfReference", "tacticalReference.mesh");
    marker->setVisibilityFlags(markerVisibilityFlags);
    marker->setCastShadows(false);
    setQueryFlagsIgnored(marker);
    marker->setVisible(false);
    pivotNode->attachObject(marker);
}

MapCam::~MapCam()
{
    if (!marker)
        return;
    if (marker->isAttached())
        marker->getParentSceneNode()->detachObject(marker);
    sceneManager->destroyEntity(marker);
}

// ---------------------------------------------------------------------------------------------
// Frame.

void MapCam::update(float frameTime)
{
    dt = frameTime;
    switch (mode) {
    case CameraMode::Idle:
        return;
    case CameraMode::Fly:
        flyStep();
        break;
    case CameraMode::FreeMove:
        freeMoveStep();
        break;
    case CameraMode::Orbit:
        orbitStep();
        break;
    case CameraMode::Map:
        mapStep();
        break;
    case CameraMode::Follow:
    case CameraMode::MoveTo:
        moveToStep();
        break;
    case CameraMode::Drift:
        // The velocity is in the camera's axes and is turned into world axes here. Drifting
        // returns at once, so it neither touches the movement sound nor clears the frame's state.
        mainNode->translate(orientation() * velocity * dt, Ogre::Node::TS_WORLD);
        return;
    case CameraMode::Transition:
        transitionStep();
        break;
    default:
        break;
    }
    if (isMoving()) {
        moveSoundTimer = moveSoundLinger;
        if (!moveSoundMuted)
            startMoveSound();
    } else {
        // The timer bridges short pauses, so the sound is not cut at each one. With frames of 0.04
        // s it is tested at 0.1, 0.06, 0.02 and -0.02, so the fade begins in the fourth still
        // frame.
        if (moveSoundTimer < 0.0f && !moveSoundMuted)
            fadeMoveSound();
        moveSoundTimer -= dt;
    }
    clearFrameState();
}

bool MapCam::isMoving() const
{
    // Following and moving to a goal always count as movement; in the other modes only the driven
    // flags do, not a velocity that is still dying down.
    return mode == CameraMode::Follow || mode == CameraMode::MoveTo || drivenX || drivenY || drivenZoom ||
           drivenForward;
}

void MapCam::setMapInput(int yaw, int pitch, int wheel, float x, float y, float screenX, float screenY)
{
    setInput(yaw, pitch, wheel, x, y);
    pointerNX = screenX;
    pointerNY = screenY;
    // Turning the wheel breaks off a running transition. In map mode already, the call only drops
    // the target, so a pointer resting at the edge does not reset the velocities each frame.
    if (atScreenEdge(screenX, screenY) || (mode == CameraMode::Transition && wheel != 0))
        enterMapMode(true);
}

void MapCam::mapStep()
{
    if (pointerNX < edgeScroll) {
        velocity.x = -moveStep();
        drivenX = true;
    } else if (pointerNX > farEdge) {
        velocity.x = moveStep();
        drivenX = true;
    }
    if (pointerNY < edgeScroll) {
        forwardSpeed = -moveStep(); // forward, toward the top of the screen
        drivenForward = true;
    } else if (pointerNY > farEdge) {
        forwardSpeed = moveStep();
        drivenForward = true;
    }
    wheelPush();
    axisDecay();

    // The zoom is taken out of the velocity so that the pivot's sideways move leaves it out, and
    // is put back at the end for the next frame to continue from.
    const float zoom = velocity.z;
    velocity.z = 0.0f;
    pivotNode->translate(orientation() * velocity * dt, Ogre::Node::TS_WORLD);
    // Forward scrolling runs along the yaw node's z axis, not along the full view direction that
    // the sideways and zoom moves use.
    pivotNode->translate(yawNode->_getDerivedOrientation() * Ogre::Vector3(0.0f, 0.0f, forwardSpeed) * dt,
                         Ogre::Node::TS_WORLD);
    if (std::fabs(zoom) >= 1.0f) {
        // Past the distance limits the zoom pushes (or pulls) the whole rig instead of stopping.
        const float reach = pivotNode->_getDerivedPosition().distance(position());
        // With a minimum of 100 and the camera 90 from the pivot, a zoom of -50 moves the pivot
        // on, while +50 moves the camera back out.
        const bool push = (reach < minDistance && zoom < 0.0f) || (reach > maxDistance && zoom > 0.0f);
        Ogre::SceneNode* moved = push ? pivotNode : mainNode;
        moved->translate(orientation() * Ogre::Vector3(0.0f, 0.0f, zoom) * dt, Ogre::Node::TS_WORLD);
    }
    velocity.z = zoom;
}

void MapCam::wheelPush()
{
    if (wheelDelta == 0)
        return;
    const float speed = zoomSpeedInEffect();
    // Turning the wheel up gives a negative push, which is toward the view. The fraction is cut
    // off, so a speed below 1 pushes nothing.
    const float push = std::trunc(speed * (wheelDelta < 0 ? 1.0f : -1.0f));
    // The braking below looks at the sum. With speed 100 and no limit reached, -300 plus a push of
    // 100 is -200, still inward, and becomes -50; -80 plus 100 is 20 and stays, as the direction
    // has already turned.
    velocity.z = std::clamp(velocity.z + push, -zoomRateLimit(), zoomRateLimit());
    // A push against the zoom brakes it to half speed instead of stopping it.
    if (velocity.z < 0.0f && push > 0.0f)
        velocity.z = -speed / 2.0f;
    else if (velocity.z > 0.0f && push < 0.0f)
        velocity.z = speed / 2.0f;
    drivenZoom = true;
}

// The sound is asked for each time: the program keeps its interface cues only after some cameras exist.
void MapCam::startMoveSound()
{
    if (CameraMoveSound* sound = environment.moveSound())
        sound->start();
}

void MapCam::fadeMoveSound()
{
    if (CameraMoveSound* sound = environment.moveSound())
        sound->fadeOut();
}

// ---------------------------------------------------------------------------------------------
// Modes.

void MapCam::enterMapMode(bool showMarker)
{
    targetNode = nullptr;
    if (mode == CameraMode::Map)
        return;
    mode = CameraMode::Map;
    setMarkerVisible(showMarker);
    detachToRoot();
    resetVelocities();
}

// A null node means orbiting the camera's own pivot, with the marker shown. With follow set, a
// node is handed to OmniCam::follow() and the placing below is skipped.
void MapCam::orbit(Ogre::SceneNode* node, bool follow)
{
    targetNode = nullptr;
    minDistance = 100.0f;
    mode = CameraMode::Orbit;
    if (!node) {
        detachToRoot();
        setMarkerVisible(true);
        captureAngles();
    } else {
        setMarkerVisible(false);
        // Finds the model by the node's name, so only an entity named like its node is fitted;
        // otherwise the fit is skipped.
        if (sceneManager->hasEntity(node->getName()))
            fitToObject(sceneManager->getEntity(node->getName()));
        if (follow) {
            OmniCam::follow(node);
            return;
        }
        // Read before the re-parenting and applied again in world space, so the camera keeps its
        // place: at z 500 with the node at z 200, it is put back 300 from the node, however the
        // node is turned.
        const Ogre::Vector3 offset = position() - node->_getDerivedPosition();
        attachTo(node);
        mainNode->setPosition(Ogre::Vector3::ZERO);
        mainNode->translate(offset, Ogre::Node::TS_WORLD);
        // Facing the node first, so the angles read back put the next orbit step where the camera is.
        recentre();
        captureAngles();
    }
    distance = parentNode()->_getDerivedPosition().distance(position());
    resetVelocities();
}

void MapCam::placeFromAngles()
{
    clampAngles();
    // Pitch is applied before yaw, and the offset is in world axes, so a turning parent does not
    // swing the camera. Yaw 90, pitch 0 and distance 300 give (300, 0, 0); a negative pitch puts
    // the camera above.
    const Ogre::Vector3 offset = Ogre::Quaternion(Ogre::Degree(yaw), Ogre::Vector3::UNIT_Y) *
                                 Ogre::Quaternion(Ogre::Degree(pitch), Ogre::Vector3::UNIT_X) *
                                 Ogre::Vector3(0.0f, 0.0f, distance);
    mainNode->setPosition(Ogre::Vector3::ZERO);
    mainNode->translate(offset, Ogre::Node::TS_WORLD);
    recentre();
}

void MapCam::releaseTarget()
{
    // orbit() clears targetNode itself, but the node was passed by value and stays usable there.
    // With other return modes only the target is dropped and the mode stays.
    if (returnMode == CameraMode::Orbit && targetNode)
        orbit(targetNode, false);
    else if (returnMode == CameraMode::Map)
        enterMapMode(true);
    targetNode = nullptr;
}

void MapCam::restoreDefaultMode()
{
    if (mode == defaultMode)
        return;
    if (defaultMode == CameraMode::Fly) {
        setFlyMode();
    } else if (defaultMode == CameraMode::Orbit) {
        Ogre::SceneNode* parent = parentNode();
        // The pivot as parent means that no object is being orbited, which orbit() expects as
        // null.
        orbit(parent == pivotNode ? nullptr : parent, false);
    }
}

void MapCam::transitionStep()
{
    // The ramps and the elapsed time start only when the delay has run out.
    transitionDelay -= dt;
    if (transitionDelay > 0.0f)
        return;
    transitionElapsed += dt;
    moveRamp += dt;
    turnRamp += dt;
    // Each step covers the share dt of the remaining way.
    const Ogre::Vector3 delta = transitionGoal - mainNode->getPosition();
    // With dt 0.1 and 100 units to go, the steps are 10, then 9, then 8.1. The goal is approached
    // but not reached this way, so checkTransitionDone() has to end the move.
    mainNode->translate(delta * dt, Ogre::Node::TS_PARENT);
    if (returnMode == CameraMode::Orbit) {
        lookTowards(parentNode()->_getDerivedPosition(), turnRamp, Ogre::Node::TS_LOCAL, false);
        levelRoll(turnRamp);
    }
    checkTransitionDone(delta);
}

float MapCam::currentOrbitDistance() const
{
    const Ogre::SceneNode* parent = parentNode();
    if (!parent)
        return minDistance;
    return std::max(minDistance, parent->_getDerivedPosition().distance(position()));
}

void MapCam::endTransition()
{
    if (returnMode == CameraMode::Idle) {
        mode = CameraMode::Idle;
        return;
    }
    if (returnMode != CameraMode::Orbit)
        return;
    // orbit() sets yaw, pitch and distance anew after turning the camera to its parent. The values
    // of the finished transition are saved first and put back afterwards, with the distance held
    // to the minimum in force before orbit() resets it.
    captureAngles();
    const float keptYaw = yaw;
    const float keptPitch = pitch;
    const float keptDistance = currentOrbitDistance();
    Ogre::SceneNode* parent = parentNode();
    orbit(parent == pivotNode ? nullptr : parent, false);
    yaw = keptYaw;
    pitch = keptPitch;
    distance = keptDistance;
}

// ---------------------------------------------------------------------------------------------
// Targets and hand-overs.

void MapCam::onNodeDestroyed(Ogre::SceneNode* node)
{
    // Must be called while the node still exists, because its position is read and the camera may
    // still hang on it. Losing an orbited node leads to map mode; a followed or approached one is
    // replaced by its last position.
    if (!node)
        return;
    const bool orbited = mode == CameraMode::Orbit && node == parentNode();
    const bool followed = mode == CameraMode::Follow && node == targetNode;
    const bool carriedTo = mode == CameraMode::Transition && node == parentNode();
    if (orbited) {
        enterMapMode(true);
    } else if (followed || carriedTo) {
        moveTo(node->_getDerivedPosition());
    }
}

void MapCam::orbitOrMap(Ogre::SceneNode* node)
{
    // Choosing the current parent again switches back to map mode; another node, or null, is
    // orbited.
    if (node != parentNode())
        orbit(node, true);
    else
        enterMapMode(true);
}

void MapCam::takeOverFrom(MapCam& other)
{
    // The other camera is changed too: both are put in map mode first, so that the local positions
    // copied below are relative to a pivot in each.
    other.enterMapMode(true);
    other.update(0.0f);
    enterMapMode(true);
    if (Ogre::SceneNode* otherParent = other.parentNode()) {
        pivotNode->setPosition(otherParent->getPosition());
        pivotNode->setOrientation(otherParent->getOrientation());
    }
    mainNode->setPosition(other.mainNode->getPosition());
    velocity = Ogre::Vector3::ZERO;
    resetPointer();
    distance = other.distance;
    minDistance = other.minDistance;
    maxDistance = other.maxDistance;
    pitch = other.pitch;
    yaw = other.yaw;
    recentre();
}

void MapCam::freeMove()
{
    targetNode = nullptr;
    detachToRoot();
    mode = CameraMode::FreeMove;
    resetVelocities();
}

void MapCam::hideFrameOfReference()
{
    setMarkerVisible(false);
}

void MapCam::resetPointer()
{
    // The middle of the screen is at no edge, so mapStep() does not scroll until setMapInput()
    // brings a new pointer position.
    pointerNX = pointerNY = 0.5f;
}

void MapCam::setMarkerVisible(bool visible)
{
    if (marker)
        marker->setVisible(visible);
}
