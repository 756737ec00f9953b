#pragma once
// The dust that streams past the ship camera: one particle system "kvp_dustSystem" of a template, in
// the camera's scene manager, on the flown ship's node. Its particles live only in a box around the
// camera: 800 wide and high, from 10 behind it to 600 ahead.
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <string>

namespace Ogre {
class SceneManager;
class SceneNode;
} // namespace Ogre
namespace platform {
class ParticleSystem;
class ParticleSystemManager;
} // namespace platform

class DustField
{
public:
    DustField(Ogre::SceneManager* sceneManager, platform::ParticleSystemManager& particles)
        : sceneManager(sceneManager), particles(particles)
    {}
    ~DustField() { destroy(); }
    DustField(const DustField&) = delete;
    DustField& operator=(const DustField&) = delete;

    const std::string& getTemplate() const { return templateName; }
    // A new template replaces the system by one of it (not started); an empty name changes nothing.
    void setTemplate(const std::string& name);
    bool exists() const { return system != nullptr; }
    // Makes the system when there is none: no shadows, excluded from picking.
    void create();
    // Stops the system and starts it again on node.
    void restart(Ogre::SceneNode* node);
    void stop();
    void destroy();
    // Ends every particle outside the box of the camera at rigPosition turned by cameraOrientation.
    void cull(const Ogre::Quaternion& cameraOrientation, const Ogre::Vector3& rigPosition);
    platform::ParticleSystem* getSystem() const { return system; }

private:
    Ogre::SceneManager* sceneManager;
    platform::ParticleSystemManager& particles;
    std::string templateName = "kvp_dustSystem";
    platform::ParticleSystem* system = nullptr;
};
