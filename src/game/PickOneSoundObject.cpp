/*
 * Narrows the definition's files to one random pick and leaves the playing to the base class.
 */
#include "game/PickOneSoundObject.h"

#include "data/Sound_LibraryObject.h"
#include "framework/Random.h"

namespace {

// The base receives a list of one entry, so its first instance and its later copies come from the
// same file.
std::vector<std::string> oneRandomFile(const Sound_LibraryObject& definition)
{
    return {definition.soundFiles[randomInt(static_cast<int>(definition.soundFiles.size()))]};
}

} // namespace

PickOneSoundObject::PickOneSoundObject(const std::string& name, Ogre::SceneManager* sceneManager, Ogre::SceneNode* node,
                                       platform::SoundManager& soundManager, const Sound_LibraryObject& definition)
    : MultiSoundObject(name, sceneManager, node, soundManager, definition, oneRandomFile(definition))
{}
