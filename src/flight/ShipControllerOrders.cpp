// ShipController: orders to the crew and the wingmen, the gravity drive and its hops, SPROG mode and the command
// view's maneuvering control.
#include <algorithm>

#include "ai/AINodeType.h"
#include "flight/ShipController.h"
#include "game/InterfaceSoundCues.h"
#include "ships/Ship.h"
#include "ships/ShipFormations.h"
#include "view/ShipCam.h"
#include "world/WorldFactory.h"

namespace {

const char* const noShipsToCommand = "[colour='FFFF0000']No ships to command...";

} // namespace

// Each refusal has its own message, except that a missing ship is passed over in silence. The
// order is ended through completeActiveOrder, and only while the crew flies and has one.
void ShipController::cancelCurrentOrder()
{
    if (!ship)
        return;
    if (!isCrewFlying()) {
        showMessage("Not under crew control...");
        return;
    }
    if (ship->getCurrentOrderType() == static_cast<int>(AINodeType::NoOrder)) {
        showMessage("No orders to cancel...");
        return;
    }
    ship->completeActiveOrder();
    showMessage("Canceling current order...");
}

// The camera takes the flag with the controller; the formation takes it as its SPROG option.
void ShipController::toggleSprogMode()
{
    setSprogMode(!sprogMode);
    showMessage(sprogMode ? "SPROG Mode: [colour='FF00FF00']On" : "SPROG Mode: [colour='FFFF0000']Off");
    if (camera)
        camera->setShipAimEnabled(sprogMode);
}

// Keeps the flag, the command view's box and the formation option in step. The camera is not told
// here, so a caller that changes the mode has to do that itself, as toggleSprogMode does.
void ShipController::setSprogMode(bool on)
{
    sprogMode = on;
    if (hud)
        hud->getCommandViewBoxes().setSprogFireBox(on);
    if (ship)
        ship->formations().setFormationOption(on);
}

// Only stores the flag and ticks the box; applyMouseSteering reads the flag each time it runs in
// the command view.
void ShipController::setManeuveringControl(bool on)
{
    maneuveringControl = on;
    if (hud)
        hud->getCommandViewBoxes().setMouseManeuverBox(on);
}

void ShipController::toggleManeuveringControl()
{
    setManeuveringControl(!maneuveringControl);
    showMessage(maneuveringControl ? "Maneuvering Control: [colour='FF00FF00']Enabled"
                                   : "Maneuvering Control: [colour='FFFF0000']Disabled");
}

// Narrows a query's result to the ships that can take an order: the controlled ship and anything
// that is not a Ship are dropped without a word. The message and the denial come only when the
// candidate list itself is empty, which is why the callers test that list afterwards and simply
// return.
std::vector<Ship*> ShipController::shipsToCommand(const std::vector<PhysicalObject*>& candidates,
                                                  const std::string& none)
{
    std::vector<Ship*> found;
    if (candidates.empty()) {
        showMessage(none);
        deny();
        return found;
    }
    for (PhysicalObject* candidate : candidates)
        if (candidate != ship)
            if (Ship* other = dynamic_cast<Ship*>(candidate))
                found.push_back(other);
    return found;
}

void ShipController::orderWingmenAttackTarget()
{
    PhysicalObject* target = getHudTarget();
    if (!target) {
        showMessage("[colour='FFFF0000']No target...");
        deny();
        return;
    }
    const std::vector<PhysicalObject*> combatShips = world->getQueries().getPlayerCombatShips();
    const std::vector<Ship*> wingmen = shipsToCommand(combatShips, noShipsToCommand);
    if (combatShips.empty())
        return;
    for (Ship* wingman : wingmen)
        wingman->orderAttackTarget(target, true);
    sayToWingmen(DialogType::AttackMyTarget);
    showMessage("[colour='FFFF0000']Attack my target...");
}

void ShipController::orderWingmenHold()
{
    const std::vector<PhysicalObject*> playerShips = world->getQueries().getPlayerShips();
    const std::vector<Ship*> wingmen = shipsToCommand(playerShips, noShipsToCommand);
    if (playerShips.empty())
        return;
    // Each ship holds the place where it is now, so the group keeps its present spread.
    for (Ship* wingman : wingmen)
        wingman->orderHoldPosition(wingman->getPosition(), false);
    sayToWingmen(DialogType::HoldHere);
    showMessage("[colour='FFFF0000']Hold current positions...");
}

void ShipController::orderWingmenFormUp()
{
    const std::vector<PhysicalObject*> playerShips = world->getQueries().getPlayerShips();
    const std::vector<Ship*> wingmen = shipsToCommand(playerShips, noShipsToCommand);
    if (playerShips.empty())
        return;
    for (Ship* wingman : wingmen) {
        // The old orders go first; cancelling after the new order was given could take that one
        // away too.
        wingman->cancelCurrentOrder(true);
        wingman->cancelOrders();
        wingman->orderFormUp(ship);
    }
    sayToWingmen(DialogType::FormUp);
    showMessage("[colour='FFFF0000']Form up with me...");
}

// The repair ships mend the HUD's target, or the controlled ship when the HUD shows none.
void ShipController::orderRepairShips()
{
    const std::vector<PhysicalObject*> repairShips = world->getQueries().getShipsOfClass5();
    const std::vector<Ship*> repairers =
        shipsToCommand(repairShips, "[colour='FFFF0000']No repair ships to command...");
    if (repairShips.empty())
        return;
    PhysicalObject* patient = getHudTarget();
    // The message is chosen before the fallback below, because afterwards patient is set either
    // way and no longer tells whether the HUD had a target.
    showMessage(patient ? "[colour='FFFF0000']Repair my target..." : "[colour='FFFF0000']Repair me...");
    if (!patient)
        patient = ship;
    for (Ship* repairer : repairers) {
        repairer->cancelCurrentOrder(true);
        repairer->cancelOrders();
        repairer->orderRepair(patient, true);
    }
    sayToWingmen(DialogType::RepairTargetOrMe);
}

// The player's order goes out on the HUD comms strip, addressed to no one ship.
void ShipController::sayToWingmen(DialogType order)
{
    gameState.sendComms(nullptr, order, true, true);
}

// Works as a switch: a drive that is engaged or active is turned off, otherwise a start towards
// the target is tried. Needs a ship, since it is used without a check.
void ShipController::engageGravityDrive()
{
    if (!ship->hasGravityDrive()) {
        deny();
        showMessage("[colour='FFFF0000']Ship doesn't have gravity drive...");
        return;
    }
    if (ship->isGravityDriveEngaged() || ship->isGravityDriveActive()) {
        ship->toggleGravityDriveCommand();
        showMessage("[colour='FFFF0000']Gravity drive disengaged...");
        return;
    }
    ship->startGravityDriveToTargetCommand();
    // Whether the start worked is read from the drive's state after the command. Success shows no
    // message here; failure is reported and denied.
    if (ship->isGravityDriveActive())
        return;
    showMessage("[colour='FFFF0000']Gravity drive cannot initiate... Path not valid...");
    deny();
}

// Steps backwards through the hop list from the ship's current target and wraps round. With hops
// A, B, C, a target of B gives A, A gives C, and a target that is not in the list gives A.
void ShipController::selectPreviousHop()
{
    if (!ship->hasGravityDrive()) {
        deny();
        return;
    }
    const std::vector<PhysicalObject*> hops = world->getGravityHops().getGravityHopTargets(ship);
    // This return also guards front() and back() below, which are undefined on an empty list.
    if (hops.empty()) {
        deny();
        showMessage("[colour='FFFF0000']No valid hops detected...");
        return;
    }
    const auto found = std::find(hops.begin(), hops.end(), ship->getTarget());
    PhysicalObject* chosen = hops.front();
    // The first entry has to be caught before the step back, as found - 1 would leave the list.
    if (found == hops.begin())
        chosen = hops.back();
    else if (found != hops.end())
        chosen = *(found - 1);
    if (hud)
        hud->selectObject(chosen);
    showMessage("Gravity hop target: " + chosen->getDisplayName());
}

void ShipController::toggleCrewControl()
{
    if (!controlEnabled || !ship || !hud)
        return;
    hud->getControlBoxes().toggleCrewControl();
    // After the mouse mode's own message, so that the player reads who flies the ship.
    showMessage(isCrewFlying() ? "Crew control ON..." : "Crew control OFF...");
}

// The HUD's box does the switching; the message then reads the ship's braking state, so it tells
// the outcome and not the request. Needs both a HUD and a ship.
void ShipController::toggleAutoThrust()
{
    hud->getControlBoxes().toggleSmartThrust();
    showMessage(ship->isBraking() ? "Auto thrust ON..." : "Auto thrust OFF...");
}

void ShipController::onCrewControlChanged()
{
    // Outside the flight panel state the mouse mode is left as it is.
    if (panelState == PanelState::Flight)
        updateMouseMode();
}

void ShipController::launchFighters()
{
    // A blocked pilot launches nothing and hears no confirmation.
    if (isPilotBlocked())
        return;
    ship->launchFighter(true);
    if (soundCues)
        soundCues->playConfirm00();
}

void ShipController::launchAllFighters()
{
    if (isPilotBlocked())
        return;
    // Two separate calls are needed here: one for the fighters and one for the docked ships.
    ship->launchAllFighters(true);
    ship->launchDockedShips();
    if (soundCues)
        soundCues->playConfirm00();
}
