#pragma once
// A collision weapon (weapon type 7): damage by contact, such as a ram or a drill. Its "damage" is a
// plain value, not the damage sub-record.

#include "data/Hardpoint_LibraryObject.h"

#include <cstdint>
#include <string>
#include <vector>

class CollisionWeapon_LibraryObject final : public Hardpoint_LibraryObject
{
public:
    Ogre::Vector3 size = Ogre::Vector3(1, 1, 1);
    int collisionWeaponType = 0;
    std::vector<std::string> rotateBones;
    float rotateSpeed = 360;
    std::string hitParticleName;
    std::uint32_t hitSoundID = 0;
    std::string particleEffectName;
    Ogre::Vector3 particlePosition = Ogre::Vector3::ZERO;
    float damage = 100;
    bool bStopsDamage = true;
    bool bSticky = false;
    float penetrateZ = 0;
    bool bRepair = false;
    float stopEngineTime = -1;
    float stopEngineMax = 1;
    float stopManeuveringTime = -1;
    float stopManeuveringMax = 1;

    explicit CollisionWeapon_LibraryObject(XmlNode* document);

    void readCollisionWeaponKeys(XmlNode* document);
};
