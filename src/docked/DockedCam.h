#pragma once
// The docked camera rig: a person walking about the hangar, a map camera in free-move mode at walking
// speed with a wide view. It starts beside the bay looking toward the hangar's middle (or, for the large
// hangar, across from the huge bay at the ship there), never above the level just below the horizon. Once placed it
// walks as a sphere of the docked physics world, which keeps it on the floor and out of the walls, the bay ship and the
// doors; the eye stands a little above the sphere's centre. It always looks at least slightly down, and a walk sounds a
// footstep every half second. The save of the docked mode writes the sphere's position and the camera's orientation.
#include <functional>

namespace Ogre {
class Node;
}

#include "view/MapCam.h"

class btRigidBody;
class DockedPhysics;

class DockedCam : public MapCam
{
public:
    static constexpr float walkSpeed = 17.0f;
    static constexpr float fovValue = 90.0f;
    static constexpr float bodyRadius = 2.5f;
    static constexpr float eyeHeight = 1.75f;
    static constexpr float footstepInterval = 0.5f;
    static constexpr float lowestPitch = -75.0f;
    static constexpr float highestPitch = -5.0f;

    // physics may be null (the rig then walks nowhere); footstep plays one step.
    DockedCam(Ogre::SceneManager* sceneManager, const std::string& name, const CameraEnvironment& environment,
              DockedPhysics* physics, std::function<void()> footstep);

    // The starting place in the ordinary hangar or in the large one, looking at the hangar's middle or, in the
    // large one, at the bay ship when there is one; the rig's sphere is made there.
    void placeInHangar(bool largeHangar, Ogre::Node* bayShip = nullptr);
    Ogre::Vector3 bodyPosition() const;
    Ogre::Quaternion bodyOrientation() const;
    btRigidBody* getBody() const { return body; }

protected:
    void clampAngles() override;
    void freeMoveStep() override;

private:
    void createBody();
    void stepFootsteps();
    // Turns the view down to the highest pitch allowed, or up to the lowest.
    void keepPitchInRange();

    DockedPhysics* physics;
    btRigidBody* body = nullptr;
    std::function<void()> footstep;
    // A step sounds only at a walk: at 0.4 of the walking speed or more, forward or sideways.
    float footstepThreshold = 0.4f * walkSpeed;
    float footstepTimer = footstepInterval;
};
