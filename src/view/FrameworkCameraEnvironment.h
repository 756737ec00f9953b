#pragma once
// The camera environment of the running game: answers from the framework object and the sound system it is
// handed, which outlive it.
#include "view/CameraEnvironment.h"

class OgreFramework;
namespace platform {
class SoundManager;
}

class FrameworkCameraEnvironment : public CameraEnvironment
{
public:
    FrameworkCameraEnvironment(OgreFramework& framework, platform::SoundManager& sound)
        : framework(framework), sound(sound)
    {}

    float aspectRatio() const override;
    float fov() const override;
    float halfFovOverAspect() const override;
    Ogre::Viewport* mainViewport() const override;
    platform::SoundListener* soundListener() const override;
    platform::ParticleSystemManager& particles() const override;
    // The interface cues the framework keeps, once the program has them: every environment over the framework
    // gives its map cameras the same movement sound.
    CameraMoveSound* moveSound() const override;

private:
    OgreFramework& framework;
    platform::SoundManager& sound;
};
