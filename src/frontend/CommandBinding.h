#pragma once
// One bound command of a command set: the command tied to a key with a modifier, a mouse button and
// one joystick input. Owned by the list of the set that holds it.

#include <string>

namespace CEGUI {
class Window;
}

// Values that stand for "not bound" in a binding's fields.
namespace BindingValue {
constexpr int noModifier = 9990;
constexpr int noKey = -1;
constexpr int noMouseButton = -1;
constexpr int noJoystickInput = -1;
constexpr int noJoystickInputType = -1;
constexpr int shift = 1;
constexpr int ctrl = 16;
constexpr int alt = 256;
} // namespace BindingValue

// Kinds of joystick input a binding can carry.
enum JoystickInputType { JoystickButton = 0, JoystickAxis = 1, JoystickSlider = 2, JoystickPov = 3 };

struct CommandBinding
{
    int commandID = 0;
    int modifierID = BindingValue::noModifier;
    int keyID = BindingValue::noKey;
    int mouseButton = BindingValue::noMouseButton;
    int joystickInput = BindingValue::noJoystickInput;
    bool bPositive = false;
    int joystickInputType = BindingValue::noJoystickInputType;
    int deviceID = 0;
    int index = 0;
    CEGUI::Window* keyWindow = nullptr;
    CEGUI::Window* mouseWindow = nullptr;
    CEGUI::Window* joystickWindow = nullptr;
    std::string name;
    bool changed = false;
};
