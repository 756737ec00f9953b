/*
 * Passes the definition's whole file list, in its own order, to MultiSoundObject, which does all
 * the playing; nothing is added here.
 */
#include "game/SequenceSoundObject.h"

#include "data/Sound_LibraryObject.h"

SequenceSoundObject::SequenceSoundObject(const std::string& name, Ogre::SceneManager* sceneManager,
                                         Ogre::SceneNode* node, platform::SoundManager& soundManager,
                                         const Sound_LibraryObject& definition)
    : MultiSoundObject(name, sceneManager, node, soundManager, definition, definition.soundFiles)
{}
