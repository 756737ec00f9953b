/*
 * Passes each question of the cameras on to the framework or the sound system and keeps no copy,
 * so a changed value shows at the next call.
 */
#include "view/FrameworkCameraEnvironment.h"

#include "framework/OgreFramework.h"
#include "platform/SoundManager.h"

CameraMoveSound* FrameworkCameraEnvironment::moveSound() const
{
    return framework.getCameraMoveSound();
}

float FrameworkCameraEnvironment::aspectRatio() const
{
    return framework.getAspectRatio();
}

float FrameworkCameraEnvironment::fov() const
{
    return framework.getFov();
}

float FrameworkCameraEnvironment::halfFovOverAspect() const
{
    return framework.getHalfFovOverAspect();
}

Ogre::Viewport* FrameworkCameraEnvironment::mainViewport() const
{
    return framework.viewport;
}

platform::SoundListener* FrameworkCameraEnvironment::soundListener() const
{
    // Callers get null until sound is initialised and have to check for it.
    if (!framework.isSoundInitialised())
        return nullptr;
    return sound.getListener();
}

platform::ParticleSystemManager& FrameworkCameraEnvironment::particles() const
{
    // Returned as a reference, so the framework must have its particle system manager before this
    // is called.
    return *framework.particleSystemManager;
}
