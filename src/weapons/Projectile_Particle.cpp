/*
 * Draws a projectile with a particle system that is created once, attached to the projectile's
 * node and restarted for each launch. onLaunch and onInit share the same start, onFinish stops the
 * system, and the destructor hands it back to the world.
 */
#include "weapons/Projectile_Particle.h"

#include "data/Projectile_LibraryObject.h"
#include "platform/ParticleSystem.h"
#include "world/WorldFactory.h"

#include <OgreSceneNode.h>

namespace {
constexpr float particleRenderingMargin = 1000;
}

Projectile_Particle::Projectile_Particle(WorldFactory* world, const std::string& name,
                                         Projectile_LibraryObject* definition)
    : Projectile(world, name, definition)
{
    if (!world || !getNode() || !definition || definition->projectileParticleName.empty())
        return;
    body = world->createParticleSystem(name + " projectile particles", definition->projectileParticleName);
    if (!body)
        return;
    // Speed 300 for 2 s gives 600 * 2 + 1000 = 2200.
    body->setRenderingDistance(getSpeed() * definition->initialLife * 2 + particleRenderingMargin);
    getNode()->attachObject(body->getOgreSystem());
}

Projectile_Particle::~Projectile_Particle()
{
    if (!body)
        return;
    body->detachFromParent();
    getWorld()->destroyParticleSystem(body);
}

void Projectile_Particle::onLaunch()
{
    onInit();
}

void Projectile_Particle::onInit()
{
    if (body)
        body->start();
    // The trail starts even when there is no body system to show.
    startTrailParticles();
}

void Projectile_Particle::onFinish()
{
    if (body)
        body->stop();
}
