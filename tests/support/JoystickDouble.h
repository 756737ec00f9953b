#pragma once
// A joystick for test programs on machines that have none (and no uinput to make one): an input-system
// factory that offers one joystick, "Test Joystick", which the framework finds and opens like any attached
// device. The program sets its axes; the device reports each change to its listener on its next capture, as
// a real device's buffered events come, so the game receives it through the framework's own input path.
#include <OIS/OISException.h>
#include <OIS/OISFactoryCreator.h>
#include <OIS/OISJoyStick.h>

#include <array>
#include <memory>
#include <string>

class JoystickDouble : public OIS::FactoryCreator
{
public:
    static constexpr int axisCount = 4;
    static constexpr const char* vendorName = "Test Joystick";

    // The axis's position from now on (-32768 to 32767); out-of-range axes are ignored.
    void setAxis(int axis, int value)
    {
        if (axis >= 0 && axis < axisCount)
            axes[static_cast<std::size_t>(axis)] = value;
    }

    OIS::DeviceList freeDeviceList() override
    {
        OIS::DeviceList list;
        if (!device)
            list.emplace(OIS::OISJoyStick, vendorName);
        return list;
    }
    int totalDevices(OIS::Type type) override { return type == OIS::OISJoyStick ? 1 : 0; }
    int freeDevices(OIS::Type type) override { return type == OIS::OISJoyStick && !device ? 1 : 0; }
    bool vendorExist(OIS::Type type, const std::string& vendor) override
    {
        return type == OIS::OISJoyStick && vendor == vendorName;
    }
    OIS::Object* createObject(OIS::InputManager* creator, OIS::Type type, bool buffered, const std::string&) override
    {
        if (type != OIS::OISJoyStick || device)
            OIS_EXCEPT(OIS::E_InputDeviceNonExistant, "the test joystick is taken");
        device = std::make_unique<Device>(*this, creator, buffered);
        return device.get();
    }
    void destroyObject(OIS::Object* object) override
    {
        if (object == device.get())
            device.reset();
    }

private:
    class Device : public OIS::JoyStick
    {
    public:
        Device(const JoystickDouble& owner, OIS::InputManager* creator, bool buffered)
            : JoyStick(vendorName, buffered, 0, creator), owner(owner)
        {}
        void setBuffered(bool on) override { mBuffered = on; }
        OIS::Interface* queryInterface(OIS::Interface::IType) override { return nullptr; }
        void _initialize() override { mState.mAxes.resize(axisCount); }
        void capture() override
        {
            for (int axis = 0; axis < axisCount; ++axis) {
                OIS::Axis& state = mState.mAxes[static_cast<std::size_t>(axis)];
                const int wanted = owner.axes[static_cast<std::size_t>(axis)];
                if (state.abs == wanted)
                    continue;
                state.abs = wanted;
                if (mBuffered && mListener)
                    mListener->axisMoved(OIS::JoyStickEvent(this, mState), axis);
            }
        }

    private:
        const JoystickDouble& owner;
    };

    std::array<int, axisCount> axes{};
    std::unique_ptr<Device> device;
};
