#pragma once
// The game state's side of the objects' own sounds: each sound object made from its sound definition on its
// first play (only while the sound switch answers on), kept under its name, played, faded and varied on
// request, and deleted when its object releases it or the world goes (clear).

#include "world/ObjectSoundLink.h"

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

class GameObjectSoundLink : public ObjectSoundLink
{
public:
    using SoundSwitch = std::function<bool()>;

    // Sounds are made from the library's definitions on the given sound system; none without a library.
    GameObjectSoundLink(const DataLibrary* library, platform::SoundManager& soundManager,
                        Ogre::SceneManager* sceneManager, SoundSwitch soundOn);
    ~GameObjectSoundLink() override;
    GameObjectSoundLink(const GameObjectSoundLink&) = delete;
    GameObjectSoundLink& operator=(const GameObjectSoundLink&) = delete;

    void playObjectSound(std::uint32_t soundId, const std::string& name, Ogre::SceneNode* node) override;
    void fadeObjectSound(const std::string& name, float seconds) override;
    void switchObjectSoundVariant(const std::string& name) override;
    void releaseObjectSound(const std::string& name) override;
    // Deletes every sound; called before the world's scene nodes go.
    void clear();
    void setSceneManager(Ogre::SceneManager* value) { sceneManager = value; }
    // The named sound object; null when it was never made or could not be.
    SoundObject* findSound(const std::string& name) const;

private:
    const DataLibrary* library;
    platform::SoundManager& soundManager;
    Ogre::SceneManager* sceneManager;
    SoundSwitch soundOn;
    // Null entries remember a sound that could not be made, so it is not tried on every play.
    std::map<std::string, std::unique_ptr<SoundObject>> sounds;
};
