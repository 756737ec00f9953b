/*
 * Runs one music stream as a small state machine stepped by update: start pending, playing, fading
 * out, none. play builds the stream and leaves it silent until the next update starts it, and
 * fadeOut leaves its destruction to a later update. The queue and the delayed track both end in
 * play, which replaces the stream that exists. Streams are dropped through stop, so the pending
 * flags are reset along with them.
 */
#include "game/MusicManager.h"

#include <array>
#include <string>

#include "data/DataLibrary.h"
#include "data/Music_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "framework/SceneHelpers.h"
#include "platform/SoundManager.h"

namespace {

const char* const streamName = "GameMusic";
const int musicSoundType = 2;
const float fadeOutSeconds = 1.0f;
const float destroyAfterFadeSeconds = 2.0f;
const float shortestDelay = 0.1f;

const std::array<const char*, 7> randomTracks = {
    "pressure", "oneLeftStanding", "earlyDays", "kv1-combat01", "kv1-combat03", "kv1-combat09", "kv1-hopefull00",
};

} // namespace

MusicManager::MusicManager(Ogre::SceneManager* scene, const DataLibrary* library, platform::SoundManager& sounds)
    : MusicManager(
          scene, [library](std::uint32_t musicHash) { return library ? library->getMusic(musicHash) : nullptr; },
          sounds)
{}

MusicManager::MusicManager(Ogre::SceneManager* scene, MusicLookup musicLookup, platform::SoundManager& sounds)
    : sceneManager(scene), lookup(std::move(musicLookup)), soundManager(sounds)
{
    enabled = soundManager.isInitialised();
}

MusicManager::~MusicManager()
{
    stop();
}

void MusicManager::update(float seconds)
{
    // A fading stream blocks everything below, so neither the queue nor the delayed track counts
    // down until it is destroyed.
    if (stopPending) {
        stopTimer -= seconds;
        if (stopTimer < 0.0f)
            stop();
        return;
    }
    if (startPending) {
        if (stream) {
            stream->play();
            startPending = false;
            playedTime = 0.0f;
        }
        return;
    }
    if (stream) {
        playedTime += seconds;
        if (isTrackEnding())
            fadeOut();
    }
    stepQueue(seconds);
    stepDelayedTrack(seconds);
}

void MusicManager::stepQueue(float seconds)
{
    // The delay of the front entry runs only while no stream exists: 3 seconds count from when the
    // previous stream is gone, not from the call that queued the track.
    if (stream || musicQueue.empty())
        return;
    QueuedTrack& front = musicQueue.front();
    front.delay -= seconds;
    if (front.delay > 0.0f)
        return;
    // The hash is copied out because pop_front destroys the entry that front refers to.
    const std::uint32_t musicHash = front.musicHash;
    musicQueue.pop_front();
    play(musicHash);
}

void MusicManager::stepDelayedTrack(float seconds)
{
    if (pendingDelay <= 0.0f)
        return;
    // Unlike the queue, this countdown also runs while a stream plays, and play then cuts that
    // stream off. Once it is at zero or below, the check above keeps it from firing again.
    pendingDelay -= seconds;
    // A countdown that lands on exactly zero has run out too.
    if (pendingDelay <= 0.0f)
        play(pendingMusic);
}

bool MusicManager::isTrackEnding() const
{
    if (!stream)
        return true;
    if (looping)
        return false;
    const float length = stream->getAudioLength();
    const float position = stream->getPlayPosition();
    if (position > 0.999f * length)
        return true;
    // A position back near the start counts as the end only after more than half the length has
    // been played, so a track that has just begun is not taken for a finished one. With a length
    // of 200, a position above 199.8 ends it, or one below 1 after more than 100 seconds.
    return position < 1.0f && playedTime > 0.5f * length;
}

void MusicManager::play(std::uint32_t musicHash, float startPosition, bool overrideLoop, bool loop)
{
    const Music_LibraryObject* music = lookup(musicHash);
    if (!music)
        return;
    // Comes after the lookup, so an unknown hash leaves the current track playing.
    stop();
    currentMusic = music;
    currentHash = musicHash;
    if (!enabled)
        return;
    looping = overrideLoop ? loop : music->bLooping;
    ++streamCounter;
    stream = soundManager.createSound(streamName + std::to_string(streamCounter), music->musicFile, true, looping,
                                      false, sceneManager, false);
    if (!stream)
        return;
    stream->setSoundType(musicSoundType);
    stream->setDefaultVolume(music->defaultVolume * volumeFactor);
    setQueryFlagsIgnored(stream);
    stream->disable3D(true);
    // Only the low eight bits are kept: 300 becomes 44.
    stream->setPriority(static_cast<std::uint8_t>(music->soundPriority & 0xff));
    stream->setPlayPosition(startPosition);
    startPending = true;
    stopPending = false;
}

void MusicManager::queueTrack(std::uint32_t musicHash, float delay)
{
    if (const Music_LibraryObject* music = lookup(musicHash))
        musicQueue.push_back({music, musicHash, delay});
}

void MusicManager::clearPendingStart()
{
    pendingDelay = -1.0f;
    pendingMusic = 0;
}

void MusicManager::fadeOut()
{
    if (!stream)
        return;
    stream->startFade(false, fadeOutSeconds, platform::SoundFadeAction::Stop);
    stopPending = true;
    // The timer outlasts the fade by a second, so the stream is not destroyed in the middle of it.
    // Another call starts both again.
    stopTimer = destroyAfterFadeSeconds;
}

void MusicManager::stop()
{
    // A start requested for the stream that goes now is void, so the queue and delayed tracks go on.
    startPending = false;
    if (!stream)
        return;
    stream->stop();
    soundManager.destroySound(stream);
    stream = nullptr;
    currentMusic = nullptr;
    stopPending = false;
}

void MusicManager::pause()
{
    if (isActive())
        stream->pause();
}

void MusicManager::resume()
{
    if (stream && stream->isPaused())
        stream->play();
}

void MusicManager::setEnabled(bool on)
{
    enabled = on && soundManager.isInitialised();
    if (!enabled)
        stop();
}

void MusicManager::setVolume(float factor)
{
    volumeFactor = factor;
    // A fading or missing stream is left alone; the stored factor then applies to the next track.
    if (currentMusic && isActive())
        stream->setDefaultVolume(currentMusic->defaultVolume * factor);
}

void MusicManager::setSceneManager(Ogre::SceneManager* scene, bool keepPlaying)
{
    if (scene == sceneManager)
        return;
    if (!keepPlaying) {
        stop();
        sceneManager = scene;
        return;
    }
    sceneManager = scene;
    if (!currentMusic || !isActive())
        return;
    // Read before stop, which destroys the stream.
    const float position = stream->getPlayPosition();
    const std::uint32_t musicHash = currentHash;
    stop();
    play(musicHash);
    if (isActive())
        stream->setPlayPosition(position);
}

void MusicManager::playRandomTrack(bool restart, float delay)
{
    // A fading track does not count as active, so even without restart a new one may cut it short.
    if (isActive()) {
        if (!restart)
            return;
        stop();
    }
    const std::uint32_t track = hashString(randomTracks[randomInt(static_cast<int>(randomTracks.size()))]);
    if (delay > shortestDelay) {
        pendingDelay = delay;
        pendingMusic = track;
        return;
    }
    play(track);
}

bool MusicManager::isActive() const
{
    return enabled && stream && !stopPending;
}

bool MusicManager::isPlaying() const
{
    return stream && stream->isPlaying();
}
