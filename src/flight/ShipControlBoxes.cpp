/*
 * Ties five HUD checkboxes to the flown ship in both directions. Clicks and toggles carry a box's
 * state to the ship through the apply methods, while refresh copies the ship's state back onto the
 * boxes. The apply methods compare box and ship first, so a box that already agrees changes
 * nothing. The ship pointer may be null, and the methods test it before they use it.
 */
#include "flight/ShipControlBoxes.h"

#include <CEGUI/Window.h>

#include "framework/GuiHelpers.h"
#include "frontend/InterfaceCue.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"

#include <string>
#include <utility>

namespace {

const char* const crewControlPath = "HUD/ShipControls/imgFrame/chkCrewControl";
const char* const smartThrustPath = "HUD/AxisThrusters/chkSmartThrust";

// A box whose state holds stands out; the others fade back.
void showBoxState(const std::string& path, bool state)
{
    setCheckboxSelected(path, state);
    getWindow(path)->setProperty("Alpha", state ? "0.9" : "0.3");
}

} // namespace

// Released pods stay out of their own side's reach; ore rocks go at full speed; docked ships launch.
const ShipControlBoxes::LoadBox ShipControlBoxes::loadBoxes[] = {
    {"HUD/ShipControls/imgFrame/chkCargoPod", &Ship::isCarryingPods,
     [](Ship& ship) { ship.getDocks().releasePods(true); }},
    {"HUD/ShipControls/imgFrame/chkOreRock", &Ship::isCarryingOre,
     [](Ship& ship) { ship.getDocks().releaseOreRocks(false); }},
    {"HUD/ShipControls/imgFrame/chkShipDocked", &Ship::isCarryingShips, [](Ship& ship) { ship.launchDockedShips(); }},
};

ShipControlBoxes::ShipControlBoxes(InterfaceCuePlayer* cues, std::function<void()> crewChanged)
    : cues(cues), crewChanged(std::move(crewChanged))
{
    connections.subscribe(crewControlPath, CEGUI::Window::EventMouseClick, [this] { applyCrewControl(); });
    connections.subscribe(smartThrustPath, CEGUI::Window::EventMouseClick, [this] {
        applySmartThrust();
        confirm();
    });
    // Each handler holds its table entry by reference; loadBoxes has static storage, so the entry
    // is still there when a click arrives.
    for (const LoadBox& box : loadBoxes)
        connections.subscribe(box.path, CEGUI::Window::EventMouseClick, [this, &box] { releaseLoad(box); });
}

void ShipControlBoxes::refresh()
{
    if (!ship)
        return;
    showBoxState(crewControlPath, ship->isAIActive());
    showBoxState(smartThrustPath, ship->isBraking());
    for (const LoadBox& box : loadBoxes)
        showBoxState(box.path, (ship->*box.carries)());
}

void ShipControlBoxes::toggleCrewControl()
{
    if (!ship)
        return;
    // The box is flipped first because applyCrewControl reads the wanted state from it: with the
    // AI active the box is cleared, and the apply step then switches the AI off.
    setCheckboxSelected(crewControlPath, !ship->isAIActive());
    applyCrewControl();
}

void ShipControlBoxes::toggleSmartThrust()
{
    if (!ship)
        return;
    setCheckboxSelected(smartThrustPath, !ship->isBraking());
    applySmartThrust();
    confirm();
}

void ShipControlBoxes::applyCrewControl()
{
    const bool crew = isCheckboxSelected(crewControlPath);
    if (!ship || crew == ship->isAIActive())
        return;
    ship->setAIFromPlayer(crew);
    // Reached only after a real change. The callback must hold a function, as calling an empty
    // std::function throws.
    crewChanged();
}

void ShipControlBoxes::applySmartThrust()
{
    const bool braking = isCheckboxSelected(smartThrustPath);
    if (ship && braking != ship->isBraking())
        ship->setBraking(braking);
}

void ShipControlBoxes::releaseLoad(const LoadBox& box)
{
    // The ship is asked at click time, since the box may still show the state of the last refresh.
    if (!ship || !(ship->*box.carries)()) {
        if (cues)
            cues->play(InterfaceCue::Deny00);
        return;
    }
    box.release(*ship);
    confirm();
}

void ShipControlBoxes::confirm()
{
    if (cues)
        cues->play(InterfaceCue::Confirm01);
}
