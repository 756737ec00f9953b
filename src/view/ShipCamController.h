#pragma once
// What the ship camera asks of its owner, the flight mode's ship controller. One line per call.

class ShipCamController
{
public:
    virtual ~ShipCamController() = default;

    // Shows (true) or hides the controlled ship; the camera shows it whenever it leaves or avoids the
    // cockpit view.
    virtual void setShipFlag(bool visible) = 0;
    // The cockpit view was entered: the ship's weapon cockpit state is refreshed.
    virtual void refreshCockpitWeapons() = 0;
    // A ship switch ended: slow motion is asked for (unless the controller forbids it)...
    virtual void requestSlowMotion() = 0;
    // ...and the manoeuvre mouse mode is set.
    virtual void setMouseManeuver() = 0;
    // Each step of a ship-switch transition plays the move sound "shipSwitchMove00" (made on first use).
    virtual void playShipSwitchMove() = 0;
};
