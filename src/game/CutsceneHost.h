#pragma once
// What the cutscene player asks of the game state beyond every mode's host: one step of the world under
// the running cutscene, cutscene mode on and off, and the world and music its fragments' triggers act in.
#include <string>

#include "game/ModeHost.h"

class MusicControl;
class WorldFactory;
enum class FadeMode;

class CutsceneHost : public virtual ModeHost
{
public:
    // Steps the world by the frame (or skips it when asked) while a cutscene runs.
    virtual void stepWorldForCutscene(bool skip) = 0;
    // A cutscene starts: the current mode is kept and the game goes into cutscene mode (not once lost).
    virtual void enterCutsceneMode() = 0;
    // The last fragment ended: back to the mode kept (ship mode after a defeat deferred in the cutscene).
    virtual void leaveCutsceneMode() = 0;
    virtual void onCutsceneFragmentStarted() = 0;
    // A shot's screen fade starts, or waits behind the one that runs.
    virtual void playScreenFade(FadeMode mode) = 0;
    virtual std::string getCutscenesFolder() const = 0;
    // The sector world (none outside space) and the music (may be null).
    virtual WorldFactory* getCutsceneWorld() const = 0;
    virtual MusicControl* getMusic() const = 0;

protected:
    ~CutsceneHost() = default;
};
