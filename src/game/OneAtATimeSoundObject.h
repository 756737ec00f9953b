#pragma once
// A random file each time, but nothing while the last one chosen still plays.
#include "game/MultiSoundObject.h"

class OneAtATimeSoundObject : public MultiSoundObject
{
public:
    OneAtATimeSoundObject(const std::string& name, Ogre::SceneManager* sceneManager, Ogre::SceneNode* node,
                          platform::SoundManager& soundManager, const Sound_LibraryObject& definition);
    void play() override;
};
