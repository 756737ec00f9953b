// ShipController: the camera views, the mouse modes and the turrets the player controls in the turret
// and command views.
#include <OgreEntity.h>

#include <algorithm>

#include "flight/ShipController.h"
#include "ships/Ship.h"
#include "view/ShipCam.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"

namespace {

const char* const turretGroupNames[] = {
    "[colour='FF00FF00']Point Defense Turrets", "[colour='FF00FF00']Defensive Turrets",
    "[colour='FF00FF00']Ship's Target Turrets", "[colour='FF00FF00']Offensive Turrets",
    "[colour='FF00FF00']All Turrets",
};
const int allTurretsGroup = 4;

std::string turretGroupName(int group)
{
    if (group < 0 || group > allTurretsGroup)
        return "[colour='FFFF0000']No Turrets";
    return turretGroupNames[group];
}

} // namespace

// ---- Camera views ------------------------------------------------------------------------------

void ShipController::setCameraChase()
{
    if (!controlEnabled || !camera || camera->isChaseView())
        return;
    leaveHudView();
    camera->toChase();
    updateMouseMode();
    showMessage("Camera mode set to CHASE...");
}

void ShipController::setCameraCockpit()
{
    if (!controlEnabled || !ship || !camera || camera->isNearView())
        return;
    leaveHudView();
    camera->toNearView();
    updateMouseMode();
    showMessage("Camera mode set to COCKPIT...");
}

void ShipController::setCameraCockpitActual()
{
    if (!controlEnabled || !ship || !camera || camera->isCockpitView())
        return;
    leaveHudView();
    camera->enterCockpit();
    updateMouseMode();
    showMessage("Camera mode set to COCKPIT ACTUAL...");
}

void ShipController::setCameraOrbital()
{
    if (!controlEnabled || !camera)
        return;
    recentreMouse();
    if (camera->isOrbitView())
        return;
    leaveHudView();
    camera->toOrbit();
    if (hud)
        hud->setHudMode(ShipHud::HudMode::Flight);
    setMouseModeGui();
    showMessage("Camera mode set to ORBITAL...");
}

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
    if (entering)
        leaveHudView();
    Turret* previous = currentTurret;
    clearTurretSelection();
    // The turret after the one looked through, wrapping to the first.
    const auto at = std::find(armed.rbegin(), armed.rend(), previous);
    const std::size_t index = at == armed.rend() ? armed.size() : static_cast<std::size_t>(armed.rend() - at);
    Turret* next = index < armed.size() ? armed[index] : armed.front();
    if (entering && turretCrewControlOnOnEnter)
        ship->setAIActive(true);
    currentTurret = next;
    currentTurret->setRole(Turret::DefenseRole);
    if (hud)
        hud->setHudMode(ShipHud::HudMode::Turret);
    updateMouseMode();
    showMessage("Camera mode set to TURRET...");
}

void ShipController::setCameraCommand()
{
    if (!ship)
        return;
    if (hud && hud->getHudMode() == ShipHud::HudMode::Turret)
        leaveTurretView();
    const bool entering = !hud || hud->getHudMode() != ShipHud::HudMode::Command;
    selectNextTurretGroup();
    if (!entering)
        return;
    updateMouseMode();
    showMessage("Camera mode set to COMMAND...");
}

void ShipController::leaveHudView()
{
    if (!hud)
        return;
    if (hud->getHudMode() == ShipHud::HudMode::Turret)
        leaveTurretView();
    else if (hud->getHudMode() == ShipHud::HudMode::Command)
        leaveCommandView();
    hud->setHudMode(ShipHud::HudMode::Flight);
}

void ShipController::leaveTurretView()
{
    if (!currentTurret)
        return;
    restoreTurretRoles();
    clearTurretSelection();
    if (turretCrewControlOffOnLeave && isCrewFlying())
        ship->setAIActive(false);
    if (hud)
        hud->setHudMode(ShipHud::HudMode::Flight);
}

void ShipController::leaveCommandView()
{
    if (camera && camera->getMode() == CameraMode::AllTurrets)
        camera->resetAllTurretsView();
    restoreTurretRoles();
    clearTurretSelection();
    turretGroup = allTurretsGroup;
    if (hud)
        hud->setHudMode(ShipHud::HudMode::Flight);
}

void ShipController::runHeldCameraCommands(std::vector<ShipCommand>& held)
{
    if (!camera)
        return;
    const auto isCameraCommand = [](ShipCommand command) {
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
    const CameraMode view = camera->getMode() == CameraMode::Transition ? camera->getReturnMode() : camera->getMode();
    if (view == CameraMode::Orbit)
        setMouseModeGui();
    else if ((view == CameraMode::Cockpit || view == CameraMode::Chase) && isCrewFlying())
        setMouseModeGui();
    else
        setMouseModeManeuver();
}

void ShipController::setMouseModeManeuver()
{
    if (!hud)
        return;
    if (hud->getHudMode() != ShipHud::HudMode::Flight) {
        setMouseModeTurret();
    } else if (isCrewFlying()) {
        setMouseModeGui();
    } else {
        hud->setMouseMode(ShipHud::MouseMode::Maneuver);
        showMessage("Mouse mode set to MANEUVER...");
    }
    recentreMouse();
}

void ShipController::setMouseModeGui()
{
    if (!hud || hud->getMouseMode() == ShipHud::MouseMode::Gui)
        return;
    showMessage("Mouse mode set to GUI...");
    hud->setMouseMode(ShipHud::MouseMode::Gui);
}

void ShipController::setMouseModeRotate()
{
    showMessage("Mouse mode set to ROTATE...");
    if (hud)
        hud->setMouseMode(ShipHud::MouseMode::Rotate);
}

void ShipController::setMouseModeTurret()
{
    showMessage("Mouse mode set to TURRET...");
    if (hud)
        hud->setMouseMode(ShipHud::MouseMode::Turret);
}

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

std::vector<Turret*> ShipController::armedTurrets() const
{
    return ship ? ship->getTurrets() : std::vector<Turret*>();
}

void ShipController::clearTurretSelection()
{
    currentTurret = nullptr;
    selectedTurrets.clear();
}

void ShipController::restoreTurretRoles()
{
    for (Turret* turret : armedTurrets())
        turret->setRole(Turret::StandingRole);
}

void ShipController::selectNextTurretGroup()
{
    if (currentTurret)
        currentTurret->setRole(Turret::PointDefenseRole);
    for (Turret* turret : selectedTurrets)
        turret->setRole(Turret::PointDefenseRole);
    std::vector<Turret*> candidates = armedTurrets();
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [](Turret* t) { return t->getStandingRole() == Turret::ParentsTargetRole; }),
                     candidates.end());
    const std::vector<Turret*> chosen = nextTurretGroup(candidates);
    clearTurretSelection();
    selectedTurrets = chosen;
    for (Turret* turret : selectedTurrets)
        turret->setRole(Turret::DefenseRole);
    // The command view looks down on the ship; the turrets it steers follow the ship's own aim.
    if (camera)
        camera->toAllTurrets({});
    if (hud)
        hud->setHudMode(ShipHud::HudMode::Command);
}

std::vector<Turret*> ShipController::nextTurretGroup(const std::vector<Turret*>& candidates)
{
    for (;;) {
        std::vector<Turret*> group;
        if (turretGroup < 0) {
            showMessage("Now controlling: " + turretGroupName(turretGroup));
            turretGroup = allTurretsGroup;
            return group;
        }
        for (Turret* turret : candidates)
            if (turretGroup == allTurretsGroup || turret->getTargetingRole() == turretGroup)
                group.push_back(turret);
        if (group == selectedTurrets) {
            --turretGroup;
            continue;
        }
        showMessage("Now controlling: " + turretGroupName(turretGroup));
        --turretGroup;
        if (!group.empty())
            return group;
    }
}

void ShipController::setShipFlag(bool visible)
{
    if (ship && ship->getEntity())
        ship->getEntity()->setVisible(visible);
}
