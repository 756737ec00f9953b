#pragma once
// A wreck (object kind 12); it may carry working turrets, which it owns, updates and deletes. With a life
// limit it explodes when its life runs out, unless it must survive. Pieces made by the world's debris
// factory are marked so that the overworld's clean-up may take them back. At no health it is destroyed.

#include "objects/PhysicalObject.h"

#include <vector>

class Debris_LibraryObject;
class Turret;

class Debris : public PhysicalObject
{
public:
    static constexpr float extraLifeLimit = 2.0f;

    Debris(WorldFactory* world, const std::string& name, const Ogre::Quaternion& orientation,
           const Ogre::Vector3& position, Debris_LibraryObject* definition, std::uint32_t factionId);
    ~Debris() override;

    bool update(float seconds) override;
    void checkHealth() override;
    void onObjectRemoved(PhysicalObject* object) override;
    // The definition's turrets, named after the wreck with "t" and their index.
    void createTurrets();
    const std::vector<Turret*>& getTurrets() const { return turrets; }
    Debris_LibraryObject* getDebrisDefinition() const;
    void markWorldCreated() { worldCreated = true; }
    bool isWorldCreated() const { return worldCreated; }
    // Permanent debris never expires.
    void clearLifeLimit() { lifeLimited = false; }
    void setLifeLimited(bool value) { lifeLimited = value; }
    void setLife(float seconds) { life = seconds; }
    float getLife() const { return life; }
    bool hasLifeLimit() const { return lifeLimited; }

private:
    std::vector<Turret*> turrets;
    bool worldCreated = false;
    bool lifeLimited = false;
    float life = 0;
};
