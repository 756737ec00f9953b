/*
 * Plays the instances in a shuffled order held in playQueue, which is refilled once it is empty. A
 * busy instance is passed over for the next in the queue, and when none is left a copy of a random
 * file is made instead.
 */
#include "game/RandomSequenceSoundObject.h"

#include "data/Sound_LibraryObject.h"
#include "framework/Random.h"
#include "platform/Sound.h"

RandomSequenceSoundObject::RandomSequenceSoundObject(const std::string& name, Ogre::SceneManager* sceneManager,
                                                     Ogre::SceneNode* node, platform::SoundManager& soundManager,
                                                     const Sound_LibraryObject& definition)
    : MultiSoundObject(name, sceneManager, node, soundManager, definition, definition.soundFiles)
{}

void RandomSequenceSoundObject::reshuffle()
{
    if (instances.empty())
        createInstances();
    std::vector<int> remaining;
    for (int i = 0; i < instanceCount(); ++i)
        remaining.push_back(i);
    playQueue.clear();
    // An index leaves the list when drawn, so no instance comes up twice in a round. With 0, 1, 2
    // and a pick of 1, instance 1 is queued and 0, 2 remain.
    while (!remaining.empty()) {
        const int pick = randomInt(static_cast<int>(remaining.size()));
        playQueue.push_back(instances[remaining[pick]]);
        remaining.erase(remaining.begin() + pick);
    }
}

void RandomSequenceSoundObject::play()
{
    if (playQueue.empty())
        reshuffle();
    platform::Sound* chosen = nullptr;
    while (!playQueue.empty() && !chosen) {
        platform::Sound* next = playQueue.front();
        playQueue.pop_front();
        if (!next->isPlaying())
            chosen = next;
    }
    // A new copy joins instances but not playQueue, so it enters the order at the next reshuffle.
    playChosen(chosen ? chosen : makeNextInstance());
}

platform::Sound* RandomSequenceSoundObject::makeNextInstance()
{
    const std::vector<std::string>& files = definition.soundFiles;
    return files.empty() ? nullptr : appendInstance(files[randomInt(static_cast<int>(files.size()))]);
}
