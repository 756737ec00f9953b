#pragma once
// What the flight HUD's turret boxes, click orders and toggles ask of the ship controller, which implements it. One
// line per call.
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
    // The turret view through that turret.
    virtual void setCurrentTurret(Turret* turret) = 0;
    // The command view again over the turrets already selected.
    virtual void takeSelectedTurrets() = 0;
    // The primary turrets join the selection (true) or leave it to fire on their own (false).
    virtual void setPrimaryTurretsManual(bool manual) = 0;
    // The all-weapons toggle's step through the turret groups.
    virtual void restartTurretGroups() = 0;
    // The crew drops the order it is carrying out, or the player is told why not.
    virtual void cancelCurrentOrder() = 0;
    // SPROG mode flips: while on, the command view's camera places the ship's formation anchor.
    virtual void toggleSprogMode() = 0;
    // SPROG mode as the HUD's box says; the camera keeps its own flag.
    virtual void setSprogMode(bool on) = 0;
    // Mouse maneuvering of the command view as the HUD's box says.
    virtual void setManeuveringControl(bool on) = 0;
    // Mouse maneuvering of the command view flips, and the player is told which.
    virtual void toggleManeuveringControl() = 0;
    // The crew took the ship over or handed it back from the HUD: the mouse mode follows.
    virtual void onCrewControlChanged() = 0;
};
