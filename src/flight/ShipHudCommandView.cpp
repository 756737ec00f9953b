// ShipHud: the command view's click orders and order marker, picked objects and the weapon toggles.
#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "ai/AINode.h"
#include "ai/AINodeType.h"
#include "ai/GoToPositionsNode.h"
#include "ai/GoTowardPositionNode.h"
#include "ai/ShipAIManager.h"
#include "flight/ShipHud.h"
#include "flight/TurretViewControl.h"
#include "framework/GuiHelpers.h"
#include "framework/MathHelpers.h"
#include "frontend/InterfaceCue.h"
#include "frontend/Options.h"
#include "ships/Ship.h"
#include "view/ShipCam.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"

namespace {

// The state of this box and of the tracking box lives in the GUI alone. The toggles below flip the
// box first and then call a method that reads it back, so a new path here must name the box that
// the player sees.
const char* const primaryFireBoxPath = "HUD/CommandWeapons/chkPrimary";
const char* const trackBoxPath = "HUD/ShipControls/imgFrame/chkTrackTarget";
const float toggleMessageSeconds = 5.0f;
// The distance and turning messages are posted again on every step while a click is armed, so a
// short life is enough and the text goes soon after the click ends.
const float clickMessageSeconds = 1.0f;
// The command marker moves this many units per second under the movement keys.
const float commandMarkerSpeed = 100.0f;
// A turn order aims this far along the marker's forward axis.
const float turnAimDistance = 1000.0f;
const char* const cyanLines = "Line/Cyan";
const char* const greenLines = "Line/Green";
const char* const greenWireframe = "Line/WireframeGreen";

// Rounded up to hundredths, printed with six significant digits.
std::string roundedUpHundredths(float value)
{
    std::ostringstream text;
    // The stream keeps its default precision, so large values lose their decimals: 12345.67 prints
    // as 12345.7, and 1234567 as 1.23457e+06.
    text << ceilHundredths(value);
    return text.str();
}

} // namespace

// ---- Command view: click orders ----------------------------------------------------------------

void ShipHud::executeCommandViewCommand(ShipCommand command)
{
    switch (command) {
    case ShipCommand::TargetSelect:
        executeArmedClick();
        break;
    case ShipCommand::TurretTargetOnly:
        toggleTurretTargetOnly();
        break;
    case ShipCommand::TurretTrack:
        toggleTracking();
        break;
    case ShipCommand::AllTurretsAuto:
        allTurretsAuto();
        break;
    case ShipCommand::GoTo:
        // Go-to, thrust and turn take two presses of the same command: the first arms the marker,
        // the second gives the order from where the marker then stands. Pressing a different one
        // of the three switches the armed click without giving an order.
        click == CommandClick::GoTo ? orderGoTo() : armGoToClick();
        break;
    case ShipCommand::Thrust:
        click == CommandClick::Thrust ? orderThrust() : armThrustClick();
        break;
    case ShipCommand::Turn:
        click == CommandClick::Turn ? orderTurn() : armTurnClick();
        break;
    case ShipCommand::ReturnToNeutral:
        orderReturnToNeutral();
        break;
    case ShipCommand::CancelCommand:
        if (turretControl)
            turretControl->cancelCurrentOrder();
        break;
    case ShipCommand::ToggleSprogMode:
        if (turretControl)
            turretControl->toggleSprogMode();
        break;
    case ShipCommand::EnableMouseLookToTurn:
        if (turretControl)
            turretControl->toggleManeuveringControl();
        break;
    case ShipCommand::ToggleCommandModePrimaryFire:
        // The box is flipped before the call because togglePrimary only reads it and flips nothing
        // itself.
        setCheckboxSelected(primaryFireBoxPath, !isCheckboxSelected(primaryFireBoxPath));
        togglePrimary();
        break;
    default:
        break;
    }
}

void ShipHud::executeTurretViewCommand(ShipCommand command)
{
    if (command == ShipCommand::TurretTrack)
        toggleTracking();
}

// Removes the held commands that moved the camera or the marker, so the caller's list keeps only
// those still to be handled. The predicate has side effects; this works because remove_if applies
// it exactly once to each element, so each held key moves the marker one step per call.
void ShipHud::filterCommandViewHeldCommands(std::vector<ShipCommand>& held)
{
    // With the HUD hidden the list comes back unchanged and nothing moves.
    if (!shown)
        return;
    held.erase(
        std::remove_if(held.begin(), held.end(), [this](ShipCommand command) { return moveArmedMarker(command); }),
        held.end());
}

// The camera keys move the view in any click state; the movement keys move an armed go-to or thrust marker.
bool ShipHud::moveArmedMarker(ShipCommand command)
{
    // Tested before the click state, so the camera keys work with no click armed. They count as
    // used even without a camera rig.
    if (command == ShipCommand::CameraUp || command == ShipCommand::CameraDown) {
        if (cameraRig)
            command == ShipCommand::CameraUp ? cameraRig->inputPlusY() : cameraRig->inputMinusY();
        return true;
    }
    // Scaled by the frame time to keep the speed independent of the frame rate: a frame of 0.02
    // seconds gives a step of 2 units.
    const float step = commandMarkerSpeed * frameTime;
    if (click == CommandClick::GoTo) {
        switch (command) {
        case ShipCommand::ThrustForward:
            marker.changeGoToDistance(-step);
            return true;
        case ShipCommand::ThrustBack:
            marker.changeGoToDistance(step);
            return true;
        case ShipCommand::ThrustUp:
            marker.move(Ogre::Vector3(0.0f, step, 0.0f));
            return true;
        case ShipCommand::ThrustDown:
            marker.move(Ogre::Vector3(0.0f, -step, 0.0f));
            return true;
        // Left and right have no use for a go-to marker, which takes its heading from the camera,
        // so they stay in the held list.
        default:
            return false;
        }
    }
    // With no click or a turn armed, the movement keys are left to the caller. A thrust marker
    // also needs the ship, whose orientation turns the up and down steps.
    if (click != CommandClick::Thrust || !ship)
        return false;
    const Ogre::Quaternion turn = ship->getOrientation();
    switch (command) {
    case ShipCommand::ThrustForward:
        marker.move(Ogre::Vector3(0.0f, 0.0f, -step));
        return true;
    case ShipCommand::ThrustBack:
        marker.move(Ogre::Vector3(0.0f, 0.0f, step));
        return true;
    case ShipCommand::ThrustRight:
        marker.move(Ogre::Vector3(step, 0.0f, 0.0f));
        return true;
    case ShipCommand::ThrustLeft:
        marker.move(Ogre::Vector3(-step, 0.0f, 0.0f));
        return true;
    case ShipCommand::ThrustUp:
        marker.move(turn * Ogre::Vector3(0.0f, step, 0.0f));
        return true;
    case ShipCommand::ThrustDown:
        marker.move(turn * Ogre::Vector3(0.0f, -step, 0.0f));
        return true;
    default:
        return false;
    }
}

// Drops the armed click and its marker. Clearing shownOrderType makes showOrderMarker see a
// changed type for any order type other than 0, so it builds the marker for the ship's order
// again. The mouse mode is left as it is.
void ShipHud::cancelCommandClick()
{
    marker.cancel();
    click = CommandClick::None;
    shownOrderType = 0;
}

void ShipHud::armGoToClick()
{
    cancelCommandClick();
    if (ship)
        marker.buildGoTo(*ship);
    // The click is armed even without a ship; the order methods test for the ship again before
    // using it.
    click = CommandClick::GoTo;
    handOverTurrets();
}

void ShipHud::armThrustClick()
{
    if (ship)
        marker.buildThrust(*ship);
    click = CommandClick::Thrust;
    shownOrderType = 0;
    handOverTurrets();
}

void ShipHud::armTurnClick()
{
    if (ship)
        marker.buildTurn(*ship);
    click = CommandClick::Turn;
    shownOrderType = 0;
    handOverTurrets();
}

// While a click is armed the mouse aims the turrets, so the commanded turrets are taken into the view.
void ShipHud::handOverTurrets()
{
    // Switching from one armed click to another finds the mouse already in turret mode, so the
    // turrets are not selected a second time.
    if (mouseMode == MouseMode::Turret)
        return;
    // The list is passed as a temporary copy, so a change to selectedTurrets during the call does
    // not disturb the argument.
    if (turretControl)
        turretControl->selectTurrets(std::vector<Turret*>(selectedTurrets), false);
    mouseMode = MouseMode::Turret;
}

// Confirms whichever click is armed, so the select command gives the same order as a second press
// of the click's own command. With none armed it does nothing.
void ShipHud::executeArmedClick()
{
    switch (click) {
    case CommandClick::GoTo:
        orderGoTo();
        break;
    case CommandClick::Thrust:
        orderThrust();
        break;
    case CommandClick::Turn:
        orderTurn();
        break;
    case CommandClick::None:
        break;
    }
}

void ShipHud::orderGoTo()
{
    // The marker is read here, before afterOrder cancels it; the thrust and turn orders rely on
    // the same sequence. The go-to order is a route with a single position.
    if (ship)
        ship->orderGoToPositions({marker.worldPosition()}, true, true, false);
    afterOrder();
}

void ShipHud::orderThrust()
{
    if (ship)
        ship->orderThrustToPosition(marker.worldPosition(), true, true, false);
    afterOrder();
}

// The turn aims along the marker's forward axis, far enough for the heading alone to count.
void ShipHud::orderTurn()
{
    // With the marker at the origin and unturned, the aim point is (0, 0, -1000); turned by a yaw
    // of 90 degrees it is (-1000, 0, 0).
    if (ship)
        ship->orderTurnToPosition(marker.worldPosition() +
                                      marker.worldOrientation() * Ogre::Vector3(0.0f, 0.0f, -turnAimDistance),
                                  true, true, false);
    afterOrder();
}

// The ship levels out and heads back to neutral space; the marker shows the new order from the next frame.
void ShipHud::orderReturnToNeutral()
{
    if (ship)
        ship->orderReturnToNeutral(true, true, false);
    afterOrder();
    shownOrderType = 0;
}

// Ends an armed click and gives the turrets back to the view in use: the single selected turret in
// turret mode, the selected group in command mode. In other modes, or in turret mode with no
// turret selected, turret control is left alone.
void ShipHud::afterOrder()
{
    cancelCommandClick();
    if (!turretControl)
        return;
    if (hudMode == HudMode::Turret && selectedTurret)
        turretControl->setCurrentTurret(selectedTurret);
    else if (hudMode == HudMode::Command)
        turretControl->takeSelectedTurrets();
}

// Turret control learns of the change first, and only then are the turrets handed back. A click
// armed at that moment is dropped without an order.
void ShipHud::crewControlChanged()
{
    if (turretControl)
        turretControl->onCrewControlChanged();
    afterOrder();
}

Ogre::Radian ShipHud::cameraYaw() const
{
    const Ogre::SceneNode* yawNode = cameraRig ? cameraRig->getYawNode() : nullptr;
    // Without a rig or a yaw node the heading is zero, so callers need no check of their own.
    return yawNode ? yawNode->getOrientation().getYaw() : Ogre::Radian(0.0f);
}

// The armed marker follows the camera's heading and shows how far it is, or how far it turns.
void ShipHud::commandViewStep()
{
    // The helpers called below use the ship without testing it, so this check has to come first.
    if (!ship)
        return;
    switch (click) {
    case CommandClick::GoTo:
        // The marker is placed before the lines and the distance, as both depend on where it now
        // stands.
        marker.placeGoTo(cameraYaw());
        marker.redrawLines(ship->getPosition(), cyanLines);
        postClickDistance();
        break;
    case CommandClick::Thrust:
        marker.redrawLines(ship->getPosition(), cyanLines);
        postClickDistance();
        break;
    case CommandClick::Turn: {
        const Ogre::Radian yaw = cameraYaw();
        marker.turnTo(yaw);
        // The sign of the yaw is dropped, so equal turns to the left and to the right read the
        // same.
        world.getMessages().set(WorldFactory::GuiLine,
                                "Turning: " + roundedUpHundredths(std::abs(Ogre::Degree(yaw).valueDegrees())) +
                                    " degrees...",
                                clickMessageSeconds);
        break;
    }
    case CommandClick::None:
        showOrderMarker();
        break;
    }
}

void ShipHud::showOrderMarker()
{
    if (!ship->isAIActive()) {
        marker.cancel();
        return;
    }
    const int orderType = ship->getCurrentOrderType();
    // The marker is rebuilt only when the order type changes or no node exists; otherwise it is
    // kept and just moved. The node test matters when the AI stops and resumes with the same
    // order, because the branch above cancels the marker but leaves shownOrderType unchanged.
    if (orderType != shownOrderType || !marker.getNode())
        buildOrderMarker(orderType);
    // The order is looked up on each step and never stored, so a turn marker follows the order's
    // present target and no pointer outlives its node. The result may be null.
    const AINode* order =
        ship->getAIManager() ? ship->getAIManager()->findNodeOfType(static_cast<AINodeType>(orderType)) : nullptr;
    // By now shownOrderType equals orderType: either they already matched or buildOrderMarker has
    // just stored it.
    switch (static_cast<AINodeType>(shownOrderType)) {
    case AINodeType::TurnPosition:
        if (order)
            marker.lookAt(order->getTargetPosition(), Ogre::Vector3::NEGATIVE_UNIT_Z);
        break;
    case AINodeType::GoToPosition:
    case AINodeType::GoToPositions:
        marker.redrawLines(ship->getPosition(), greenLines);
        // The marker's +Z side faces the ship, so its forward axis, -Z, points away from it. The
        // turn marker does the opposite and points its forward axis at the target.
        marker.lookAt(ship->getPosition(), Ogre::Vector3::UNIT_Z);
        break;
    case AINodeType::ThrustToPosition:
        marker.alignWithShip();
        marker.redrawLines(ship->getPosition(), greenLines);
        break;
    case AINodeType::ReturnToNeutral:
        marker.showLevelled(ship->getPosition(), ship->getOrientation());
        break;
    default:
        break;
    }
}

// A go-to order without route positions keeps its marker at the ship.
void ShipHud::buildOrderMarker(int orderType)
{
    marker.cancel();
    // Stored before the switch, so order types that have no marker are remembered too.
    shownOrderType = orderType;
    const AINode* order =
        ship->getAIManager() ? ship->getAIManager()->findNodeOfType(static_cast<AINodeType>(orderType)) : nullptr;
    switch (static_cast<AINodeType>(orderType)) {
    case AINodeType::TurnPosition:
        marker.buildTurn(*ship);
        marker.recolour(greenLines);
        break;
    case AINodeType::GoToPosition:
    case AINodeType::GoToPositions: {
        marker.buildGoTo(*ship);
        marker.recolour(greenLines);
        // A cast of a null order gives null, so a missing order needs no test here. Only the first
        // position of a route is marked: for A, B, C the marker stands at A.
        const auto* route = dynamic_cast<const GoToPositionsNode*>(order);
        const auto* single = dynamic_cast<const GoTowardPositionNode*>(order);
        if (route && !route->getPositions().empty())
            marker.placeAt(route->getPositions().front());
        else if (single)
            marker.placeAt(single->getDestination());
        break;
    }
    case AINodeType::ThrustToPosition:
        marker.buildThrust(*ship);
        marker.recolour(greenWireframe);
        if (order)
            marker.placeAt(order->getTargetPosition());
        break;
    case AINodeType::ReturnToNeutral:
        marker.buildNeutralGhost(*ship);
        break;
    default:
        break;
    }
}

void ShipHud::postClickDistance()
{
    const float distance = ship->getPosition().distance(marker.worldPosition());
    world.getMessages().set(WorldFactory::GuiLine, "Distance: " + roundedUpHundredths(distance) + "...",
                            clickMessageSeconds);
}

// ---- Picked objects ----------------------------------------------------------------------------

void ShipHud::selectObject(PhysicalObject* object)
{
    // The HUD mode decides who gets the picked object: the selected turret in turret mode, the
    // selected turrets and usually the ship in command mode, the ship alone otherwise. Turret mode
    // returns even with no turret selected, so a pick there never changes the ship's order.
    if (hudMode == HudMode::Turret) {
        if (selectedTurret)
            selectedTurret->setTarget(object, true);
        return;
    }
    if (hudMode == HudMode::Command) {
        setSelectedTurretsTarget(object);
        return;
    }
    orderOnObject(object);
}

void ShipHud::setSelectedTurretsTarget(PhysicalObject* object)
{
    setTarget(object);
    for (Turret* turret : selectedTurrets)
        turret->setTarget(object, true);
    // Stopping here leaves the ship's order alone. This holds for an empty pick too, which would
    // otherwise cancel that order.
    if (turretTargetOnly) {
        world.getMessages().set(WorldFactory::GuiLine, "Target set for turret(s) only", toggleMessageSeconds);
        return;
    }
    orderOnObject(object);
}

// An object becomes the ship's order; none cancels the order it carries out.
void ShipHud::orderOnObject(PhysicalObject* object)
{
    if (!ship)
        return;
    if (object)
        ship->orderOnObject(object, true, false);
    else
        ship->cancelCurrentOrder(true);
}

// ---- Toggles -----------------------------------------------------------------------------------

void ShipHud::toggleTurretTargetOnly()
{
    // The flag takes effect at the next pick in command mode; switching it sends no target or
    // order by itself.
    turretTargetOnly = !turretTargetOnly;
    world.getMessages().set(WorldFactory::GuiLine,
                            turretTargetOnly ? "Targeting For Turrets Enabled" : "Ship and Turret(s) Targeting",
                            toggleMessageSeconds);
}

void ShipHud::toggleTracking()
{
    const bool track = !isCheckboxSelected(trackBoxPath);
    // The box must hold the new value before applyTracking, which takes its value from there.
    setCheckboxSelected(trackBoxPath, track);
    applyTracking();
    world.getMessages().set(WorldFactory::GuiLine,
                            track ? "Controlled Turrets Track: [colour='FF00FF00']Auto"
                                  : "Controlled Turrets Track: [colour='FFFF0000']Manual Aim",
                            toggleMessageSeconds);
    if (cues)
        cues->play(InterfaceCue::Confirm00);
}

// Carries the box's state to the single selected turret, the selected group and the saved option,
// so that these agree. Call it again after changing the box.
void ShipHud::applyTracking()
{
    const bool track = isCheckboxSelected(trackBoxPath);
    if (selectedTurret)
        selectedTurret->setManualControl(track);
    for (Turret* turret : selectedTurrets)
        turret->setManualControl(track);
    if (options)
        options->setTurretAutoTrack(track);
}

void ShipHud::setTrackingFromOption()
{
    // The option is copied to the box first, since applyTracking writes the box back to the
    // option. Without options the box keeps its state, which is still applied to the turrets.
    if (options)
        setCheckboxSelected(trackBoxPath, options->getTurretAutoTrack());
    applyTracking();
}

// Applies the state of the primary fire box without flipping it, so callers set the box
// beforehand.
void ShipHud::togglePrimary()
{
    const bool manual = isCheckboxSelected(primaryFireBoxPath);
    if (turretControl)
        turretControl->setPrimaryTurretsManual(manual);
    chooseAmmoGauges();
    world.getMessages().set(WorldFactory::GuiLine,
                            manual ? "Primary Weapons: [colour='FF00FF00'] Manual Fire"
                                   : "Primary Weapons: [colour='FFFF0000']Auto Fire",
                            toggleMessageSeconds);
}

// With no turret selected every weapon goes into the player's hands; otherwise back to the crew's.
void ShipHud::allTurretsAuto()
{
    // One selected turret, alone or in the group, is enough to make this false. It is worked out
    // before turret control is called, so the box and the message below rest on the selection as
    // it was at the start.
    const bool manual = selectedTurrets.empty() && !selectedTurret;
    // The groups restart first, and the fire and tracking settings are then applied to the
    // restarted groups.
    if (turretControl)
        turretControl->restartTurretGroups();
    setCheckboxSelected(primaryFireBoxPath, manual);
    togglePrimary();
    applyTracking();
    // In the manual case the group was empty at the start, so this loop matters when turrets are
    // selected and the HUD has a target to hand them.
    if (target)
        for (Turret* turret : selectedTurrets)
            turret->setTarget(target, false);
    // Posted last because togglePrimary has already put its own message on the same line.
    world.getMessages().set(WorldFactory::GuiLine,
                            manual ? "All Weapons Targeting and Fire: [colour='FF00FF00']Manual"
                                   : "All Weapons Targeting and Fire: [colour='FFFF0000']Auto",
                            toggleMessageSeconds);
}
