#include "game/MusicManager.h"

#include "data/DataLibrary.h"
#include "data/Music_LibraryObject.h"
#include "framework/OgreFramework.h"
#include "platform/SoundManager.h"

namespace {

MusicManager* globalInstance = nullptr;

const char* const streamName = "GameMusic";
const int musicSoundType = 2;
const float fadeOutSeconds = 1.0f;

bool soundRunning()
{
    const OgreFramework* framework = OgreFramework::getSingletonPtr();
    return framework && framework->isSoundInitialised();
}

} // namespace

MusicManager::MusicManager(Ogre::SceneManager* manager) : sceneManager(manager)
{
    globalInstance = this;
}

MusicManager::~MusicManager()
{
    stopStream();
    if (globalInstance == this)
        globalInstance = nullptr;
}

MusicManager* MusicManager::instance()
{
    return globalInstance;
}

void MusicManager::setSceneManager(Ogre::SceneManager* manager, bool recreate)
{
    sceneManager = manager;
    if (recreate && stream)
        startStream();
}

void MusicManager::play(std::uint32_t musicHash, float, bool loopOverride, bool loop)
{
    if (!DataLibrary::instance() || !DataLibrary::instance()->getMusic(musicHash))
        return;
    currentHash = musicHash;
    currentLoopOverride = loopOverride;
    currentLoop = loop;
    startStream();
}

void MusicManager::startStream()
{
    stopStream();
    if (!enabled || !soundRunning())
        return;
    const Music_LibraryObject* music = DataLibrary::instance()->getMusic(currentHash);
    if (!music)
        return;
    const bool looping = currentLoopOverride ? currentLoop : music->bLooping;
    stream = platform::SoundManager::getSingleton().createSound(streamName, music->musicFile, true, looping, false,
                                                                sceneManager);
    if (!stream)
        return;
    stream->setSoundType(musicSoundType);
    stream->disable3D(true);
    stream->setDefaultVolume(music->defaultVolume * volumeFactor);
    stream->play();
}

void MusicManager::stopStream()
{
    if (!stream)
        return;
    platform::SoundManager::getSingleton().destroySound(stream);
    stream = nullptr;
}

void MusicManager::fadeOut()
{
    if (stream)
        stream->startFade(false, fadeOutSeconds, platform::SoundFadeAction::Stop);
}

void MusicManager::update(float seconds)
{
    // The stream's fades advance with the sound system; the player only forgets a stream that
    // has ended.
    (void)seconds;
    if (stream && stream->isStopped() && !stream->isFading()) {
        stopStream();
        currentHash = 0;
    }
}

void MusicManager::setEnabled(bool on)
{
    enabled = on;
    if (!enabled)
        stopStream();
}

void MusicManager::setVolume(float factor)
{
    volumeFactor = factor;
    if (!stream)
        return;
    if (const Music_LibraryObject* music = DataLibrary::instance()->getMusic(currentHash))
        stream->setDefaultVolume(music->defaultVolume * volumeFactor);
}

bool MusicManager::isPlaying() const
{
    return stream && stream->isPlaying();
}
