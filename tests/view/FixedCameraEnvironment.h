#pragma once
// A camera environment with settable answers, for rigs tested without the framework.
#include "platform/ParticleSystemManager.h"
#include "view/CameraEnvironment.h"

class FixedCameraEnvironment : public CameraEnvironment
{
public:
    float aspectRatio() const override { return aspect; }
    float fov() const override { return fieldOfView; }
    float halfFovOverAspect() const override { return fieldOfView / 2.0f / aspect; }
    Ogre::Viewport* mainViewport() const override { return viewport; }
    platform::SoundListener* soundListener() const override { return listener; }
    platform::ParticleSystemManager& particles() const override
    {
        return platform::ParticleSystemManager::getSingleton();
    }

    CameraMoveSound* moveSound() const override { return move; }

    float aspect = 1.6f;
    float fieldOfView = 120.0f;
    Ogre::Viewport* viewport = nullptr;
    platform::SoundListener* listener = nullptr;
    CameraMoveSound* move = nullptr;
};
