#pragma once
// What an explosion asks of the game above the simulation: its sound and the shake of the player's camera.
// The game state implements it (sounds through its sound objects, the shake through the ship controller);
// without one, explosions play silently and shake nothing.

#include <cstdint>
#include <string>

namespace Ogre {
class SceneNode;
}

class ExplosionLink
{
public:
    virtual ~ExplosionLink() = default;

    // Plays the sound definition at the node; the name is unique per explosion, so a reused explosion plays
    // its own sound again.
    virtual void playExplosionSound(std::uint32_t soundId, const std::string& name, Ogre::SceneNode* node) = 0;
    // Shakes the player's camera.
    virtual void shakeCamera() = 0;
};
