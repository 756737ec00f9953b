#pragma once
// What an object of the world asks of the game above the simulation for its own sounds (engines, docks,
// afterburner burns, gates): the game state implements it over its sound objects; the world holds it, and
// without one every object is silent. Each sound is known by a name unique among live sounds (the object's
// unique name and a suffix), made on the first play and kept until its object releases it.

#include <cstdint>
#include <string>

namespace Ogre {
class SceneNode;
}

class ObjectSoundLink
{
public:
    virtual ~ObjectSoundLink() = default;

    // Plays the sound definition at the node: the first call makes the sound, later ones play it again, as its
    // definition's kind says (one-shot or looping). Nothing while the world's sound is switched off.
    virtual void playObjectSound(std::uint32_t soundId, const std::string& name, Ogre::SceneNode* node) = 0;
    // Fades the named sound out over the seconds; nothing when it was never made.
    virtual void fadeObjectSound(const std::string& name, float seconds) = 0;
    // Swaps the named running sound for another file of its set; nothing when never made or the set has one.
    virtual void switchObjectSoundVariant(const std::string& name) = 0;
    // The object is going: its sound goes too, before the object's node does.
    virtual void releaseObjectSound(const std::string& name) = 0;
};
