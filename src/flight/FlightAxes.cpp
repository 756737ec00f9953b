/*
 * Turns raw joystick values into signed turn shares: bind and setSteering set it up, capture
 * stores the latest value of an axis, and turn computes from the stored values on demand.
 */
#include "flight/FlightAxes.h"

FlightAxes::FlightAxes() : bindings{{{0, 0}, {1, 0}, {2, 0}}} {}

void FlightAxes::bind(Axis axis, int joystickAxis, int device)
{
    bindings[static_cast<int>(axis)] = {joystickAxis, device};
}

bool FlightAxes::capture(int joystickAxis, int value, int device)
{
    for (int index = 0; index < static_cast<int>(bindings.size()); ++index) {
        const Binding& binding = bindings[index];
        if (binding.axis != joystickAxis)
            continue;
        if (multiController && binding.device != device)
            return false;
        values[index] = static_cast<float>(value);
        return true;
    }
    return false;
}

void FlightAxes::setSteering(float max, float zone, int vertical, int roll)
{
    axisMax = max;
    deadZone = zone;
    verticalSign = vertical;
    rollSign = roll;
}

namespace {

float share(float value, float zone, float max)
{
    // The zone is cut out, not subtracted: with a zone of 3000 and a maximum of 32767, 3000 gives
    // 0 but 3001 gives about 0.09.
    return value > zone || value < -zone ? value / max : 0.0f;
}

} // namespace

FlightAxes::Turn FlightAxes::turn() const
{
    Turn turn;
    turn.pitch = share(verticalSign * value(Axis::Pitch), deadZone, axisMax);
    turn.yaw = share(value(Axis::Yaw), deadZone, axisMax);
    // Roll needs a larger push: a dead zone of 3000 becomes 5000 here.
    turn.roll = share(rollSign * value(Axis::Roll), deadZone + rollDeadZoneWidening, axisMax);
    return turn;
}
