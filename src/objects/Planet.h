#pragma once
// A planet of the sector: a slowly turning body, scaled by its definition, with an optional atmosphere shell
// that turns at its own rate and keeps its own scale. It has no rigid body, and serves as a gravity hop; its
// damage fields are its only physical presence.

#include "objects/DamageCollisionObject.h"
#include "objects/PhysicalObject.h"

#include <memory>
#include <vector>

class Planet_LibraryObject;

class Planet : public PhysicalObject
{
public:
    Planet(WorldFactory* world, const std::string& name, const std::string& displayName,
           Planet_LibraryObject* definition, const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
           std::uint32_t factionId);
    ~Planet() override;

    // Turns the planet and its atmosphere about their own Y axes by their rates (degrees per second), and runs
    // the damage fields.
    bool update(float seconds) override;
    Ogre::SceneNode* getAtmosphereNode() const { return atmosphereNode; }
    const std::vector<std::unique_ptr<DamageCollisionObject>>& getDamageVolumes() const { return damageVolumes; }

private:
    void createAtmosphere();
    void destroyAtmosphere();
    Planet_LibraryObject* planetDefinition() const;

    Ogre::SceneNode* atmosphereNode = nullptr;
    Ogre::Entity* atmosphereEntity = nullptr;
    std::vector<std::unique_ptr<DamageCollisionObject>> damageVolumes;
};
