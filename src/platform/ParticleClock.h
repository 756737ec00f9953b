#pragma once

#include <OGRE/OgreParticleAffector.h>
#include <OGRE/OgreParticleAffectorFactory.h>

#include <cstddef>

namespace platform {

class ParticleClockFactory;
class ParticleSystem;

// A hidden affector that every managed system carries: the engine calls it on each update with the
// elapsed time and for each new particle, which is how a ParticleSystem learns the passing of time
// (fades) and sizes new particles, without a frame listener of its own.
class ParticleClock : public Ogre::ParticleAffector
{
public:
    static const char* const typeName;

    explicit ParticleClock(Ogre::ParticleSystem* system);

    void setOwner(ParticleSystem* owner) { this->owner = owner; }
    void _initParticle(Ogre::Particle* particle) override;
    void _affectParticles(Ogre::ParticleSystem* system, Ogre::Real timeElapsed) override;

private:
    friend class ParticleClockFactory;

    ParticleSystem* owner = nullptr;
    // The factory that made the clock, and its neighbours in that factory's list of live clocks.
    ParticleClockFactory* maker = nullptr;
    ParticleClock* previous = nullptr;
    ParticleClock* next = nullptr;
};

// Makes and deletes the clocks. Every ship carries a dozen systems, each with its clock, and the engine's own
// bookkeeping (a list searched and shifted once per deleted affector) made tearing a crowded sector down grow
// with the square of its systems. The factory links its live clocks through the clocks themselves instead, so
// a deletion touches only the clock and its two neighbours, made with it and lying near it in memory; a table
// of clocks would be read at a random place per deletion, which misses the cache once a sector is crowded.
// The clocks left when the factory goes are deleted then, as the engine's factories do.
class ParticleClockFactory : public Ogre::ParticleAffectorFactory
{
public:
    ParticleClockFactory() = default;
    ~ParticleClockFactory() override;
    ParticleClockFactory(const ParticleClockFactory&) = delete;
    ParticleClockFactory& operator=(const ParticleClockFactory&) = delete;

    Ogre::String getName() const override { return ParticleClock::typeName; }
    Ogre::ParticleAffector* createAffector(Ogre::ParticleSystem* system) override;
    // Deletes a live clock this factory made; any other affector is left alone. Like the engine's own
    // factories, it takes each clock once: a clock already deleted is no longer an affector to hand back.
    void destroyAffector(Ogre::ParticleAffector* affector) override;
    // Counted along the list, so a broken link shows in the count.
    std::size_t liveClocks() const;

private:
    void unlink(ParticleClock* clock);

    ParticleClock* first = nullptr;
};

} // namespace platform
