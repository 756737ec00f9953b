#pragma once
// The game state's side of the explosions' upward calls: each explosion's sound object, made from its sound
// definition on the explosion's first sounding start and played again on every later one (an explosion
// is reused from its pool under the same name), and the camera shake, handed to whatever the game state
// gives (the player ship controller's shake; nothing while there is none).
// Sounds live until clear (the world that owns the explosions goes) or the link goes.

#include "objects/ExplosionLink.h"

#include <functional>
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

class GameExplosionLink : public ExplosionLink
{
public:
    using Shake = std::function<void()>;

    // Sounds are made from the library's definitions on the given sound system; none without a library.
    GameExplosionLink(const DataLibrary* library, platform::SoundManager& soundManager,
                      Ogre::SceneManager* sceneManager, Shake shake);
    ~GameExplosionLink() override;
    GameExplosionLink(const GameExplosionLink&) = delete;
    GameExplosionLink& operator=(const GameExplosionLink&) = delete;

    void playExplosionSound(std::uint32_t soundId, const std::string& name, Ogre::SceneNode* node) override;
    void shakeCamera() override;
    // Deletes every sound; called before the explosions' scene nodes go.
    void clear();
    void setSceneManager(Ogre::SceneManager* value) { sceneManager = value; }

private:
    const DataLibrary* library;
    platform::SoundManager& soundManager;
    Ogre::SceneManager* sceneManager;
    Shake shake;
    // Null entries remember a sound that could not be made, so it is not tried every time.
    std::map<std::string, std::unique_ptr<SoundObject>> sounds;
};
