/*
 * Makes the loop's sound instance at construction, so that `play` only has to start it after the
 * start sound.
 */
#include "game/LoopingSoundObject.h"

#include "data/Sound_LibraryObject.h"

LoopingSoundObject::LoopingSoundObject(const std::string& name, Ogre::SceneManager* sceneManager, Ogre::SceneNode* node,
                                       platform::SoundManager& soundManager, const Sound_LibraryObject& definition)
    : SoundObject(name, sceneManager, node, soundManager, definition)
{
    // `front` requires the definition to list at least one file.
    currentSound = createInstance(name, definition.soundFiles.front(), true);
}

void LoopingSoundObject::play()
{
    if (started || !currentSound)
        return;
    playStartSound();
    playSound(currentSound);
}
