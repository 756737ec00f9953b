#pragma once
// What a camera rig reads from the program around it: the main viewport's shape, the player's field of
// view, the main viewport itself, the 3D sound listener and the particle-effect manager its dust is made by. The
// framework answers it in the game (FrameworkCameraEnvironment); tests answer it with fixed values.

namespace Ogre {
class Viewport;
}
class CameraMoveSound;
namespace platform {
class ParticleSystemManager;
class SoundListener;
} // namespace platform

class CameraEnvironment
{
public:
    virtual ~CameraEnvironment() = default;

    // The main viewport's actual width over its actual height.
    virtual float aspectRatio() const = 0;
    // The field of view in degrees last set through the options.
    virtual float fov() const = 0;
    // fov / 2 / aspect ratio in degrees: the vertical field of view the cameras use.
    virtual float halfFovOverAspect() const = 0;
    // The viewport whose camera `OmniCam::activate` replaces; null when there is none.
    virtual Ogre::Viewport* mainViewport() const = 0;
    // The 3D sound listener, or null while no sound driver runs.
    virtual platform::SoundListener* soundListener() const = 0;
    virtual platform::ParticleSystemManager& particles() const = 0;
    // The held sound of a moving map camera; null where the program has no interface cues.
    virtual CameraMoveSound* moveSound() const = 0;
};
