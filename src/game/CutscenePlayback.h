#pragma once
// What the game state asks of the cutscene player (which comes with the cutscenes' own code). Owned
// by the game state from `enter` to `exit`.
class CutscenePlayback
{
public:
    virtual ~CutscenePlayback() = default;

    // Steps the running cutscene; it calls back GameState::stepWorldForCutscene.
    virtual void update(float seconds) = 0;
    virtual void unpause() = 0;
    // Ends the running cutscene at once (a map change).
    virtual void finish() = 0;
};
