#pragma once
// The flight HUD's ammunition gauges "HUD/AmmoPrimary" and "HUD/AmmoSecondary": the magazine of the primary and of
// the secondary weapon that the view fires, and whether each reaches the ship's target.
// - choose hides both and shows the gauge of each weapon given; none: that gauge stays hidden.
// - A weapon without a magazine shows a full gauge.
// - The weapons are not owned: choose again (or with none) before they can go.

class Hardpoint;
class Ship;

class AmmoGauges
{
public:
    // Which of the two weapons reach the ship's target.
    struct InRange
    {
        bool primary = false;
        bool secondary = false;
    };

    void choose(const Hardpoint* primaryWeapon, const Hardpoint* secondaryWeapon);
    // The gauges' bars follow the magazines; no target: nothing is in range.
    InRange update(Ship& ship) const;
    const Hardpoint* getPrimary() const { return primary; }
    const Hardpoint* getSecondary() const { return secondary; }

private:
    const Hardpoint* primary = nullptr;
    const Hardpoint* secondary = nullptr;
};
