/*
 * Drives the flight HUD's thruster gauges from one table that ties a window and a gauge code to a
 * thrust flag of the ship. The constructor makes one gauge per table row; each update finds the
 * gauge's code in the same table again, reads that flag and steps the gauge by the elapsed
 * seconds. The afterburner's bar is set last.
 */
#include "flight/ThrusterGauges.h"

#include "framework/GuiHelpers.h"
#include "ships/Afterburner.h"
#include "ships/Ship.h"

namespace {

// The ship's thrust flags in the order of the gauges' codes: the forward request is the decelerate flag (forward
// is -Z), which the afterburner's push also raises.
struct GaugeWindow
{
    const char* path;
    ThrusterCode code;
    Ship::ThrustIndex flag;
};

const GaugeWindow gaugeWindows[] = {
    {"HUD/AxisThrusters/AxisUp", ThrusterCode::VerticalNegative, Ship::ThrustDown},
    {"HUD/AxisThrusters/AxisDown", ThrusterCode::VerticalPositive, Ship::ThrustUp},
    {"HUD/AxisThrusters/AxisRight", ThrusterCode::LateralNegative, Ship::ThrustLeft},
    {"HUD/AxisThrusters/AxisLeft", ThrusterCode::LateralPositive, Ship::ThrustRight},
    {"HUD/Thrusters/MainThrustUp", ThrusterCode::Accelerate, Ship::ThrustBackward},
    {"HUD/Thrusters/MainThrustDown", ThrusterCode::Decelerate, Ship::ThrustForward},
};

const char* const afterburnerPath = "HUD/Thrusters/Afterburner";

// The code is the link between a gauge and its flag: LateralNegative, for example, finds the
// AxisRight row and reads ThrustLeft. A code without a row counts as unlit.
bool isLit(const Ship& ship, ThrusterCode code)
{
    for (const GaugeWindow& window : gaugeWindows)
        if (window.code == code)
            return ship.getPreviousThrust()[window.flag];
    return false;
}

void showAfterburnerCharge(const Afterburner& afterburner)
{
    const float capacity = afterburner.getCapacity();
    // A capacity of zero gives an empty bar instead of a division by zero; 30 fuel of 120 gives
    // 0.25.
    setProgressBar(afterburnerPath, capacity > 0.0f ? afterburner.getFuel() / capacity : 0.0f);
}

} // namespace

ThrusterGauges::ThrusterGauges()
{
    for (const GaugeWindow& window : gaugeWindows)
        gauges.emplace_back(window.path, window.code);
}

void ThrusterGauges::update(const Ship& ship, float seconds)
{
    for (HudGauge& gauge : gauges) {
        if (gauge.getCode() == ThrusterCode::Decelerate && ship.hasAfterburner()) {
            if (ship.isAfterburnerActive())
                disableWindow(gauge.getPath());
            else
                enableWindow(gauge.getPath());
        }
        gauge.step(isLit(ship, gauge.getCode()), seconds);
    }
    if (const Afterburner* afterburner = ship.getAfterburner())
        showAfterburnerCharge(*afterburner);
}
