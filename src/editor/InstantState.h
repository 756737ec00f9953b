#pragma once
// The instant-action state (the scenario editor's app state). This version logs its transitions,
// clears the framework's last-skirmish flag and seeds the game's random source with the calendar
// time on entry, and pops itself on Escape (from `update`).
#include "framework/AppState.h"

class InstantState : public AppState
{
public:
    static void create(AppStateListener* listener, std::string name)
    {
        createAndRegister<InstantState>(listener, std::move(name));
    }

    void enter() override;
    void exit() override;
    void update(double elapsedMilliseconds) override;

    bool keyPressed(const OIS::KeyEvent& event) override;

private:
    bool leaveRequested = false;
};
