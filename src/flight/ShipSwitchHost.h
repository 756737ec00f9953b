#pragma once
// What the fleet panel asks of the game state and the tactical controller: the mode, the cues, the mode
// changes, the slowed time while the panel is open, switching control, and the tactical selection and
// management screens. Implemented by the game's space modes; the tests record the calls.
#include "frontend/InterfaceCue.h"
#include "game/TacticalMode.h"

class Ship;

class ShipSwitchHost
{
public:
    virtual bool isTacticalMode() const = 0;
    virtual bool isShipMode() const = 0;
    virtual void playCue(InterfaceCue cue) = 0;

    virtual void toggleShipSwitchFromPanel() = 0;
    virtual void enterShipMode(bool fadeIn, bool keepTacticalView) = 0;
    virtual void enterTactical(bool fadeIn) = 0;
    // Control goes to the ship (the tactical focus follows).
    virtual void takeControlOf(Ship& ship) = 0;

    virtual bool isTimeDilationActive() const = 0;
    virtual void startTimeDilation(float length, bool lock) = 0;
    virtual void changeTimeDilation(float length, bool force) = 0;

    // The tactical view's single selected ship, or null.
    virtual Ship* getSingleSelectedShip() = 0;
    virtual void highlightShip(Ship& ship) = 0;
    virtual void showMasterSelection() = 0;
    // Leaves the order mode and selects every ship of the class on the map.
    virtual void selectAllShipsOfClass(int shipClass) = 0;
    // The ship becomes the tactical focus, taking control when the tactical view allows it.
    virtual void focusShip(Ship& ship) = 0;
    // The hover flag is set and the screen opens.
    virtual void openManagementScreen(ManagementScreen screen) = 0;

protected:
    ~ShipSwitchHost() = default;
};
