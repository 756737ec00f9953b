/*
 * Creates library sounds from a definition, plays them within hearing range and destroys them
 * through the sound manager. The started flag links the calls: a successful playSound sets it, and
 * stop or fadeOut clears it and plays the tail, so one start gives at most one tail. A file switch
 * parks the old sound in a retired list to let its fade run on. The definition and the sound
 * manager are held by reference and must outlive the object.
 */
#include "game/SoundObject.h"

#include <OGRE/OgreSceneNode.h>

#include "data/Sound_LibraryObject.h"
#include "framework/Random.h"
#include "framework/SceneHelpers.h"
#include "platform/SoundManager.h"

namespace {

const float switchFadeSeconds = 0.2f;

} // namespace

SoundObject::SoundObject(const std::string& name, Ogre::SceneManager* scene, Ogre::SceneNode* parentNode,
                         platform::SoundManager& manager, const Sound_LibraryObject& soundDefinition)
    : definition(soundDefinition), soundObjectName(name), sceneManager(scene), node(parentNode), soundManager(manager)
{}

SoundObject::~SoundObject()
{
    // A borrowed current sound belongs to a multi-instance object's set, so destroying it here as
    // well would free it twice.
    if (ownsCurrentSound)
        destroySound(currentSound);
    for (platform::Sound*& sound : retiredSounds)
        destroySound(sound);
    destroySound(tailSound);
    destroySound(startSound);
}

platform::Sound* SoundObject::createInstance(const std::string& soundName, const std::string& file, bool loop)
{
    platform::Sound* sound = soundManager.createSound(soundName, file, false, loop, false, sceneManager, false);
    if (!sound)
        return nullptr;
    sound->setCastShadows(false);
    sound->setSoundType(definition.soundCategory);
    setQueryFlagsIgnored(sound);
    if (!definition.bDisable3D) {
        sound->setMaxDistance(definition.maxDistance);
        sound->setReferenceDistance(definition.referenceDistance);
    }
    sound->setDefaultVolume(definition.defaultVolume);
    sound->setAddToQueue(definition.bAddToQueue);
    // Only the low byte is kept, so a priority of 300 would become 44.
    sound->setPriority(static_cast<std::uint8_t>(definition.soundPriority & 0xff));
    if (node)
        node->attachObject(sound);
    return sound;
}

bool SoundObject::isAudible(const platform::Sound* sound) const
{
    if (!sound)
        return false;
    // Without a node there is no position to measure from, so the sound counts as audible.
    if (!sound->isRelativeToListener() || !node)
        return true;
    const Ogre::Vector3 listener = soundManager.getListener()->getPosition();
    return listener.distance(node->_getDerivedPosition()) <= definition.maxDistance;
}

bool SoundObject::playSound(platform::Sound* sound)
{
    if (!isAudible(sound))
        return false;
    sound->play();
    started = true;
    return true;
}

void SoundObject::stop()
{
    if (!started)
        return;
    if (currentSound)
        currentSound->stop();
    started = false;
    playTailSound();
}

void SoundObject::fadeOut(float seconds)
{
    if (!started)
        return;
    if (fadesOnStop() && currentSound)
        currentSound->startFade(false, seconds, platform::SoundFadeAction::Stop);
    // Cleared even when the class does not fade, so a later stop does nothing and the tail is not
    // played twice.
    started = false;
    playTailSound();
}

void SoundObject::playStartSound()
{
    playExtraSound(startSound, " start", definition.startSound);
}

void SoundObject::playTailSound()
{
    playExtraSound(tailSound, "tail", definition.tailSound);
}

void SoundObject::playExtraSound(platform::Sound*& sound, const std::string& suffix, const std::string& file)
{
    if (!sound && !file.empty())
        sound = createInstance(soundObjectName + suffix, file, false);
    if (!sound)
        return;
    // Stopped before the range check, so a sound that is now too far away ends instead of playing
    // on.
    if (sound->isPlaying())
        sound->stop();
    if (isAudible(sound))
        sound->play();
}

std::vector<platform::Sound*> SoundObject::nodeSounds() const
{
    return {currentSound, tailSound};
}

void SoundObject::attachToNode(Ogre::SceneNode* newNode)
{
    // Set before the loop so that sounds created later attach to the new node; null leaves the
    // existing ones detached.
    node = newNode;
    for (platform::Sound* sound : nodeSounds()) {
        if (!sound)
            continue;
        sound->stop();
        if (sound->isAttached())
            sound->detachFromParent();
        if (node)
            node->attachObject(sound);
    }
}

void SoundObject::detachFromNode()
{
    for (platform::Sound* sound : nodeSounds()) {
        if (!sound)
            continue;
        sound->stop();
        if (sound->isAttached())
            sound->detachFromParent();
    }
    node = nullptr;
}

void SoundObject::switchToRandomFile()
{
    // With a single file the draw below could never differ from the last index, 0, and would loop
    // forever.
    const int fileCount = static_cast<int>(definition.soundFiles.size());
    if (fileCount < 2)
        return;
    // fadeOut clears the flag, so it is saved here and put back afterwards; otherwise a later stop
    // would ignore the new sound.
    const bool wasStarted = started;
    if (currentSound) {
        fadeOut(switchFadeSeconds);
        if (ownsCurrentSound)
            retire(currentSound);
        currentSound = nullptr;
    }
    started = wasStarted;
    int index = randomInt(fileCount);
    // Draws again until the file changes: with three files and last index 0, a draw of 0 is
    // rejected and a 2 is taken.
    while (index == lastFileIndex)
        index = randomInt(fileCount);
    lastFileIndex = index;
    // The retire count changes with each retired sound, which keeps the new name apart from those
    // still fading.
    currentSound = createInstance(soundObjectName + std::to_string(retireCount), definition.soundFiles[index],
                                  static_cast<SoundPlayback>(definition.playbackKind) == SoundPlayback::Looping);
    ownsCurrentSound = true;
    if (isAudible(currentSound))
        currentSound->play();
}

void SoundObject::retire(platform::Sound* sound)
{
    for (auto it = retiredSounds.begin(); it != retiredSounds.end();) {
        // Sounds still fading stay; erase returns the next element, so the iterator advances by
        // itself only in this branch.
        if ((*it)->isFading()) {
            ++it;
            continue;
        }
        destroySound(*it);
        it = retiredSounds.erase(it);
    }
    ++retireCount;
    retiredSounds.push_back(sound);
}

void SoundObject::destroySound(platform::Sound*& sound)
{
    if (!sound)
        return;
    if (sound->isPlaying())
        sound->stop();
    if (sound->isAttached())
        sound->detachFromParent();
    soundManager.destroySound(sound);
    // The pointer is taken by reference and cleared, so a second call on the same member does
    // nothing.
    sound = nullptr;
}
