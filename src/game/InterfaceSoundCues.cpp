#include "game/InterfaceSoundCues.h"

#include "data/DataLibrary.h"
#include "data/Sound_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/OgreFramework.h"
#include "platform/SoundManager.h"

namespace {

InterfaceSoundCues* globalInstance = nullptr;

const int interfaceSoundType = 3;

bool soundRunning()
{
    const OgreFramework* framework = OgreFramework::getSingletonPtr();
    return framework && framework->isSoundInitialised();
}

} // namespace

InterfaceSoundCues::InterfaceSoundCues(Ogre::SceneManager* manager) : sceneManager(manager)
{
    globalInstance = this;
    enabled = soundRunning();
}

InterfaceSoundCues::~InterfaceSoundCues()
{
    if (globalInstance == this)
        globalInstance = nullptr;
}

InterfaceSoundCues* InterfaceSoundCues::instance()
{
    return globalInstance;
}

void InterfaceSoundCues::setEnabled(bool on)
{
    enabled = on && soundRunning();
}

void InterfaceSoundCues::setVolume(float newVolume)
{
    volume = newVolume;
    for (auto& [name, sound] : sounds)
        if (sound)
            sound->setVolume(volume);
}

platform::Sound* InterfaceSoundCues::soundFor(const std::string& cueName)
{
    const auto known = sounds.find(cueName);
    if (known != sounds.end())
        return known->second;
    platform::Sound* sound = nullptr;
    const Sound_LibraryObject* definition =
        DataLibrary::instance() ? DataLibrary::instance()->getSound(hashString(cueName)) : nullptr;
    if (definition && !definition->soundFiles.empty())
        sound = platform::SoundManager::getSingleton().createSound(cueName, definition->soundFiles.front(), false,
                                                                   false, false, sceneManager);
    if (sound) {
        sound->setSoundType(interfaceSoundType);
        sound->disable3D(true);
        sound->setVolume(volume);
    }
    // A cue without a definition is remembered as silent, so it is looked up once.
    sounds[cueName] = sound;
    return sound;
}

void InterfaceSoundCues::play(const std::string& cueName)
{
    if (!enabled)
        return;
    if (platform::Sound* sound = soundFor(cueName)) {
        sound->stop();
        sound->play();
    }
}

void InterfaceSoundCues::playGoToPoint()
{
    play("goToPoint00");
}
void InterfaceSoundCues::playTacticalMenuEnter()
{
    play("tacticalMenuEnter00");
}
void InterfaceSoundCues::playTacticalReturn()
{
    play("tacticalReturn00");
}
void InterfaceSoundCues::playScroll()
{
    play("scrollSound00");
}
void InterfaceSoundCues::playListBoxItemSelect()
{
    play("listBoxItemSelect00");
}
void InterfaceSoundCues::playNewGame()
{
    play("newGame00");
}
void InterfaceSoundCues::playSelect()
{
    play("selectCommon00");
}
void InterfaceSoundCues::playDeny00()
{
    play("deny00");
}
void InterfaceSoundCues::playConfirm01()
{
    play("confirm01");
}
void InterfaceSoundCues::playResearchComplete()
{
    play("researchComplete00");
}
void InterfaceSoundCues::playGameSave()
{
    play("gameSave00");
}
