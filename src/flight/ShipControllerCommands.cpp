// ShipController: the ship-mode commands, pressed and held, and the targeting they share.
#include <algorithm>
#include <sstream>

#include "data/Ship_LibraryObject.h"
#include "flight/ShipController.h"
#include "game/InterfaceSoundCues.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/Planet.h"
#include "ships/Ship.h"
#include "ships/ShipFormations.h"
#include "ships/ShipWeapons.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "view/ShipCam.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"

namespace {

// Ships and stations hostile to the ship, nearest first.
std::vector<PhysicalObject*> hostilesByDistance(const WorldFactory& world, const Ship& ship)
{
    // Only objects that are still in the world and hostile to the ship are kept. The ship itself
    // is tested for by address because it is in the world's ship list as well. The result may be
    // empty.
    std::vector<PhysicalObject*> found;
    const auto collect = [&](PhysicalObject* object) {
        if (object != &ship && !object->isRemoved() && object->isHostileTo(&ship))
            found.push_back(object);
    };
    std::for_each(world.getShips().begin(), world.getShips().end(), collect);
    std::for_each(world.getStations().begin(), world.getStations().end(), collect);
    // The position is read once, so every comparison in the sort measures from the same point.
    const Ogre::Vector3 from = ship.getPosition();
    // Squared distances give the same order as real ones without a square root: 3 and 5 units away
    // compare as 9 and 25. The sort is stable, so at equal distance a ship stays ahead of a
    // station, as they were collected.
    std::stable_sort(found.begin(), found.end(), [&](PhysicalObject* a, PhysicalObject* b) {
        return from.squaredDistance(a->getPosition()) < from.squaredDistance(b->getPosition());
    });
    return found;
}

// What next_target and previous_target step through, in the world's list order.
std::vector<PhysicalObject*> targetCandidates(const WorldFactory& world, const Ship* own)
{
    // No hostility or distance test is made here, so friends, planets and rocks are all
    // candidates. A null own ship excludes nothing.
    std::vector<PhysicalObject*> found;
    const auto collect = [&](const auto& list) {
        for (PhysicalObject* object : list)
            if (object != own && !object->isRemoved())
                found.push_back(object);
    };
    // The order of these calls is the order the player steps through: ships first, then pods,
    // stations, planets, asteroid bases and asteroids. Moving a line changes what the next key
    // press selects.
    collect(world.getShips());
    collect(world.getCargoPods());
    collect(world.getStations());
    collect(world.getPlanets());
    collect(world.getAsteroidBases());
    collect(world.getAsteroids());
    return found;
}

} // namespace

void ShipController::executeCommand(int commandId)
{
    // The range check must come before the cast, and it relies on Insult being the highest command
    // value. A command added after it in the enum would be dropped here until this bound is moved.
    if (panelState == PanelState::ShipSwitch || commandId < 0 || commandId > static_cast<int>(ShipCommand::Insult))
        return;
    const auto command = static_cast<ShipCommand>(commandId);
    executeCommonCommand(command);
    // The HUD mode is read after the common command has run, so a command that changes the mode is
    // routed by the new one. With no HUD the flight handling applies.
    if (!hud || hud->getHudMode() == ShipHud::HudMode::Flight)
        executeFlightCommand(command);
    else if (hud->getHudMode() == ShipHud::HudMode::Turret)
        hud->executeTurretViewCommand(command);
    else
        hud->executeCommandViewCommand(command);
}

// A false result also guarantees that there is a ship, and callers dereference it on that
// strength. The override lets the player's commands through while the crew keeps flying.
bool ShipController::isPilotBlocked() const
{
    return !ship || (isCrewFlying() && !crewControlOverride);
}

// This is false when there is no ship, so code that asks only this must test the ship separately.
bool ShipController::isCrewFlying() const
{
    return ship && ship->isAIActive();
}

void ShipController::deny()
{
    if (soundCues)
        soundCues->playDeny00();
}

void ShipController::executeCommonCommand(ShipCommand command)
{
    switch (command) {
    case ShipCommand::TargetSelect:
        selectMarkerTarget();
        break;
    case ShipCommand::MouseOrbit:
        if (camera && camera->isOrbitView())
            setMouseModeRotate();
        break;
    case ShipCommand::AutoThrust:
        if (!isPilotBlocked() && hud)
            toggleAutoThrust();
        break;
    case ShipCommand::TargetNearestTargeting:
        if (!isPilotBlocked())
            targetObject(world->getQueries().getNearestShipMatching(ship, true));
        break;
    case ShipCommand::TargetEnemy:
        // The list builder dereferences the ship, hence the check. Crew flying is not asked about,
        // so enemies can be cycled while the crew has the helm.
        if (ship)
            targetObject(
                targetCycle.next([this] { return hostilesByDistance(*world, *ship); }, currentTargetForCycle()));
        break;
    case ShipCommand::TargetMissile:
        if (!isPilotBlocked())
            targetObject(world->getQueries().getNearestIncomingMissile(ship, true));
        break;
    case ShipCommand::NextTarget:
    case ShipCommand::PreviousTarget:
        // No test for the ship is needed here, since selectAdjacentTarget makes its own.
        if (controlEnabled)
            selectAdjacentTarget(command == ShipCommand::NextTarget);
        break;
    case ShipCommand::NextShip:
        switchToNextShip();
        break;
    case ShipCommand::PreviousShip:
        switchToPreviousShip();
        break;
    case ShipCommand::CockpitActual:
        setCameraCockpitActual();
        break;
    case ShipCommand::Cockpit:
        setCameraCockpit();
        break;
    case ShipCommand::Chase:
        setCameraChase();
        break;
    case ShipCommand::Orbit:
        setCameraOrbital();
        break;
    case ShipCommand::Turret:
        setCameraTurret();
        break;
    case ShipCommand::Command:
        setCameraCommand();
        break;
    case ShipCommand::EnableMouseGui:
        enableMouseGui();
        break;
    case ShipCommand::ToggleHud:
        if (controlEnabled && hud)
            hud->toggle();
        break;
    case ShipCommand::NextHop:
        if (controlEnabled && ship && !isCrewFlying())
            selectPreviousHop();
        break;
    case ShipCommand::EngageGravityDrive:
        if (!isPilotBlocked())
            engageGravityDrive();
        break;
    default:
        // Both handlers see every command not handled above, and each ignores those it does not
        // know. Commands meant for one view pass through here without effect and are then handled
        // by executeCommand's second step.
        executeSpeedCommand(command);
        executeWingmanCommand(command);
        break;
    }
}

void ShipController::executeSpeedCommand(ShipCommand command)
{
    if (isPilotBlocked())
        return;
    switch (command) {
    case ShipCommand::CruiseSpeed: {
        ship->applyCruiseSpeed();
        std::ostringstream text;
        text << "Speed set to " << ship->getMaxSpeed();
        showMessage(text.str());
        break;
    }
    case ShipCommand::ZeroSpeed:
        // A reverse speed of zero: the main engines stop pushing either way.
        ship->setTargetSpeed(0.0f);
        showMessage("Main engines set to 0");
        break;
    case ShipCommand::EngageSpeed:
        ship->setSpeedToGravityDriveSpeed();
        showMessage("Speed set to gravity drive engage speed");
        break;
    default:
        break;
    }
}

void ShipController::executeWingmanCommand(ShipCommand command)
{
    if (isPilotBlocked())
        return;
    switch (command) {
    case ShipCommand::AttackMyTarget:
        orderWingmenAttackTarget();
        break;
    case ShipCommand::HoldHere:
        orderWingmenHold();
        break;
    case ShipCommand::FormUp:
        orderWingmenFormUp();
        break;
    case ShipCommand::Repair:
        orderRepairShips();
        break;
    case ShipCommand::Insult:
        insultTarget();
        break;
    default:
        break;
    }
}

// The taunt is the player's own comms line at the HUD's target; without a target there is no one to hear it.
void ShipController::insultTarget()
{
    // The target comes from the HUD and not from the ship.
    PhysicalObject* target = getHudTarget();
    if (!target) {
        deny();
        return;
    }
    gameState.sendComms(target, DialogType::Insult, true, true);
}

// A click in the turret mouse mode over an armed command-view order belongs to that order.
void ShipController::selectMarkerTarget()
{
    if (!hud)
        return;
    if (hud->getMouseMode() == ShipHud::MouseMode::Turret && hud->isCommandClickArmed())
        return;
    hud->selectObject(hud->getMarkerTarget());
}

void ShipController::executeFlightCommand(ShipCommand command)
{
    // This path bypasses targetObject: the ship takes over the target of whatever the HUD has
    // selected, with no deny sound or message and without regard to a current turret.
    if (command == ShipCommand::TargetTargetsTarget) {
        PhysicalObject* selected = getHudTarget();
        if (selected && ship)
            ship->setTargetDirect(selected->getTarget());
        return;
    }
    if (command == ShipCommand::EnableMouseLookToTurn) {
        toggleMouseLook();
        return;
    }
    // A ship removed from the world leaves control enabled with no ship to ask.
    if (command != ShipCommand::AllTurretsAuto || !controlEnabled || !ship || isCrewFlying())
        return;
    const std::vector<Turret*> turrets = ship->weapons().getTurrets();
    // The choice is made once for the whole group, before any turret is changed. If one of three
    // turrets is primary, all three go to auto; the next press finds none primary and makes all
    // three primary.
    const bool nonePrimary = std::none_of(turrets.begin(), turrets.end(), [](Turret* t) { return t->isPrimary(); });
    for (Turret* turret : turrets)
        turret->setPrimary(nonePrimary);
    showMessage(nonePrimary ? "All Turrets: [colour='FF00FF00']Primary" : "All Turrets: [colour='FFFF0000']Auto");
}

void ShipController::runHeldFlightCommands(const std::vector<ShipCommand>& held)
{
    // Commands run in list order, which matters for hulls with shared fire: when both fire
    // commands are held, the first to get through blocks the other for that frame.
    for (ShipCommand command : held) {
        if (command == ShipCommand::FirePrimary)
            firePrimary();
        else if (command == ShipCommand::Afterburner)
            engageAfterburner();
        else if (command == ShipCommand::FireSecondary)
            fireSecondary();
        else if (command >= ShipCommand::RollRight && command <= ShipCommand::YawLeft)
            turnShip(command);
        else if (command >= ShipCommand::ThrustForward && command <= ShipCommand::ThrustDown)
            thrustShip(command);
        else if (command == ShipCommand::IncreaseSpeed || command == ShipCommand::DecreaseSpeed)
            changeSpeed(command);
    }
}

// Each turn command turns the ship the way its name says, whatever the signs of the axes underneath.
void ShipController::turnShip(ShipCommand command)
{
    // Unlike thrust and speed, turning does not consult crewControlOverride, so it stays off for
    // as long as the crew flies.
    if (!controlEnabled || !ship || isCrewFlying())
        return;
    const float full = 1.0f;
    switch (command) {
    case ShipCommand::RollRight:
        ship->rollRight(full);
        break;
    case ShipCommand::RollLeft:
        ship->rollLeft(full);
        break;
    case ShipCommand::PitchUp:
        ship->pitchUp(full);
        break;
    case ShipCommand::PitchDown:
        ship->pitchDown(full);
        break;
    case ShipCommand::YawRight:
        ship->yawRight(full);
        break;
    default:
        ship->yawLeft(full);
        break;
    }
}

void ShipController::engageAfterburner()
{
    if (!isPilotBlocked())
        ship->engageAfterburner();
}

void ShipController::thrustShip(ShipCommand command)
{
    if (isPilotBlocked())
        return;
    switch (command) {
    case ShipCommand::ThrustForward:
        ship->thrustForward(true);
        break;
    case ShipCommand::ThrustBack:
        ship->thrustBackward(true);
        break;
    case ShipCommand::ThrustRight:
        ship->strafeRight(true);
        break;
    case ShipCommand::ThrustLeft:
        ship->strafeLeft(true);
        break;
    case ShipCommand::ThrustUp:
        ship->thrustUp(true);
        break;
    default:
        ship->thrustDown(true);
        break;
    }
}

void ShipController::changeSpeed(ShipCommand command)
{
    if (isPilotBlocked())
        return;
    // Both directions go through this one call; the flag tells the ramp which of the two commands
    // is held, and the frame time lets it scale the step.
    ship->decreaseTargetSpeed(speedRamp.hold(command == ShipCommand::IncreaseSpeed, cruiseSpeed(), frameTime));
}

// The ramp steps from the hull's own cruise speed, not the top speed its upgrades raised.
std::optional<float> ShipController::cruiseSpeed() const
{
    if (!ship)
        return std::nullopt;
    const Ship_LibraryObject* definition = ship->getShipDefinition();
    // A ship without a library definition falls back on its own maximum speed, so an empty result
    // means only that there is no ship.
    return definition ? definition->cruiseSpeed : ship->getMaxSpeed();
}

bool ShipController::isFireBlocked() const
{
    if (!ship)
        return true;
    const Ship_LibraryObject* definition = ship->getShipDefinition();
    // Only hulls whose definition asks for shared fire are limited. For the others the two flags
    // are still set but have no effect.
    if (!definition || !definition->bPlayerSharedFire)
        return false;
    // Either flag blocks both kinds of fire, which allows one fire command a frame. Nothing in
    // this check clears them.
    return primaryFiredThisFrame || secondaryFiredThisFrame;
}

void ShipController::firePrimary()
{
    if (isFireBlocked())
        return;
    // The flag is set before the view is known, so on a shared-fire hull the command uses up the
    // frame's shot even if no weapon is triggered below.
    primaryFiredThisFrame = true;
    const ShipHud::HudMode view = hud ? hud->getHudMode() : ShipHud::HudMode::Flight;
    if (view == ShipHud::HudMode::Turret) {
        // A player-aimed turret fires on the defense fire request, which its update takes for this frame.
        if (currentTurret)
            currentTurret->setDefenseFireRequest(true);
        return;
    }
    if (view == ShipHud::HudMode::Command) {
        if (sprogMode)
            ship->formations().setFormationFlag(true);
        for (Turret* turret : selectedTurrets)
            turret->setDefenseFireRequest(true);
        // In the command view the selected turrets fire on their own, and the ship's primary
        // weapons join in only when the manual setting is checked.
        if (isPrimaryManualChecked())
            ship->weapons().firePrimaryWeapons(true);
        return;
    }
    // Only the flight view asks who is flying. The turret and command branches have returned by
    // now, so their guns can be fired while the crew flies.
    if (!isPilotBlocked())
        ship->weapons().firePrimaryWeapons(true);
}

void ShipController::fireSecondary()
{
    if (isPilotBlocked() || isFireBlocked())
        return;
    // Here the flag is set after the pilot check, so a blocked pilot does not use up the shared
    // shot.
    secondaryFiredThisFrame = true;
    ship->weapons().fireSecondaryWeapons(true);
}

PhysicalObject* ShipController::currentTargetForCycle() const
{
    // The turret comes before the ship, as in targetObject, so the cycle starts from the target of
    // the same thing it is about to retarget.
    if (currentTurret)
        return currentTurret->getTarget();
    return ship ? ship->getTarget() : nullptr;
}

void ShipController::targetObject(PhysicalObject* object)
{
    // The nearest-object queries and the enemy cycle can come back with nothing, and the player
    // then hears the deny sound while the old target stays.
    if (!object) {
        deny();
        return;
    }
    if (currentTurret) {
        currentTurret->setTarget(object, true);
        if (!currentTurret->getTarget())
            showMessage("Target is now: " + currentTurret->getTargetName());
        return;
    }
    // A current turret has been dealt with above, so this reaches the turrets selected in the
    // command view and leaves the ship's own target alone.
    if (hud && hud->getHudMode() == ShipHud::HudMode::Command) {
        hud->setSelectedTurretsTarget(object);
        return;
    }
    // The ship must exist by this point; the commands that lead here check it first. The message
    // appears only if the order is accepted.
    if (ship->orderOnObject(object, true, false))
        showMessage("Target is now: " + ship->getTargetNameOrNone());
}

void ShipController::selectAdjacentTarget(bool next)
{
    const std::vector<PhysicalObject*> candidates = targetCandidates(*world, ship);
    if (candidates.empty() || !ship)
        return;
    const auto found = std::find(candidates.begin(), candidates.end(), ship->getTarget());
    // The index is -1 when the ship has no target or has one that is not among the candidates. It
    // is signed for that reason.
    const long index = found == candidates.end() ? -1 : found - candidates.begin();
    const long last = static_cast<long>(candidates.size()) - 1;
    long chosen = 0;
    if (next)
        chosen = (index == -1 || index == last) ? 0 : index + 1;
    else
        chosen = index == -1 ? 0 : (index == 0 ? last : index - 1);
    // The HUD's selection: in the flight view an order onto the object, in the others the turrets' target.
    PhysicalObject* object = candidates[static_cast<std::size_t>(chosen)];
    if (hud)
        hud->selectObject(object);
    else
        ship->orderOnObject(object, true, false);
}
