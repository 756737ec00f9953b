#pragma once
// What a weapon asks of the game above the simulation for its fire sound: the game state implements it
// (sounds through its sound objects); without one, weapons fire silently. Each weapon's sound is known by a
// name unique to the weapon, made on the first play and kept until the weapon releases it.

#include <cstdint>
#include <string>

namespace Ogre {
class SceneNode;
}

class WeaponSoundLink
{
public:
    virtual ~WeaponSoundLink() = default;

    // Plays the sound definition at the node: the first call makes the sound, later ones play it again.
    virtual void playWeaponSound(std::uint32_t soundId, const std::string& name, Ogre::SceneNode* node) = 0;
    // Fades the named sound out over the seconds; nothing when it was never made.
    virtual void fadeWeaponSound(const std::string& name, float seconds) = 0;
    // The weapon is going: its sound goes too.
    virtual void releaseWeaponSound(const std::string& name) = 0;
};
