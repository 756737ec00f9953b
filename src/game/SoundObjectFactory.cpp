/*
 * Turns a sound identifier or a definition into the matching SoundObject subclass. The identifier
 * route only looks up the definition and then joins the other, where the playback kind picks the
 * class. Every failure gives null rather than an error, so callers must test the result before
 * using it.
 */
#include "game/SoundObjectFactory.h"

#include "data/DataLibrary.h"
#include "data/Sound_LibraryObject.h"
#include "game/ContinousSoundObject.h"
#include "game/LoopingSoundObject.h"
#include "game/OneAtATimeSoundObject.h"
#include "game/PickOneSoundObject.h"
#include "game/RandomContinuousSoundObject.h"
#include "game/SequenceSoundObject.h"
#include "platform/SoundManager.h"

std::unique_ptr<SoundObject> createSoundObject(const DataLibrary* library, platform::SoundManager& soundManager,
                                               std::uint32_t soundId, const std::string& name,
                                               Ogre::SceneManager* sceneManager, Ogre::SceneNode* node)
{
    if (!soundManager.isInitialised() || !library)
        return nullptr;
    // The definition found here is passed on by reference and kept by the sound object, so the
    // library must outlive every object built from it.
    const Sound_LibraryObject* definition = library->getSound(soundId);
    if (!definition)
        return nullptr;
    return buildSoundObject(*definition, name, sceneManager, node, soundManager);
}

std::unique_ptr<SoundObject> buildSoundObject(const Sound_LibraryObject& definition, const std::string& name,
                                              Ogre::SceneManager* sceneManager, Ogre::SceneNode* node,
                                              platform::SoundManager& soundManager)
{
    // The sound system is checked again because this function can also be called directly, with a
    // definition in hand. The file list is checked here, so the classes built below start with at
    // least one file.
    if (!soundManager.isInitialised() || definition.soundFiles.empty())
        return nullptr;
    // The stored number is cast straight to the enum: 5 builds a SequenceSoundObject, while a
    // number outside 0 to 7, such as 8, matches no case and falls through to the null below.
    switch (static_cast<SoundPlayback>(definition.playbackKind)) {
    case SoundPlayback::Basic:
        return std::make_unique<BasicSoundObject>(name, sceneManager, node, soundManager, definition);
    case SoundPlayback::Continuous:
        return std::make_unique<ContinousSoundObject>(name, sceneManager, node, soundManager, definition);
    case SoundPlayback::Looping:
        return std::make_unique<LoopingSoundObject>(name, sceneManager, node, soundManager, definition);
    case SoundPlayback::PickOne:
        return std::make_unique<PickOneSoundObject>(name, sceneManager, node, soundManager, definition);
    case SoundPlayback::OneAtATime:
        return std::make_unique<OneAtATimeSoundObject>(name, sceneManager, node, soundManager, definition);
    case SoundPlayback::Sequence:
        return std::make_unique<SequenceSoundObject>(name, sceneManager, node, soundManager, definition);
    case SoundPlayback::Random:
        return std::make_unique<RandomSequenceSoundObject>(name, sceneManager, node, soundManager, definition);
    case SoundPlayback::RandomContinuous:
        return std::make_unique<RandomContinuousSoundObject>(name, sceneManager, node, soundManager, definition);
    }
    return nullptr;
}
