#pragma once
// One sound that a ship part owns through the world's object sound link (a drive's enter sound, an ability's
// active sound): made on its first play under a name unique among live sounds, and kept until its owner
// releases it.
// - Fading or releasing a sound that was never made does nothing, so the link never hears of it.
// - Without a link nothing sounds, and the sound stays unmade.

#include <cstdint>
#include <string>

namespace Ogre {
class SceneNode;
}
class ObjectSoundLink;

class OwnedSound
{
public:
    OwnedSound(std::string name, std::uint32_t soundId);

    void play(ObjectSoundLink* link, Ogre::SceneNode* node);
    void fade(ObjectSoundLink* link, float seconds) const;
    void release(ObjectSoundLink* link) const;

    const std::string& getName() const { return name; }

private:
    std::string name;
    std::uint32_t soundId;
    bool made = false;
};
