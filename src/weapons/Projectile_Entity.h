#pragma once
// A projectile drawn as a mesh (the definition's "meshName", with its "materialName" when one is given),
// seen from afar as far as it can fly and skipped by the picking rays. Its trail, when it has one, leaves
// from the mesh's tail.

#include "weapons/Projectile.h"

namespace Ogre {
class Entity;
}

class Projectile_Entity : public Projectile
{
public:
    Projectile_Entity(WorldFactory* world, const std::string& name, Projectile_LibraryObject* definition);
    ~Projectile_Entity() override;

    Ogre::Entity* getEntity() const { return entity; }

private:
    Ogre::Entity* entity = nullptr;
};
