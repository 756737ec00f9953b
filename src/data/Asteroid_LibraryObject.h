#pragma once
// An asteroid definition, with the smaller asteroids it sheds when hit and leaves behind when destroyed.
// Built once by the library from one file of "Data/Asteroids"; read-only afterwards.

#include "data/PhysicalObject_LibraryObject.h"

#include <cstdint>
#include <vector>

struct BabyAsteroidRecord
{
    std::uint32_t asteroidID = 0;
    float lifeTimer = 0;
    Ogre::Vector3 linearVelocity = Ogre::Vector3(3, 3, 10);
};

class Asteroid_LibraryObject : public PhysicalObject_LibraryObject
{
public:
    bool bShowInTactical = false;
    float babySpawnDamage = 40;
    std::vector<BabyAsteroidRecord> babies;
    std::uint32_t babyExplosionID = 0;
    std::vector<std::uint32_t> deathSpawnIDs; // at most two
    Ogre::Vector3 deathLinearVelocity = Ogre::Vector3(1, 5, 1);
    int asteroidSize = 0; // "tiny" when absent; an unknown word gives "small"
    int asteroidType = 0;
    int oreValue = 0;
    bool bCanAddViaBattleEditorSlider = true;

    explicit Asteroid_LibraryObject(XmlNode* document);

    void readAsteroidKeys(XmlNode* document);
};
