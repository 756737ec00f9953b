#pragma once

#include <OGRE/OgreParticleAffector.h>
#include <OGRE/OgreParticleAffectorFactory.h>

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

class ParticleClockFactory : public Ogre::ParticleAffectorFactory
{
public:
    Ogre::String getName() const override { return ParticleClock::typeName; }
    Ogre::ParticleAffector* createAffector(Ogre::ParticleSystem* system) override;
};

} // namespace platform
