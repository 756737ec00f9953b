#pragma once
// A projectile drawn by a particle system of the definition's "projectileParticleName", started with each
// flight and stopped as it ends.

#include "weapons/Projectile.h"

class Projectile_ParticleUniverse : public Projectile
{
public:
    Projectile_ParticleUniverse(WorldFactory* world, const std::string& name, Projectile_LibraryObject* definition);
    ~Projectile_ParticleUniverse() override;

protected:
    void onLaunch() override;
    void onInit() override;
    void onFinish() override;

private:
    platform::ParticleSystem* body = nullptr;
};
