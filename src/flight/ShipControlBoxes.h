#pragma once
// The flight HUD's ship-control boxes over "HUD/ShipControls/imgFrame".
// - refresh sets each box from the flown ship: ticked and nearly opaque while its state holds, unticked and
//   faint otherwise.
// - A click has already flipped its box when the handler runs; the crew control box then brings the ship in
//   line with itself. The toggle works from the ship's own state, so a box left stale while the HUD was hidden
//   never swallows it.
#include "frontend/GuiConnections.h"

#include <functional>

class Ship;

class ShipControlBoxes
{
public:
    // crewChanged runs after the player handed the ship to its crew or took it back.
    explicit ShipControlBoxes(std::function<void()> crewChanged);

    // No ship: the boxes stay as they are and their clicks do nothing.
    void setShip(Ship* flown) { ship = flown; }
    void refresh();
    void toggleCrewControl();

private:
    void applyCrewControl();

    Ship* ship = nullptr;
    std::function<void()> crewChanged;
    GuiConnections connections;
};
