#pragma once
// FlightAxes: the joystick axes bound to pitch, yaw and roll, and their last raw values.
// - Kept by the ship controller; the game state's options set the bindings, the dead zone and whether
//   bindings match their device ("bEnableMultiController").
// - Promises: an axis event is taken by the first flight axis it matches, tried in the order pitch, yaw,
//   roll; with device matching on, an event from another device is not taken, and an axis that equals
//   a flight axis but comes from another device is not tried against the later ones (pitch's against yaw
//   and roll).
#include <array>

class FlightAxes
{
public:
    enum class Axis { Pitch = 0, Yaw = 1, Roll = 2 };
    static constexpr float rollDeadZoneWidening = 2000.0f;

    // Shares of the axis maximum, 0 inside the dead zone: pitch above 0 lowers the nose, yaw above 0 turns
    // left, roll above 0 rolls left.
    struct Turn
    {
        float pitch = 0.0f;
        float yaw = 0.0f;
        float roll = 0.0f;
    };

    // Pitch on axis 0, yaw on 1, roll on 2, no devices, every value 0.
    FlightAxes();

    void bind(Axis axis, int joystickAxis, int device);
    void setMultiController(bool on) { multiController = on; }
    bool isMultiController() const { return multiController; }
    // True when a flight axis took the event (its value is kept).
    bool capture(int joystickAxis, int value, int device);
    float value(Axis axis) const { return values[static_cast<int>(axis)]; }
    // deadZone in raw units; a flipped axis gives -1 for its sign.
    void setSteering(float axisMax, float deadZone, int verticalSign, int rollSign);
    Turn turn() const;

private:
    struct Binding
    {
        int axis;
        int device;
    };

    std::array<Binding, 3> bindings;
    std::array<float, 3> values{};
    bool multiController = false;
    float axisMax = 32767.0f;
    float deadZone = 0.0f;
    int verticalSign = 1;
    int rollSign = 1;
};
