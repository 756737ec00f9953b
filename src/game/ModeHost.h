#pragma once
// What every mode object may ask of the game state that owns it, in place of the game state itself: a
// mode change at the next frame, the return to the main menu, a save, an interface cue and the settings.
// The modes with more to ask get a host of their own that adds to this one (MapHost, SpaceHost,
// DockedHost, CutsceneHost). The game state implements them all; a mode keeps the reference for its life.
#include <string>

#include "game/GameMode.h"
#include "game/InterfaceSoundCues.h"

struct OptionSettings;

class ModeHost
{
public:
    // The change is carried out at the start of the next frame, which then does nothing else.
    virtual void requestTransition(PendingTransition transition) = 0;
    // The game is left for the main menu at the start of the next frame.
    virtual void returnToMainMenu() = 0;
    // Saves the game under that plain name (the flag resets the autosave timer); false when it could not be
    // written or saving is not allowed now.
    virtual bool saveNamed(const std::string& name, bool resetAutosaveTimer) = 0;
    // Interface cues: nothing plays while the cues are off or there are none.
    virtual void playCue(InterfaceSoundCues::Cue cue) = 0;
    virtual void fadeOutCue(InterfaceSoundCues::Cue cue, float seconds) = 0;
    // The player's settings; null while the program keeps none.
    virtual const OptionSettings* settings() const = 0;
    virtual GameMode getGameMode() const = 0;

protected:
    ~ModeHost() = default;
};
