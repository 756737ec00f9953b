#pragma once
// The flight HUD's ship-control boxes: crew control and the carried-load boxes over "HUD/ShipControls/imgFrame",
// smart thrust over "HUD/AxisThrusters".
// - refresh sets each box from the flown ship: ticked and nearly opaque while its state holds, unticked and
//   faint otherwise.
// - A click has already flipped its box when the handler runs. The crew control and smart thrust boxes then
//   bring the ship in line with themselves; a carried-load box lets go of that load with the confirm cue, or
//   denies when the ship carries none.
// - The toggles work from the ship's own state, so a box left stale while the HUD was hidden never swallows
//   one.
#include "frontend/GuiConnections.h"

#include <functional>

class InterfaceCuePlayer;
class Ship;

class ShipControlBoxes
{
public:
    // crewChanged runs after the player handed the ship to its crew or took it back; no cues: silent.
    ShipControlBoxes(InterfaceCuePlayer* cues, std::function<void()> crewChanged);

    // No ship: the boxes stay as they are, the crew and thrust clicks do nothing and the load clicks deny.
    void setShip(Ship* flown) { ship = flown; }
    void refresh();
    void toggleCrewControl();
    // With the confirm cue.
    void toggleSmartThrust();

private:
    // A carried load: whether the ship carries it, and how it lets go of it.
    struct LoadBox
    {
        const char* path;
        bool (Ship::*carries)() const;
        void (*release)(Ship&);
    };
    static const LoadBox loadBoxes[];

    void applyCrewControl();
    void applySmartThrust();
    void releaseLoad(const LoadBox& box);
    void confirm();

    InterfaceCuePlayer* cues;
    Ship* ship = nullptr;
    std::function<void()> crewChanged;
    GuiConnections connections;
};
