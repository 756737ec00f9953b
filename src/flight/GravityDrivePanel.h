#pragma once
// The flight HUD's gravity-drive panel "HUD/ShipControls/gDriveFrame", shown only for a ship with a gravity drive:
// the drive's charge, and the drive box "HUD/ShipControls/imgFrame/chkGravityDrive", which is greyed out while the
// drive runs and otherwise ticked when the HUD's target is a gravity-hop object.
// - A click on the box drops out of a running drive or starts one toward the view's target, with the confirm cue; a
//   ship without a drive (or no ship) denies.
#include <functional>

#include "frontend/GuiConnections.h"

class InterfaceCuePlayer;
class PhysicalObject;
class Ship;

class GravityDrivePanel
{
public:
    // viewTarget names the object a started drive goes to; no cues: silent.
    GravityDrivePanel(InterfaceCuePlayer* cues, std::function<PhysicalObject*()> viewTarget);

    void setShip(Ship* flown) { ship = flown; }
    // hudTarget: the object the target display shows (none: null).
    void update(const PhysicalObject* hudTarget);

private:
    void onClicked();
    void play(bool confirmed);

    InterfaceCuePlayer* cues;
    std::function<PhysicalObject*()> viewTarget;
    Ship* ship = nullptr;
    GuiConnections connections;
};
