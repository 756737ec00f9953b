/*
 * Creates one sound instance at construction and replays it on demand.
 */
#include "game/BasicSoundObject.h"

#include "data/Sound_LibraryObject.h"
#include "platform/Sound.h"

BasicSoundObject::BasicSoundObject(const std::string& name, Ogre::SceneManager* sceneManager, Ogre::SceneNode* node,
                                   platform::SoundManager& soundManager, const Sound_LibraryObject& definition,
                                   bool loop)
    : SoundObject(name, sceneManager, node, soundManager, definition)
{
    // Only the first sound file is used, so the definition's list must not be empty.
    currentSound = createInstance(name, definition.soundFiles.front(), loop);
}

void BasicSoundObject::play()
{
    if (!currentSound)
        return;
    // An earlier run is stopped first, so playSound does not continue it.
    if (started)
        currentSound->stop();
    playSound(currentSound);
}
