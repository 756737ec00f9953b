#pragma once
// The docked camera rig: a person walking about the hangar, a map camera in free-move mode at walking
// speed with a wide view. It starts beside the bay looking at the hangar's middle (or, for the large
// hangar, across from the huge bay). The save of the docked mode writes its position and orientation.
#include "view/MapCam.h"

class DockedCam : public MapCam
{
public:
    static constexpr float walkSpeed = 17.0f;
    static constexpr float fovValue = 90.0f;

    DockedCam(Ogre::SceneManager* sceneManager, const std::string& name, const CameraEnvironment& environment);

    // The starting place in the ordinary hangar or in the large one.
    void placeInHangar(bool largeHangar);
    Ogre::Vector3 bodyPosition() const;
    Ogre::Quaternion bodyOrientation() const;
};
