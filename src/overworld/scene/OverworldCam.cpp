/*
 * Sets the map rig's speed, near clip and orbit range, then replaces the base rig's angle clamping
 * and step scaling.
 */
#include "overworld/scene/OverworldCam.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>

#include <algorithm>

namespace {

const float cameraSpeed = 10.0f;
const float nearClipDistance = 0.1f;
const float maxOrbitDistance = 6000.0f;
const float lowestPitch = -75.0f;
const float highestPitch = -5.0f;
const float hangingSpeedFactor = 0.35f;

} // namespace

OverworldCam::OverworldCam(Ogre::SceneManager* sceneManager, const std::string& name,
                           const CameraEnvironment& environment)
    : MapCam(sceneManager, name, environment)
{
    setCameraSpeed(cameraSpeed);
    camera->setNearClipDistance(nearClipDistance);
    // The near limit is read back from the base rig, so only the far one is new.
    setDistanceLimits(getMinDistance(), maxOrbitDistance);
}

void OverworldCam::clampAngles()
{
    // One call corrects by one turn at most: 370 becomes 0, -10 becomes 350, and -400 becomes -40.
    if (yaw > 360.0f)
        yaw = 0.0f;
    else if (yaw < 0.0f)
        yaw += 360.0f;
    pitch = std::clamp(pitch, lowestPitch, highestPitch);
}

float OverworldCam::speedFactor() const
{
    return mainNode->getParentSceneNode() ? hangingSpeedFactor : 1.0f;
}

void OverworldCam::enterMapMode(bool /*showMarker*/) {}
