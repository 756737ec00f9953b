#pragma once
// What the flight HUD's turret boxes ask of the ship controller, which implements it. One line per call.
#include <vector>

class Turret;

class TurretViewControl
{
public:
    virtual ~TurretViewControl() = default;

    // The turret view is left: every armed turret takes its remembered role back.
    virtual void leaveTurretView() = 0;
    // The command view over those turrets; turretMouse puts the mouse in the turret mode.
    virtual void selectTurrets(const std::vector<Turret*>& turrets, bool turretMouse) = 0;
    // No turret is looked through or selected any more.
    virtual void clearTurretSelection() = 0;
};
