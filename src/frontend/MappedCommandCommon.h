#pragma once
// Base of the three command sets (common, ship mode, tactical mode). A set owns its bindings in two
// ordered lists: `buffered` answers press events, `unbuffered` is polled every frame for held
// commands. Every lookup takes the first match in list order and answers `commandCount` ("no
// command") when nothing matches. The set reads its key map once after building its defaults, writes
// the changed bindings on request and can be reset to its defaults. Created by the control mapping at
// start-up and kept for the whole run; main thread only.

#include "frontend/CommandBinding.h"

#include <memory>
#include <string>
#include <vector>

namespace OIS {
class Keyboard;
class Mouse;
class JoyStick;
} // namespace OIS

class ControlMappingOwner;
class OgreFramework;

// The input devices a set reads: the framework's keyboard and mouse and a copy of its joystick list,
// taken when the set is built. Any of them may be missing (no window, no joystick).
struct InputDevices
{
    OIS::Keyboard* keyboard = nullptr;
    OIS::Mouse* mouse = nullptr;
    std::vector<OIS::JoyStick*> joysticks;

    // The framework's devices.
    static InputDevices fromFramework(const OgreFramework& framework);
};

// One row of a set's default table. The tab and button names are those of the row's binding buttons
// on the control-mapping screen (the key, mouse and joystick button); null where there is none.
struct DefaultBindingRow
{
    int command;
    bool held; // true: `unbuffered`, false: `buffered`
    int key;
    int modifier;
    int mouseButton;
    int JoystickButton;
    const char* tab;
    const char* keyButton;
    const char* mouseButtonName;
    const char* joystickButtonName;
};

// The modifier column's values, short so the default tables stay one row a line.
namespace defaultBindingModifier {
inline constexpr int none = BindingValue::noModifier;
inline constexpr int shift = BindingValue::shift;
inline constexpr int ctrl = BindingValue::ctrl;
inline constexpr int alt = BindingValue::alt;
} // namespace defaultBindingModifier

using BindingList = std::vector<std::unique_ptr<CommandBinding>>;

class MappedCommandCommon
{
public:
    // Largest raw joystick axis value and the dead zone (one tenth of it) that the lookups apply.
    static constexpr int axisMax = 32767;
    static constexpr int axisDeadZone = axisMax / 10;
    static constexpr int captureDeviceNone = 3;

    virtual ~MappedCommandCommon();
    MappedCommandCommon(const MappedCommandCommon&) = delete;
    MappedCommandCommon& operator=(const MappedCommandCommon&) = delete;

    virtual void fillDefaults() {}
    virtual std::string commandName(int commandID) const;
    virtual int commandIdFromName(const std::string& name) const;

    std::unique_ptr<CommandBinding> addBinding(int commandID, int keyID, int modifierID, int mouseButton,
                                               int joystickInput, int joystickInputType) const;

    // Event lookups over `buffered`.
    int findCommandByKeys(int keyID, int modifierID) const;
    int getCommandId(int mouseButton) const;
    int findCommand(int input, int value, int inputType, int deviceID, int index, bool checkDevice) const;

    // Held lookups over `unbuffered`; a binding may appear more than once.
    std::vector<CommandBinding*> getHeldCommands() const;
    // The held bindings of one key with that modifier, whether or not the key is down now.
    std::vector<CommandBinding*> getHeldCommandsOfKey(int key, int modifier) const;
    std::vector<CommandBinding*> collectHeldCommands(bool checkDevice) const;
    std::vector<CommandBinding*> collectHeldMouseCommands() const;

    // Device queries.
    int getPressedModifier() const;
    int getFirstPressedKey() const;
    std::vector<int> getPressedKeys() const;
    static std::vector<int> getPressedMouseButtons(const OIS::Mouse* mouse);
    static std::vector<int> getPressedJoystickButtons(const OIS::JoyStick* joystick);

    // Text forms.
    std::string getKeyName(int keyID) const;
    static std::string getModifierName(int modifierID);
    std::string getBindingKeyText(const CommandBinding& binding) const;
    static std::string getMouseButtonName(int button);
    static std::string getJoystickInputText(int input);
    static std::string getPovDirectionName(int direction);
    // The input a player presses for the command, for texts: its key with the modifier, else its mouse
    // button ("Right mouse button"), else its joystick button; " " when it has none.
    std::string getCommandKeyText(const std::string& commandName) const;
    std::string getInputText(const CommandBinding& binding) const;

    // Key map (file "Config/" + keyMapFileName).
    void loadKeyMap();
    void writeKeyMap() const;
    void resetToDefaults();

    void setOwners(ControlMappingOwner* menu, ControlMappingOwner* game);

    // Binding buttons of the control-mapping screen. A path that names no window (or no GUI at all)
    // is passed over; an empty path means the button does not exist.
    void bindButtons(CommandBinding& binding, const std::string& keyPath, const std::string& mousePath,
                     const std::string& joystickPath);
    void refreshKeyButton(CEGUI::Window* button) const;
    static void refreshMouseButton(CEGUI::Window* button);
    static void refreshJoystickButton(CEGUI::Window* button);
    void refreshButtons(const CommandBinding& binding) const;
    void refreshAllButtons() const;
    // "ControlMapping/Main/Tab/Common/Tab/" and the like: where the set's tabs of buttons lie.
    std::string buttonPathPrefix() const;

    OIS::Keyboard* keyboard = nullptr;
    OIS::Mouse* mouse = nullptr;
    std::vector<OIS::JoyStick*> joysticks;
    int setKind = 0;
    int commandCount = 0;
    ControlMappingOwner* gameState = nullptr;
    ControlMappingOwner* menuState = nullptr;
    BindingList buffered;
    BindingList unbuffered;
    std::string keyMapFileName;
    int captureDevice = captureDeviceNone;
    bool capturing = false;
    CommandBinding* captureBinding = nullptr;
    CEGUI::Window* captureButton = nullptr;

protected:
    MappedCommandCommon(int kind, int count, std::string fileName, const InputDevices& devices);

    // Builds the defaults from a table: every row becomes a binding of joystick input type 0, appended
    // to its list in table order. No GUI handler is subscribed here, so rebuilding adds none.
    template <std::size_t N>
    void fillFromTable(const DefaultBindingRow (&rows)[N])
    {
        fillFromRows(rows, N);
    }

private:
    void fillFromRows(const DefaultBindingRow* rows, std::size_t count);
};
