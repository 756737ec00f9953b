/*
 * Plays a random instance of the definition's files, unless the current sound is still running.
 */
#include "game/OneAtATimeSoundObject.h"

#include "data/Sound_LibraryObject.h"
#include "framework/Random.h"
#include "platform/Sound.h"

OneAtATimeSoundObject::OneAtATimeSoundObject(const std::string& name, Ogre::SceneManager* sceneManager,
                                             Ogre::SceneNode* node, platform::SoundManager& soundManager,
                                             const Sound_LibraryObject& definition)
    : MultiSoundObject(name, sceneManager, node, soundManager, definition, definition.soundFiles)
{}

void OneAtATimeSoundObject::play()
{
    // Checked before the draw, so a call made during playback changes nothing.
    if (currentSound && currentSound->isPlaying())
        return;
    if (instances.empty())
        return;
    // The same file can come up twice running, since earlier draws are not remembered.
    playChosen(instances[randomInt(instanceCount())]);
}
