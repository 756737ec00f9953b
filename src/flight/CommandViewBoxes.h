#pragma once
// The flight HUD's command-view boxes over "HUD/ShipControls/imgFrame": mouse maneuvering, SPROG fire and turret
// tracking. A click has already flipped its box when the handler runs; the box's state then goes to the ship
// controller (maneuvering, SPROG) or to the turrets (tracking), with the confirm cue.
// - The controller puts the maneuvering and SPROG boxes in step with its own state through the setters.
// - No controller: the maneuvering and SPROG clicks only confirm.
#include <functional>

#include "frontend/GuiConnections.h"

class InterfaceCuePlayer;
class TurretViewControl;

class CommandViewBoxes
{
public:
    // applyTracking hands the tracking box's state to the turrets; no cues: silent.
    CommandViewBoxes(TurretViewControl* control, InterfaceCuePlayer* cues, std::function<void()> applyTracking);

    void setMouseManeuverBox(bool on);
    void setSprogFireBox(bool on);

private:
    void onManeuverClicked();
    void onSprogClicked();
    void confirm();

    TurretViewControl* control;
    InterfaceCuePlayer* cues;
    std::function<void()> applyTracking;
    GuiConnections connections;
};
