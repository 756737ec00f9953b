/*
 * Plays, fades and drops weapon sounds through one map keyed by name, so a fade acts only on a
 * name that has been played and not yet released.
 */
#include "game/GameWeaponSoundLink.h"

#include "game/SoundObjectFactory.h"

GameWeaponSoundLink::GameWeaponSoundLink(const DataLibrary* library, platform::SoundManager& soundManager,
                                         Ogre::SceneManager* sceneManager)
    : library(library), soundManager(soundManager), sceneManager(sceneManager)
{}

GameWeaponSoundLink::~GameWeaponSoundLink() = default;

void GameWeaponSoundLink::playWeaponSound(std::uint32_t soundId, const std::string& name, Ogre::SceneNode* node)
{
    auto found = sounds.find(name);
    // Only the first call for a name uses soundId and node; later calls replay the stored object
    // whatever they pass.
    if (found == sounds.end())
        found = sounds.emplace(name, createSoundObject(library, soundManager, soundId, name, sceneManager, node)).first;
    if (found->second)
        found->second->play();
}

void GameWeaponSoundLink::fadeWeaponSound(const std::string& name, float seconds)
{
    auto found = sounds.find(name);
    if (found != sounds.end() && found->second)
        found->second->fadeOut(seconds);
}

void GameWeaponSoundLink::releaseWeaponSound(const std::string& name)
{
    // This also erases a null entry, so the next play tries again.
    sounds.erase(name);
}
