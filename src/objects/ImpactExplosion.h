#pragma once
// An explosion that also makes, for a moment, an impact volume that damages, pushes and spins what is near.
// The volume takes part in the next two physics steps and is deleted in the update after them; each object
// inside it is hit once. Tactical impact explosions make no volume.

#include "objects/Explosion.h"

#include <memory>

class ImpactCollisionObject;

class ImpactExplosion : public Explosion
{
public:
    ImpactExplosion(Explosion_LibraryObject* definition, Ogre::SceneManager* sceneManager, WorldFactory* world,
                    ExplosionLink* link, const std::string& name, bool tactical);
    ~ImpactExplosion() override;

    void start(const Ogre::Vector3& position, const Ogre::Quaternion& orientation, const Ogre::Vector3& velocity,
               bool withSound) override;
    bool update(float seconds) override;

    ImpactCollisionObject* getImpactVolume() const { return impact.get(); }

private:
    std::unique_ptr<ImpactCollisionObject> impact;
    float impactTimer = 0;
};
