#include "platform/ParticleClock.h"

#include "platform/ParticleSystem.h"

namespace platform {

const char* const ParticleClock::typeName = "KestravaClock";

ParticleClock::ParticleClock(Ogre::ParticleSystem* system) : Ogre::ParticleAffector(system)
{
    mType = typeName;
}

void ParticleClock::_initParticle(Ogre::Particle* particle)
{
    if (owner)
        owner->initParticle(particle);
}

void ParticleClock::_affectParticles(Ogre::ParticleSystem*, Ogre::Real timeElapsed)
{
    if (owner)
        owner->advance(timeElapsed);
}

ParticleClockFactory::~ParticleClockFactory()
{
    for (Ogre::ParticleAffector* clock : clocks)
        OGRE_DELETE clock;
}

Ogre::ParticleAffector* ParticleClockFactory::createAffector(Ogre::ParticleSystem* system)
{
    ParticleClock* clock = OGRE_NEW ParticleClock(system);
    clocks.insert(clock);
    return clock;
}

void ParticleClockFactory::destroyAffector(Ogre::ParticleAffector* affector)
{
    if (clocks.erase(affector) > 0)
        OGRE_DELETE affector;
}

} // namespace platform
