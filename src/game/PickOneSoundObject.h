#pragma once
// One file of the definition, chosen at random when the object is made; further copies of it play
// while the first is busy.
#include "game/MultiSoundObject.h"

class PickOneSoundObject : public MultiSoundObject
{
public:
    PickOneSoundObject(const std::string& name, Ogre::SceneManager* sceneManager, Ogre::SceneNode* node,
                       platform::SoundManager& soundManager, const Sound_LibraryObject& definition);
};
