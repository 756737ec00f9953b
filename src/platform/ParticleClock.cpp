/*
 * Passes the engine's update and new-particle calls on to the owning ParticleSystem, and keeps
 * each factory's clocks in a doubly linked list. A new clock goes in at the head; a deleted one is
 * unlinked before it is freed. Until an owner is set, a clock ignores both calls.
 */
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
    // Each call moves first on to the next clock, which ends the loop.
    while (first)
        destroyAffector(first);
}

Ogre::ParticleAffector* ParticleClockFactory::createAffector(Ogre::ParticleSystem* system)
{
    auto* clock = OGRE_NEW ParticleClock(system);
    clock->maker = this;
    clock->next = first;
    if (first)
        first->previous = clock;
    first = clock;
    return clock;
}

void ParticleClockFactory::destroyAffector(Ogre::ParticleAffector* affector)
{
    auto* clock = dynamic_cast<ParticleClock*>(affector);
    // The cast gives null for a null pointer or another affector type; a clock of another factory
    // is not in this list.
    if (!clock || clock->maker != this)
        return;
    unlink(clock);
    OGRE_DELETE clock;
}

void ParticleClockFactory::unlink(ParticleClock* clock)
{
    if (clock->previous)
        clock->previous->next = clock->next;
    else
        first = clock->next;
    if (clock->next)
        clock->next->previous = clock->previous;
}

std::size_t ParticleClockFactory::liveClocks() const
{
    std::size_t count = 0;
    for (const ParticleClock* clock = first; clock; clock = clock->next)
        ++count;
    return count;
}

} // namespace platform
