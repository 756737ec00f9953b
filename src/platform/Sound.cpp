/*
 * Plays one file through an OpenAL source borrowed from the manager, either from a shared, fully
 * loaded buffer or by streaming chunks through a small ring of its own buffers. play() obtains the
 * voice and beginPlayback() configures and starts it; update() then moves fades, refills and
 * position along and calls stop() at the end, which hands the voice back. A voice of 0 means none
 * is held, and the apply methods then do nothing, so settings can be changed at any time and reach
 * the source when playback begins. Without a device, playedSeconds serves as the clock.
 */
#include "platform/Sound.h"

#include "platform/SoundFile.h"
#include "platform/SoundManager.h"

#include <AL/al.h>
#include <OGRE/OgreNode.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A multiple of the 1, 2 and 4 byte frame sizes, so a full chunk ends on a frame boundary. At
// 44100 Hz in 16-bit stereo a chunk lasts 65536 / 4 / 44100 = about 0.37 s, so four of them cover
// roughly 1.5 s between updates.
constexpr std::size_t streamChunkBytes = 65536;
constexpr int streamBufferCount = 4;

ALenum alFormat(const SoundFile& file)
{
    if (file.getChannels() == 1)
        return file.getBitsPerSample() == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    return file.getBitsPerSample() == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
}

} // namespace

Sound::Sound(SoundManager& manager, const std::string& name, const std::string& fileName, bool streamed, bool looping,
             std::unique_ptr<SoundFile> stream, unsigned sharedBuffer, float audioLength)
    : Ogre::MovableObject(name), manager(manager), fileName(fileName), streamed(streamed), looping(looping),
      stream(std::move(stream)), sharedBuffer(sharedBuffer), audioLength(audioLength)
{
    // The buffer list stays empty for unstreamed sounds and without a device, which the destructor
    // relies on.
    if (streamed && manager.hasDevice()) {
        streamBuffers.resize(streamBufferCount);
        alGenBuffers(streamBufferCount, streamBuffers.data());
    }
}

Sound::~Sound()
{
    // OpenAL does not delete a buffer that is still queued on a source, so the sound has to give
    // up its voice before it is destroyed.
    if (!streamBuffers.empty() && manager.hasDevice())
        alDeleteBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
}

const Ogre::String& Sound::getMovableType() const
{
    static const Ogre::String type = "KestravaSound";
    return type;
}

void Sound::play()
{
    if (isFading() && fadeTo < fadeFrom) {
        // Playing again while fading out: the fade gives way and the sound carries on at full volume.
        fadeDuration = 0.0f;
        volume = defaultVolume;
        applyGain();
    }
    if (state == State::Playing || state == State::Waiting)
        return;
    // A paused source keeps its offset and its queue, so restarting it is enough. A sound paused
    // while waiting has no voice and goes on to ask for one below.
    if (state == State::Paused && voice != 0) {
        if (manager.hasDevice())
            alSourcePlay(voice);
        state = State::Playing;
        return;
    }
    voice = manager.takeVoice(*this);
    if (voice != 0) {
        beginPlayback();
        return;
    }
    // With no voice and no place in the queue, the state stays as it was and the call has no
    // audible effect.
    if (addToQueue && manager.enqueue(*this))
        state = State::Waiting;
}

void Sound::startOnVoice(unsigned newVoice)
{
    voice = newVoice;
    beginPlayback();
}

void Sound::beginPlayback()
{
    state = State::Playing;
    if (!manager.hasDevice())
        return;
    // A pooled source still carries the values of its last user, so gain, distances and position
    // are set before it starts.
    applySourceSettings();
    applyGain();
    applyPosition();
    if (streamed) {
        // Detaching the buffer empties the queue, which OpenAL permits on a stopped or fresh
        // source but not on a playing or paused one.
        alSourcei(voice, AL_BUFFER, 0);
        // Resumes at the stored time: 2.5 s at 44100 Hz is frame 110250.
        stream->seekFrame(static_cast<std::size_t>(playedSeconds * stream->getSampleRate()));
        streamAtEnd = false;
        streamQueuedSeconds = 0.0;
        // A short file may run out before all the buffers are filled; the rest then stay unused.
        for (unsigned buffer : streamBuffers) {
            if (!queueStreamBuffer(buffer))
                break;
        }
    } else {
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(sharedBuffer));
        alSourcef(voice, AL_SEC_OFFSET, static_cast<ALfloat>(playedSeconds));
    }
    alSourcePlay(voice);
}

// Fills one buffer and appends it to the source's queue; false means there was nothing left to
// play. A looping stream wraps inside the chunk, so the end and the start of the file sit next to
// each other without a gap.
bool Sound::queueStreamBuffer(unsigned buffer)
{
    std::vector<char> pcm;
    while (pcm.size() < streamChunkBytes) {
        if (stream->read(pcm, streamChunkBytes - pcm.size()) > 0)
            continue;
        // An empty file counts as ended even when looping, since rewinding it would yield no data
        // however often it was tried.
        if (!looping || stream->getTotalFrames() == 0) {
            streamAtEnd = true;
            break;
        }
        stream->seekFrame(0);
    }
    if (pcm.empty())
        return false;
    alBufferData(buffer, alFormat(*stream), pcm.data(), static_cast<ALsizei>(pcm.size()), stream->getSampleRate());
    alSourceQueueBuffers(voice, 1, &buffer);
    streamQueuedSeconds += static_cast<double>(pcm.size()) / stream->bytesPerFrame() / stream->getSampleRate();
    return true;
}

void Sound::refillStream()
{
    ALint processed = 0;
    alGetSourcei(voice, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(voice, 1, &buffer);
        ALint size = 0;
        alGetBufferi(buffer, AL_SIZE, &size);
        // Time is counted per finished buffer from its size in bytes. The source's own offset is
        // measured from the head of the queue and falls back as buffers leave it, so
        // getPlayPosition() adds the two.
        playedSeconds += static_cast<double>(size) / stream->bytesPerFrame() / stream->getSampleRate();
        if (looping && audioLength > 0.0f && playedSeconds >= audioLength)
            playedSeconds -= audioLength;
        // Once the file has ended, buffers are not queued again; the queue drains, the source
        // stops, and hasEnded() picks that up.
        if (!streamAtEnd)
            queueStreamBuffer(buffer);
    }
    ALint sourceState = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &sourceState);
    ALint queued = 0;
    alGetSourcei(voice, AL_BUFFERS_QUEUED, &queued);
    if (sourceState == AL_STOPPED && queued > 0)
        alSourcePlay(voice); // ran dry between two frames: carry on
}

void Sound::pause()
{
    if (state == State::Waiting)
        manager.unqueue(*this);
    if (state != State::Playing && state != State::Waiting)
        return;
    if (voice != 0 && manager.hasDevice())
        alSourcePause(voice);
    state = State::Paused;
}

void Sound::stop()
{
    fadeDuration = 0.0f;
    if (state == State::Waiting)
        manager.unqueue(*this);
    if (voice != 0) {
        if (manager.hasDevice()) {
            // Stopping first makes detaching legal, and detaching releases the stream buffers for
            // the next playback before the voice goes back to the pool.
            alSourceStop(voice);
            alSourcei(voice, AL_BUFFER, 0);
        }
        manager.giveBackVoice(voice);
        voice = 0;
    }
    state = State::Stopped;
    rewind();
}

void Sound::loseVoice()
{
    // Another sound of higher priority takes the voice: this one ends as if stopped.
    stop();
}

void Sound::rewind()
{
    playedSeconds = 0.0;
    streamAtEnd = false;
}

bool Sound::isPlaying() const
{
    return state == State::Playing;
}

// A looping unstreamed source does not stop by itself, so its state is enough. A stream also needs
// streamAtEnd, because a source that merely ran dry reports the same stopped state.
bool Sound::hasEnded() const
{
    if (!manager.hasDevice())
        return !looping && playedSeconds >= audioLength;
    ALint sourceState = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &sourceState);
    if (streamed)
        return streamAtEnd && sourceState == AL_STOPPED;
    return sourceState == AL_STOPPED;
}

void Sound::update(float seconds)
{
    if (isFading()) {
        // The fade also advances while the sound is paused. It can stop or pause the sound, which
        // is why the state is checked after it.
        fadeElapsed += seconds;
        float t = std::min(1.0f, fadeElapsed / fadeDuration);
        volume = fadeFrom + (fadeTo - fadeFrom) * t;
        applyGain();
        if (t >= 1.0f)
            finishFade();
    }
    if (state != State::Playing)
        return;
    if (!manager.hasDevice()) {
        playedSeconds += seconds;
        // Keeps the clock within one pass: 10.5 s into a 4 s loop becomes 2.5 s.
        if (looping && audioLength > 0.0f)
            playedSeconds = std::fmod(playedSeconds, static_cast<double>(audioLength));
    } else {
        if (streamed)
            refillStream();
        applyPosition();
    }
    if (hasEnded())
        stop();
}

void Sound::startFade(bool fadeIn, float seconds, SoundFadeAction endAction)
{
    fadeAction = endAction;
    fadeElapsed = 0.0f;
    if (fadeIn) {
        // The new range is set before play() is called; with a falling range left from an earlier
        // fade-out, play() would cancel the fade and jump to full volume.
        fadeFrom = 0.0f;
        fadeTo = defaultVolume;
        volume = 0.0f;
        applyGain();
        if (!isPlaying())
            play();
    } else {
        fadeFrom = volume;
        fadeTo = 0.0f;
    }
    fadeDuration = seconds;
    // There is nothing to hear fading out when the sound is not playing, so the end action is
    // carried out at once.
    bool silentAlready = !fadeIn && state != State::Playing;
    if (seconds <= 0.0f || silentAlready) {
        volume = fadeTo;
        finishFade();
    }
}

void Sound::finishFade()
{
    fadeDuration = 0.0f;
    bool fadedOut = fadeTo < fadeFrom || fadeTo == 0.0f;
    // The end action comes before the volume is restored, so the sound does not flare up at full
    // volume on its way out. With no action it goes on playing at silence.
    if (fadedOut && fadeAction == SoundFadeAction::Stop)
        stop();
    else if (fadedOut && fadeAction == SoundFadeAction::Pause)
        pause();
    if (fadedOut && fadeAction != SoundFadeAction::None)
        volume = defaultVolume; // audible again when played next time
    applyGain();
}

void Sound::setVolume(float newVolume)
{
    volume = std::clamp(newVolume, 0.0f, 1.0f);
    applyGain();
}

void Sound::setDefaultVolume(float newVolume)
{
    defaultVolume = std::clamp(newVolume, 0.0f, 1.0f);
    setVolume(defaultVolume);
}

void Sound::setSoundType(int type)
{
    soundType = std::clamp(type, 0, SoundManager::typeCount - 1);
    applyGain();
}

void Sound::applyGain() const
{
    // The sound's own volume is scaled by the gain of its category: 0.5 with a category gain of
    // 0.4 is heard at 0.2.
    if (voice != 0 && manager.hasDevice())
        alSourcef(voice, AL_GAIN, volume * manager.getSoundTypeGain(soundType));
}

void Sound::setMaxDistance(float distance)
{
    maxDistance = distance;
    applySourceSettings();
}

void Sound::setReferenceDistance(float distance)
{
    referenceDistance = distance;
    applySourceSettings();
}

void Sound::setRolloffFactor(float factor)
{
    rolloffFactor = factor;
    applySourceSettings();
}

void Sound::setRelativeToListener(bool relative)
{
    relativeToListener = relative;
    applySourceSettings();
}

void Sound::disable3D(bool disable)
{
    disabled3D = disable;
    relativeToListener = disable || relativeToListener;
    applySourceSettings();
}

void Sound::setLoop(bool loop)
{
    looping = loop;
    applySourceSettings();
}

void Sound::setPosition(const Ogre::Vector3& newPosition)
{
    position = newPosition;
    applyPosition();
}

Ogre::Vector3 Sound::getWorldPosition() const
{
    return mParentNode ? mParentNode->_getDerivedPosition() : position;
}

void Sound::applySourceSettings() const
{
    if (voice == 0 || !manager.hasDevice())
        return;
    // Streams loop by refilling; source looping would repeat just the few chunks in the queue.
    alSourcei(voice, AL_LOOPING, looping && !streamed ? AL_TRUE : AL_FALSE);
    alSourcef(voice, AL_REFERENCE_DISTANCE, referenceDistance);
    alSourcef(voice, AL_MAX_DISTANCE, maxDistance);
    alSourcef(voice, AL_ROLLOFF_FACTOR, disabled3D ? 0.0f : rolloffFactor);
    alSourcei(voice, AL_SOURCE_RELATIVE, relativeToListener ? AL_TRUE : AL_FALSE);
    applyPosition();
}

void Sound::applyPosition() const
{
    if (voice == 0 || !manager.hasDevice())
        return;
    // A zero position on a listener-relative source is the listener's own place.
    Ogre::Vector3 at = disabled3D ? Ogre::Vector3::ZERO : getWorldPosition();
    alSource3f(voice, AL_POSITION, at.x, at.y, at.z);
}

float Sound::getPlayPosition() const
{
    if (voice == 0 || !manager.hasDevice() || state == State::Stopped)
        return static_cast<float>(playedSeconds);
    ALfloat offset = 0.0f;
    alGetSourcef(voice, AL_SEC_OFFSET, &offset);
    if (!streamed)
        return offset;
    double at = playedSeconds + offset;
    // The sum can pass the loop point before the finished buffer is counted: 9.8 s plus 0.5 s in a
    // 10 s loop gives 0.3 s.
    return static_cast<float>(looping && audioLength > 0.0f ? std::fmod(at, static_cast<double>(audioLength)) : at);
}

void Sound::setPlayPosition(float seconds)
{
    // Without a voice the time is simply kept, and the next beginPlayback() starts from it.
    playedSeconds = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(audioLength));
    if (voice == 0 || !manager.hasDevice())
        return;
    if (!streamed) {
        alSourcef(voice, AL_SEC_OFFSET, static_cast<ALfloat>(playedSeconds));
        return;
    }
    // Queued chunks hold audio from the old position, so a stream is stopped and restarted.
    // beginPlayback() leaves it playing, so a paused stream has to be paused again.
    bool wasPaused = state == State::Paused;
    alSourceStop(voice);
    beginPlayback(); // refills the queue from the new position
    if (wasPaused) {
        alSourcePause(voice);
        state = State::Paused;
    }
}

} // namespace platform
