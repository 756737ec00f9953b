#pragma once
// A free-floating object of the "other" kind (props, wrecks, containers). With engines ("bEngines") it brakes
// itself to a standstill and damps its rotation; without them it drifts. It takes damage, dies with its
// definition's spin unchanged and its pre-explosion after exactly the definition's death timer, and
// announces its destruction on the combat message line.

#include "objects/Mover.h"

class Other_LibraryObject;

class OtherPhysicalObject : public Mover
{
public:
    OtherPhysicalObject(WorldFactory* world, const std::string& name, const std::string& displayName,
                        const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                        Other_LibraryObject* definition, std::uint32_t factionId);

    bool update(float seconds) override;
    // Once: the engines go off for good (no more rotation control), the spin and the pre-explosion.
    void die() override;
    void onDestroyed() override;
    bool hasEngines() const { return engines; }

private:
    bool engines;
};
