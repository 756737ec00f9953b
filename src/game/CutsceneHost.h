#pragma once
// What the cutscene player asks of the game state beyond every mode's host: one step of the world under
// the running cutscene.
#include "game/ModeHost.h"

class CutsceneHost : public virtual ModeHost
{
public:
    // Steps the world by the frame (or skips it when asked) while a cutscene runs.
    virtual void stepWorldForCutscene(bool skip) = 0;

protected:
    ~CutsceneHost() = default;
};
