#pragma once
// An explosion definition ("Data/Explosions"): particle template, sound, forces, shake and the
// area-of-effect field it may leave behind.

#include "data/LibraryObject.h"
#include "framework/XmlRead.h"

#include <cstdint>
#include <string>

class Explosion_LibraryObject : public LibraryObject
{
public:
    explicit Explosion_LibraryObject(XmlNode* document);

    int explosionType = 0;
    std::string particleSystemName = "explosionSmall";
    std::uint32_t explosionSoundID = 0;
    float renderingDistance = 2500.0f;
    Ogre::Vector3 impactSize = Ogre::Vector3::ZERO;
    float pushForce = 0.0f;
    float angularForce = 0.0f;
    float damage = 0.0f;
    float life = 1.5f;
    bool bCausesShake = false;
    float shakeDistance = 300.0f;
    int maxSounds = 1;
    std::uint32_t areaOfEffectID = 0;
};
