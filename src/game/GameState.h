#pragma once
// The in-game app state, pushed over the main menu. This version logs its transitions, seeds the
// game's random source on entry, registers itself with the settings object and the control mapping
// (which call back into it) and unregisters on exit, and pops itself on Escape (from `update`).
// Its game modes are those of the control-mapping screen: 0 in-game menu, 10 control-mapping
// screen shown, 11 waiting for a binding input.
#include "framework/AppState.h"
#include "frontend/ControlMappingOwner.h"
#include "frontend/OptionsOwner.h"

class GameState : public AppState, public OptionsOwner, public ControlMappingOwner
{
public:
    static void create(AppStateListener* listener, std::string name)
    {
        createAndRegister<GameState>(listener, std::move(name));
    }

    void enter() override;
    void exit() override;
    void update(double elapsedMilliseconds) override;

    bool keyPressed(const OIS::KeyEvent& event) override;

    // Settings call-backs.
    void applyOptions() override;
    void refreshMouseSpeed() override;
    void applyFov() override {}
    void setGamma(float value) override;
    void closeOptions() override;

    // Control-mapping call-backs.
    void beginBindingCapture() override;
    void endBindingCapture() override;
    void closeControlMapping() override;

    int getGameMode() const { return gameMode; }
    float getMouseSpeedMultiplier() const { return mouseSpeedMultiplier; }

private:
    int gameMode = 0;
    float mouseSpeedMultiplier = 1.0f;
    bool leaveRequested = false;
};
