/*
 * Plays explosion sounds from a cache keyed by name and forwards camera shakes to a callback that
 * may be empty.
 */
#include "game/GameExplosionLink.h"

#include "game/SoundObjectFactory.h"

GameExplosionLink::GameExplosionLink(const DataLibrary* library, platform::SoundManager& soundManager,
                                     Ogre::SceneManager* sceneManager, Shake shake)
    : library(library), soundManager(soundManager), sceneManager(sceneManager), shake(std::move(shake))
{}

GameExplosionLink::~GameExplosionLink() = default;

void GameExplosionLink::playExplosionSound(std::uint32_t soundId, const std::string& name, Ogre::SceneNode* node)
{
    // The sound id and node count only on a name's first play; later calls replay the stored
    // object.
    auto found = sounds.find(name);
    if (found == sounds.end())
        found = sounds.emplace(name, createSoundObject(library, soundManager, soundId, name, sceneManager, node)).first;
    if (found->second)
        found->second->play();
}

void GameExplosionLink::shakeCamera()
{
    if (shake)
        shake();
}

void GameExplosionLink::clear()
{
    sounds.clear();
}
