/*
 * Turns a cue into a table row and a sound slot, both indexed by the enum value. Playing checks
 * the switch and the muting, then fills an empty slot through the maker function, which one
 * constructor binds to the definition library and the other takes from its caller. Fading only
 * reads the slot.
 */
#include "game/InterfaceSoundCues.h"

#include "framework/Hash.h"
#include "game/SoundObject.h"
#include "game/SoundObjectFactory.h"
#include "platform/SoundManager.h"

namespace {

const int interfaceSoundType = 3;

struct CueEntry
{
    const char* name;
    bool eventCue; // silent while the event cues are muted
};

// In the order of InterfaceSoundCues::Cue.
const std::array<CueEntry, static_cast<int>(InterfaceSoundCues::Cue::Count)> cueTable = {{
    {"winOn00", false},
    {"winOff00", false},
    {"commsOn00", false},
    {"commsOff00", false},
    {"commsDying00", false},
    {"textSound00", false},
    {"textSound01", false},
    {"textSound02", false},
    {"timeSlow00", false},
    {"timeSlowed00", false},
    {"timeResume00", false},
    {"tacticalAmbient00", false},
    {"selectCommon00", false},
    {"deSelectCommon00", false},
    {"goToPoint00", false},
    {"tacticalMenuEnter00", false},
    {"tacticalReturn00", false},
    {"scrollSound00", false},
    {"camMove00", false},
    {"confirm00", false},
    {"confirm01", false},
    {"confirm02", false},
    {"deny00", false},
    {"deny01", false},
    {"listBoxItemSelect00", false},
    {"shipSwitch00", true},
    {"newGame00", false},
    {"playerShipDestroyed00", true},
    {"gameSave00", false},
    {"hangarAmbient00", false},
    {"interiorFootstep00", false},
    {"shipBuilt00", true},
    {"platformBuilt00", true},
    {"researchComplete00", true},
    {"baseCaptured00", true},
    {"upgradeCompleted00", true},
    {"missionCompleted00", true},
    {"missionFailed00", true},
    {"bounty00", true},
    {"missionAccepted00", true},
    {"repairSound00", true},
    {"raceGatePassSound00", true},
}};

} // namespace

InterfaceSoundCues::InterfaceSoundCues(Ogre::SceneManager* sceneManager, const DataLibrary* library,
                                       platform::SoundManager& soundManager)
    : InterfaceSoundCues(
          [sceneManager, library, &soundManager](const std::string& name) {
              // Runs at a cue's first play, not during construction, so the captured scene
              // manager, library and sound manager must still exist then.
              return createSoundObject(library, soundManager, hashString(name), name, sceneManager, nullptr);
          },
          soundManager.isInitialised(), &soundManager)
{}

InterfaceSoundCues::InterfaceSoundCues(SoundMaker maker, bool started, platform::SoundManager* soundManager)
    : makeSound(std::move(maker)), soundStarted(started), soundManager(soundManager)
{
    // The started state is read once, at construction; a sound system that starts later leaves
    // these cues off, since setEnabled tests the stored value too.
    cuesEnabled = soundStarted;
}

// Defined here because the header only declares SoundObject, and destroying the array of
// unique_ptr needs the complete type.
InterfaceSoundCues::~InterfaceSoundCues() = default;

const char* InterfaceSoundCues::cueName(Cue cue)
{
    return cueTable[static_cast<int>(cue)].name;
}

void InterfaceSoundCues::setVolume(float volume)
{
    // Asks the sound system for its present state, unlike play, which relies on the state stored
    // at construction.
    if (soundManager && soundManager->isInitialised())
        soundManager->setSoundTypeVolume(interfaceSoundType, volume);
}

void InterfaceSoundCues::play(Cue cue)
{
    const int index = static_cast<int>(cue);
    // While muted, ShipSwitch (true in the table) returns here before its sound is made, whereas
    // Confirm00 (false) carries on.
    if (!cuesEnabled || (cueTable[index].eventCue && eventCuesMuted))
        return;
    std::unique_ptr<SoundObject>& sound = sounds[index];
    if (!sound)
        sound = makeSound(cueTable[index].name);
    if (sound)
        sound->play();
}

void InterfaceSoundCues::fadeOut(Cue cue, float seconds)
{
    // Neither disabling nor muting stops a sound already playing, so the fade must work in both
    // states.
    if (const std::unique_ptr<SoundObject>& sound = sounds[static_cast<int>(cue)])
        sound->fadeOut(seconds);
}
