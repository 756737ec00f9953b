#pragma once
// The camera environment of the running game: answers from the framework object, which must exist.
#include "view/CameraEnvironment.h"

class FrameworkCameraEnvironment : public CameraEnvironment
{
public:
    float aspectRatio() const override;
    float fov() const override;
    float halfFovOverAspect() const override;
    Ogre::Viewport* mainViewport() const override;
    platform::SoundListener* soundListener() const override;
    platform::ParticleSystemManager& particles() const override;
};
