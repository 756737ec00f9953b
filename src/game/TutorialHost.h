#pragma once
// What the tutorial listener asks of the game state beyond every mode's host: whether the world is paused, the
// keyboard input held now, and the two mission events it reports every frame.
#include "game/ModeHost.h"

class TutorialHost : public virtual ModeHost
{
public:
    struct HeldInput
    {
        // The first held key of the control mapping's scan order, 0 when none.
        int key = 0;
        // The control mapping's modifier code of the held modifier (Shift first, then Ctrl, then Alt).
        int modifier = 0;
        bool shift = false;
        bool ctrl = false;
        bool alt = false;
    };

    virtual bool isPaused() const = 0;
    virtual HeldInput readHeldInput() const = 0;
    virtual void notifyMissionsKey(int key, bool shift, bool ctrl, bool alt) = 0;
    virtual void notifyMissionsCommand(int input, int modifier) = 0;

protected:
    ~TutorialHost() = default;
};
