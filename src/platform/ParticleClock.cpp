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

Ogre::ParticleAffector* ParticleClockFactory::createAffector(Ogre::ParticleSystem* system)
{
    ParticleClock* clock = OGRE_NEW ParticleClock(system);
    mAffectors.push_back(clock);
    return clock;
}

} // namespace platform
