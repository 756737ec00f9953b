#pragma once
// The flight HUD's thruster gauges over "HUD/AxisThrusters" and "HUD/Thrusters", and the afterburner's charge.
// - Each gauge flashes while the ship's thrust flag of the previous frame that belongs to it is lit (HudGauge):
//   the nozzle gauge on one side lights for a push toward the other side.
// - The forward thrust gauge ("MainThrustDown") is greyed out while the afterburner burns, which also lights it.
// - The afterburner's bar shows its charge over its capacity; a ship without one leaves the bar alone.
#include <vector>

#include "flight/HudGauge.h"

class Ship;

class ThrusterGauges
{
public:
    // The six gauges, empty.
    ThrusterGauges();

    void update(const Ship& ship, float seconds);

private:
    std::vector<HudGauge> gauges;
};
