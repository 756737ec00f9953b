/*
 * Keeps one sound object per name, made on the first play and reused by later ones. Fading and
 * varying go through findSound and do nothing for a name without a sound.
 */
#include "game/GameObjectSoundLink.h"

#include "game/SoundObjectFactory.h"

GameObjectSoundLink::GameObjectSoundLink(const DataLibrary* library, platform::SoundManager& soundManager,
                                         Ogre::SceneManager* sceneManager, SoundSwitch soundOn)
    : library(library), soundManager(soundManager), sceneManager(sceneManager), soundOn(std::move(soundOn))
{}

// Defined here because deleting the map's sounds needs SoundObject as a complete type.
GameObjectSoundLink::~GameObjectSoundLink() = default;

void GameObjectSoundLink::playObjectSound(std::uint32_t soundId, const std::string& name, Ogre::SceneNode* node)
{
    // Checked before making: a sound asked for while the switch is off is made once it is on again.
    if (soundOn && !soundOn())
        return;
    auto found = sounds.find(name);
    // The sound id and node count only on the first play of a name; later plays reuse the entry,
    // even a null one, until it is released or cleared.
    if (found == sounds.end())
        found = sounds.emplace(name, createSoundObject(library, soundManager, soundId, name, sceneManager, node)).first;
    if (found->second)
        found->second->play();
}

SoundObject* GameObjectSoundLink::findSound(const std::string& name) const
{
    const auto found = sounds.find(name);
    return found == sounds.end() ? nullptr : found->second.get();
}

void GameObjectSoundLink::fadeObjectSound(const std::string& name, float seconds)
{
    if (SoundObject* sound = findSound(name))
        sound->fadeOut(seconds);
}

void GameObjectSoundLink::switchObjectSoundVariant(const std::string& name)
{
    if (SoundObject* sound = findSound(name))
        sound->switchToRandomFile();
}

void GameObjectSoundLink::clear()
{
    sounds.clear();
}

void GameObjectSoundLink::releaseObjectSound(const std::string& name)
{
    sounds.erase(name);
}
