#pragma once
// One playable game sound made from a sound definition: one or more library sounds created in a scene
// manager and, when a node is given, attached to it so that they follow it in 3D. Callers hold the base
// class and use its virtual operations; the classes differ in what repeated `play` calls do (see
// createSoundObject). Library sounds are named after the object: the object's name for a single sound,
// the name and an index for instances and switched files, " start" and "tail" for the start and tail
// sounds. A sound further from the listener than the definition's maximum distance does not play.
// The object owns its library sounds and destroys them all with itself.
#include <string>
#include <vector>

namespace Ogre {
class SceneManager;
class SceneNode;
} // namespace Ogre
namespace platform {
class Sound;
class SoundManager;
} // namespace platform
class Sound_LibraryObject;

// A sound definition's "soundType": what repeated `play` calls do.
enum class SoundPlayback {
    Basic = 0,
    Continuous = 1,
    Looping = 2,
    PickOne = 3,
    OneAtATime = 4,
    Sequence = 5,
    Random = 6,
    RandomContinuous = 7,
};

class SoundObject
{
public:
    SoundObject(const std::string& name, Ogre::SceneManager* sceneManager, Ogre::SceneNode* node,
                platform::SoundManager& soundManager, const Sound_LibraryObject& definition);
    virtual ~SoundObject();
    SoundObject(const SoundObject&) = delete;
    SoundObject& operator=(const SoundObject&) = delete;

    // Moves the sounds to the node (stopping them); sounds made later are attached on creation.
    void attachToNode(Ogre::SceneNode* newNode);
    // Stops the sounds and takes them off their node, which is forgotten (it may go before the next attach):
    // until then the sounds follow no node.
    void detachFromNode();
    virtual void play() {}
    virtual void stop();
    // Fades a looping sound out over the seconds; every class forgets its start and plays its tail.
    void fadeOut(float seconds);
    virtual bool fadesOnStop() const { return false; }
    // Swaps a running single sound for another file of the definition, never the one before.
    void switchToRandomFile();

    bool isStarted() const { return started; }
    const std::string& getName() const { return soundObjectName; }

protected:
    // A library sound of the definition's settings; none when the library could not make it.
    platform::Sound* createInstance(const std::string& soundName, const std::string& file, bool loop);
    bool isAudible(const platform::Sound* sound) const;
    // Plays the sound when it exists and is audible; true when it played.
    bool playSound(platform::Sound* sound);
    void playStartSound();
    void playTailSound();
    void destroySound(platform::Sound*& sound);
    // The sounds that follow the node: the current sound (or every instance) and the tail sound.
    virtual std::vector<platform::Sound*> nodeSounds() const;

    const Sound_LibraryObject& definition;
    std::string soundObjectName;
    platform::Sound* currentSound = nullptr;
    // Whether the current sound is owned here (false while it is one of a multi-instance object's).
    bool ownsCurrentSound = true;
    bool started = false;

    // Keeps a replaced sound until its fade has ended; sounds retired before that have ended are destroyed.
    void retire(platform::Sound* sound);

private:
    // Creates the start or tail sound on first use, then restarts it.
    void playExtraSound(platform::Sound*& sound, const std::string& suffix, const std::string& file);

    Ogre::SceneManager* sceneManager;
    Ogre::SceneNode* node;
    platform::SoundManager& soundManager;
    platform::Sound* startSound = nullptr;
    platform::Sound* tailSound = nullptr;
    std::vector<platform::Sound*> retiredSounds;
    int lastFileIndex = 0;
    int retireCount = 0;
};
