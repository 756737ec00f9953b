#pragma once
// Several instances made from a list of files, played in turn: when the next instance is still
// playing, another copy of the first file is made (up to the definition's "maxSounds") and the turn
// starts over. `stop` forgets the start and plays the tail; instances already playing run to their
// end. The base of the pick-one, sequence, one-at-a-time and random classes.
#include "game/SoundObject.h"

class MultiSoundObject : public SoundObject
{
public:
    MultiSoundObject(const std::string& name, Ogre::SceneManager* sceneManager, Ogre::SceneNode* node,
                     platform::SoundManager& soundManager, const Sound_LibraryObject& definition,
                     std::vector<std::string> files);
    ~MultiSoundObject() override;

    void play() override;
    void stop() override;
    // Another instance, appended to the instances; none at the cap or when the library made none.
    virtual platform::Sound* makeNextInstance();

    int instanceCount() const { return static_cast<int>(instances.size()); }

protected:
    // One instance per file, in file order; files the library could not load are left out.
    void createInstances();
    platform::Sound* appendInstance(const std::string& file);
    // Makes the sound the current one and plays it.
    void playChosen(platform::Sound* sound);
    std::vector<platform::Sound*> nodeSounds() const override;

    std::vector<platform::Sound*> instances;
    std::vector<std::string> fileList;
    int nextIndex = 0;
};
