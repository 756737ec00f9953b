/*
 * Runs a fixed pool of OpenAL sources as voices and lends them to the sounds it creates by name.
 * init opens the device and fills the pool, createSound supplies a shared decoded buffer or a file
 * to stream from, and takeVoice lends a voice, if need be from a sound of lower priority. Sounds
 * can also wait in a queue, which update serves after the sounds have had their turn. Volume
 * settings are stored even without a device, and init applies the stored master gain, distance
 * model and listener to a newly opened one.
 */
#include "platform/SoundManager.h"

#include "platform/EngineLog.h"
#include "platform/SoundFile.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

ALCdevice* asDevice(void* device)
{
    return static_cast<ALCdevice*>(device);
}

} // namespace

SoundManager* SoundManager::getSingletonPtr()
{
    static SoundManager manager;
    return &manager;
}

SoundManager::~SoundManager()
{
    shutdown();
}

// Each step skips a name and its terminator: names of 3 and 5 characters start at offsets 0 and 4,
// and the empty name at offset 10 ends the loop. A null list gives an empty result.
std::vector<std::string> SoundManager::getDeviceList()
{
    const ALCchar* list = nullptr;
    if (alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT"))
        list = alcGetString(nullptr, ALC_ALL_DEVICES_SPECIFIER);
    else
        list = alcGetString(nullptr, ALC_DEVICE_SPECIFIER);
    std::vector<std::string> names;
    // The list is a run of zero-terminated names closed by an empty one.
    for (const ALCchar* name = list; name && *name; name += names.back().size() + 1)
        names.emplace_back(name);
    return names;
}

// The old device and its sounds are gone before the new one is tried, so when a named device fails
// and this throws, the manager is left uninitialised.
bool SoundManager::init(const std::string& name, int maxSources, int queueListSize, Ogre::SceneManager* scene)
{
    shutdown();
    if (!openDevice(name)) {
        if (!name.empty())
            throw std::runtime_error("Sound device '" + name + "' could not be opened");
        logToEngine("No sound device could be opened: sounds play into nothing");
    }
    for (int i = 0; i < maxSources; ++i) {
        // Numbers start at 1 because takeVoice returns 0 for no voice. With a device alGenSources
        // overwrites the number; without one, maxSources 3 gives voices 1, 2 and 3.
        ALuint source = static_cast<ALuint>(i + 1); // a null device numbers its voices itself
        if (device) {
            alGetError();
            alGenSources(1, &source);
            if (alGetError() != AL_NO_ERROR)
                break; // the device has no more sources to give
        }
        freeVoices.push_back(source);
    }
    voiceCount = freeVoices.size();
    // A negative size would turn into a huge limit in the unsigned type, so it counts as 0, which
    // lets no sound wait.
    queueLimit = static_cast<std::size_t>(std::max(0, queueListSize));
    sceneManager = scene;
    initialised = true;
    setDistanceModel(distanceModel);
    applyMasterGain();
    applyListener();
    return device != nullptr;
}

bool SoundManager::openDevice(const std::string& name)
{
    ALCdevice* opened = alcOpenDevice(name.empty() ? nullptr : name.c_str());
    if (!opened)
        return false;
    ALCcontext* made = alcCreateContext(opened, nullptr);
    if (!made || !alcMakeContextCurrent(made)) {
        if (made)
            alcDestroyContext(made);
        alcCloseDevice(opened);
        return false;
    }
    device = opened;
    context = made;
    const ALCchar* specifier = alcGetString(opened, ALC_ALL_DEVICES_SPECIFIER);
    deviceName = specifier ? specifier : name;
    return true;
}

void SoundManager::shutdown()
{
    if (!initialised)
        return;
    // Sounds go first: OpenAL refuses to delete a buffer that a source still uses, and only voices
    // back in freeVoices are deleted below.
    destroyAllSounds();
    if (device) {
        for (auto& entry : sharedBuffers)
            alDeleteBuffers(1, &entry.second.buffer);
        for (ALuint source : freeVoices)
            alDeleteSources(1, &source);
    }
    sharedBuffers.clear();
    freeVoices.clear();
    voiceCount = 0;
    closeDevice();
    initialised = false;
}

void SoundManager::closeDevice()
{
    if (!device)
        return;
    // OpenAL does not allow the current context to be destroyed, so it is released first, and the
    // device closes last, once its context is gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context));
    alcCloseDevice(asDevice(device));
    device = nullptr;
    context = nullptr;
    deviceName.clear();
}

// The key is the file name exactly as given. Buffers stay until shutdown, even after the sounds
// using them are destroyed, while a failed open is not remembered and is tried again next time.
bool SoundManager::loadShared(const std::string& fileName, SharedBuffer& shared)
{
    auto found = sharedBuffers.find(fileName);
    if (found != sharedBuffers.end()) {
        shared = found->second;
        return true;
    }
    std::unique_ptr<SoundFile> file = SoundFile::open(fileName);
    if (!file)
        return false;
    shared.length = static_cast<float>(file->getLengthSeconds());
    if (device) {
        std::vector<char> pcm = file->readAll();
        ALenum format = file->getChannels() == 1
                            ? (file->getBitsPerSample() == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16)
                            : (file->getBitsPerSample() == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16);
        alGenBuffers(1, &shared.buffer);
        alBufferData(shared.buffer, format, pcm.data(), static_cast<ALsizei>(pcm.size()), file->getSampleRate());
    }
    sharedBuffers[fileName] = shared;
    return true;
}

Sound* SoundManager::createSound(const std::string& name, const std::string& fileName, bool stream, bool loop, bool,
                                 Ogre::SceneManager* scene, bool)
{
    if (!initialised || sounds.count(name) != 0)
        return nullptr;
    std::unique_ptr<SoundFile> streamFile;
    SharedBuffer shared;
    if (stream) {
        streamFile = SoundFile::open(fileName);
        if (streamFile)
            shared.length = static_cast<float>(streamFile->getLengthSeconds());
    }
    if (stream ? !streamFile : !loadShared(fileName, shared)) {
        logToEngine("Sound file '" + fileName + "' could not be read; sound '" + name + "' not created");
        return nullptr;
    }
    auto* sound = new Sound(*this, name, fileName, stream, loop, std::move(streamFile), shared.buffer, shared.length);
    sound->_notifyManager(scene ? scene : sceneManager);
    sounds[name] = sound;
    return sound;
}

void SoundManager::destroySound(Sound* sound)
{
    if (!sound)
        return;
    sound->stop();
    if (sound->isAttached())
        sound->detachFromParent();
    // resumeAllSounds would otherwise follow a pointer to a deleted sound.
    pausedByManager.erase(std::remove(pausedByManager.begin(), pausedByManager.end(), sound), pausedByManager.end());
    sounds.erase(sound->getName());
    delete sound;
}

void SoundManager::destroySound(const std::string& name)
{
    destroySound(getSound(name));
}

void SoundManager::destroyAllSounds()
{
    while (!sounds.empty())
        destroySound(sounds.begin()->second);
}

Sound* SoundManager::getSound(const std::string& name) const
{
    auto found = sounds.find(name);
    return found == sounds.end() ? nullptr : found->second;
}

// Only a strictly lower priority gives way: with playing sounds at 5, 2 and 8, a newcomer at 3
// takes the voice of the 2, while one at 2 gets 0. Among equals the first by name is chosen, since
// the map is sorted by name.
unsigned SoundManager::takeVoice(const Sound& forSound)
{
    if (!freeVoices.empty()) {
        unsigned voice = freeVoices.back();
        freeVoices.pop_back();
        return voice;
    }
    Sound* weakest = nullptr;
    for (auto& entry : sounds) {
        Sound* other = entry.second;
        if (other->voice != 0 && other->isPlaying() && (!weakest || other->priority < weakest->priority))
            weakest = other;
    }
    if (!weakest || weakest->priority >= forSound.priority)
        return 0;
    weakest->loseVoice();
    // Relies on loseVoice having put the voice into freeVoices, where the second pass finds it at
    // once.
    return takeVoice(forSound);
}

void SoundManager::giveBackVoice(unsigned voice)
{
    freeVoices.push_back(voice);
}

bool SoundManager::enqueue(Sound& sound)
{
    if (waiting.size() >= queueLimit)
        return false;
    waiting.push_back(&sound);
    return true;
}

void SoundManager::unqueue(Sound& sound)
{
    waiting.erase(std::remove(waiting.begin(), waiting.end(), &sound), waiting.end());
}

// Serves the queue in order of arrival, whatever the priorities. Sound and voice are both taken
// out before startOnVoice runs, so anything it calls here finds them gone.
void SoundManager::handVoicesToWaiting()
{
    while (!freeVoices.empty() && !waiting.empty()) {
        Sound* next = waiting.front();
        waiting.pop_front();
        unsigned voice = freeVoices.back();
        freeVoices.pop_back();
        next->startOnVoice(voice);
    }
}

void SoundManager::pauseAllSounds()
{
    for (auto& entry : sounds) {
        if (entry.second->isPlaying()) {
            entry.second->pause();
            // Remembers only the sounds that were playing, so one paused on its own before stays
            // paused after resumeAllSounds.
            pausedByManager.push_back(entry.second);
        }
    }
}

void SoundManager::resumeAllSounds()
{
    for (Sound* sound : pausedByManager) {
        if (sound->isPaused())
            sound->play();
    }
    pausedByManager.clear();
}

void SoundManager::stopAllSounds()
{
    for (auto& entry : sounds)
        entry.second->stop();
    pausedByManager.clear();
}

void SoundManager::setEnabled(bool on)
{
    enabled = on;
    applyMasterGain();
}

void SoundManager::setMasterVolume(float volume)
{
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
    applyMasterGain();
}

void SoundManager::applyMasterGain() const
{
    if (device)
        alListenerf(AL_GAIN, enabled ? masterVolume : 0.0f);
}

void SoundManager::setSoundTypeEnabled(int type, bool on)
{
    if (type < 0 || type >= typeCount)
        return;
    typeEnabled[type] = on;
    for (auto& entry : sounds)
        entry.second->applyGain();
}

void SoundManager::setSoundTypeVolume(int type, float volume)
{
    if (type < 0 || type >= typeCount)
        return;
    typeVolumes[type] = std::clamp(volume, 0.0f, 1.0f);
    for (auto& entry : sounds)
        entry.second->applyGain();
}

float SoundManager::getSoundTypeVolume(int type) const
{
    return type >= 0 && type < typeCount ? typeVolumes[type] : 0.0f;
}

// Differs from getSoundTypeVolume, which reports the stored setting even while the type is
// switched off.
float SoundManager::getSoundTypeGain(int type) const
{
    if (type < 0 || type >= typeCount || !typeEnabled[type])
        return 0.0f;
    return typeVolumes[type];
}

void SoundManager::setDistanceModel(int model)
{
    distanceModel = model;
    if (device)
        alDistanceModel(static_cast<ALenum>(model));
}

void SoundManager::applyListener() const
{
    if (!device)
        return;
    Ogre::Vector3 at = listener.getPosition();
    Ogre::Quaternion turn = listener.getOrientation();
    // Ogre looks along negative Z, and OpenAL wants the forward vector followed by the up vector:
    // an unturned listener gives (0, 0, -1, 0, 1, 0).
    Ogre::Vector3 forward = turn * Ogre::Vector3::NEGATIVE_UNIT_Z;
    Ogre::Vector3 up = turn * Ogre::Vector3::UNIT_Y;
    ALfloat orientation[6] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, at.x, at.y, at.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void SoundManager::update(float seconds)
{
    if (!initialised)
        return;
    applyListener();
    // A sound may stop (and hand its voice on) during its own update: walk a copy.
    std::vector<Sound*> all;
    all.reserve(sounds.size());
    for (auto& entry : sounds)
        all.push_back(entry.second);
    // The copied pointers must stay valid during the walk, so no update may destroy another sound.
    for (Sound* sound : all)
        sound->update(seconds);
    // Comes last so that voices freed during this pass start waiting sounds in the same frame.
    handVoicesToWaiting();
}

} // namespace platform
