/*
 * Keeps a pool of sounds made from the file list and points the current sound at whichever one
 * plays. The pool owns its sounds; ownsCurrentSound tells whether the current one lies outside it,
 * which decides who destroys it. Derived classes change which sound is picked and hand it to
 * playChosen.
 */
#include "game/MultiSoundObject.h"

#include "data/Sound_LibraryObject.h"
#include "platform/Sound.h"

MultiSoundObject::MultiSoundObject(const std::string& name, Ogre::SceneManager* sceneManager, Ogre::SceneNode* node,
                                   platform::SoundManager& soundManager, const Sound_LibraryObject& definition,
                                   std::vector<std::string> files)
    : SoundObject(name, sceneManager, node, soundManager, definition), fileList(std::move(files))
{
    ownsCurrentSound = false;
    createInstances();
}

MultiSoundObject::~MultiSoundObject()
{
    // An instance may still be the current sound, so the pointer is cleared before the pool is
    // destroyed and the base destructor, which runs afterwards, finds no dangling pointer.
    if (!ownsCurrentSound)
        currentSound = nullptr;
    for (platform::Sound*& sound : instances)
        destroySound(sound);
}

void MultiSoundObject::createInstances()
{
    for (std::size_t i = 0; i < fileList.size(); ++i)
        if (platform::Sound* sound = createInstance(soundObjectName + std::to_string(i), fileList[i], false))
            instances.push_back(sound);
}

platform::Sound* MultiSoundObject::appendInstance(const std::string& file)
{
    // A maxSounds of 0 or less sets no cap; with 3, a fourth instance is refused.
    if (definition.maxSounds > 0 && instanceCount() >= definition.maxSounds)
        return nullptr;
    platform::Sound* sound = createInstance(soundObjectName + std::to_string(instances.size()), file, false);
    if (sound)
        instances.push_back(sound);
    return sound;
}

platform::Sound* MultiSoundObject::makeNextInstance()
{
    return fileList.empty() ? nullptr : appendInstance(fileList.front());
}

void MultiSoundObject::playChosen(platform::Sound* sound)
{
    if (!sound)
        return;
    // A sound made by a file switch is ours alone; the instances belong to the list.
    if (ownsCurrentSound && currentSound)
        retire(currentSound);
    ownsCurrentSound = false;
    currentSound = sound;
    playSound(sound);
}

void MultiSoundObject::play()
{
    if (instances.empty())
        return;
    if (nextIndex >= instanceCount())
        nextIndex = 0;
    platform::Sound* sound = instances[nextIndex++];
    // With three instances the turns go 0, 1, 2, 0. If instance 1 is busy, a new copy plays
    // instead and the next call begins at 0; at the cap the copy is null and this call starts
    // nothing.
    if (sound->isPlaying()) {
        sound = makeNextInstance();
        nextIndex = 0;
    }
    playChosen(sound);
}

void MultiSoundObject::stop()
{
    if (!started)
        return;
    started = false;
    playTailSound();
}

std::vector<platform::Sound*> MultiSoundObject::nodeSounds() const
{
    std::vector<platform::Sound*> sounds = instances;
    sounds.push_back(SoundObject::nodeSounds().back());
    return sounds;
}
