/*
 * Waits for the player's next input and writes it into one binding. A button click records button,
 * device and binding in the command set and raises its capturing flag. From then on updateCapture
 * polls keys, mouse and joystick buttons, while axis and POV movements arrive as events. Each path
 * describes the input in a temporary CommandBinding, passes it to checkConflict and, if it is not
 * refused, to store, which lowers the flag. A refused input leaves the flag up, so the player can
 * simply try another.
 */
#include "frontend/BindingCapture.h"

#include "framework/GuiHelpers.h"
#include "framework/OgreFramework.h"
#include "framework/WindowPath.h"
#include "frontend/ControlMappingOwner.h"
#include "frontend/GuiConnections.h"
#include "frontend/InterfaceCue.h"
#include "frontend/MappedCommandCommon.h"
#include "frontend/Options.h"

#include <CEGUI/widgets/PushButton.h>
#include <OIS/OISJoyStick.h>
#include <OIS/OISKeyboard.h>

#include <algorithm>

namespace {

const std::string popup = "ControlMapPopUp/winPopup/";
const char* const overrideBox = "ControlMapping/Options/chkOverrideOnConflict";
const char* const captureInfoLine = "ControlMapping/txtGeneralInfo";
// CEGUI formatting tag, put in front of a message: opaque red in alpha, red, green, blue order.
const char* const red = "[colour='FFFF0000']";
// Left and right Ctrl and Shift count as no key: they only modify the key that follows.
const OIS::KeyCode modifierKeys[] = {OIS::KC_LCONTROL, OIS::KC_LSHIFT, OIS::KC_RSHIFT, OIS::KC_RCONTROL};
// Indexed by a set's setKind, so the order must follow the kind numbers; CommonCommands has kind
// 0.
const char* const setNames[] = {"common", "ship", "tactical"};
// Indexed by Device: keyboard 0, mouse 1, joystick 2.
const char* const deviceTexts[] = {"Device - keyboard ", "Device - mouse ", "Device - joystick "};

bool isModifierKey(int key)
{
    return std::find(std::begin(modifierKeys), std::end(modifierKeys), key) != std::end(modifierKeys);
}

bool isOverrideTicked()
{
    // A missing checkbox counts as not ticked, so conflicts are then refused and no binding is
    // cleared.
    return findWindowByPath(overrideBox) && isCheckboxSelected(overrideBox);
}

// The input as a capture describes it, in a binding's fields.
CommandBinding joystickInput(int input, int type, bool positive, int deviceID, int index)
{
    // Key, modifier and mouse button keep their "not bound" defaults.
    CommandBinding binding;
    binding.joystickInput = input;
    binding.joystickInputType = type;
    binding.bPositive = positive;
    binding.deviceID = deviceID;
    binding.index = index;
    return binding;
}

void notifyOwners(const MappedCommandCommon& set, void (ControlMappingOwner::*call)())
{
    // Both states are told, menu first, and either may be null.
    for (ControlMappingOwner* owner : {set.menuState, set.gameState})
        if (owner)
            (owner->*call)();
}

} // namespace

// The sets are not owned and must outlive this object. conflictOrder reaches for elements 0, 1 and
// 2, so all three must be given, the common set first.
BindingCapture::BindingCapture(std::vector<MappedCommandCommon*> sets, const Options* options, OgreFramework* framework)
    : sets(std::move(sets)), options(options), framework(framework)
{}

void BindingCapture::subscribeButtons(GuiConnections& connections)
{
    for (MappedCommandCommon* set : sets) {
        for (const BindingList* list : {&set->buffered, &set->unbuffered}) {
            for (const auto& binding : *list) {
                // A binding may lack a button for some device; its window is then null and is
                // skipped.
                const std::pair<CEGUI::Window*, Device> buttons[] = {
                    {binding->keyWindow, Keyboard}, {binding->mouseWindow, Mouse}, {binding->joystickWindow, Joystick}};
                for (const auto& [window, device] : buttons)
                    if (window)
                        connections.subscribe(window, CEGUI::PushButton::EventClicked,
                                              [this, set, window = window, device = device] {
                                                  onBindingButtonClicked(*set, window, device);
                                              });
            }
        }
    }
}

void BindingCapture::onBindingButtonClicked(MappedCommandCommon& set, CEGUI::Window* button, Device device)
{
    // The button carries its binding as user data; without it the click is ignored and the set
    // stays as it was.
    auto* binding = static_cast<CommandBinding*>(button->getUserData());
    if (!binding)
        return;
    // The device has to be recorded before the popup opens, because openCapturePopup chooses its
    // texts by it.
    set.captureButton = button;
    set.captureDevice = device;
    notifyOwners(set, &ControlMappingOwner::beginBindingCapture);
    openCapturePopup(set, *binding);
    if (device == Mouse)
        playInterfaceCue(InterfaceCue::Select);
}

void BindingCapture::openCapturePopup(MappedCommandCommon& set, CommandBinding& binding)
{
    set.captureBinding = &binding;
    if (framework)
        framework->setGuiSheet(framework->controlMapPopUpLayout);
    // Notes from an earlier capture may still be visible, above all a conflict message. The
    // modifier note is shown again below for the keyboard only.
    for (const char* note : {"txtConflict", "txtModifierText", "txtIgnoreList"})
        hideWindow(popup + note);
    std::string device;
    std::string current;
    switch (set.captureDevice) {
    case Keyboard:
        device = "Keyboard";
        current = set.getBindingKeyText(binding);
        showWindow(popup + "txtModifierText");
        break;
    case Mouse:
        device = "Mouse";
        current = MappedCommandCommon::getMouseButtonName(binding.mouseButton);
        break;
    default:
        device = "Joystick";
        current = MappedCommandCommon::getJoystickInputText(binding.joystickInput) +
                  " Device ID: " + std::to_string(binding.deviceID);
        break;
    }
    setWindowText(popup + "txtDeviceHere", device);
    setWindowText(popup + "txtCommandHere", set.commandName(binding.commandID));
    setWindowText(popup + "txtCurrentHere", current);
    // Raised last, when captureBinding and captureDevice are in place: store dereferences
    // captureBinding without a test.
    set.capturing = true;
}

bool BindingCapture::updateCapture()
{
    // The first set that finishes ends the poll. True also comes back when a joystick capture
    // ended for lack of a joystick, so the owner leaves capture mode in that case too.
    for (MappedCommandCommon* set : sets) {
        if (tryCapture(*set)) {
            playInterfaceCue(InterfaceCue::TacticalReturn);
            return true;
        }
    }
    return false;
}

void BindingCapture::cancel()
{
    // Only the flag is lowered; the binding keeps its old input, since nothing is written to it
    // before store.
    for (MappedCommandCommon* set : sets)
        set->capturing = false;
}

bool BindingCapture::tryCapture(MappedCommandCommon& set)
{
    if (!set.capturing)
        return false;
    // For a joystick only buttons are polled here; axes and POVs come in through onJoystickAxis
    // and onJoystickPov.
    switch (set.captureDevice) {
    case Keyboard:
        return tryKeyboard(set);
    case Mouse:
        return tryMouse(set);
    case Joystick:
        return tryJoystickButtons(set);
    default:
        return false;
    }
}

bool BindingCapture::tryKeyboard(MappedCommandCommon& set)
{
    const int key = set.getFirstPressedKey();
    // A lone Ctrl or Shift keeps the capture waiting, so that it can be taken as the modifier of a
    // later key.
    if (key == OIS::KC_UNASSIGNED || isModifierKey(key))
        return false;
    CommandBinding input;
    input.keyID = key;
    input.modifierID = set.getPressedModifier();
    // False here means "still waiting": the flag stays up and the next poll tries again.
    if (checkConflict(set, input))
        return false;
    store(set, input);
    return true;
}

bool BindingCapture::tryMouse(MappedCommandCommon& set)
{
    const std::vector<int> buttons = MappedCommandCommon::getPressedMouseButtons(set.mouse);
    if (buttons.empty())
        return false;
    CommandBinding input;
    // With several buttons down at once the first in the list wins.
    input.mouseButton = buttons.front();
    if (checkConflict(set, input))
        return false;
    store(set, input);
    return true;
}

// Without any joystick the capture ends at once with the deny cue.
bool BindingCapture::tryJoystickButtons(MappedCommandCommon& set)
{
    if (set.joysticks.empty()) {
        playInterfaceCue(InterfaceCue::Deny00);
        set.capturing = false;
        return true;
    }
    for (const OIS::JoyStick* joystick : set.joysticks) {
        std::vector<int> buttons = MappedCommandCommon::getPressedJoystickButtons(joystick);
        // Ignored buttons are removed before the first one is picked; otherwise one that is
        // constantly reported as pressed would be taken at once.
        if (options)
            options->filterIgnoredButtons(joystick->getID(), buttons);
        if (buttons.empty())
            continue;
        const CommandBinding input = joystickInput(buttons.front(), JoystickButton, false, joystick->getID(), 0);
        // A refused button does not end the search: the remaining joysticks still get their turn
        // in this poll.
        if (checkConflict(set, input))
            continue;
        store(set, input);
        return true;
    }
    return false;
}

MappedCommandCommon* BindingCapture::waitingJoystickSet() const
{
    // The first waiting set decides. If it waits for a key or mouse button, the result is null and
    // joystick events are dropped.
    for (MappedCommandCommon* set : sets)
        if (set->capturing)
            return set->captureDevice == Joystick ? set : nullptr;
    return nullptr;
}

bool BindingCapture::onJoystickAxis(int axis, int position, int deviceID)
{
    MappedCommandCommon* set = waitingJoystickSet();
    // An axis must be pushed to at least 70 percent of its range in either direction, so small
    // movements around the centre are not bound. The sign then picks the half: a position at or
    // above zero is the positive one.
    const int threshold = static_cast<int>(0.7 * MappedCommandCommon::axisMax);
    if (!set || (position > -threshold && position < threshold))
        return false;
    const CommandBinding input = joystickInput(axis, JoystickAxis, position >= 0, deviceID, 0);
    if (checkConflict(*set, input))
        return false;
    store(*set, input);
    return true;
}

bool BindingCapture::onJoystickPov(int pov, int direction, int deviceID)
{
    MappedCommandCommon* set = waitingJoystickSet();
    if (!set)
        return false;
    // The direction is stored as the input and the number of the POV as the index, so the same
    // direction on two POVs makes two different inputs.
    const CommandBinding input = joystickInput(direction, JoystickPov, false, deviceID, pov);
    if (checkConflict(*set, input))
        return false;
    store(*set, input);
    return true;
}

void BindingCapture::store(MappedCommandCommon& set, const CommandBinding& input)
{
    CommandBinding& binding = *set.captureBinding;
    // Only the captured device's fields are copied. A command can thus keep its mouse button while
    // its key changes.
    switch (set.captureDevice) {
    case Keyboard:
        binding.keyID = input.keyID;
        binding.modifierID = input.modifierID;
        break;
    case Mouse:
        binding.mouseButton = input.mouseButton;
        break;
    default:
        binding.joystickInput = input.joystickInput;
        binding.joystickInputType = input.joystickInputType;
        binding.deviceID = input.deviceID;
        if (input.joystickInputType == JoystickAxis)
            binding.bPositive = input.bPositive;
        if (input.joystickInputType == JoystickPov)
            binding.index = input.index;
        break;
    }
    binding.changed = true;
    // Must follow the assignments, as the button texts are made from the binding's new values.
    set.refreshButtons(binding);
    set.capturing = false;
}

std::vector<MappedCommandCommon*> BindingCapture::conflictOrder(MappedCommandCommon& set) const
{
    // The capturing set comes first, so a clash within it is reported before one elsewhere. The
    // common set is compared with both others; a tactical capture gives tactical, common and
    // leaves ship out, so ship and tactical may share an input.
    if (&set == sets.front())
        return {&set, sets[1], sets[2]};
    return {&set, sets.front()};
}

CommandBinding* BindingCapture::findMatch(MappedCommandCommon& set, const CommandBinding& input, int device)
{
    // Key and modifier must both agree, which lets L and Shift+L serve two commands. The two
    // halves of one axis are different inputs as well, so bPositive counts for axes but is
    // disregarded for buttons and POVs.
    const auto matches = [&](const CommandBinding& b) {
        switch (device) {
        case Keyboard:
            return b.keyID == input.keyID && b.modifierID == input.modifierID;
        case Mouse:
            return b.mouseButton == input.mouseButton;
        default:
            return b.index == input.index && b.joystickInputType == input.joystickInputType &&
                   b.joystickInput == input.joystickInput && b.deviceID == input.deviceID &&
                   (input.joystickInputType != JoystickAxis || b.bPositive == input.bPositive);
        }
    };
    // Buffered bindings are searched before unbuffered ones and the first hit is returned; null
    // means the input is free in this set.
    for (const BindingList* list : {&set.buffered, &set.unbuffered})
        for (const auto& binding : *list)
            if (matches(*binding))
                return binding.get();
    return nullptr;
}

// Has to run before store: afterwards the input would match the very binding it was written to.
// Besides answering, it may clear bindings or show the refusal in the popup.
bool BindingCapture::checkConflict(MappedCommandCommon& set, const CommandBinding& input)
{
    const int device = set.captureDevice;
    if (isOverrideTicked()) {
        // Only the first match is cleared: the set's own, else those of the sets it is compared with.
        if (CommandBinding* own = findMatch(set, input, device)) {
            clearBinding(*own, device);
            return false;
        }
        // Reached only when the set itself has no match. A common capture can clear one binding in
        // the ship set and one in the tactical set, as the loop does not stop at the first.
        for (MappedCommandCommon* other : conflictOrder(set))
            if (CommandBinding* match = other != &set ? findMatch(*other, input, device) : nullptr)
                clearBinding(*match, device);
        return false;
    }
    for (MappedCommandCommon* other : conflictOrder(set)) {
        if (findMatch(*other, input, device)) {
            setWindowText(popup + "txtConflict", conflictMessage(set, *other));
            playInterfaceCue(InterfaceCue::Deny00);
            return true;
        }
    }
    return false;
}

std::string BindingCapture::conflictMessage(MappedCommandCommon& set, MappedCommandCommon& other) const
{
    const int device = set.captureDevice;
    if (&other == &set) {
        const char* const own[] = {"Key conflict... try another key...",
                                   "Mouse button conflict... try another button...",
                                   "Controller conflict... try another button..."};
        // The array follows the Device order, so the device serves as index.
        return std::string(red) + own[device];
    }
    // A key already used by the ship set gives "Conflict with ship commands... try another
    // key...", in red.
    return std::string(red) + "Conflict with " + setNames[other.setKind] + " commands... try another " +
           (device == Keyboard ? "key..." : "button...");
}

// The device is the capturing set's: the cleared binding may belong to another set.
void BindingCapture::clearBinding(CommandBinding& binding, int device)
{
    // Only the given device's fields are reset, so the command stays reachable through its other
    // devices.
    switch (device) {
    case Keyboard:
        binding.modifierID = BindingValue::noModifier;
        // tryKeyboard turns KC_UNASSIGNED away before it looks for conflicts, so a cleared key
        // cannot clash with a captured one.
        binding.keyID = OIS::KC_UNASSIGNED;
        break;
    case Mouse:
        binding.mouseButton = BindingValue::noMouseButton;
        break;
    default:
        // Device, index and direction may keep their old values: with input and type unset, no
        // captured input matches.
        binding.joystickInput = BindingValue::noJoystickInput;
        binding.joystickInputType = BindingValue::noJoystickInputType;
        break;
    }
    CEGUI::Window* button = device == Keyboard ? binding.keyWindow
                            : device == Mouse  ? binding.mouseWindow
                                               : binding.joystickWindow;
    // This method is static and knows no set, so it empties the button itself instead of calling
    // refreshButtons.
    if (button)
        button->setText("");
    if (findWindowByPath(captureInfoLine))
        setWindowText(captureInfoLine, std::string("Cleared: ") + deviceTexts[device] + "Command - " + binding.name);
    binding.changed = true;
}
