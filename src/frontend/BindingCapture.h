#pragma once
// The control-mapping screen's capture of new bindings: a binding button opens the capture popup,
// and the set it belongs to waits until a usable key (with modifier), mouse button or joystick
// button, axis half or POV direction arrives. An input that another binding already has is
// refused with a message, or, with "clear conflicting bindings" ticked, the other binding is
// cleared. Conflicts are looked for in the set itself, then between the common set and the ship
// and tactical sets (never between ship and tactical). Owned by the control mapping; the sets keep
// their own waiting state, so a capture the owner cancelled is ended here too.
#include <string>
#include <vector>

namespace CEGUI {
class Window;
}

class GuiConnections;
class MappedCommandCommon;
class OgreFramework;
class Options;
struct CommandBinding;

class BindingCapture
{
public:
    enum Device { Keyboard = 0, Mouse = 1, Joystick = 2 };

    // The sets in the order they are served: common, ship, tactical. The settings, when given, name the
    // joystick buttons a capture passes over; the framework, when given, puts up the capture pop-up.
    BindingCapture(std::vector<MappedCommandCommon*> sets, const Options* options, OgreFramework* framework);

    // Subscribes every binding button of the screen once for the whole run.
    void subscribeButtons(GuiConnections& connections);
    void onBindingButtonClicked(MappedCommandCommon& set, CEGUI::Window* button, Device device);
    void openCapturePopup(MappedCommandCommon& set, CommandBinding& binding);

    // Polls keyboard, mouse and joystick buttons; true when a set took an input (the owner then
    // leaves capture mode).
    bool updateCapture();
    // Joystick axis and POV events; true when a set took the input.
    bool onJoystickAxis(int axis, int position, int deviceID);
    bool onJoystickPov(int pov, int direction, int deviceID);
    // The owner cancelled: no set waits any longer.
    void cancel();

    // Refused (true) when another binding has the input; with the override box ticked the other
    // binding is cleared instead.
    bool checkConflict(MappedCommandCommon& set, const CommandBinding& input);

private:
    bool tryCapture(MappedCommandCommon& set);
    bool tryKeyboard(MappedCommandCommon& set);
    bool tryMouse(MappedCommandCommon& set);
    bool tryJoystickButtons(MappedCommandCommon& set);
    MappedCommandCommon* waitingJoystickSet() const;
    void store(MappedCommandCommon& set, const CommandBinding& input);
    static void clearBinding(CommandBinding& binding, int device);
    std::vector<MappedCommandCommon*> conflictOrder(MappedCommandCommon& set) const;
    static CommandBinding* findMatch(MappedCommandCommon& set, const CommandBinding& input, int device);
    std::string conflictMessage(MappedCommandCommon& set, MappedCommandCommon& other) const;

    std::vector<MappedCommandCommon*> sets;
    const Options* options;
    OgreFramework* framework;
};
