#pragma once
// One explosion effect of the strategic map: a scene node, a particle system made from the definition's
// "particleSystemName" and the definition's sound, shown for the definition's "life" seconds at a time.
// Made and deleted only by MapExplosionPool, which restarts it for later hits instead of making another.
// The node stays in the scene manager while the explosion lives; it hangs under the root only while shown.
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
class Explosion_LibraryObject;
class ExplosionLink;

class OverworldExplosion
{
public:
    // Not shown until started. sounds may be null (silent).
    OverworldExplosion(Ogre::SceneManager* sceneManager, platform::ParticleSystemManager& particleManager,
                       ExplosionLink* sounds, const Explosion_LibraryObject& definition, const std::string& name);
    ~OverworldExplosion();
    OverworldExplosion(const OverworldExplosion&) = delete;
    OverworldExplosion& operator=(const OverworldExplosion&) = delete;

    // Counts the time step off; true when the time left is now below 0.
    bool update(float seconds);
    // Shows it again from the start at position.
    void start(const Ogre::Vector3& position);
    void stopParticles();
    void detachNode();

    const std::string& getName() const { return name; }
    float getRemaining() const { return remaining; }
    Ogre::SceneNode* getNode() const { return node; }

private:
    void createNode();
    void createParticles(const std::string& templateName);
    void attachNode();

    Ogre::SceneManager* sceneManager;
    platform::ParticleSystemManager& particleManager;
    ExplosionLink* sounds;
    std::string name;
    std::uint32_t soundId;
    Ogre::SceneNode* node = nullptr;
    platform::ParticleSystem* particles = nullptr;
    float life;
    float remaining;
};
