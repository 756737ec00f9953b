#pragma once
// What the game state asks of the cutscene player (which comes with the cutscenes' own code). Owned
// by the game state from `enter` to `exit`.
#include <string>
#include <vector>

class CutscenePlayback
{
public:
    virtual ~CutscenePlayback() = default;

    // Queues the cutscenes by name; the oldest queued one starts when none runs.
    virtual void playCutscenes(const std::vector<std::string>& names) = 0;
    // Steps the running cutscene; it calls back GameState::stepWorldForCutscene.
    virtual void update(float seconds) = 0;
    // The comms window opened over the cutscene / closed again.
    virtual void pause() = 0;
    virtual void unpause() = 0;
    // Ends the running cutscene at once (a map change).
    virtual void finish() = 0;
};
