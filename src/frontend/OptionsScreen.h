#pragma once
// The Options screen ("Options.layout"): tabs Graphics, Sound, Ship (General, Mouse, Joystick) and
// Misc with Confirm, Cancel (shown as "Back") and Default. Wired once by the settings object when
// the GUI holds the layout. Opening fills every control from the settings; most controls reach the
// settings only on Confirm, which also writes the three settings files and the engine's
// configuration. Field of view, gamma, the camera speed sliders, slow mouse, the ship-mode look and
// the interface scale and position act at once. The Joystick sub-tab is JoystickTab's.
#include "frontend/GuiConnections.h"
#include "frontend/JoystickTab.h"

#include <string>

class OgreFramework;
class Options;

class OptionsScreen
{
public:
    // The framework, when given, shows the screen and keeps the field of view.
    OptionsScreen(Options& options, OgreFramework* framework);

    void open();
    void fillGraphicsTab();
    void fillSoundTab();
    void fillShipTab();
    void readGraphicsTab();
    void readShipTab();
    void readSoundTab();
    void readMouseSpeedSlider();
    void showFov();

    void onConfirm();
    void onCancel();
    void onDefault();
    void applyRenderSystemOptions();
    void onFovStep(float degrees);
    void onFovDefault();
    void onGammaChanged();
    void onMouseSlowClicked();
    void onShipModeVisualClicked(const std::string& box, int value);
    void showShipModeVisualType();
    void onGuiScaleChanged();
    void onGuiPositionChanged();

    JoystickTab joystick;

private:
    void initControls();
    void fillGraphicsChoices();
    void subscribeGuiEvents();
    void subscribeSliders();

    Options& options;
    OgreFramework* framework;
    GuiConnections connections;
};
