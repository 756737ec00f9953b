#pragma once
// One looping sound with an optional start sound and tail sound: `play` starts the loop once, `stop`
// cuts it, `fadeOut` fades it; both then play the tail.
#include "game/SoundObject.h"

class LoopingSoundObject : public SoundObject
{
public:
    LoopingSoundObject(const std::string& name, Ogre::SceneManager* sceneManager, Ogre::SceneNode* node,
                       platform::SoundManager& soundManager, const Sound_LibraryObject& definition);
    void play() override;
    bool fadesOnStop() const override { return true; }
};
