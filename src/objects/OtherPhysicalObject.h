#pragma once
// A free-floating object of the "other" kind (props, wrecks, containers). It takes damage, dies with its
// definition's spin unchanged after exactly the definition's death timer, and announces its destruction on
// the combat message line.

#include "objects/PhysicalObject.h"

class Other_LibraryObject;

class OtherPhysicalObject : public PhysicalObject
{
public:
    OtherPhysicalObject(WorldFactory* world, const std::string& name, const std::string& displayName,
                        const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                        Other_LibraryObject* definition, std::uint32_t factionId);

    bool update(float seconds) override;
    void die() override;
    void onDestroyed() override;
};
