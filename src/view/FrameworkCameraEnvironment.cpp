#include "view/FrameworkCameraEnvironment.h"

#include "framework/OgreFramework.h"
#include "platform/SoundManager.h"

namespace {

OgreFramework& framework()
{
    return OgreFramework::getSingleton();
}

} // namespace

float FrameworkCameraEnvironment::aspectRatio() const
{
    return framework().getAspectRatio();
}

float FrameworkCameraEnvironment::fov() const
{
    return framework().getFov();
}

float FrameworkCameraEnvironment::halfFovOverAspect() const
{
    return framework().getHalfFovOverAspect();
}

Ogre::Viewport* FrameworkCameraEnvironment::mainViewport() const
{
    return framework().viewport;
}

platform::SoundListener* FrameworkCameraEnvironment::soundListener() const
{
    if (!framework().isSoundInitialised())
        return nullptr;
    return platform::SoundManager::getSingleton().getListener();
}

platform::ParticleSystemManager& FrameworkCameraEnvironment::particles() const
{
    return *framework().particleSystemManager;
}
