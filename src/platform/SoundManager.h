#pragma once

#include "platform/Sound.h"
#include "platform/SoundListener.h"

#include <OGRE/OgreSceneManager.h>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// SoundManager: the program's one sound system, over OpenAL and Ogg Vorbis.
// Owns every Sound it made, the listener, the output device and a pool of voices (sources).
// Called by the framework at start-up (init with a device name, then a test sound), by the app
// states every frame (update), by the settings (master and per-category volume and switches) and
// by the sound objects, the music and the interface cues (create, play, destroy).
// Promises: init with a named device that cannot be opened throws, so the caller can try another;
// init with the default device ("") never fails: without a sound card the manager runs on a null
// device and sounds keep their timing while playing into nothing. createSound gives null for a
// missing or unreadable file and for a name already in use. Decoded files are shared by name.
class SoundManager
{
public:
    static constexpr int typeCount = 4;

    static SoundManager* getSingletonPtr();
    static SoundManager& getSingleton() { return *getSingletonPtr(); }

    // Opens the device (empty: the system's default) with up to maxSources voices; queueListSize
    // caps the sounds waiting for a voice. Returns whether a real device is playing. A second
    // call first shuts the present device down.
    bool init(const std::string& deviceName = "", int maxSources = 100, int queueListSize = 100,
              Ogre::SceneManager* sceneManager = nullptr);
    void shutdown();
    bool isInitialised() const { return initialised; }
    bool hasDevice() const { return device != nullptr; }
    int getNumSources() const { return static_cast<int>(voiceCount); }
    static std::vector<std::string> getDeviceList();

    // The scene manager that new sounds belong to by default.
    void setSceneManager(Ogre::SceneManager* sceneManager) { this->sceneManager = sceneManager; }
    Ogre::SceneManager* getSceneManager() const { return sceneManager; }

    Sound* createSound(const std::string& name, const std::string& fileName, bool stream = false, bool loop = false,
                       bool preBuffer = false, Ogre::SceneManager* sceneManager = nullptr, bool immediately = false);
    void destroySound(Sound* sound);
    void destroySound(const std::string& name);
    void destroyAllSounds();
    Sound* getSound(const std::string& name) const;
    bool hasSound(const std::string& name) const { return getSound(name) != nullptr; }

    SoundListener* getListener() { return &listener; }

    void pauseAllSounds();
    void resumeAllSounds();
    void stopAllSounds();

    // Master switch and volume; category switches and volumes (0 effects, 1 voice, 2 music, 3 interface).
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled; }
    void setMasterVolume(float volume);
    float getMasterVolume() const { return masterVolume; }
    void setSoundTypeEnabled(int type, bool enabled);
    void setSoundTypeVolume(int type, float volume);
    float getSoundTypeVolume(int type) const;
    // The gain a category contributes: its volume, or 0 when it is switched off.
    float getSoundTypeGain(int type) const;

    // An OpenAL distance model (AL_LINEAR_DISTANCE is 0xD003).
    void setDistanceModel(int model);
    int getDistanceModel() const { return distanceModel; }

    // Per frame: fades, streams, 3D positions, finished sounds handing their voices on.
    void update(float seconds);

private:
    friend class Sound;
    struct SharedBuffer
    {
        unsigned buffer = 0;
        float length = 0.0f;
    };

    SoundManager() = default;
    ~SoundManager();

    bool openDevice(const std::string& name);
    void closeDevice();
    // A free voice, or one taken from a playing sound of lower priority; 0 when none.
    unsigned takeVoice(const Sound& forSound);
    void giveBackVoice(unsigned voice);
    bool enqueue(Sound& sound);
    void unqueue(Sound& sound);
    void handVoicesToWaiting();
    bool loadShared(const std::string& fileName, SharedBuffer& shared);
    void applyListener() const;
    void applyMasterGain() const;

    bool initialised = false;
    void* device = nullptr;
    void* context = nullptr;
    std::string deviceName;
    std::vector<unsigned> freeVoices;
    std::size_t voiceCount = 0;
    std::size_t queueLimit = 100;
    std::deque<Sound*> waiting;
    std::map<std::string, Sound*> sounds;
    std::vector<Sound*> pausedByManager;
    std::map<std::string, SharedBuffer> sharedBuffers;
    Ogre::SceneManager* sceneManager = nullptr;
    SoundListener listener;

    bool enabled = true;
    float masterVolume = 1.0f;
    std::array<float, typeCount> typeVolumes{{1.0f, 1.0f, 1.0f, 1.0f}};
    std::array<bool, typeCount> typeEnabled{{true, true, true, true}};
    int distanceModel = 0xD002; // AL_INVERSE_DISTANCE_CLAMPED, OpenAL's own default
};

} // namespace platform
