#pragma once
// The interface and event sounds of the whole game, played by kind (clicks, confirmations and refusals,
// windows, dialog typing, time dilation, ambiences, and jingles for game events); the named plays serve the
// callers that hold a cue as an operation. Each cue is the sound definition named like the cue; its sound
// object is made on first play and kept, so the definition decides how repeated plays behave. Created by the
// main menu, or by the game state when none exists, and kept by the framework, which hands them on.
// Promises: nothing plays and nothing is made while the cues are off or the sound system has not
// started; the event cues stay silent while muted (cutscenes); a cue without a definition is tried again
// on its next play. The cue objects are destroyed with the cues.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "frontend/InterfaceCue.h"
#include "view/CameraMoveSound.h"

namespace Ogre {
class SceneManager;
}
namespace platform {
class SoundManager;
}
class DataLibrary;
class SoundObject;

class InterfaceSoundCues : public InterfaceCuePlayer, public CameraMoveSound
{
public:
    using Cue = InterfaceCue;
    // Makes the sound object of a cue (by its name); none when it has no sound.
    using SoundMaker = std::function<std::unique_ptr<SoundObject>(const std::string& cueName)>;

    // Cues from the definition library in the scene manager, on the sound system given.
    InterfaceSoundCues(Ogre::SceneManager* sceneManager, const DataLibrary* library,
                       platform::SoundManager& soundManager);
    // Cues of the maker; without a sound system the volume changes nothing.
    InterfaceSoundCues(SoundMaker maker, bool soundStarted, platform::SoundManager* soundManager = nullptr);
    ~InterfaceSoundCues();
    InterfaceSoundCues(const InterfaceSoundCues&) = delete;
    InterfaceSoundCues& operator=(const InterfaceSoundCues&) = delete;

    static const char* cueName(Cue cue);

    // Stays off whatever the argument while the sound system has not started.
    void setEnabled(bool on) { cuesEnabled = on && soundStarted; }
    bool isEnabled() const { return cuesEnabled; }
    // The interface sound category's volume.
    void setVolume(float volume);
    void setEventCuesMuted(bool muted) { eventCuesMuted = muted; }

    void play(Cue cue) override;
    // Fades the cue's sound out when it was ever played; neither the switch nor the muting matters.
    void fadeOut(Cue cue, float seconds);

    void playCommsOn() { play(Cue::CommsOn); }
    void playCommsOff() { play(Cue::CommsOff); }
    void playTimeSlow() { play(Cue::TimeSlow); }
    void playTimeSlowed() { play(Cue::TimeSlowed); }
    void playTimeResume() { play(Cue::TimeResume); }
    void playSelect() { play(Cue::Select); }
    void playGoToPoint() { play(Cue::GoToPoint); }
    void playTacticalMenuEnter() { play(Cue::TacticalMenuEnter); }
    void playTacticalReturn() { play(Cue::TacticalReturn); }
    void playCamMove() { play(Cue::CamMove); }
    void playConfirm00() { play(Cue::Confirm00); }
    void playDeny00() { play(Cue::Deny00); }
    void playShipSwitch() { play(Cue::ShipSwitch); }
    void playNewGame() { play(Cue::NewGame); }
    void playGameSave() { play(Cue::GameSave); }
    void playShipBuilt() { play(Cue::ShipBuilt); }
    void playPlatformBuilt() { play(Cue::PlatformBuilt); }
    void playResearchComplete() { play(Cue::ResearchComplete); }
    void playBaseCaptured00() { play(Cue::BaseCaptured00); }
    void playMissionCompleted() { play(Cue::MissionCompleted); }
    void playMissionFailed() { play(Cue::MissionFailed); }
    void playRepair() { play(Cue::Repair); }
    void playRaceGatePass() { play(Cue::RaceGatePass); }

    void fadeOutCamMove() { fadeOut(Cue::CamMove, 0.2f); }
    // The map cameras' movement sound.
    void start() override { playCamMove(); }
    void fadeOut() override { fadeOutCamMove(); }
    void fadeOutTimeResume() { fadeOut(Cue::TimeResume, 0.5f); }
    void fadeOutTimeSlow() { fadeOut(Cue::TimeSlow, 0.5f); }
    void fadeOutTimeSlowed() { fadeOut(Cue::TimeSlowed, 0.5f); }

private:
    SoundMaker makeSound;
    bool soundStarted;
    platform::SoundManager* soundManager;
    std::array<std::unique_ptr<SoundObject>, static_cast<int>(Cue::Count)> sounds;
    bool cuesEnabled = false;
    bool eventCuesMuted = false;
};
