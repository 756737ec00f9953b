/*
 * Keeps one particle system as the projectile's visible body for the whole life of the object. The
 * constructor creates and attaches it, launch and initialisation start it together with the trail
 * particles, and the end of the flight only stops it, so the next launch can start it again.
 */
#include "weapons/Projectile_ParticleUniverse.h"

#include "data/Projectile_LibraryObject.h"
#include "platform/ParticleSystem.h"
#include "world/WorldFactory.h"

#include <OgreSceneNode.h>

namespace {
constexpr float particleRenderingMargin = 1000;
}

Projectile_ParticleUniverse::Projectile_ParticleUniverse(WorldFactory* world, const std::string& name,
                                                         Projectile_LibraryObject* definition)
    : Projectile(world, name, definition)
{
    if (!world || !getNode() || !definition || definition->projectileParticleName.empty())
        return;
    body = world->createParticleSystem(name + "projectile particle sys", definition->projectileParticleName);
    if (!body)
        return;
    // Doubling the flight distance leaves room for a viewer well away from the path; speed 500 for
    // 1 s gives 2000.
    body->setRenderingDistance(getSpeed() * definition->initialLife * 2 + particleRenderingMargin);
    getNode()->attachObject(body->getOgreSystem());
}

Projectile_ParticleUniverse::~Projectile_ParticleUniverse()
{
    if (!body)
        return;
    // The system leaves its scene node before the world destroys it.
    body->detachFromParent();
    getWorld()->destroyParticleSystem(body);
}

void Projectile_ParticleUniverse::onLaunch()
{
    onInit();
}

void Projectile_ParticleUniverse::onInit()
{
    // body is null when the definition names no particle system or its creation failed.
    if (body)
        body->start();
    startTrailParticles();
}

void Projectile_ParticleUniverse::onFinish()
{
    if (body)
        body->stop();
}
