#pragma once
// Particle and flame beams: one particle system per barrel, switched on and off at once; a particle beam
// with a dynamic range is stretched to the distance of what it hits, a flame beam keeps its length.

#include "weapons/BeamWeapon.h"

// One particle system per barrel, stretched to the hit distance when the definition asks for it.
class ParticleBeamWeapon : public BeamWeapon
{
public:
    ParticleBeamWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                       const std::vector<Ogre::Vector3>& barrels, Beam_LibraryObject* definition, bool onTurret);
    ~ParticleBeamWeapon() override;

protected:
    void beginFiring() override;
    void updateRampDown(bool fire) override;
    void showBeam(size_t barrel, float length, PhysicalObject* struck) override;
    // Each emitter in turn makes particles a third as tall as the one before, from the length down.
    virtual void setBeamLength(float length, size_t barrel);

private:
    // Made at the first shot: ships that never fire need no particle systems.
    void createBeamSystems();

    std::vector<platform::ParticleSystem*> beamSystems;
    bool lengthApplied = false;
};

// A particle beam of fixed length.
class FlameBeamWeapon : public ParticleBeamWeapon
{
public:
    using ParticleBeamWeapon::ParticleBeamWeapon;

protected:
    void setBeamLength(float, size_t) override {}
};
