#pragma once
// The flight HUD's ship panel, refreshed from the flown ship on the HUD's 1/30 s cadence: forward and target speed
// under "HUD/Thrusters", the strafe read-outs under "HUD/AxisThrusters", the health bar "HUD/Ship" with its
// percentage, and the shield bar with its percentage and recharge countdown.
// - A strafe read-out shows only on the side the ship drifts toward, as a positive speed; below 0.01 neither shows.
// - A ship without a shield hides the shield bar and its texts; the countdown is a single space while the shield
//   is not waiting to recharge.

class Ship;

class ShipPanel
{
public:
    void refresh(const Ship& ship) const;

private:
    void showSpeeds(const Ship& ship) const;
    void showShield(const Ship& ship) const;
};
