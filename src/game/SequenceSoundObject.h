#pragma once
// Every file of the definition in list order, one per `play`, starting over after the last.
#include "game/MultiSoundObject.h"

class SequenceSoundObject : public MultiSoundObject
{
public:
    SequenceSoundObject(const std::string& name, Ogre::SceneManager* sceneManager, Ogre::SceneNode* node,
                        platform::SoundManager& soundManager, const Sound_LibraryObject& definition);
};
