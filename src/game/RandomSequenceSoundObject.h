#pragma once
// Every file of the definition once in a shuffled order, shuffled again when all have played; an
// instance still playing is passed over, and when all are busy a copy of a random file plays (up to the
// definition's "maxSounds").
#include <deque>

#include "game/MultiSoundObject.h"

class RandomSequenceSoundObject : public MultiSoundObject
{
public:
    RandomSequenceSoundObject(const std::string& name, Ogre::SceneManager* sceneManager, Ogre::SceneNode* node,
                              platform::SoundManager& soundManager, const Sound_LibraryObject& definition);
    void play() override;
    platform::Sound* makeNextInstance() override;

protected:
    void reshuffle();

    std::deque<platform::Sound*> playQueue;
};
