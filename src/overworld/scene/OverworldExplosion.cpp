/*
 * Runs one reusable explosion effect. The constructor makes the node and particles, and each start
 * resets the countdown, places the node and sets off particles and sound. The update only counts
 * down and reports the end; stopping the particles and detaching the node are left to the owner.
 */
#include "overworld/scene/OverworldExplosion.h"

#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "data/Explosion_LibraryObject.h"
#include "framework/SceneHelpers.h"
#include "objects/ExplosionLink.h"
#include "platform/ParticleSystemManager.h"

OverworldExplosion::OverworldExplosion(Ogre::SceneManager* sceneManager,
                                       platform::ParticleSystemManager& particleManager, ExplosionLink* sounds,
                                       const Explosion_LibraryObject& definition, const std::string& name)
    : sceneManager(sceneManager), particleManager(particleManager), sounds(sounds), name(name),
      soundId(definition.explosionSoundID), life(definition.life), remaining(definition.life)
{
    createNode();
    createParticles(definition.particleSystemName);
}

OverworldExplosion::~OverworldExplosion()
{
    // The particles go while the node their system is attached to still exists.
    if (particles)
        particleManager.destroyParticleSystem(particles, sceneManager);
    detachNode();
    sceneManager->destroySceneNode(node);
}

void OverworldExplosion::createNode()
{
    // The new node hangs under the root at once, so attachNode has work only after a detachNode.
    node = sceneManager->getRootSceneNode()->createChildSceneNode(name);
}

void OverworldExplosion::createParticles(const std::string& templateName)
{
    particles = particleManager.createParticleSystem(name, templateName, sceneManager);
    // Without a system the explosion still counts down and plays its sound.
    if (!particles)
        return;
    Ogre::ParticleSystem* system = particles->getOgreSystem();
    setQueryFlagsIgnored(system);
    system->setCastShadows(false);
    node->attachObject(system);
}

bool OverworldExplosion::update(float seconds)
{
    remaining -= seconds;
    // Exactly 0 still counts as running: a life of 1 with steps of 0.5 ends on the third call.
    return remaining < 0.0f;
}

void OverworldExplosion::start(const Ogre::Vector3& position)
{
    remaining = life;
    attachNode();
    node->setPosition(position);
    if (particles)
        particles->start();
    if (sounds && soundId != 0)
        sounds->playExplosionSound(soundId, name + "ExplosionSound", node);
}

void OverworldExplosion::stopParticles()
{
    if (particles)
        particles->stop();
}

void OverworldExplosion::attachNode()
{
    // Ogre does not accept a child that already has a parent, so a restart while shown must skip
    // this.
    if (!node->getParent())
        sceneManager->getRootSceneNode()->addChild(node);
}

void OverworldExplosion::detachNode()
{
    if (Ogre::Node* parent = node->getParent())
        parent->removeChild(node);
}
