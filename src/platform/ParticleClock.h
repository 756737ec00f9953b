#pragma once

#include <OGRE/OgreParticleAffector.h>
#include <OGRE/OgreParticleAffectorFactory.h>

#include <cstddef>
#include <unordered_set>

namespace platform {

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
    ParticleSystem* owner = nullptr;
};

// Makes and deletes the clocks. Every ship carries a dozen systems, each with its clock, and the engine's own
// bookkeeping (a list searched and shifted once per deleted affector) made tearing a crowded sector down grow
// with the square of its systems; the factory keeps its clocks in a set instead, and deletes the ones left
// when it goes, as the engine's factories do.
class ParticleClockFactory : public Ogre::ParticleAffectorFactory
{
public:
    ParticleClockFactory() = default;
    ~ParticleClockFactory() override;
    ParticleClockFactory(const ParticleClockFactory&) = delete;
    ParticleClockFactory& operator=(const ParticleClockFactory&) = delete;

    Ogre::String getName() const override { return ParticleClock::typeName; }
    Ogre::ParticleAffector* createAffector(Ogre::ParticleSystem* system) override;
    // Deletes a clock this factory made; anything else is left alone.
    void destroyAffector(Ogre::ParticleAffector* affector) override;
    std::size_t liveClocks() const { return clocks.size(); }

private:
    std::unordered_set<Ogre::ParticleAffector*> clocks;
};

} // namespace platform
