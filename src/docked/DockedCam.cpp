/*
 * Moves the hangar's walker by steering a physics sphere and letting the camera ride on it.
 * placeInHangar sets the place and the first view and makes the sphere; from then on each
 * freeMoveStep turns the view, holds its pitch in range and gives the sphere its speed. Until the
 * sphere exists the rig can look about but does not walk.
 */
#include "docked/DockedCam.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "world/physics/CollisionShapes.h"
#include "world/physics/DockedPhysics.h"

DockedCam::DockedCam(Ogre::SceneManager* sceneManager, const std::string& name, const CameraEnvironment& environment,
                     DockedPhysics* physics, std::function<void()> footstep)
    : MapCam(sceneManager, name, environment), physics(physics), footstep(std::move(footstep))
{
    freeMove();
    setFreeMoveSpeed(walkSpeed);
    setFovFromValue(fovValue);
    setPitchLimits(highestPitch, lowestPitch);
}

void DockedCam::placeInHangar(bool largeHangar, Ogre::Node* bayShip)
{
    const Ogre::Vector3 ordinary(-4.38949f, -4.44314f, -39.1788f);
    const Ogre::Vector3 large(63.6029f, -4.52451f, 32.3478f);
    setPosition(largeHangar ? large : ordinary);
    if (largeHangar && bayShip)
        aimAtNode(bayShip, true);
    else
        aimAt(Ogre::Vector3::ZERO);
    // The hangar's middle stands a little above the eye: the first view keeps to the walker's range.
    keepPitchInRange();
    // Made last, so the sphere starts where the rig has just been put.
    createBody();
}

// In the ordinary hangar the middle lies about 4.4 above the start and 39.4 away, some 6.4 degrees
// up, so the first view is turned down to -5.
void DockedCam::keepPitchInRange()
{
    const float pitchDegrees = getPitchNode()->getOrientation().getPitch().valueDegrees();
    const float kept = std::clamp(pitchDegrees, lowestPitch, highestPitch);
    if (kept != pitchDegrees)
        getPitchNode()->setOrientation(Ogre::Quaternion(Ogre::Degree(kept), Ogre::Vector3::UNIT_X));
}

void DockedCam::createBody()
{
    if (!physics)
        return;
    // Placing the rig again replaces the old sphere, which would otherwise stay in the world.
    if (body)
        physics->removeBody(body);
    body = physics->createBodyFromDimensions(pivotNode, bodyRadius, bodyRadius, bodyRadius, ShapeSphere, false,
                                             DockedPhysics::FilterCamera, false);
    // The sphere carries the rig's place only: rolling along the floor would turn the whole rig.
    body->setAngularFactor(0.0f);
}

Ogre::Vector3 DockedCam::bodyPosition() const
{
    return body ? pivotNode->_getDerivedPosition() : position();
}

Ogre::Quaternion DockedCam::bodyOrientation() const
{
    return getCamera()->getDerivedOrientation();
}

void DockedCam::clampAngles()
{
    if (yaw > 360.0f)
        yaw = 0.0f;
    else if (yaw < 0.0f)
        yaw += 360.0f;
    pitch = std::clamp(pitch, lowestPitch, highestPitch);
}

// The timer runs on while standing, so after a pause of half a second the first step sounds at
// once. The threshold is 6.8, tested separately for each direction.
void DockedCam::stepFootsteps()
{
    footstepTimer -= dt;
    if (footstepTimer > 0.0f)
        return;
    if (std::fabs(forwardSpeed) < footstepThreshold && std::fabs(velocity.x) < footstepThreshold)
        return;
    footstepTimer = footstepInterval;
    if (footstep)
        footstep();
}

void DockedCam::freeMoveStep()
{
    stepFootsteps();
    freeLook();
    keepPitchInRange();
    axisDecay();
    velocity.z = 0.0f;
    if (!body)
        return;
    // Forward speed is turned by the yaw alone: along a view pitched 60 degrees down, only half of
    // it would go across the floor.
    const Ogre::Vector3 walk =
        yawNode->_getDerivedOrientation() * Ogre::Vector3(0.0f, 0.0f, forwardSpeed) + orientation() * velocity;
    // The walk sets the sphere's speed across the floor; the fall is gravity's.
    body->setLinearVelocity(btVector3(walk.x, body->getLinearVelocity().y(), walk.z));
    mainNode->setPosition(0.0f, eyeHeight, 0.0f);
}
