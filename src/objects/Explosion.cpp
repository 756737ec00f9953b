/*
 * Plays a particle effect on a scene node of its own for a limited time and can be started again
 * afterwards. The constructor builds node and effect once; without a scene manager there is
 * neither, without a world no effect, so the other methods test both pointers before use. start
 * rewinds the timer and may trigger sound, shake and a field. update only drifts and ages: the
 * caller must react to its true with leaveScene.
 */
#include "objects/Explosion.h"

#include "data/Explosion_LibraryObject.h"
#include "objects/ExplosionLink.h"
#include "platform/ParticleSystemManager.h"
#include "world/WorldFactory.h"

#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {

constexpr float tacticalRenderingDistance = 5000;

} // namespace

Explosion::Explosion(Explosion_LibraryObject* definition, Ogre::SceneManager* sceneManager, WorldFactory* world,
                     ExplosionLink* link, const std::string& name, bool tactical)
    : definition(definition), sceneManager(sceneManager), world(world), link(link), name(tactical ? name + "t" : name),
      life(definition->life), lifeTimer(definition->life), tactical(tactical),
      shake(!tactical && definition->bCausesShake)
{
    if (!sceneManager)
        return;
    node = sceneManager->getRootSceneNode()->createChildSceneNode(this->name);
    createEffect();
}

Explosion::~Explosion()
{
    // The particle system goes first, while the node it was attached to still exists.
    if (effect)
        world->particles().destroyParticleSystem(effect, sceneManager);
    if (node)
        sceneManager->destroySceneNode(node);
}

void Explosion::createEffect()
{
    if (!world)
        return;
    // The world's explosions get the ship-mode particle settings; a tactical scene sets its own below.
    effect = tactical ? world->particles().createParticleSystem(name, definition->particleSystemName, sceneManager)
                      : world->createParticleSystem(name, definition->particleSystemName);
    if (!effect)
        return;
    Ogre::ParticleSystem* system = effect->getOgreSystem();
    if (tactical) {
        system->setQueryFlags(0);
        system->setCastShadows(false);
        system->setRenderingDistance(tacticalRenderingDistance);
    }
    node->attachObject(system);
}

float Explosion::cameraDistance(const Ogre::Vector3& position) const
{
    // Without a world the distance is taken from the origin, so (3, 4, 0) is 5 away.
    return world ? world->distanceFromCamera(position) : position.length();
}

void Explosion::start(const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                      const Ogre::Vector3& startVelocity, bool withSound)
{
    lifeTimer = life;
    velocity = startVelocity;
    if (node) {
        // A finished explosion was detached by leaveScene and has to be hung under the root again.
        // One taken over while playing still has its parent, and Ogre does not accept a child that
        // already has one.
        if (!node->getParent())
            sceneManager->getRootSceneNode()->addChild(node);
        node->setPosition(position);
        node->setOrientation(orientation);
    }
    const float distance = cameraDistance(position);
    if (effect && definition->renderingDistance > distance)
        effect->start();
    if (withSound && link && definition->explosionSoundID != 0)
        link->playExplosionSound(definition->explosionSoundID, name + "ExplosionSound", node);
    if (shake && link && distance < definition->shakeDistance)
        link->shakeCamera();
    if (world && definition->areaOfEffectID != 0)
        world->getFactories().createAreaOfEffect(definition->areaOfEffectID, position, Ogre::Vector3::ZERO);
}

bool Explosion::update(float seconds)
{
    if (node)
        node->translate(velocity * seconds, Ogre::Node::TS_PARENT);
    lifeTimer -= seconds;
    // Zero still counts as playing: a life of 1 in steps of 0.5 stands at 0 after two updates, and
    // the third answers true.
    return lifeTimer < 0;
}

void Explosion::stopEffect()
{
    if (effect)
        effect->stop();
}

void Explosion::leaveScene()
{
    if (node && node->getParent())
        node->getParent()->removeChild(node);
}

void Explosion::moveBy(const Ogre::Vector3& offset)
{
    if (node)
        node->translate(offset, Ogre::Node::TS_PARENT);
}

bool Explosion::isEffectRunning() const
{
    return effect && effect->isRunning();
}
