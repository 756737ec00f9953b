/*
 * Turns clicks on the tab and raw joystick events into settings held by the shared Options object.
 * A bind button shows its prompt and sets one of three capture flags there; the next matching
 * event that passes the checks stores the binding and hides the prompt, which also clears the
 * flag. Each start hides the other two prompts, and this is what keeps captures exclusive. The tab
 * keeps no state of its own, so everything shown is read from Options or from the widgets.
 */
#include "frontend/JoystickTab.h"

#include "framework/GuiHelpers.h"
#include "framework/OgreFramework.h"
#include "frontend/GuiConnections.h"
#include "frontend/InterfaceCue.h"
#include "frontend/Options.h"

#include <CEGUI/CEGUI.h>

#include <cmath>

namespace {

// Must stay above the names built from it, since these strings are initialised in the order they
// are written.
const std::string tab = "Options/Main/TabCtrl/Ship/TabCtrl/Joystick/";
const std::string multiController = tab + "chkMultiController";
const std::string defaultDevice = tab + "comDefaultDevice";
const std::string ignoreButton = tab + "btnJoystickAddToIgnoreList";
const std::string deadZoneSlider = tab + "DeadZoneHolder/sldrDeadzone";
const char* const ignoreListCaption = "Button Ignore List";
// Indexed by axisBeingBound: 0 is pitch, 1 yaw and 2 roll, the same order as the buttons in
// subscribe and the bindings table in onAxisMoved.
const char* const axisTexts[] = {"txtPitchAxis", "txtYawAxis", "txtRollAxis"};

} // namespace

JoystickTab::JoystickTab(Options& options, const OgreFramework* framework) : options(options), framework(framework) {}

// The callbacks capture this object, so it must live as long as the connections can fire.
void JoystickTab::subscribe(GuiConnections& connections)
{
    const CEGUI::String& clicked = CEGUI::PushButton::EventClicked;
    connections.subscribe(tab + "btnJoystickPitch", clicked, [this] { startAxisBinding(0); });
    connections.subscribe(tab + "btnJoystickYaw", clicked, [this] { startAxisBinding(1); });
    connections.subscribe(tab + "btnJoystickRoll", clicked, [this] { startAxisBinding(2); });
    connections.subscribe(tab + "btnJoystickSpeed", clicked, [this] { onBindSpeedSlider(); });
    connections.subscribe(defaultDevice, CEGUI::Combobox::EventListSelectionAccepted,
                          [this] { onDefaultDeviceChosen(); });
    connections.subscribe(multiController, CEGUI::ToggleButton::EventSelectStateChanged,
                          [this] { onMultiControllerChanged(); });
    connections.subscribe(ignoreButton, clicked, [this] { onAddToIgnoreList(); });
    connections.subscribe(tab + "btnJoystickClearIgnoreList", clicked, [this] { onClearIgnoreList(); });
}

// Check boxes of the tab are filled by the screen; here the texts, prompts and device widgets.
void JoystickTab::fill()
{
    // The slider is set before updateDeadZoneText runs, because that text is computed from the
    // slider and not from the setting.
    setScrollbarPosition(deadZoneSlider, options.joystickDeadZone);
    setProgressBar(tab + "DeadZoneHolder/progress", options.joystickDeadZone);
    updateDeadZoneText();
    refreshBindingTexts();
    // An empty setting means automatic choice; the caption is only shown, never stored.
    setWindowText(defaultDevice, options.defaultJoystick.empty() ? "Auto detect" : options.defaultJoystick);
    hidePrompts();
    updateDefaultDeviceWidgets();
}

// Requires a clear movement, so that noise or a stick slightly off centre does not get bound. With
// an axis maximum of 32767 the threshold is 22936, and values from there up or from -22936 down
// pass. Without a framework the threshold is 0 and every value passes.
bool JoystickTab::isPastBindingThreshold(int value) const
{
    const int axisMax = framework ? static_cast<int>(framework->getJoystickAxisMax()) : 0;
    const int threshold = static_cast<int>(static_cast<float>(axisMax) * 0.7f);
    return value <= -threshold || value >= threshold;
}

void JoystickTab::onAxisMoved(int axis, int value, int deviceID)
{
    if (!options.isOpen() || !options.axisBindingActive || !isPastBindingThreshold(value))
        return;
    // Pointers to the index and device settings of each axis, so one assignment below serves all
    // three.
    int* const bindings[][2] = {{&options.pitchAxis, &options.pitchAxisDeviceID},
                                {&options.yawAxis, &options.yawAxisDeviceID},
                                {&options.rollAxis, &options.rollAxisDeviceID}};
    const int bound = options.axisBeingBound;
    if (bound >= 0 && bound <= 2) {
        *bindings[bound][0] = axis;
        *bindings[bound][1] = deviceID;
        setWindowText(tab + axisTexts[bound], bindingText(axis, deviceID, options.bEnableMultiController));
    }
    // Runs even if the axis number was out of range, so the capture ends either way.
    hideMapAxisPrompt();
}

void JoystickTab::onSliderMoved(int slider, int value, int deviceID)
{
    if (!options.isOpen() || !options.sliderBindingActive || !isPastBindingThreshold(value))
        return;
    options.speedSliderIndex = slider;
    options.speedSliderDeviceID = deviceID;
    setWindowText(tab + "txtSpeedSlider", bindingText(slider, deviceID, options.bEnableMultiController));
    hideMapSliderPrompt();
}

// A button needs no threshold. The device is stored along with the number, since two controllers
// can both have a button 0.
void JoystickTab::onButton(int deviceID, int button)
{
    if (!options.isOpen() || !options.ignoreBindingActive)
        return;
    options.addIgnoredButton(deviceID, button);
    hideIgnoreButtonPrompt();
}

// Clicking another axis button while one capture waits simply redirects it, because only
// axisBeingBound changes. The flag is raised last, after the other captures have been ended.
void JoystickTab::startAxisBinding(int axis)
{
    options.axisBeingBound = axis;
    hideMapSliderPrompt();
    hideIgnoreButtonPrompt();
    showWindow(tab + "MapAxis");
    setWindowText(tab + "MapAxis/txtMapAxis", "Ready to map axis: " + std::to_string(axis));
    options.axisBindingActive = true;
}

void JoystickTab::onBindSpeedSlider()
{
    showWindow(tab + "MapSlider");
    hideMapAxisPrompt();
    hideIgnoreButtonPrompt();
    options.sliderBindingActive = true;
}

void JoystickTab::onAddToIgnoreList()
{
    showWindow(tab + "IgnoreButton");
    hideMapAxisPrompt();
    hideMapSliderPrompt();
    options.ignoreBindingActive = true;
}

// Also ends a waiting ignore capture, and puts back the plain caption without a count.
void JoystickTab::onClearIgnoreList()
{
    options.ignoredButtons.clear();
    hideIgnoreButtonPrompt();
    setWindowText(ignoreButton, ignoreListCaption);
}

// The tag is CEGUI text markup in alpha, red, green, blue order, so the count line is opaque red.
// With three entries it reads "3 - buttons ignored".
void JoystickTab::showIgnoreListCaption()
{
    setWindowText(ignoreButton, std::string(ignoreListCaption) + "\n[colour='FFFF0000']" +
                                    std::to_string(options.ignoredButtons.size()) + " - buttons ignored");
}

// The list is emptied first, so repeated calls do not pile up duplicate names.
void JoystickTab::showJoystickNames()
{
    resetComboboxList(defaultDevice);
    for (const std::string& name : options.joystickNames)
        addComboboxItem(defaultDevice, name);
}

void JoystickTab::onDefaultDeviceChosen()
{
    auto* combo = static_cast<CEGUI::Combobox*>(getWindow(defaultDevice));
    const CEGUI::ListboxItem* item = combo->getSelectedItem();
    if (!item)
        return;
    const std::string name = item->getText().c_str();
    if (name != options.defaultJoystick)
        options.defaultJoystick = name;
    // Removes the highlight from the text in the box after a choice.
    combo->setSelectionLength(0);
}

// Reads the check box and not the setting, so the screen must have set the box before fill calls
// this.
void JoystickTab::updateDefaultDeviceWidgets()
{
    const bool several = isCheckboxSelected(multiController);
    for (const char* name : {"txtDefaultDevice", "comDefaultDevice", "txtDefaultDeviceNote"}) {
        if (several)
            hideWindow(tab + name);
        else
            showWindow(tab + name);
    }
}

// The texts show the box's state at once; the setting itself changes on Confirm.
void JoystickTab::onMultiControllerChanged()
{
    updateDefaultDeviceWidgets();
    // refreshBindingTexts takes the mode from the options, so the box's state is swapped in for
    // the call and the stored value put back.
    const bool previous = options.bEnableMultiController;
    options.bEnableMultiController = isCheckboxSelected(multiController);
    refreshBindingTexts();
    options.bEnableMultiController = previous;
}

void JoystickTab::refreshBindingTexts()
{
    const bool several = options.bEnableMultiController;
    setWindowText(tab + "txtPitchAxis", bindingText(options.pitchAxis, options.pitchAxisDeviceID, several));
    setWindowText(tab + "txtYawAxis", bindingText(options.yawAxis, options.yawAxisDeviceID, several));
    setWindowText(tab + "txtRollAxis", bindingText(options.rollAxis, options.rollAxisDeviceID, several));
    setWindowText(tab + "txtSpeedSlider", bindingText(options.speedSliderIndex, options.speedSliderDeviceID, several));
}

// Only the display follows the slider here; options.joystickDeadZone is not written.
void JoystickTab::onDeadZoneChanged()
{
    setProgressBar(tab + "DeadZoneHolder/progress", getScrollbarPosition(deadZoneSlider));
    playInterfaceCue(InterfaceCue::Scroll);
    updateDeadZoneText();
}

void JoystickTab::updateDeadZoneText()
{
    // Rounds up to a whole percent: 0.25 shows 25%, while 0.251 shows 26%, so any nonzero dead
    // zone reads as at least 1%.
    const int percent = static_cast<int>(std::ceil(getScrollbarPosition(deadZoneSlider) * 100.0f));
    setWindowText(tab + "txtDeadzone", "Deadzone: " + std::to_string(percent) + "%");
}

// Prompt and flag change together here: hiding the window alone would leave the next axis movement
// to be bound unseen.
void JoystickTab::hideMapAxisPrompt()
{
    hideWindow(tab + "MapAxis");
    options.axisBindingActive = false;
}

void JoystickTab::hideMapSliderPrompt()
{
    hideWindow(tab + "MapSlider");
    options.sliderBindingActive = false;
}

void JoystickTab::hideIgnoreButtonPrompt()
{
    hideWindow(tab + "IgnoreButton");
    options.ignoreBindingActive = false;
}

void JoystickTab::hidePrompts()
{
    for (const char* prompt : {"MapAxis", "MapSlider", "IgnoreButton"})
        hideWindow(tab + prompt);
}

std::string JoystickTab::bindingText(int index, int deviceID, bool multiController)
{
    std::string text = std::to_string(index);
    if (multiController)
        text += " DeviceID: " + std::to_string(deviceID);
    return text;
}
