/*
 * Builds entities and particle systems ahead of need, holds them in two lists, and destroys them
 * in flushPreloadedEffects after a few drawn frames. Preload calls come first, then one flush,
 * which leaves both lists empty for another round.
 */
#include "world/PreloadedResources.h"

#include "platform/ParticleSystem.h"
#include "platform/ParticleSystemManager.h"
#include "world/GameStateLink.h"
#include "world/WorldFactory.h"

#include <OgreEntity.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {

// Frames drawn before preloaded resources are released, so that each has been used once.
constexpr int preloadFramesRendered = 3;

} // namespace

void PreloadedResources::preloadEntity(const std::string& meshName)
{
    if (!scene || meshName.empty())
        return;
    // A mesh may be known to the mesh manager already, or just as a file in a resource group;
    // either will do. Creating an entity of an unknown mesh would throw.
    const bool known = Ogre::MeshManager::getSingleton().resourceExists(meshName) ||
                       Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(meshName);
    if (!known)
        return;
    Ogre::Entity* entity = scene->createEntity(meshName);
    scene->getRootSceneNode()->attachObject(entity);
    entities.push_back(entity);
}

void PreloadedResources::preloadParticleSystem(const std::string& templateName)
{
    if (!scene)
        return;
    // The list size makes the name unique: the first is "0pre load psys", the next "1pre load
    // psys". This holds because the list only grows until a flush empties it.
    platform::ParticleSystem* system = world.particles().createParticleSystem(
        std::to_string(particleSystems.size()) + "pre load psys", templateName, scene);
    if (!system)
        return;
    scene->getRootSceneNode()->attachObject(system->getOgreSystem());
    system->prepare();
    system->start();
    system->fastForward();
    particleSystems.push_back(system);
}

void PreloadedResources::flushPreloadedEffects()
{
    // Without a game state no frame is drawn, and the release below still takes place.
    for (int frame = 0; frame < preloadFramesRendered; ++frame)
        if (GameStateLink* gameState = world.getGameState())
            gameState->renderOneFrame();
    while (!particleSystems.empty()) {
        platform::ParticleSystem* system = particleSystems.front();
        particleSystems.erase(particleSystems.begin());
        world.destroyParticleSystem(system);
    }
    // An entry here implies a scene, since preloadEntity adds none without one. Each is unlisted
    // and taken off its node before it is destroyed, so neither keeps a dead pointer.
    while (!entities.empty()) {
        Ogre::Entity* entity = entities.front();
        entities.erase(entities.begin());
        entity->detachFromParent();
        scene->destroyEntity(entity);
    }
}
