#pragma once
// MusicManager: the background music, one streamed track at a time.
// - Owns the current stream ("GameMusic" and a running number), a queue of delayed tracks and one
//   delayed random track. Created by the first state that needs music and kept by the framework for the
//   program's life, which hands it to the states. The current app state calls `update` once per frame;
//   triggers, the overworld, the menus and the game state call the rest.
// - Tracks are music definitions addressed by the hash of their identifier; an unknown identifier
//   changes nothing. A new stream starts at the next update; a non-looping track fades out over 1 s at
//   its end and its stream is destroyed 2 s after the fade began; queued tracks wait while a stream
//   exists. Without a started sound system or with music off nothing is created.
#include "game/MusicControl.h"

#include <cstdint>
#include <deque>
#include <functional>

namespace Ogre {
class SceneManager;
}
namespace platform {
class Sound;
class SoundManager;
} // namespace platform
class DataLibrary;
class Music_LibraryObject;

class MusicManager : public MusicControl
{
public:
    using MusicLookup = std::function<const Music_LibraryObject*(std::uint32_t musicHash)>;

    // Definitions from the definition library (none: no music), on the sound system given.
    MusicManager(Ogre::SceneManager* sceneManager, const DataLibrary* library, platform::SoundManager& soundManager);
    MusicManager(Ogre::SceneManager* sceneManager, MusicLookup lookup, platform::SoundManager& soundManager);
    ~MusicManager() override;
    MusicManager(const MusicManager&) = delete;
    MusicManager& operator=(const MusicManager&) = delete;

    void update(float seconds);
    void play(std::uint32_t musicHash, float startPosition = 0.0f, bool overrideLoop = false, bool loop = false);
    void playTrack(std::uint32_t musicHash) override { play(musicHash); }
    void queueTrack(std::uint32_t musicHash, float delay) override;
    void clearQueue() { musicQueue.clear(); }
    void clearPendingStart();
    void fadeOut() override;
    void stop() override;
    void pause();
    void resume();
    // Off when the sound system has not started; switching off stops the track.
    void setEnabled(bool on);
    void setVolume(float factor);
    // Without keep playing the track stops; with it the track starts again in the new scene where it was.
    void setSceneManager(Ogre::SceneManager* sceneManager, bool keepPlaying);
    // A random track of the seven, at once or after the delay; without restart nothing changes while
    // a track is active.
    void playRandomTrack(bool restart, float delay) override;

    bool isEnabled() const { return enabled; }
    // Enabled, a stream exists and no fade-out stop is pending.
    bool isActive() const;
    bool isPlaying() const;
    const platform::Sound* getStream() const { return stream; }
    std::size_t queuedTracks() const { return musicQueue.size(); }

private:
    struct QueuedTrack
    {
        const Music_LibraryObject* music;
        std::uint32_t musicHash;
        float delay;
    };

    bool isTrackEnding() const;
    void stepQueue(float seconds);
    void stepDelayedTrack(float seconds);

    Ogre::SceneManager* sceneManager;
    MusicLookup lookup;
    platform::SoundManager& soundManager;
    platform::Sound* stream = nullptr;
    const Music_LibraryObject* currentMusic = nullptr;
    std::uint32_t currentHash = 0;
    std::deque<QueuedTrack> musicQueue;
    bool enabled = false;
    float volumeFactor = 1.0f;
    float playedTime = 0.0f;
    float stopTimer = 0.0f;
    bool stopPending = false;
    bool startPending = false;
    bool looping = false;
    int streamCounter = 0;
    float pendingDelay = -1.0f;
    std::uint32_t pendingMusic = 0;
};
