/*
 * Passes play, fade and release to the sound link under one fixed name; the made flag, set by the
 * first play that has a link, gates the other two.
 */
#include "ships/OwnedSound.h"

#include "world/ObjectSoundLink.h"

OwnedSound::OwnedSound(std::string name, std::uint32_t soundId) : name(std::move(name)), soundId(soundId) {}

void OwnedSound::play(ObjectSoundLink* link, Ogre::SceneNode* node)
{
    if (!link)
        return;
    link->playObjectSound(soundId, name, node);
    made = true;
}

void OwnedSound::fade(ObjectSoundLink* link, float seconds) const
{
    if (link && made)
        link->fadeObjectSound(name, seconds);
}

void OwnedSound::release(ObjectSoundLink* link) const
{
    if (link && made)
        link->releaseObjectSound(name);
}
