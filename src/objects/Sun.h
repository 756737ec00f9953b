#pragma once
// A sun of the sector: a solid body that burns ships, cargo pods and missiles touching it, turning slowly,
// with a flare billboard where it stands. It lights the scene itself (a point light) only while no distant
// sun does: the two depend on the world's sun-light answer with opposite meanings.

#include "objects/DamageCollisionObject.h"
#include "objects/PhysicalObject.h"

#include <memory>
#include <vector>

class Sun_LibraryObject;
namespace Ogre {
class BillboardSet;
class Light;
} // namespace Ogre

class Sun : public PhysicalObject
{
public:
    Sun(WorldFactory* world, const std::string& name, const std::string& displayName, Sun_LibraryObject* definition,
        const Ogre::Vector3& position);
    ~Sun() override;

    // Turns about its own Y axis by the definition's rate (degrees per second); true once destroyed.
    bool update(float seconds) override;
    Ogre::Light* getLight() const { return light; }
    Ogre::BillboardSet* getFlare() const { return flareSet; }
    // Made with the sun at its position; they do not follow it.
    const std::vector<std::unique_ptr<DamageCollisionObject>>& getDamageVolumes() const { return damageVolumes; }

private:
    Sun_LibraryObject* sunDefinition() const;

    Ogre::BillboardSet* flareSet = nullptr;
    Ogre::Light* light = nullptr;
    std::vector<std::unique_ptr<DamageCollisionObject>> damageVolumes;
};
