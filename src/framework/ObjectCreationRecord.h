#pragma once
// What an in-space or map object is created from when it comes out of a file: its definition, place,
// orientation, owner, names, health and flags. A plain value type; the has* flags tell whether the
// element was present at all, apart from the value it held.

#include "framework/XmlRead.h"

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <cstdint>
#include <string>

struct ObjectCreationRecord
{
    std::uint32_t objectID = 1; // hashString of the definition identifier
    Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    std::uint32_t faction = 0; // hashString of the faction identifier; 0 = none given
    std::string name;
    std::string displayName;
    bool hasGravityHop = false;
    bool bGravityHop = false;
    bool hasActive = false;
    bool bActive = false;
    float yaw = 0;
    float pitch = 0;
    float roll = 0;
    Ogre::Vector3 linearVelocity = Ogre::Vector3::ZERO;
    Ogre::Vector3 angularVelocity = Ogre::Vector3::ZERO;
    float healthAsPercent = 1.1f;
    bool bMustSurvive = false;
    bool bCritical = false;
    bool bUnlock = false;
    bool bAutoRotate = true;
    bool bActivateOnDamage = false;
    bool bTriggerDamage = false;
    bool hasScale = false;
    float scale = 1.0f;
};

// Fills a record from the direct children of an object element; a missing child keeps the default.
ObjectCreationRecord readObjectAttributes(const XmlNode* element);
