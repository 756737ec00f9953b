#pragma once
// An asteroid (object kind 8): rock to be shot or mined, maybe carrying ore. Hits and mining knock "baby"
// asteroids off it (at most one every 1.5 s, after enough damage since the last); when destroyed it
// breaks into up to two smaller pieces that drift apart along their local Y axes. It may have a limited
// life, which counts down only while nothing carries it; a miner may claim it; the overworld marks bonus
// asteroids, whose ore counts times the world's ore multiplier.

#include "objects/PhysicalObject.h"

class Asteroid_LibraryObject;

class Asteroid : public PhysicalObject
{
public:
    static constexpr float babyPauseSeconds = 1.5f;

    Asteroid(WorldFactory* world, const std::string& name, const std::string& displayName,
             const Ogre::Quaternion& orientation, const Ogre::Vector3& position, Asteroid_LibraryObject* definition);

    bool update(float seconds) override;
    // Asteroids are never spared by a dying state and take hits undoubled; each hit may knock off a baby.
    void takeDamage(float amount, bool doubled, PhysicalObject* attacker, const Ogre::Vector3& position,
                    const Ogre::Quaternion& orientation, PhysicalObject* aimedAt, WeaponType weaponType) override;
    // Mining damage: armour counts per second and no must-survive floor holds.
    void takeMiningDamage(float amount, const Ogre::Vector3& position, const Ogre::Quaternion& orientation);
    // At no health the asteroid breaks up, once: several hits in one frame make no second set of pieces.
    void checkHealth() override;
    void onDestroyed() override;

    // The definition's asteroid type: 0 mineable, 1 ore.
    int getAsteroidType() const;
    // The definition's ore value for an ore asteroid still in the sector with life left, else 0.
    int getOreValue() const;
    // The ore factor of the player's encounter for a bonus asteroid, else 1.
    float getOreMultiplier() const;
    bool isClaimed() const { return claimed; }
    void setClaimed(bool value) { claimed = value; }
    bool hasOreBonus() const { return oreBonus; }
    void setOreBonus(bool value) { oreBonus = value; }
    // A timer above 1 s switches the life limit on; it is never switched off.
    void setLifeTimer(float seconds);
    // Lowers the timer to the value (never raises it); the limit goes on as with setLifeTimer.
    void capLifeTimer(float seconds);
    bool isLifeLimited() const { return lifeLimited; }
    float getLifeTimer() const { return lifeTimer; }

private:
    const Asteroid_LibraryObject* asteroidDefinition() const;
    void spawnBaby(float amount, const Ogre::Vector3& position, const Ogre::Quaternion& orientation);
    Ogre::Vector3 randomDeathVelocity() const;

    float babySpawnDamage = 40;
    float damageSinceBaby = 0;
    bool lifeLimited = false;
    float lifeTimer = 0;
    float timeSinceBaby = 0;
    bool claimed = false;
    bool oreBonus = false;
};
