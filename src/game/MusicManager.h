#pragma once
// The music player over one sound stream ("GameMusic"). Created by the first state that needs it
// and kept by the framework, which never deletes it; reachable through instance(). Plays music
// definitions of the definition library; an unknown identifier plays nothing. Silent while the
// sound system has not started.
#include <cstdint>

namespace Ogre {
class SceneManager;
}
namespace platform {
class Sound;
}

class MusicManager
{
public:
    explicit MusicManager(Ogre::SceneManager* sceneManager);
    ~MusicManager();

    MusicManager(const MusicManager&) = delete;
    MusicManager& operator=(const MusicManager&) = delete;

    static MusicManager* instance();

    // Moves the player to another scene manager; with recreate the current track starts again there.
    void setSceneManager(Ogre::SceneManager* sceneManager, bool recreate);
    void play(std::uint32_t musicHash, float startParameter, bool loopOverride, bool loop);
    void fadeOut();
    void update(float seconds);
    void setEnabled(bool enabled);
    void setVolume(float volumeFactor);
    bool isPlaying() const;

private:
    void stopStream();
    void startStream();

    Ogre::SceneManager* sceneManager;
    platform::Sound* stream = nullptr;
    std::uint32_t currentHash = 0;
    bool currentLoopOverride = false;
    bool currentLoop = false;
    float volumeFactor = 1.0f;
    bool enabled = true;
};
