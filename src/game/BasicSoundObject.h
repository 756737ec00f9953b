#pragma once
// One sound; `play` starts it over from the beginning.
#include "game/SoundObject.h"

class BasicSoundObject : public SoundObject
{
public:
    BasicSoundObject(const std::string& name, Ogre::SceneManager* sceneManager, Ogre::SceneNode* node,
                     platform::SoundManager& soundManager, const Sound_LibraryObject& definition, bool loop = false);
    void play() override;
};
