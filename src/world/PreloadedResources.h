#pragma once
// Scene resources made early so that their meshes and particle templates are loaded before they are needed: an
// entity of a known mesh on the ship-mode scene's root node, a started and fast-forwarded particle system of a
// template. They are released together once the game has drawn them. Owned by the world, which forwards to it.

#include <string>
#include <vector>

class WorldFactory;
namespace Ogre {
class Entity;
class SceneManager;
} // namespace Ogre
namespace platform {
class ParticleSystem;
} // namespace platform

class PreloadedResources
{
public:
    PreloadedResources(WorldFactory& world, Ogre::SceneManager* scene) : world(world), scene(scene) {}

    // Nothing without a scene or for a mesh no resource group knows.
    void preloadEntity(const std::string& meshName);
    // Nothing without a scene or a particle-system manager.
    void preloadParticleSystem(const std::string& templateName);
    // Three frames are drawn so each preloaded resource is used once, then every one is destroyed, front first.
    void flushPreloadedEffects();

    const std::vector<Ogre::Entity*>& getEntities() const { return entities; }
    const std::vector<platform::ParticleSystem*>& getParticleSystems() const { return particleSystems; }

private:
    WorldFactory& world;
    Ogre::SceneManager* scene;
    std::vector<Ogre::Entity*> entities;
    std::vector<platform::ParticleSystem*> particleSystems;
};
