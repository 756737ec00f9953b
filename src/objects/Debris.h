#pragma once
// A piece of debris; with a life limit it is finished when its life runs out. Pieces made by the world's
// debris factory are marked so that the overworld's clean-up may take them back.

#include "objects/PhysicalObject.h"

class Debris_LibraryObject;

class Debris : public PhysicalObject
{
public:
    Debris(WorldFactory* world, const std::string& name, const Ogre::Quaternion& orientation,
           const Ogre::Vector3& position, Debris_LibraryObject* definition, std::uint32_t factionId);

    bool update(float seconds) override;
    Debris_LibraryObject* getDebrisDefinition() const;
    void markWorldCreated() { worldCreated = true; }
    bool isWorldCreated() const { return worldCreated; }
    // Permanent debris never expires.
    void clearLifeLimit() { lifeLimited = false; }
    void setLifeLimited(bool value) { lifeLimited = value; }
    void setLife(float seconds) { life = seconds; }
    bool hasLifeLimit() const { return lifeLimited; }

private:
    bool worldCreated = false;
    bool lifeLimited = false;
    float life = 0;
};
