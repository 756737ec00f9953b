#include "docked/DockedCam.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>

DockedCam::DockedCam(Ogre::SceneManager* sceneManager, const std::string& name, const CameraEnvironment& environment)
    : MapCam(sceneManager, name, environment)
{
    freeMove();
    setFreeMoveSpeed(walkSpeed);
    setFovFromValue(fovValue);
}

void DockedCam::placeInHangar(bool largeHangar)
{
    const Ogre::Vector3 ordinary(-4.38949f, -4.44314f, -39.1788f);
    const Ogre::Vector3 large(63.6029f, -4.52451f, 32.3478f);
    setPosition(largeHangar ? large : ordinary);
    aimAt(Ogre::Vector3::ZERO);
}

Ogre::Vector3 DockedCam::bodyPosition() const
{
    return getMainNode()->_getDerivedPosition();
}

Ogre::Quaternion DockedCam::bodyOrientation() const
{
    return getCamera()->getDerivedOrientation();
}
