/*
 * Matches the state of keyboard, mouse and joysticks against lists of command bindings, and
 * carries changed bindings to and from an XML key map. Events are answered with a single command
 * ID, polling with all bindings that match; both go through small templates that take the test as
 * a lambda. The bindings live on the heap, so the raw pointers handed to callers and stored as
 * user data in the GUI buttons stay good until a list is cleared. Defaults have to be built before
 * the key map is loaded, because loading only alters bindings that already exist.
 */
#include "frontend/MappedCommandCommon.h"

#include "framework/FileHelpers.h"
#include "framework/NameTablesControls.h"
#include "framework/OgreFramework.h"
#include "framework/WindowPath.h"
#include "framework/XmlDocument.h"
#include "framework/XmlWrite.h"

#include <ois/OISJoyStick.h>
#include <ois/OISKeyboard.h>
#include <ois/OISMouse.h>

#include <CEGUI/Window.h>

#include <filesystem>
#include <system_error>

namespace {

// Shared by load, write and reset, which must all reach the same file.
const char* const keyMapFolder = "Config";

// Keys that can be captured or held, in the order the first-pressed scan tests them: modifier keys
// and Space come last, so a key held together with a modifier is reported first.
// clang-format off
constexpr OIS::KeyCode firstPressedScanOrder[] = {
    // F1 .. F12
    OIS::KC_F1, OIS::KC_F2, OIS::KC_F3, OIS::KC_F4, OIS::KC_F5, OIS::KC_F6, OIS::KC_F7, OIS::KC_F8, OIS::KC_F9,
    OIS::KC_F10, OIS::KC_F11, OIS::KC_F12,
    // SysRq, Scroll Lock, Pause
    OIS::KC_SYSRQ, OIS::KC_SCROLL, OIS::KC_PAUSE,
    // digit row, Backspace
    OIS::KC_1, OIS::KC_2, OIS::KC_3, OIS::KC_4, OIS::KC_5, OIS::KC_6, OIS::KC_7, OIS::KC_8, OIS::KC_9, OIS::KC_0,
    OIS::KC_MINUS, OIS::KC_EQUALS, OIS::KC_BACK,
    // Insert, Home, Page Up, Num Lock
    OIS::KC_INSERT, OIS::KC_HOME, OIS::KC_PGUP, OIS::KC_NUMLOCK,
    // Tab .. Page Down
    OIS::KC_TAB, OIS::KC_Q, OIS::KC_W, OIS::KC_E, OIS::KC_R, OIS::KC_T, OIS::KC_Y, OIS::KC_U, OIS::KC_I, OIS::KC_O,
    OIS::KC_P, OIS::KC_LBRACKET, OIS::KC_RBRACKET, OIS::KC_BACKSLASH, OIS::KC_DELETE, OIS::KC_END, OIS::KC_PGDOWN,
    // Caps Lock .. Return
    OIS::KC_CAPITAL, OIS::KC_A, OIS::KC_S, OIS::KC_D, OIS::KC_F, OIS::KC_G, OIS::KC_H, OIS::KC_J, OIS::KC_K,
    OIS::KC_L, OIS::KC_SEMICOLON, OIS::KC_APOSTROPHE, OIS::KC_RETURN,
    // Z .. slash
    OIS::KC_Z, OIS::KC_X, OIS::KC_C, OIS::KC_V, OIS::KC_B, OIS::KC_N, OIS::KC_M, OIS::KC_COMMA, OIS::KC_PERIOD,
    OIS::KC_SLASH,
    // arrows
    OIS::KC_RIGHT, OIS::KC_LEFT, OIS::KC_UP, OIS::KC_DOWN,
    // numeric pad
    OIS::KC_NUMPAD0, OIS::KC_NUMPAD1, OIS::KC_NUMPAD2, OIS::KC_NUMPAD3, OIS::KC_NUMPAD4, OIS::KC_NUMPAD5,
    OIS::KC_NUMPAD6, OIS::KC_NUMPAD7, OIS::KC_NUMPAD8, OIS::KC_NUMPAD9, OIS::KC_SUBTRACT, OIS::KC_ADD,
    OIS::KC_DIVIDE, OIS::KC_MULTIPLY, OIS::KC_DECIMAL, OIS::KC_NUMPADEQUALS, OIS::KC_NUMPADENTER,
    OIS::KC_NUMPADCOMMA,
    // Space, Shifts, Ctrls
    OIS::KC_SPACE, OIS::KC_LSHIFT, OIS::KC_RSHIFT, OIS::KC_LCONTROL, OIS::KC_RCONTROL,
};

// The same keys in the held scan's order: Left Shift after Return; Right Shift, Left Ctrl, Space and
// Right Ctrl after the slash.
constexpr OIS::KeyCode heldScanOrder[] = {
    // F1 .. F12
    OIS::KC_F1, OIS::KC_F2, OIS::KC_F3, OIS::KC_F4, OIS::KC_F5, OIS::KC_F6, OIS::KC_F7, OIS::KC_F8, OIS::KC_F9,
    OIS::KC_F10, OIS::KC_F11, OIS::KC_F12,
    // SysRq, Scroll Lock, Pause
    OIS::KC_SYSRQ, OIS::KC_SCROLL, OIS::KC_PAUSE,
    // digit row, Backspace
    OIS::KC_1, OIS::KC_2, OIS::KC_3, OIS::KC_4, OIS::KC_5, OIS::KC_6, OIS::KC_7, OIS::KC_8, OIS::KC_9, OIS::KC_0,
    OIS::KC_MINUS, OIS::KC_EQUALS, OIS::KC_BACK,
    // Insert, Home, Page Up, Num Lock
    OIS::KC_INSERT, OIS::KC_HOME, OIS::KC_PGUP, OIS::KC_NUMLOCK,
    // Tab .. Page Down
    OIS::KC_TAB, OIS::KC_Q, OIS::KC_W, OIS::KC_E, OIS::KC_R, OIS::KC_T, OIS::KC_Y, OIS::KC_U, OIS::KC_I, OIS::KC_O,
    OIS::KC_P, OIS::KC_LBRACKET, OIS::KC_RBRACKET, OIS::KC_BACKSLASH, OIS::KC_DELETE, OIS::KC_END, OIS::KC_PGDOWN,
    // Caps Lock .. Return, Left Shift
    OIS::KC_CAPITAL, OIS::KC_A, OIS::KC_S, OIS::KC_D, OIS::KC_F, OIS::KC_G, OIS::KC_H, OIS::KC_J, OIS::KC_K,
    OIS::KC_L, OIS::KC_SEMICOLON, OIS::KC_APOSTROPHE, OIS::KC_RETURN, OIS::KC_LSHIFT,
    // Z .. slash, Right Shift, Left Ctrl, Space, Right Ctrl
    OIS::KC_Z, OIS::KC_X, OIS::KC_C, OIS::KC_V, OIS::KC_B, OIS::KC_N, OIS::KC_M, OIS::KC_COMMA, OIS::KC_PERIOD,
    OIS::KC_SLASH, OIS::KC_RSHIFT, OIS::KC_LCONTROL, OIS::KC_SPACE, OIS::KC_RCONTROL,
    // arrows
    OIS::KC_RIGHT, OIS::KC_LEFT, OIS::KC_UP, OIS::KC_DOWN,
    // numeric pad
    OIS::KC_NUMPAD0, OIS::KC_NUMPAD1, OIS::KC_NUMPAD2, OIS::KC_NUMPAD3, OIS::KC_NUMPAD4, OIS::KC_NUMPAD5,
    OIS::KC_NUMPAD6, OIS::KC_NUMPAD7, OIS::KC_NUMPAD8, OIS::KC_NUMPAD9, OIS::KC_SUBTRACT, OIS::KC_ADD,
    OIS::KC_DIVIDE, OIS::KC_MULTIPLY, OIS::KC_DECIMAL, OIS::KC_NUMPADEQUALS, OIS::KC_NUMPADENTER,
    OIS::KC_NUMPADCOMMA,
};
// clang-format on

static_assert(std::size(firstPressedScanOrder) == 99 && std::size(heldScanOrder) == 99);

// A missing keyboard reads as every key being up, so the two key scans need no check of their own.
bool keyDown(const OIS::Keyboard* keyboard, int key)
{
    return keyboard && keyboard->isKeyDown(static_cast<OIS::KeyCode>(key));
}

// With checkDevice false any device fits and the stored ID is not looked at.
bool sameDevice(const CommandBinding& binding, int deviceID, bool checkDevice)
{
    return !checkDevice || binding.deviceID == deviceID;
}

// Returns on the first hit, so of two bindings with the same input the earlier one hides the
// later. The "no command" value is passed in because it is the set's own command count.
template <class Match>
int firstCommand(const BindingList& list, int noCommand, Match match)
{
    for (const auto& binding : list) {
        if (match(*binding))
            return binding->commandID;
    }
    return noCommand;
}

// Unlike firstCommand this keeps going after a hit, so one input can hold several commands at
// once. It appends without clearing, which lets callers gather several inputs into one vector. The
// pointers still belong to the list.
template <class Match>
void appendMatches(const BindingList& list, std::vector<CommandBinding*>& out, Match match)
{
    for (const auto& binding : list) {
        if (match(*binding))
            out.push_back(binding.get());
    }
}

// Null means that the list has no such command; loadKeyMap then skips the entry, and
// getCommandKeyText tries the other list.
CommandBinding* firstBindingOf(const BindingList& list, int commandID)
{
    for (const auto& binding : list) {
        if (binding->commandID == commandID)
            return binding.get();
    }
    return nullptr;
}

// A value element counts only when it carries an attribute; one without is taken as absent.
const XmlNode* valueChild(const XmlNode* command, std::string_view name)
{
    const XmlNode* child = findChild(command, name);
    return child && child->first_attribute() ? child : nullptr;
}

// Leaves the field as it was when the element is absent, so the caller's starting value serves as
// the default.
void readIntInto(int& field, const XmlNode* command, std::string_view name)
{
    if (const XmlNode* child = valueChild(command, name))
        field = readXmlInt(child);
}

// The fields a key-map entry can change, compared as a whole to decide whether the binding changed.
struct KeyMapValues
{
    int keyID, modifierID, mouseButton, joystickInput, joystickInputType, deviceID, index;
    bool bPositive;

    bool sameInputs(const KeyMapValues& other) const
    {
        return keyID == other.keyID && modifierID == other.modifierID && mouseButton == other.mouseButton &&
               joystickInput == other.joystickInput && joystickInputType == other.joystickInputType &&
               deviceID == other.deviceID && index == other.index;
    }
};

// The initialisers have to follow the member order of KeyMapValues. Swapping two of the integers
// would still compile and silently mix up the inputs.
KeyMapValues valuesOf(const CommandBinding& b)
{
    return {b.keyID,    b.modifierID, b.mouseButton, b.joystickInput, b.joystickInputType,
            b.deviceID, b.index,      b.bPositive};
}

// Takes the binding's current values by copy and overlays what the entry holds. An element left
// out of the file keeps the current value, except for the modifier and the sign of an axis.
KeyMapValues readKeyMapValues(const XmlNode* command, KeyMapValues values)
{
    readIntInto(values.keyID, command, "keyID");
    // writeCommand leaves the modifier out when there is none, so absence has to mean "no
    // modifier". Without this reset, a default of Shift+W rebound to plain X would come back as
    // Shift+X.
    values.modifierID = BindingValue::noModifier;
    readIntInto(values.modifierID, command, "modifierID");
    readIntInto(values.mouseButton, command, "mouseButton");
    if (const XmlNode* type = valueChild(command, "joystickInputType")) {
        values.joystickInputType = joystickInputTypeFromText(readXmlString(type));
        // Only an axis has a direction. An axis entry without bPositive is read as negative; for
        // the other types the flag keeps its current value.
        if (values.joystickInputType == JoystickAxis) {
            const XmlNode* positive = valueChild(command, "bPositive");
            values.bPositive = positive && readXmlBool(positive);
        }
    }
    readIntInto(values.joystickInput, command, "joystickInput");
    // Both names fill the same field; joystickButton is read second, so it wins when an entry has
    // both.
    readIntInto(values.joystickInput, command, "joystickButton");
    readIntInto(values.deviceID, command, "deviceID");
    readIntInto(values.index, command, "index");
    return values;
}

// Leaves the changed mark to the caller.
void storeKeyMapValues(CommandBinding& b, const KeyMapValues& v)
{
    b.keyID = v.keyID;
    b.modifierID = v.modifierID;
    b.mouseButton = v.mouseButton;
    b.joystickInput = v.joystickInput;
    b.joystickInputType = v.joystickInputType;
    b.bPositive = v.bPositive;
    b.deviceID = v.deviceID;
    b.index = v.index;
}

// Decides whether a section, or the file at all, is written; an empty list counts as unchanged.
bool anyChanged(const BindingList& list)
{
    for (const auto& binding : list) {
        if (binding->changed)
            return true;
    }
    return false;
}

// Writes one entry in the form readKeyMapValues expects. The command is stored by name and not by
// number, so the file does not depend on the numeric IDs.
void writeCommand(std::ostream& out, const CommandBinding& b)
{
    writeXmlOpenTag(out, "command", 1);
    writeXmlString(out, "commandID", b.name, 2);
    writeXmlInt(out, "keyID", b.keyID, 2);
    if (b.modifierID != BindingValue::noModifier)
        writeXmlInt(out, "modifierID", b.modifierID, 2);
    writeXmlInt(out, "mouseButton", b.mouseButton, 2);
    writeXmlInt(out, "joystickInput", b.joystickInput, 2);
    writeXmlString(out, "joystickInputType", joystickInputTypeToText(b.joystickInputType), 2);
    // The sign and the index are written just for the types that use them: bPositive for an axis,
    // index for a slider or hat. On loading, a missing index leaves the binding's current one in
    // place.
    if (b.joystickInputType == JoystickAxis)
        writeXmlBool(out, "bPositive", b.bPositive, 2);
    if (b.joystickInputType == JoystickSlider || b.joystickInputType == JoystickPov) {
        writeXmlInt(out, "index", b.index, 2);
    }
    writeXmlInt(out, "deviceID", b.deviceID, 2);
    // The leading slash makes the open-tag helper write the closing tag.
    writeXmlOpenTag(out, "/command", 1);
}

// A list without changes produces no section at all instead of an empty one; loadKeyMap passes
// over a missing section.
void writeSection(std::ostream& out, const char* name, const BindingList& list)
{
    if (!anyChanged(list))
        return;
    writeXmlOpenTag(out, name, 0);
    for (const auto& binding : list) {
        if (binding->changed)
            writeCommand(out, *binding);
    }
    writeXmlOpenTag(out, std::string("/") + name, 0);
}

} // namespace

// Copies the device pointers and leaves both lists empty. Filling them is left to fillDefaults,
// which is virtual: called from here it would reach the empty base version, since the derived part
// does not exist yet.
MappedCommandCommon::MappedCommandCommon(int kind, int count, std::string fileName, const InputDevices& devices)
    : keyboard(devices.keyboard), mouse(devices.mouse), joysticks(devices.joysticks), setKind(kind),
      commandCount(count), keyMapFileName(std::move(fileName))
{}

MappedCommandCommon::~MappedCommandCommon() = default;

// Fallback for a set that does not override it. addBinding stores the result in the binding, and
// writeKeyMap saves it as the command's identity.
std::string MappedCommandCommon::commandName(int) const
{
    return "empty";
}

// The base knows no names and answers the same value as a failed lookup, so loadKeyMap finds no
// binding and skips the entry, as long as no binding uses that number as its ID.
int MappedCommandCommon::commandIdFromName(const std::string&) const
{
    return commandCount;
}

// Builds a binding and hands ownership to the caller; neither list is touched, as fillFromRows
// decides where it goes. Device ID, index and axis sign keep the defaults of CommandBinding.
std::unique_ptr<CommandBinding> MappedCommandCommon::addBinding(int commandID, int keyID, int modifierID,
                                                                int mouseButton, int joystickInput,
                                                                int joystickInputType) const
{
    auto binding = std::make_unique<CommandBinding>();
    binding->commandID = commandID;
    binding->keyID = keyID;
    binding->modifierID = modifierID;
    binding->mouseButton = mouseButton;
    binding->joystickInput = joystickInput;
    binding->joystickInputType = joystickInputType;
    binding->name = commandName(commandID);
    return binding;
}

// Key and modifier must both be equal: a binding of W without modifier does not answer Shift+W.
int MappedCommandCommon::findCommandByKeys(int keyID, int modifierID) const
{
    return firstCommand(buffered, commandCount,
                        [&](const CommandBinding& b) { return b.keyID == keyID && b.modifierID == modifierID; });
}

// Compares the button number alone, so a click with Shift held gives the same command as one
// without.
int MappedCommandCommon::getCommandId(int button) const
{
    return firstCommand(buffered, commandCount, [&](const CommandBinding& b) { return b.mouseButton == button; });
}

// An axis is matched by number and direction, the other input types by number, type and index;
// value is used only for an axis. For a hat, input is the direction and index the hat's number, as
// in collectHeldCommands.
int MappedCommandCommon::findCommand(int input, int value, int inputType, int deviceID, int index,
                                     bool checkDevice) const
{
    if (inputType == JoystickAxis) {
        // axisDeadZone is 32767 / 10 = 3276, so values from -3275 to 3275 give no command, while
        // 3276 and -3276 already count as a deflection.
        if (value > -axisDeadZone && value < axisDeadZone)
            return commandCount;
        // Zero has been filtered out above, so the sign is clear: -20000 gives false and matches
        // bindings whose bPositive is false.
        const bool positive = value >= 0;
        return firstCommand(buffered, commandCount, [&](const CommandBinding& b) {
            return b.joystickInputType == JoystickAxis && b.joystickInput == input && b.bPositive == positive &&
                   sameDevice(b, deviceID, checkDevice);
        });
    }
    return firstCommand(buffered, commandCount, [&](const CommandBinding& b) {
        return sameDevice(b, deviceID, checkDevice) && b.index == index && b.joystickInput == input &&
               b.joystickInputType == inputType;
    });
}

// The modifier is read once and applied to all keys that are down. While Shift is held, W
// therefore yields its Shift+W bindings and not those of plain W.
std::vector<CommandBinding*> MappedCommandCommon::getHeldCommands() const
{
    std::vector<CommandBinding*> held;
    const int modifier = getPressedModifier();
    for (int key : getPressedKeys()) {
        const std::vector<CommandBinding*> ofKey = getHeldCommandsOfKey(key, modifier);
        held.insert(held.end(), ofKey.begin(), ofKey.end());
    }
    return held;
}

std::vector<CommandBinding*> MappedCommandCommon::getHeldCommandsOfKey(int key, int modifier) const
{
    std::vector<CommandBinding*> held;
    appendMatches(unbuffered, held,
                  [&](const CommandBinding& b) { return b.keyID == key && b.modifierID == modifier; });
    return held;
}

// Gathers in three passes, over buttons, axes and hats, so the result is grouped by input type and
// not by device. With checkDevice false, button 2 down on two joysticks puts the same binding in
// twice. The joystick list must hold no null pointers, since the axis and hat passes dereference
// them.
std::vector<CommandBinding*> MappedCommandCommon::collectHeldCommands(bool checkDevice) const
{
    std::vector<CommandBinding*> held;
    for (const OIS::JoyStick* joystick : joysticks) {
        for (int button : getPressedJoystickButtons(joystick)) {
            appendMatches(unbuffered, held, [&](const CommandBinding& b) {
                return b.joystickInputType == JoystickButton && b.joystickInput == button &&
                       sameDevice(b, joystick->getID(), checkDevice);
            });
        }
    }
    for (const OIS::JoyStick* joystick : joysticks) {
        const auto& axes = joystick->getJoyStickState().mAxes;
        for (int axis = 0; axis < static_cast<int>(axes.size()); ++axis) {
            const int position = axes[axis].abs;
            // Here a position of 3276 still counts as rest; a deflection begins at 3277 or -3277.
            if (position >= -axisDeadZone && position <= axisDeadZone)
                continue;
            appendMatches(unbuffered, held, [&](const CommandBinding& b) {
                return b.joystickInputType == JoystickAxis && b.joystickInput == axis &&
                       b.bPositive == (position > 0) && sameDevice(b, joystick->getID(), checkDevice);
            });
        }
    }
    for (const OIS::JoyStick* joystick : joysticks) {
        // OIS has room for four hats in mPOV, so the count is capped to stay inside that array.
        const int hats = std::min(joystick->getNumberOfComponents(OIS::OIS_POV), 4);
        const auto& state = joystick->getJoyStickState();
        for (const auto& binding : unbuffered) {
            if (binding->joystickInputType != JoystickPov || !sameDevice(*binding, joystick->getID(), checkDevice)) {
                continue;
            }
            for (int hat = 0; hat < hats; ++hat) {
                // The direction is compared as a whole, so a hat pushed to NorthEast does not hold
                // a binding for North.
                if (binding->index == hat && binding->joystickInput == state.mPOV[hat].direction) {
                    held.push_back(binding.get());
                }
            }
        }
    }
    return held;
}

// Matches by button number alone, without the keyboard modifier. With no mouse the button list is
// empty and so is the result.
std::vector<CommandBinding*> MappedCommandCommon::collectHeldMouseCommands() const
{
    std::vector<CommandBinding*> held;
    for (int button : getPressedMouseButtons(mouse)) {
        appendMatches(unbuffered, held, [&](const CommandBinding& b) { return b.mouseButton == button; });
    }
    return held;
}

// Reports one modifier at most, in the order Shift, Ctrl, Alt: with Ctrl and Shift both down the
// answer is shift, and a ctrl binding does not match.
int MappedCommandCommon::getPressedModifier() const
{
    if (!keyboard)
        return BindingValue::noModifier;
    if (keyboard->isModifierDown(OIS::Keyboard::Shift))
        return BindingValue::shift;
    if (keyboard->isModifierDown(OIS::Keyboard::Ctrl))
        return BindingValue::ctrl;
    if (keyboard->isModifierDown(OIS::Keyboard::Alt))
        return BindingValue::alt;
    return BindingValue::noModifier;
}

// First means first in table order, not first in time. With Shift and W down the answer is W,
// because the Shift keys stand near the end. Escape and the Alt keys are not in the table and so
// are never returned; KC_UNASSIGNED, which is 0, stands for no key.
int MappedCommandCommon::getFirstPressedKey() const
{
    for (const OIS::KeyCode key : firstPressedScanOrder) {
        if (keyDown(keyboard, key))
            return key;
    }
    return OIS::KC_UNASSIGNED;
}

// The table's order carries through to getHeldCommands, so changing it changes which held command
// comes first.
std::vector<int> MappedCommandCommon::getPressedKeys() const
{
    std::vector<int> keys;
    for (const OIS::KeyCode key : heldScanOrder) {
        if (keyDown(keyboard, key))
            keys.push_back(key);
    }
    return keys;
}

// Tests button numbers 0 to 7, the range of the OIS button enumeration, and lists those that are
// down in ascending order.
std::vector<int> MappedCommandCommon::getPressedMouseButtons(const OIS::Mouse* mouse)
{
    std::vector<int> buttons;
    if (!mouse)
        return buttons;
    for (int button = OIS::MB_Left; button <= OIS::MB_Button7; ++button) {
        if (mouse->getMouseState().buttonDown(static_cast<OIS::MouseButtonID>(button)))
            buttons.push_back(button);
    }
    return buttons;
}

// The position in the state vector is the button number, the same number that joystickInput holds
// for a binding of type JoystickButton.
std::vector<int> MappedCommandCommon::getPressedJoystickButtons(const OIS::JoyStick* joystick)
{
    std::vector<int> buttons;
    if (!joystick)
        return buttons;
    const auto& state = joystick->getJoyStickState().mButtons;
    for (int button = 0; button < static_cast<int>(state.size()); ++button) {
        if (state[button])
            buttons.push_back(button);
    }
    return buttons;
}

std::string MappedCommandCommon::getKeyName(int keyID) const
{
    // Key code 0 is no real key; the defaults use it for a command left unbound.
    if (keyID <= 0)
        return " ";
    // Without a keyboard there is no device to ask for a name, so the number is shown, for example
    // 17 for KC_W.
    if (!keyboard)
        return std::to_string(keyID);
    return keyboard->getAsString(static_cast<OIS::KeyCode>(keyID));
}

// Display text only: the key map stores the modifier as a number, so these words can change
// without affecting saved files.
std::string MappedCommandCommon::getModifierName(int modifierID)
{
    switch (modifierID) {
    case BindingValue::shift:
        return "shift";
    case BindingValue::ctrl:
        return "ctrl";
    case BindingValue::alt:
        return "alt";
    default:
        return "none";
    }
}

// Gives "shift + W", for example, or just "W" without a modifier. An unbound key still yields the
// single space of getKeyName.
std::string MappedCommandCommon::getBindingKeyText(const CommandBinding& binding) const
{
    if (binding.modifierID == BindingValue::noModifier)
        return getKeyName(binding.keyID);
    return getModifierName(binding.modifierID) + " + " + getKeyName(binding.keyID);
}

std::string MappedCommandCommon::getMouseButtonName(int button)
{
    switch (button) {
    case OIS::MB_Left:
        return "Left";
    case OIS::MB_Right:
        return "Right";
    case OIS::MB_Middle:
        return "Middle";
    case -1:
        return "Unassigned";
    // Buttons from 3 upwards have no name of their own here and show as their number.
    default:
        return std::to_string(button);
    }
}

std::string MappedCommandCommon::getJoystickInputText(int input)
{
    return input == -1 ? "Unassigned" : std::to_string(input);
}

// The OIS directions are bit values that combine for the diagonals: North is 0x1 and East 0x100,
// so NorthEast is 0x101.
std::string MappedCommandCommon::getPovDirectionName(int direction)
{
    switch (direction) {
    case OIS::Pov::Centered:
        return "Center";
    case OIS::Pov::North:
        return "North";
    case OIS::Pov::South:
        return "South";
    case OIS::Pov::East:
        return "East";
    case OIS::Pov::NorthEast:
        return "NorthEast";
    case OIS::Pov::SouthEast:
        return "SouthEast";
    case OIS::Pov::West:
        return "West";
    case OIS::Pov::NorthWest:
        return "NorthWest";
    case OIS::Pov::SouthWest:
        return "SouthWest";
    default:
        return "N/A";
    }
}

// The buffered list is searched first, so a command bound in both shows its buffered input. A
// command in neither gives an empty string, which differs from the single space of a command
// without input.
std::string MappedCommandCommon::getCommandKeyText(const std::string& name) const
{
    const int commandID = commandIdFromName(name);
    const CommandBinding* binding = firstBindingOf(buffered, commandID);
    if (!binding)
        binding = firstBindingOf(unbuffered, commandID);
    return binding ? getInputText(*binding) : std::string();
}

// Picks one input by rank. An axis or hat binding without key and mouse button falls through to
// the last line and gets the key text, which is a single space when no modifier is set.
std::string MappedCommandCommon::getInputText(const CommandBinding& binding) const
{
    if (binding.keyID > 0)
        return getBindingKeyText(binding);
    if (binding.mouseButton != BindingValue::noMouseButton)
        return getMouseButtonName(binding.mouseButton) + " mouse button";
    if (binding.joystickInput != BindingValue::noJoystickInput && binding.joystickInputType == JoystickButton)
        return "joystick button " + std::to_string(binding.joystickInput);
    return getBindingKeyText(binding);
}

// Overlays the file on the bindings that exist and creates none; if the file does not load, the
// bindings stay as they are. An entry is looked up only in the list of its own section, so a
// buffered command placed under "unbuffered" has no effect on the buffered binding.
void MappedCommandCommon::loadKeyMap()
{
    XmlDocument file;
    if (!file.load(keyMapFolder, keyMapFileName))
        return;
    const std::pair<const char*, BindingList*> sections[] = {{"buffered", &buffered}, {"unbuffered", &unbuffered}};
    for (const auto& [sectionName, list] : sections) {
        const XmlNode* section = file.find(sectionName);
        if (!section)
            continue;
        for (const XmlNode* command = findChild(section, "command"); command;
             command = command->next_sibling("command")) {
            const XmlNode* id = valueChild(command, "commandID");
            CommandBinding* binding = id ? firstBindingOf(*list, commandIdFromName(readXmlString(id))) : nullptr;
            if (!binding)
                continue;
            const KeyMapValues read = readKeyMapValues(command, valuesOf(*binding));
            if (read.sameInputs(valuesOf(*binding)))
                continue;
            storeKeyMapValues(*binding, read);
            // writeKeyMap saves only marked bindings; without the mark, a setting loaded now would
            // be missing from the file after the next save.
            binding->changed = true;
        }
    }
}

// With nothing changed the existing file is left untouched. Otherwise everything marked goes out,
// including what loadKeyMap marked, and not just the latest edits.
void MappedCommandCommon::writeKeyMap() const
{
    if (!anyChanged(buffered) && !anyChanged(unbuffered))
        return;
    AtomicFile out;
    if (!openFileInExeFolder(keyMapFileName, keyMapFolder, out))
        return;
    writeXmlLine(out, "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    writeSection(out, "buffered", buffered);
    writeSection(out, "unbuffered", unbuffered);
    // Comes after both sections so that the commit covers the complete text.
    out.commit();
}

// Pointers to the old bindings, such as those from a held lookup, become invalid here and must not
// be kept across the call.
void MappedCommandCommon::resetToDefaults()
{
    std::error_code ignored;
    // The overload with an error code reports a failure there instead of throwing, so the reset
    // goes on even if the file cannot be removed.
    std::filesystem::remove(basePath(joinPath(keyMapFolder, keyMapFileName)), ignored);
    // The lists are emptied before refilling because fillFromRows appends; old bindings would
    // otherwise stay in front and win each lookup.
    buffered.clear();
    unbuffered.clear();
    fillDefaults();
}

// Stores plain pointers; the set does not delete the owners.
void MappedCommandCommon::setOwners(ControlMappingOwner* menu, ControlMappingOwner* game)
{
    menuState = menu;
    gameState = game;
}

void MappedCommandCommon::fillFromRows(const DefaultBindingRow* rows, std::size_t count)
{
    const std::string prefix = buttonPathPrefix();
    // For set kind 1, tab "A" and button "B" this gives "ControlMapping/Main/Tab/Ship/Tab/A/B";
    // with either name null the path is empty.
    const auto path = [&](const DefaultBindingRow& row, const char* button) {
        return row.tab && button ? prefix + row.tab + "/" + button : std::string();
    };
    for (std::size_t i = 0; i < count; ++i) {
        const DefaultBindingRow& row = rows[i];
        auto binding =
            addBinding(row.command, row.key, row.modifier, row.mouseButton, row.JoystickButton, JoystickButton);
        // The buttons receive the binding's address, which stays valid after the move below,
        // because moving the unique_ptr leaves the object itself in place.
        bindButtons(*binding, path(row, row.keyButton), path(row, row.mouseButtonName),
                    path(row, row.joystickButtonName));
        (row.held ? unbuffered : buffered).push_back(std::move(binding));
    }
}

// setKind indexes the table directly, so it has to be 0, 1 or 2.
std::string MappedCommandCommon::buttonPathPrefix() const
{
    const char* const tabs[] = {"Common", "Ship", "Tactical"};
    return std::string("ControlMapping/Main/Tab/") + tabs[setKind] + "/Tab/";
}

// The screen subscribes each button once; a rebuilt binding only takes the button over.
void MappedCommandCommon::bindButtons(CommandBinding& binding, const std::string& keyPath, const std::string& mousePath,
                                      const std::string& joystickPath)
{
    const auto find = [](const std::string& path) { return path.empty() ? nullptr : findWindowByPath(path); };
    binding.keyWindow = find(keyPath);
    binding.mouseWindow = find(mousePath);
    binding.joystickWindow = find(joystickPath);
    // From here each window leads back to its binding, which the refresh functions need because
    // they are given only the window. The texts are therefore refreshed after this loop, not
    // before.
    for (CEGUI::Window* window : {binding.keyWindow, binding.mouseWindow, binding.joystickWindow})
        if (window)
            window->setUserData(&binding);
    refreshButtons(binding);
}

// Each of the three accepts null, so a binding with only a key button needs no special case.
void MappedCommandCommon::refreshButtons(const CommandBinding& binding) const
{
    refreshKeyButton(binding.keyWindow);
    refreshMouseButton(binding.mouseWindow);
    refreshJoystickButton(binding.joystickWindow);
}

// Brings the texts up to date after changes in bulk, such as loadKeyMap, which alters values
// without touching the buttons.
void MappedCommandCommon::refreshAllButtons() const
{
    for (const BindingList* list : {&buffered, &unbuffered})
        for (const auto& binding : *list)
            refreshButtons(*binding);
}

// The user data is dereferenced without a test, so the button must have gone through bindButtons
// first. The same holds for the mouse and joystick versions.
void MappedCommandCommon::refreshKeyButton(CEGUI::Window* button) const
{
    if (button)
        button->setText(getBindingKeyText(*static_cast<const CommandBinding*>(button->getUserData())));
}

void MappedCommandCommon::refreshMouseButton(CEGUI::Window* button)
{
    if (!button)
        return;
    const auto& binding = *static_cast<const CommandBinding*>(button->getUserData());
    // A binding without mouse button shows as blank here, whereas getMouseButtonName would give
    // "Unassigned" for -1.
    button->setText(binding.mouseButton >= 0 ? getMouseButtonName(binding.mouseButton) : std::string());
}

void MappedCommandCommon::refreshJoystickButton(CEGUI::Window* button)
{
    if (!button)
        return;
    const auto& binding = *static_cast<const CommandBinding*>(button->getUserData());
    std::string text;
    if (binding.joystickInput >= 0) {
        const std::string number = std::to_string(binding.joystickInput);
        switch (binding.joystickInputType) {
        case JoystickButton:
            text = "Btn: " + number;
            break;
        case JoystickAxis:
            // The sign comes from bPositive and not from the number, so axis 0 can still show both
            // directions, and axis 2 with bPositive false shows as "Axis: -2".
            text = std::string("Axis: ") + (binding.bPositive ? "+" : "-") + number;
            break;
        case JoystickPov:
            // For a hat joystickInput holds the direction value, not a hat number: 257 (0x101)
            // gives "POV: NorthEast".
            text = "POV: " + getPovDirectionName(binding.joystickInput);
            break;
        default:
            text = number;
            break;
        }
    }
    button->setText(text);
}

// Only pointers are copied, so the devices must outlive whatever set is built from them.
InputDevices InputDevices::fromFramework(const OgreFramework& framework)
{
    InputDevices devices;
    devices.keyboard = framework.keyboard;
    devices.mouse = framework.mouse;
    devices.joysticks = framework.getJoysticks();
    return devices;
}
