#pragma once

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreMovableObject.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SoundFile;
class SoundManager;

// What happens when a fade ends.
enum class SoundFadeAction { None, Pause, Stop };

// One named sound made from one file by SoundManager. It is a movable object: attached to a scene
// node it follows the node in 3D; unattached it sits at its own position. A voice (an output source)
// is taken from the manager's pool only while it plays; when the pool is empty a sound of lower
// priority gives its voice up, or the sound waits in the manager's queue when it asked to be queued.
// play() starts a stopped sound from its beginning and resumes a paused one; stop() ends it at once.
class Sound : public Ogre::MovableObject
{
public:
    ~Sound() override;

    void play();
    void pause();
    void stop();
    bool isPlaying() const;
    bool isPaused() const { return state == State::Paused; }
    bool isStopped() const { return state == State::Stopped; }

    // Fade in from silence to the default volume (starting the sound when needed), or out from
    // the present volume to silence, then the end action. Moved along by SoundManager::update.
    void startFade(bool fadeIn, float seconds, SoundFadeAction endAction = SoundFadeAction::None);
    bool isFading() const { return fadeDuration > 0.0f; }

    // Volume 0 to 1 before the category and master volumes apply.
    void setVolume(float volume);
    float getVolume() const { return volume; }
    // The volume a sound returns to after a fade; setting it also sets the present volume.
    void setDefaultVolume(float volume);
    float getDefaultVolume() const { return defaultVolume; }
    // Category (0 effects, 1 voice, 2 music, 3 interface): its switch and volume apply.
    void setSoundType(int type);
    int getSoundType() const { return soundType; }

    void setMaxDistance(float distance);
    float getMaxDistance() const { return maxDistance; }
    void setReferenceDistance(float distance);
    float getReferenceDistance() const { return referenceDistance; }
    void setRolloffFactor(float factor);
    float getRolloffFactor() const { return rolloffFactor; }
    // Used while the sound is not attached to a scene node.
    void setPosition(const Ogre::Vector3& position);
    // The world position the sound plays at.
    Ogre::Vector3 getWorldPosition() const;
    void setRelativeToListener(bool relative);
    bool isRelativeToListener() const { return relativeToListener; }
    // Plays at the listener with no distance attenuation (music, interface).
    void disable3D(bool disable);
    bool is3DDisabled() const { return disabled3D; }

    void setPriority(std::uint8_t priority) { this->priority = priority; }
    std::uint8_t getPriority() const { return priority; }
    void setAddToQueue(bool queue) { addToQueue = queue; }
    bool isAddedToQueue() const { return addToQueue; }
    void setLoop(bool loop);
    bool isLooping() const { return looping; }

    const std::string& getFileName() const { return fileName; }
    bool isStream() const { return streamed; }
    float getAudioLength() const { return audioLength; }
    float getPlayPosition() const;
    void setPlayPosition(float seconds);

    // Engine movable object: a sound draws nothing.
    const Ogre::String& getMovableType() const override;
    const Ogre::AxisAlignedBox& getBoundingBox() const override { return bounds; }
    Ogre::Real getBoundingRadius() const override { return 0.0f; }
    void _updateRenderQueue(Ogre::RenderQueue*) override {}
    void visitRenderables(Ogre::Renderable::Visitor*, bool) override {}

private:
    friend class SoundManager;
    enum class State { Stopped, Playing, Paused, Waiting };

    Sound(SoundManager& manager, const std::string& name, const std::string& fileName, bool streamed, bool looping,
          std::unique_ptr<SoundFile> stream, unsigned sharedBuffer, float audioLength);

    // Per frame: fades, stream refills, position, end of playback.
    void update(float seconds);
    // Called by the manager when a voice becomes free for a waiting sound, or is taken away.
    void startOnVoice(unsigned voice);
    void loseVoice();
    void beginPlayback();
    void applyGain() const;
    void applySourceSettings() const;
    void applyPosition() const;
    void finishFade();
    void refillStream();
    bool queueStreamBuffer(unsigned buffer);
    bool hasEnded() const;
    void rewind();

    SoundManager& manager;
    std::string fileName;
    bool streamed;
    bool looping;
    std::unique_ptr<SoundFile> stream;
    unsigned sharedBuffer;
    std::vector<unsigned> streamBuffers;
    bool streamAtEnd = false;
    float audioLength;
    unsigned voice = 0;
    State state = State::Stopped;
    // Seconds played, kept by the layer when there is no device, and for streams.
    double playedSeconds = 0.0;
    double streamQueuedSeconds = 0.0;

    float volume = 1.0f;
    float defaultVolume = 1.0f;
    int soundType = 0;
    float maxDistance = 1000000.0f;
    float referenceDistance = 1.0f;
    float rolloffFactor = 1.0f;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    bool relativeToListener = false;
    bool disabled3D = false;
    std::uint8_t priority = 0;
    bool addToQueue = false;

    float fadeFrom = 0.0f;
    float fadeTo = 0.0f;
    float fadeDuration = 0.0f;
    float fadeElapsed = 0.0f;
    SoundFadeAction fadeAction = SoundFadeAction::None;

    Ogre::AxisAlignedBox bounds;
};

} // namespace platform
