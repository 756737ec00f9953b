#pragma once
// The game state's side of the weapons' fire sounds: each weapon's sound object, made from its sound
// definition on the weapon's first sounding shot, played again on every later one, faded on request and
// deleted when the weapon releases it (as the weapon goes, before its mount node does).

#include "weapons/WeaponSoundLink.h"

#include <map>
#include <memory>

class DataLibrary;
class SoundObject;
namespace Ogre {
class SceneManager;
}
namespace platform {
class SoundManager;
}

class GameWeaponSoundLink : public WeaponSoundLink
{
public:
    // Sounds are made from the library's definitions on the given sound system; none without a library.
    GameWeaponSoundLink(const DataLibrary* library, platform::SoundManager& soundManager,
                        Ogre::SceneManager* sceneManager);
    ~GameWeaponSoundLink() override;
    GameWeaponSoundLink(const GameWeaponSoundLink&) = delete;
    GameWeaponSoundLink& operator=(const GameWeaponSoundLink&) = delete;

    void playWeaponSound(std::uint32_t soundId, const std::string& name, Ogre::SceneNode* node) override;
    void fadeWeaponSound(const std::string& name, float seconds) override;
    void releaseWeaponSound(const std::string& name) override;
    void setSceneManager(Ogre::SceneManager* value) { sceneManager = value; }
    bool hasSound(const std::string& name) const { return sounds.count(name) > 0; }

private:
    const DataLibrary* library;
    platform::SoundManager& soundManager;
    Ogre::SceneManager* sceneManager;
    // Null entries remember a sound that could not be made, so it is not tried on every shot.
    std::map<std::string, std::unique_ptr<SoundObject>> sounds;
};
