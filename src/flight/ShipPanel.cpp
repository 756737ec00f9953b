/*
 * Writes one ship's state into the HUD windows and keeps nothing between calls: refresh reads the
 * ship again each time and sets speeds, then health, then shield. The percentages go through
 * ShipHud::formatPercent, which the target panel also uses, so both panels round and colour alike.
 */
#include "flight/ShipPanel.h"

#include <sstream>
#include <string>

#include "flight/ShipHud.h"
#include "framework/GuiHelpers.h"
#include "framework/MathHelpers.h"
#include "framework/TextHelpers.h"
#include "ships/Ship.h"

namespace {

const char* const playerShieldBarPath = "HUD/FrameRight/PlayerShieldHealth";
const char* const playerShieldTextPath = "HUD/Ship/Info/txtShieldStatus";
const char* const playerShieldTimerPath = "HUD/Ship/Info/txtShieldStatus/Timer";
// Below this strafe speed the ship counts as not drifting.
const float strafeShownAbove = 0.01f;

// The read-outs of one strafe axis: the window of the positive direction and that of the negative one.
struct StrafeWindows
{
    const char* positive;
    const char* negative;
};

const StrafeWindows verticalWindows{"HUD/AxisThrusters/txtTop", "HUD/AxisThrusters/txtBottom"};
const StrafeWindows lateralWindows{"HUD/AxisThrusters/txtRight", "HUD/AxisThrusters/txtLeft"};

// The stream's default format drops trailing zeros, so 2.0 prints as 2, where std::to_string would
// give 2.000000.
std::string defaultPrinted(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// Each branch hides the opposite window, so a change of direction leaves no old number behind. A
// speed of exactly 0.01 either way counts as no drift.
void showStrafe(float speed, const StrafeWindows& windows)
{
    if (speed > strafeShownAbove) {
        hideWindow(windows.negative);
        setWindowText(windows.positive, defaultPrinted(ceilTenths(speed)));
        return;
    }
    if (speed < -strafeShownAbove) {
        hideWindow(windows.positive);
        // Rounded up first, so -1.26 reads 1.2.
        setWindowText(windows.negative, defaultPrinted(-ceilTenths(speed)));
        return;
    }
    hideWindow(windows.positive);
    hideWindow(windows.negative);
}

} // namespace

void ShipPanel::refresh(const Ship& ship) const
{
    setWindowText("HUD/Ship/Info/txtName", ship.getDisplayName());
    showSpeeds(ship);
    setProgressBar("HUD/Ship", ship.getHealthFraction());
    showWindow("HUD/Ship");
    setWindowText("HUD/Ship/Info/txtStatus", ShipHud::formatPercent(ship.getHealthFraction()));
    showShield(ship);
}

void ShipPanel::showSpeeds(const Ship& ship) const
{
    // The velocity is in the ship's own axes: z is forward, y vertical and x lateral.
    const Ogre::Vector3 velocity = ship.getLocalLinearVelocity();
    setWindowText("HUD/Thrusters/txtFR", formatNumberTenths(velocity.z) + " m/s");
    setWindowText("HUD/Thrusters/txtSet", formatNumberTenths(ship.getTargetSpeed()) + " m/s");
    showStrafe(velocity.y, verticalWindows);
    showStrafe(velocity.x, lateralWindows);
}

void ShipPanel::showShield(const Ship& ship) const
{
    // The timer's path makes it a child of the text window, so CEGUI hides it with its parent.
    if (!ship.hasShield()) {
        hideWindow(playerShieldTextPath);
        hideWindow(playerShieldBarPath);
        return;
    }
    setProgressBar(playerShieldBarPath, ship.getShieldFraction());
    showWindow(playerShieldBarPath);
    setWindowText(playerShieldTextPath, ShipHud::formatPercent(ship.getShieldFraction()));
    // Rounded up to tenths, so a countdown still running at 0.04 reads 0.1 and not 0.
    const float countdown = ship.getShieldRechargeCountdown();
    setWindowText(playerShieldTimerPath, countdown > 0.0f ? defaultPrinted(ceilTenths(countdown)) : " ");
}
