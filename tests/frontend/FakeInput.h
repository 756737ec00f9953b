/*
 * Implements the OIS device interfaces without hardware: the setters write the state that the OIS
 * base classes or the overrides report, and `capture` does nothing, so a state stays until a test
 * changes it. `FakeDevices` bundles one keyboard, one mouse and two joysticks and hands out
 * pointers to them.
 */
#pragma once
// Input devices whose state a test sets directly: the command sets read them as they read the real
// keyboard, mouse and joysticks.

#include "frontend/MappedCommandCommon.h"

#include <ois/OISJoyStick.h>
#include <ois/OISKeyboard.h>
#include <ois/OISMouse.h>

#include <set>
#include <string>

class FakeKeyboard : public OIS::Keyboard
{
public:
    FakeKeyboard() : OIS::Keyboard("fake", true, 0, nullptr) {}

    // Holds keys down; Shift, Ctrl and Alt keys also set their modifier as the real device does.
    void press(std::initializer_list<int> keys)
    {
        // Keys add up over several calls until `releaseAll`. The left and right modifier keys
        // share one flag, and the key itself is recorded as well.
        for (int key : keys) {
            down.insert(key);
            if (key == OIS::KC_LSHIFT || key == OIS::KC_RSHIFT)
                mModifiers |= Shift;
            if (key == OIS::KC_LCONTROL || key == OIS::KC_RCONTROL)
                mModifiers |= Ctrl;
            if (key == OIS::KC_LMENU || key == OIS::KC_RMENU)
                mModifiers |= Alt;
        }
    }
    void releaseAll()
    {
        down.clear();
        mModifiers = 0;
    }

    bool isKeyDown(OIS::KeyCode key) const override { return down.count(key) > 0; }
    // Returns a reference to a member that the next call overwrites, so copy the text before
    // asking for a second key. Key 57 gives "Key57".
    const std::string& getAsString(OIS::KeyCode key) override { return name = "Key" + std::to_string(key); }
    void copyKeyStates(char keys[256]) const override
    {
        for (int k = 0; k < 256; ++k)
            keys[k] = down.count(k) ? 1 : 0;
    }
    void setBuffered(bool) override {}
    void capture() override {}
    OIS::Interface* queryInterface(OIS::Interface::IType) override { return nullptr; }
    void _initialize() override {}

private:
    std::set<int> down;
    std::string name;
};

class FakeMouse : public OIS::Mouse
{
public:
    FakeMouse() : OIS::Mouse("fake", true, 0, nullptr) {}
    // One bit per button: button 4 sets the value 16. Earlier presses stay set.
    void press(int button) { mState.buttons |= 1 << button; }
    void releaseAll() { mState.buttons = 0; }

    void setBuffered(bool) override {}
    void capture() override {}
    OIS::Interface* queryInterface(OIS::Interface::IType) override { return nullptr; }
    void _initialize() override {}
};

class FakeJoyStick : public OIS::JoyStick
{
public:
    // The buttons and axes must be sized here, since the setters index into them without checking:
    // with the defaults, buttons and axes 0 to 3 and hat 0 are usable.
    explicit FakeJoyStick(int deviceID, int buttons = 4, int axes = 4, int hats = 1)
        : OIS::JoyStick("fake", true, deviceID, nullptr)
    {
        mState.mButtons.assign(buttons, false);
        mState.mAxes.assign(axes, OIS::Axis());
        mPOVs = hats;
    }
    void setButton(int button, bool down) { mState.mButtons[button] = down; }
    void setAxis(int axis, int position) { mState.mAxes[axis].abs = position; }
    void setPov(int hat, int direction) { mState.mPOV[hat].direction = direction; }

    void setBuffered(bool) override {}
    void capture() override {}
    OIS::Interface* queryInterface(OIS::Interface::IType) override { return nullptr; }
    void _initialize() override {}
};

struct FakeDevices
{
    FakeKeyboard keyboard;
    FakeMouse mouse;
    // The device IDs match the positions in the list that `devices` builds.
    FakeJoyStick joystick0{0};
    FakeJoyStick joystick1{1};

    // The result points into this object, which must therefore outlive whatever uses it. Without
    // joysticks the list keeps its initial state.
    InputDevices devices(bool withJoysticks = true)
    {
        InputDevices d;
        d.keyboard = &keyboard;
        d.mouse = &mouse;
        if (withJoysticks)
            d.joysticks = {&joystick0, &joystick1};
        return d;
    }
};
