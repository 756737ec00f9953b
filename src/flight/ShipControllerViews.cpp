// ShipController: the camera views, the mouse modes and the turrets the player controls in the turret
// and command views.
#include <OgreEntity.h>

#include <algorithm>
#include <functional>

#include "flight/FlownTurret.h"
#include "flight/ShipController.h"
#include "flight/TurretGroups.h"
#include "game/GameShell.h"
#include "game/GameState.h"
#include "ships/Ship.h"
#include "ships/ShipFormations.h"
#include "ships/ShipWeapons.h"
#include "view/ShipCam.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"

namespace {

// While this box is ticked, selectTurrets adds the primary turrets to whatever group it is given.
const char* const primaryManualBox = "HUD/CommandWeapons/chkPrimary";

} // namespace

// ---- Camera views ------------------------------------------------------------------------------

void ShipController::setCameraChase()
{
    if (!controlEnabled || !camera || camera->isChaseView())
        return;
    enterChaseView();
    showMessage("Camera mode set to CHASE...");
}

// Unlike setCameraChase this asks nothing of controlEnabled and shows no camera message, so the
// view also changes while the player's control is off.
void ShipController::showGateExit()
{
    if (camera && !camera->isChaseView())
        enterChaseView();
}

// The caller must have checked the camera. The HUD view is left first, so turret roles and turret
// cameras are undone before the camera moves, and the mouse mode comes last because it is chosen
// from the camera's new mode.
void ShipController::enterChaseView()
{
    leaveHudView();
    camera->toChase();
    if (hud)
        hud->showCockpitParts();
    updateMouseMode();
}

void ShipController::setCameraCockpit()
{
    if (!controlEnabled || !ship || !camera || camera->isNearView())
        return;
    leaveHudView();
    camera->toNearView();
    if (hud)
        hud->showFlightParts();
    updateMouseMode();
    showMessage("Camera mode set to COCKPIT...");
}

void ShipController::setCameraCockpitActual()
{
    if (!controlEnabled || !ship || !camera || camera->isCockpitView())
        return;
    enterCockpitActual();
    showMessage("Camera mode set to COCKPIT ACTUAL...");
}

// Back from a cutscene, a flying pilot sits in the cockpit again, even when the cutscene left the camera
// marked as in the cockpit.
void ShipController::enterCockpitActualIfFlying()
{
    if (!controlEnabled || !ship || !camera)
        return;
    enterCockpitActual();
}

// Shared by the player's command and the return from a cutscene, which differ only in whether an
// actual cockpit view already in place stops them. The camera must exist.
void ShipController::enterCockpitActual()
{
    leaveHudView();
    camera->enterCockpit();
    if (hud)
        hud->showFlightParts();
    updateMouseMode();
}

void ShipController::setCameraOrbital()
{
    if (!controlEnabled || !camera)
        return;
    // Done before the check for the orbit view, so repeating the command while orbiting still
    // recentres the mouse.
    recentreMouse();
    if (camera->isOrbitView())
        return;
    leaveHudView();
    camera->toOrbit();
    if (hud)
        hud->enterFlightView();
    setMouseModeGui();
    showMessage("Camera mode set to ORBITAL...");
}

// Enters the turret view, or moves on to the next armed turret when the view is already open.
void ShipController::setCameraTurret()
{
    if (!controlEnabled || !ship)
        return;
    const std::vector<Turret*> armed = armedTurrets();
    if (armed.empty()) {
        showMessage("No turrets...");
        return;
    }
    const bool entering = !hud || hud->getHudMode() != ShipHud::HudMode::Turret;
    // Only on entry: leaving a turret view that is already open would restore the standing roles
    // and might switch crew control off between two turrets.
    if (entering)
        leaveHudView();
    // Remembered here because clearTurretSelection sets currentTurret to null, and nextTurret
    // needs to know where to go on from.
    Turret* previous = currentTurret;
    releaseTurrets();
    clearTurretSelection();
    Turret* next = turretGroups::nextTurret(armed, previous);
    if (entering && turretCrewControlOnOnEnter)
        ship->setAIActive(true);
    setCurrentTurret(next);
    updateMouseMode();
    showMessage("Camera mode set to TURRET...");
}

// Every call steps to the next turret group; the mouse mode and the message are dealt with only on
// the first call, when the view is entered.
void ShipController::setCameraCommand()
{
    if (!ship)
        return;
    if (hud && hud->getHudMode() == ShipHud::HudMode::Turret)
        leaveTurretView();
    // Read before the step below, which itself ends in the HUD's enterCommandView.
    const bool entering = !hud || hud->getHudMode() != ShipHud::HudMode::Command;
    selectNextTurretGroup();
    if (!entering)
        return;
    updateMouseMode();
    showMessage("Camera mode set to COMMAND...");
}

// Undoes whatever the turret or command view set up before another view takes over. Without a HUD
// there is no view to leave.
void ShipController::leaveHudView()
{
    if (!hud)
        return;
    if (hud->getHudMode() == ShipHud::HudMode::Turret)
        leaveTurretView();
    else if (hud->getHudMode() == ShipHud::HudMode::Command)
        leaveCommandView();
    // Set again here because leaveTurretView returns early when no turret is selected and would
    // leave the HUD in its turret mode.
    hud->setHudMode(ShipHud::HudMode::Flight);
    if (camera && (camera->getMode() == CameraMode::Orbit || camera->getMode() == CameraMode::AllTurrets))
        updateMouseMode();
}

void ShipController::leaveTurretView()
{
    if (!currentTurret)
        return;
    if (camera)
        camera->resetTurretView();
    if (hud)
        hud->bindTargetWindows();
    // After this every armed turret is back on its standing role, including those that were handed
    // to point defense while the player stepped through them.
    restoreTurretRoles();
    clearTurretSelection();
    // Flying goes back to the pilot only if the option asks for it; otherwise the crew keeps the
    // ship.
    if (turretCrewControlOffOnLeave && isCrewFlying())
        ship->setAIActive(false);
    if (hud)
        hud->setHudMode(ShipHud::HudMode::Flight);
}

// SPROG mode ends with the view, in the formation and in the camera, which would otherwise go on moving the
// formation anchor after the mode is off.
void ShipController::leaveCommandView()
{
    if (sprogMode && ship)
        ship->formations().setFormationOption(false);
    sprogMode = false;
    if (hud)
        hud->getCommandViewBoxes().setSprogFireBox(false);
    if (camera) {
        camera->setShipAimEnabled(false);
        camera->resetAllTurretsView();
    }
    if (hud)
        hud->bindTargetWindows();
    restoreTurretRoles();
    clearTurretSelection();
    // The next visit to the command view starts its stepping from this value, not from the group
    // used last.
    turretGroup = turretGroups::allTurrets;
    if (hud)
        hud->setHudMode(ShipHud::HudMode::Flight);
}

// Runs the held camera moves and takes them out of the list, leaving the other commands in their
// order. Without a camera the list is not touched.
void ShipController::runHeldCameraCommands(std::vector<ShipCommand>& held)
{
    if (!camera)
        return;
    const auto isCameraCommand = [](ShipCommand command) {
        // Relies on the four camera commands standing together in the enum, from CameraUp to
        // CameraLeft. Another command placed between them would be erased below without having
        // run.
        return command >= ShipCommand::CameraUp && command <= ShipCommand::CameraLeft;
    };
    for (ShipCommand command : held) {
        if (command == ShipCommand::CameraUp)
            camera->inputPlusY();
        else if (command == ShipCommand::CameraDown)
            camera->inputMinusY();
        else if (command == ShipCommand::CameraRight)
            camera->inputPlusX();
        else if (command == ShipCommand::CameraLeft)
            camera->inputMinusX();
    }
    held.erase(std::remove_if(held.begin(), held.end(), isCameraCommand), held.end());
}

// ---- Mouse modes -------------------------------------------------------------------------------

void ShipController::updateMouseMode()
{
    if (!controlEnabled || !camera)
        return;
    // While the camera is on its way, the mode it is heading for decides, so the mouse already
    // suits the view at the end of the move.
    const CameraMode view = camera->getMode() == CameraMode::Transition ? camera->getReturnMode() : camera->getMode();
    if (view == CameraMode::Orbit)
        setMouseModeGui();
    else if ((view == CameraMode::Cockpit || view == CameraMode::Chase) && isCrewFlying())
        setMouseModeGui();
    else
        setMouseModeManeuver();
}

// Maneuvering is only a request: outside the flight HUD it becomes the turret mode, and with the
// crew flying the free mouse. With a HUD, the mouse is recentred in all three cases, so no old
// offset is carried over.
void ShipController::setMouseModeManeuver()
{
    if (!hud)
        return;
    if (hud->getHudMode() != ShipHud::HudMode::Flight) {
        setMouseModeTurret();
    } else if (isCrewFlying()) {
        setMouseModeGui();
    } else {
        hud->setMouseModeManeuver();
        showMessage("Mouse mode set to MANEUVER...");
    }
    recentreMouse();
}

// The free mouse leaves the flight views looking straight ahead; the orbit, turret, command and death views
// keep their own aim.
void ShipController::setMouseModeGui()
{
    // Already being in this mode ends the call, so repeated calls neither repeat the message nor
    // reset the camera's direction.
    if (!hud || hud->getMouseMode() == ShipHud::MouseMode::Gui)
        return;
    showMessage("Mouse mode set to GUI...");
    if (camera && !keepsAimInGuiMode(camera->getMode()))
        camera->resetOrientation();
    hud->setMouseModeGui();
}

bool ShipController::keepsAimInGuiMode(CameraMode view)
{
    return view == CameraMode::Orbit || view == CameraMode::Turret || view == CameraMode::AllTurrets ||
           view == CameraMode::Death;
}

void ShipController::setMouseModeRotate()
{
    showMessage("Mouse mode set to ROTATE...");
    if (hud)
        hud->setMouseModeRotate();
}

void ShipController::setMouseModeTurret()
{
    showMessage("Mouse mode set to TURRET...");
    if (hud)
        hud->setMouseModeTurret();
    // The mouse aims the turret again, so the camera stops following the barrel the stick moved.
    if (camera)
        camera->setTurretSight(false);
}

// Tells whether mouse movement is taken by the view. In the turret and command views that holds
// even with the crew flying; in the flight view it needs the player at the controls. The orbit
// view and the free mouse rule it out.
bool ShipController::mouseControlsView() const
{
    if (!controlEnabled || !ship || !camera || camera->isOrbitView() || !hud ||
        hud->getMouseMode() == ShipHud::MouseMode::Gui)
        return false;
    return hud->getHudMode() != ShipHud::HudMode::Flight || !isCrewFlying();
}

void ShipController::enableMouseGui()
{
    if (mouseControlsView())
        setMouseModeGui();
}

// ---- Turrets -----------------------------------------------------------------------------------

// Armed means carrying a weapon (what the turret view fires), not merely having a model to show.
std::vector<Turret*> ShipController::armedTurrets() const
{
    // This is the method's own list, so the erase below does not change the ship's.
    std::vector<Turret*> armed = ship ? ship->weapons().getTurrets() : std::vector<Turret*>();
    armed.erase(std::remove_if(armed.begin(), armed.end(), [](const Turret* t) { return !t->getWeapon(); }),
                armed.end());
    return armed;
}

std::vector<Turret*> ShipController::primaryTurrets() const
{
    std::vector<Turret*> primary = armedTurrets();
    primary.erase(std::remove_if(primary.begin(), primary.end(), [](const Turret* t) { return !isPrimaryTurret(t); }),
                  primary.end());
    return primary;
}

// Goes by the standing role and not by the targeting role, so handing a turret to the player or to
// point defense is not what decides here.
bool ShipController::isPrimaryTurret(const Turret* turret)
{
    return turret->getStandingRole() == Turret::ParentsTargetRole;
}

// Takes its list by value, so the caller's list stays whole.
std::vector<Turret*> ShipController::dropPrimaryTurrets(std::vector<Turret*> turrets)
{
    turrets.erase(std::remove_if(turrets.begin(), turrets.end(), isPrimaryTurret), turrets.end());
    return turrets;
}

bool ShipController::isPrimaryManualChecked() const
{
    return hud && gameState.getShell().isCheckboxSelected(primaryManualBox);
}

// Empties the selection in the controller, the HUD and the camera together. It changes no roles: a
// caller that gives turrets up has to call releaseTurrets or restoreTurretRoles as well.
void ShipController::clearTurretSelection()
{
    currentTurret = nullptr;
    selectedTurrets.clear();
    if (hud)
        hud->clearTurretSelection();
    if (camera)
        camera->clearTurrets();
}

// Must run before clearTurretSelection, which empties the very members this reads to find the
// turrets to hand over.
void ShipController::releaseTurrets()
{
    if (currentTurret)
        currentTurret->setRole(Turret::PointDefenseRole);
    setRoles(selectedTurrets, Turret::PointDefenseRole);
}

// Covers all armed turrets, not just the selected ones, because turrets given up earlier are on
// point defense and no longer in the selection.
void ShipController::restoreTurretRoles()
{
    setRoles(armedTurrets(), Turret::StandingRole);
}

void ShipController::setRoles(const std::vector<Turret*>& turrets, int role)
{
    for (Turret* turret : turrets)
        turret->setRole(role);
}

void ShipController::setCurrentTurret(Turret* turret)
{
    currentTurret = turret;
    // A null turret only clears the member; the camera and the HUD are not told.
    if (!turret)
        return;
    if (camera)
        camera->selectTurret(cameraTurret(turret));
    showTurretsOnHud();
    if (hud)
        hud->enterTurretView(turret);
    turret->setRole(Turret::DefenseRole);
}

void ShipController::selectNextTurretGroup()
{
    // Released before the group is chosen, so roleOf sees the old selection on point defense and
    // no longer under the player. The second release inside selectTurrets then changes nothing.
    releaseTurrets();
    // Primary turrets belong to no group here; they join only through their own box.
    const std::vector<Turret*> candidates = dropPrimaryTurrets(armedTurrets());
    const std::function<int(const Turret*)> roleOf = [](const Turret* t) { return t->getTargetingRole(); };
    const std::function<void(const std::string&)> announce = [this](const std::string& name) {
        showMessage("Now controlling: " + name);
    };
    selectTurrets(turretGroups::next(turretGroup, candidates, selectedTurrets, roleOf, announce), true);
}

// Turrets given up go to point defense first, so a box the player unticks stays unticked.
void ShipController::selectTurrets(const std::vector<Turret*>& turrets, bool turretMouse)
{
    releaseTurrets();
    clearTurretSelection();
    // The argument must not be selectedTurrets itself, which has just been emptied.
    selectedTurrets = turrets;
    if (isPrimaryManualChecked())
        addTurretsToSelection(primaryTurrets());
    setRoles(selectedTurrets, Turret::DefenseRole);
    enterCommandView(turretMouse);
}

void ShipController::takeSelectedTurrets()
{
    // Takes the selection as it stands, without releasing or clearing anything, so it has to be
    // filled beforehand.
    setRoles(selectedTurrets, Turret::DefenseRole);
    enterCommandView(false);
}

// Adds the primary turrets to the selection or takes them out, leaving the others alone. With A
// selected and P primary, true gives A and P with P on the defense role; false gives A again and
// sends P to point defense.
void ShipController::setPrimaryTurretsManual(bool manual)
{
    const std::vector<Turret*> primary = primaryTurrets();
    if (manual)
        addTurretsToSelection(primary);
    else
        selectedTurrets.erase(std::remove_if(selectedTurrets.begin(), selectedTurrets.end(), isPrimaryTurret),
                              selectedTurrets.end());
    setRoles(primary, manual ? Turret::DefenseRole : Turret::PointDefenseRole);
    if (camera) {
        // The camera's list is emptied and filled again, since adding alone could not remove the
        // turrets that were dropped.
        camera->clearTurrets();
        camera->addTurrets(cameraTurrets(selectedTurrets));
    }
    showTurretsOnHud();
    if (hud)
        hud->enterCommandView(selectedTurrets, false);
}

void ShipController::restartTurretGroups()
{
    // From groups 1 to 3 the stepping starts afresh at -1 and the stored group ends as allTurrets,
    // whatever the step left there. A value such as 0 or 4 just takes a normal step.
    if (turretGroup < 1 || turretGroup > 3) {
        selectNextTurretGroup();
        return;
    }
    turretGroup = -1;
    selectNextTurretGroup();
    turretGroup = turretGroups::allTurrets;
}

// Turrets already selected are skipped, so ticking the primary box again does not list a turret
// twice.
void ShipController::addTurretsToSelection(const std::vector<Turret*>& turrets)
{
    for (Turret* turret : turrets)
        if (std::find(selectedTurrets.begin(), selectedTurrets.end(), turret) == selectedTurrets.end())
            selectedTurrets.push_back(turret);
}

// The camera looks down on the ship and aims the selected turrets where it looks.
void ShipController::enterCommandView(bool turretMouse)
{
    if (camera)
        camera->toAllTurrets(cameraTurrets(selectedTurrets));
    showTurretsOnHud();
    // The HUD takes the turret mouse itself: stepping through the groups shows only their names.
    if (hud)
        hud->enterCommandView(selectedTurrets, turretMouse);
}

// The roles were set before: the boxes tick the turrets the player aims.
void ShipController::showTurretsOnHud()
{
    if (hud)
        hud->setBoxTurrets(dropPrimaryTurrets(armedTurrets()));
}

// Makes the camera's wrapper for a turret on first use and hands out the same one afterwards. The
// map owns it, so an entry must not be dropped while the camera still holds the pointer.
CameraTurret* ShipController::cameraTurret(Turret* turret)
{
    std::unique_ptr<FlownTurret>& flown = flownTurrets[turret];
    if (!flown)
        flown = std::make_unique<FlownTurret>(*turret);
    return flown.get();
}

std::vector<CameraTurret*> ShipController::cameraTurrets(const std::vector<Turret*>& turrets)
{
    std::vector<CameraTurret*> list;
    for (Turret* turret : turrets)
        list.push_back(cameraTurret(turret));
    return list;
}

// ---- Ship visibility ---------------------------------------------------------------------------

void ShipController::setShipVisible(bool visible)
{
    if (ship)
        ship->setVisible(visible);
}

void ShipController::toggleShipVisible()
{
    // Flips what the entity really shows, not a stored flag, so it stays right after other calls
    // to setShipVisible. A ship without an entity is left alone.
    if (ship && ship->getEntity())
        setShipVisible(!ship->getEntity()->getVisible());
}

void ShipController::updateCockpitWeapons()
{
    if (ship)
        ship->weapons().updateWeaponCockpitState();
}
