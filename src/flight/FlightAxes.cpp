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
