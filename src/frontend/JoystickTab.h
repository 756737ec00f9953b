#pragma once
// The Joystick sub-tab of the Options screen: captures the pitch, yaw and roll axes and the speed
// slider by moving them, joystick buttons to ignore, the default joystick, the multi-controller
// switch and the dead zone. A capture waits until an input past 70 % of the axis range arrives
// while the screen is open; at most one capture waits at a time, and closing the screen does not
// end it. Bindings go into the settings at once and reach the file on the next Confirm.
#include <string>
#include <vector>

class GuiConnections;
class OgreFramework;
class Options;

class JoystickTab
{
public:
    // The framework, when given, tells the joystick axes' range.
    JoystickTab(Options& options, const OgreFramework* framework);

    void subscribe(GuiConnections& connections);
    void fill();

    // Entry points for every joystick event; each does nothing without an open screen and a capture.
    void onAxisMoved(int axis, int value, int deviceID);
    void onSliderMoved(int slider, int value, int deviceID);
    void onButton(int deviceID, int button);
    bool isPastBindingThreshold(int value) const;

    void startAxisBinding(int axis);
    void onBindSpeedSlider();
    void onAddToIgnoreList();
    void onClearIgnoreList();
    void onDefaultDeviceChosen();
    void onMultiControllerChanged();
    void onDeadZoneChanged();
    void updateDeadZoneText();
    void updateDefaultDeviceWidgets();
    void refreshBindingTexts();
    void showIgnoreListCaption();
    void showJoystickNames();
    void hideMapAxisPrompt();
    void hideMapSliderPrompt();
    void hideIgnoreButtonPrompt();
    // Hides the prompts without ending a capture (opening the screen again).
    void hidePrompts();

    // "3", or "3 DeviceID: 7" with several controllers.
    static std::string bindingText(int index, int deviceID, bool multiController);

private:
    Options& options;
    const OgreFramework* framework;
};
