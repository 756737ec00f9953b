// Tactical: the mouse and the keys, the mouse modes, the selection rectangle and the move-order placement.
#include "tactical/Tactical.h"

#include "framework/GuiHelpers.h"
#include "framework/SceneHelpers.h"
#include "frontend/TacticalModeCommands.h"
#include "game/ShipSwitchPanel.h"
#include "game/SpaceHost.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"
#include "tactical/CustomFormationPositionTacticalObject.h"
#include "tactical/TacticalObject.h"
#include "view/CameraMode.h"
#include "view/MapCam.h"
#include "world/WorldFactory.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <algorithm>

namespace {

using Cue = InterfaceSoundCues::Cue;

constexpr const char* waypointMesh = "unitGoToCircle.mesh";
// Widens the marker along x and z but leaves its height alone, so it stays a flat ring on the
// ground plane.
const Ogre::Vector3 waypointScale(20.0f, 1.0f, 20.0f);
constexpr Ogre::uint32 orderVisibilityFlags = 3;

// Plain subtraction of enum values, so the commands of a row must have consecutive values in the
// enum for the offset to work as an index.
int commandOffset(TacticalCommand command, TacticalCommand first)
{
    return static_cast<int>(command) - static_cast<int>(first);
}

// The range is half open: with a count of 6, offsets 0 to 5 pass, while -1 and 6 are refused.
bool inRange(TacticalCommand command, TacticalCommand first, int count)
{
    const int offset = commandOffset(command, first);
    return offset >= 0 && offset < count;
}

// A binding value other than these three, a combination included, counts as no modifier.
TacticalModifier modifierOf(int bindingModifier)
{
    switch (bindingModifier) {
    case BindingValue::shift:
        return TacticalModifier::Shift;
    case BindingValue::ctrl:
        return TacticalModifier::Ctrl;
    case BindingValue::alt:
        return TacticalModifier::Alt;
    default:
        return TacticalModifier::None;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Devices.

void Tactical::keyPressed(OIS::KeyCode key)
{
    if (!commands)
        return;
    // The modifier as it is now: a key pressed together with ctrl may come before the frame's poll.
    const int held = commands->getPressedModifier();
    // Stored before the command runs, because handlers such as onSelectPressed read the member and
    // not the local value.
    modifier = modifierOf(held);
    // An id that belongs to no range and no case of executeCommand has no effect there, so the
    // result is cast without a check.
    executeCommand(static_cast<TacticalCommand>(commands->findCommandByKeys(key, held)));
}

// The modifier is not refreshed here: a click acts with the value stored before it, for instance
// by the last processHeldKeys.
void Tactical::mousePressed(OIS::MouseButtonID button)
{
    if (!commands)
        return;
    executeCommand(static_cast<TacticalCommand>(commands->getCommandId(button)));
}

void Tactical::mouseReleased(OIS::MouseButtonID button)
{
    if (!commands)
        return;
    // Orders are given on press, or on release through the two buttons handled here; the release
    // of another button does nothing.
    const auto command = static_cast<TacticalCommand>(commands->getCommandId(button));
    if (command == TacticalCommand::MouseSelect)
        onSelectReleased();
    else if (command == TacticalCommand::MouseOrbit)
        onOrbitReleased();
}

// Moves the camera for as long as a key stays down, whereas keyPressed runs a command once per
// press. Each direction calls freeMove before it pushes the camera.
void Tactical::processHeldKeys()
{
    if (!commands)
        return;
    for (const CommandBinding* binding : commands->getHeldCommands()) {
        // Leaves the loop rather than the method, so the modifier below is still refreshed when
        // there is no camera.
        if (!currentCam)
            break;
        switch (static_cast<TacticalCommand>(binding->commandID)) {
        case TacticalCommand::Foreward:
            currentCam->freeMove();
            currentCam->inputMinusZ();
            break;
        case TacticalCommand::Backward:
            currentCam->freeMove();
            currentCam->inputPlusZ();
            break;
        case TacticalCommand::Up:
            currentCam->freeMove();
            currentCam->inputPlusY();
            break;
        case TacticalCommand::Down:
            currentCam->freeMove();
            currentCam->inputMinusY();
            break;
        case TacticalCommand::Right:
            currentCam->freeMove();
            currentCam->inputPlusX();
            break;
        case TacticalCommand::Left:
            currentCam->freeMove();
            currentCam->inputMinusX();
            break;
        default:
            break;
        }
    }
    // Polled after the camera keys and even when no command is held; this is how a released shift,
    // ctrl or alt stops counting for later clicks and drags.
    modifier = modifierOf(commands->getPressedModifier());
}

void Tactical::mouseMoved(const PointerMotion& motion)
{
    // Stored first, since the camera input, the drags and the selection rectangle below all work
    // from the new position.
    cursor = Ogre::Vector2(motion.x, motion.y);
    cameraMouseInput(motion);
    switch (mouseMode) {
    case TacticalMouseMode::MoveOrder:
        dragWaypoint(motion.relativeX, motion.relativeY);
        break;
    case TacticalMouseMode::PatrolRadius:
        dragPatrolRadius(motion.relativeX, motion.relativeY);
        break;
    case TacticalMouseMode::Turn:
        dragTurn(motion.relativeX);
        break;
    case TacticalMouseMode::Selecting:
        drawSelectionRectangle();
        break;
    case TacticalMouseMode::Move:
        // Several kinds of object share the Move mode, so the screen and the selection decide
        // which one follows the mouse. The rally point has to be tested before the nav point, as
        // both use the MoveObject screen.
        if (screen == TacticalScreen::Placement)
            dragPlaceholder(motion);
        else if (screen == TacticalScreen::MoveObject && isRallyPointSelected())
            dragRallyPoint(motion);
        else if (screen == TacticalScreen::MoveObject)
            dragNavPoint(motion);
        else if (selected.master() == formationMarker.get())
            dragMarker(*formationMarker, motion);
        break;
    default:
        break;
    }
    // Catches a rectangle left visible when the mode changed by some way other than releasing the
    // select button.
    if (mouseMode != TacticalMouseMode::Selecting)
        hideSelectionRectangle();
}

// Adds this motion to cameraInput without moving the camera; feedCameraInput hands the sum over
// later. Only the Camera mode turns the view, but the wheel and the point are recorded in the
// other modes too.
void Tactical::cameraMouseInput(const PointerMotion& motion)
{
    if (!currentCam)
        return;
    // The cast cuts off the fraction: a product of 2.7 turns by 2, and one of 0.8 does not turn at
    // all.
    int dx = mouseMode == TacticalMouseMode::Camera ? static_cast<int>(motion.relativeX * mouseFactor) : 0;
    int dy = mouseMode == TacticalMouseMode::Camera ? static_cast<int>(motion.relativeY * mouseFactor) : 0;
    // A hand rarely holds still during a click. While the right click is young its motion is
    // thrown away, so a small jitter neither turns the camera nor cancels the order.
    if (rightClickPending && rightClickAge < rightClickGrace) {
        dx = 0;
        dy = 0;
    }
    // The cursor waits in the middle while the camera turns, so a long drag never reaches an edge and scrolls.
    if (dx != 0 || dy != 0) {
        // The first real turn makes the press a drag, so onOrbitReleased will find no pending
        // click and give no order.
        rightClickPending = false;
        if (windows)
            centreMouseCursor();
    }
    const bool atCursor = mouseMode == TacticalMouseMode::Gui || mouseMode == TacticalMouseMode::Camera ||
                          mouseMode == TacticalMouseMode::MoveOrder;
    // Modes that place or drag something report the middle of the screen, (0.5, 0.5), instead of
    // the cursor.
    const Ogre::Vector2 point = atCursor ? cursor : Ogre::Vector2(0.5f, 0.5f);
    // The wheel scrolls a list under the pointer rather than zooming the map behind it.
    const int wheel = isMouseOverGui() ? 0 : static_cast<int>(motion.relativeZ);
    // Turn and wheel add up, because several mouse events may arrive before the next feed: yaw
    // steps of 3 and 4 are passed on as 7. The point is simply replaced by the latest one.
    cameraInput.yaw += dx * horizontalSign;
    cameraInput.pitch += dy * verticalSign;
    cameraInput.wheel += wheel;
    cameraInput.point = point;
    cameraInput.pending = true;
}

void Tactical::feedCameraInput()
{
    // Without new mouse input the camera is left alone, so this may be called whether or not the
    // mouse moved.
    if (!cameraInput.pending || !currentCam)
        return;
    const Ogre::Vector2 point = cameraInput.point;
    currentCam->setMapInput(cameraInput.yaw, cameraInput.pitch, cameraInput.wheel, point.x, point.y, point.x, point.y);
    // Emptied after the hand-over; otherwise the same turn would be applied again at the next
    // feed.
    cameraInput = CameraInput{};
}

// ---------------------------------------------------------------------------------------------
// Commands.

void Tactical::executeCommand(TacticalCommand command)
{
    // The numbered rows are settled by arithmetic before the switch, each returning once handled.
    // Storing a group works on every screen, while selecting one needs the main screen.
    if (inRange(command, TacticalCommand::DesignateGroup0, TacticalSelection::groupCount)) {
        selected.storeGroup(commandOffset(command, TacticalCommand::DesignateGroup0));
        refreshGroupButtons();
        return;
    }
    if (inRange(command, TacticalCommand::SelectGroup0, TacticalSelection::groupCount)) {
        if (screen != TacticalScreen::Main)
            return;
        const auto centre = selected.selectGroup(commandOffset(command, TacticalCommand::SelectGroup0));
        // The selection may give no centre to go to; the camera then stays where it is.
        if (centre && currentCam)
            currentCam->moveTo(*centre);
        return;
    }
    if (inRange(command, TacticalCommand::SelectPlayer, 6)) {
        // Special selections are numbered downwards from -1: SelectPlayer itself has offset 0 and
        // gives -1, and the last of the six has offset 5 and gives -6.
        selectSpecial(static_cast<SpecialSelection>(-1 - commandOffset(command, TacticalCommand::SelectPlayer)));
        return;
    }
    if (command == TacticalCommand::SelectNav0 || inRange(command, TacticalCommand::SelectNav1, 9)) {
        // The 0 key sits after the 9 key: it selects the tenth nav point.
        selectNavPoint(command == TacticalCommand::SelectNav0 ? 9
                                                              : commandOffset(command, TacticalCommand::SelectNav1));
        return;
    }
    switch (command) {
    case TacticalCommand::CreateNav:
        createNavPoint();
        break;
    case TacticalCommand::Delete:
        // Delete applies to nav points alone; with another master selected, or none, the key is
        // ignored.
        if (selected.master() && selected.master()->getKind() == TacticalObjectKind::Nav)
            removeNavPoint();
        break;
    case TacticalCommand::Patrol:
        patrolCommand();
        break;
    case TacticalCommand::Turn:
        turnCommand();
        break;
    case TacticalCommand::MouseSelect:
        onSelectPressed();
        break;
    case TacticalCommand::MouseOrbit:
        onOrbitPressed();
        break;
    case TacticalCommand::Highlight:
        toggleFactionHighlight();
        break;
    case TacticalCommand::ToggleHud:
        if (screen == TacticalScreen::Main && windows)
            windows->toggleMainSheet();
        break;
    case TacticalCommand::SwitchToThisShip:
        switchToSelectedShip();
        break;
    case TacticalCommand::Attack:
        ordering.attack();
        break;
    case TacticalCommand::CancelWait:
        ordering.cancelWait();
        break;
    case TacticalCommand::Hold:
        ordering.holdPosition();
        break;
    case TacticalCommand::Idle:
        ordering.idle();
        break;
    case TacticalCommand::Wait:
        ordering.wait();
        break;
    case TacticalCommand::Move:
        moveCommand(true);
        break;
    case TacticalCommand::AttackMove:
        // During a placement the key converts the running order in place. Elsewhere it starts a
        // new order that is an attack move from its first waypoint.
        if (screen == TacticalScreen::MoveOrder)
            makeAttackMove();
        else
            moveCommand(false);
        break;
    case TacticalCommand::Follow:
        followCommand();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Mouse modes.

void Tactical::setMouseMode(TacticalMouseMode mode, const std::string& text)
{
    // Changes the mode, the cursor and the message, and nothing else. Leftovers of the old mode,
    // such as waypoints, are the caller's business; setMouseModeGui clears those.
    mouseMode = mode;
    if (mode == TacticalMouseMode::Gui || mode == TacticalMouseMode::Selecting)
        showDefaultCursor();
    else if (windows)
        hideMouseCursor(); // the camera, the placements and moves show what the mouse does instead
    // No hover text while an object is moved; the next screen brings its own hover window.
    if (mode == TacticalMouseMode::Move && windows)
        windows->setHoverWindow("");
    message(text);
}

// Does nothing when the mode is already Gui, so callers may use it freely at the end of a path
// without repeating the message.
void Tactical::setMouseModeGui()
{
    if (mouseMode == TacticalMouseMode::Gui)
        return;
    // Waypoints have no meaning outside their mode. Code that still needs their positions must
    // read them before coming here, as confirmMoveOrder does.
    if (mouseMode == TacticalMouseMode::MoveOrder)
        clearWaypoints();
    setMouseMode(TacticalMouseMode::Gui, "Mouse mode set to GUI...");
}

// The result tells the caller whether the key was used up. On the main screen there is nothing to
// close, so it is false.
bool Tactical::escapePressed()
{
    if (screen == TacticalScreen::Main)
        return false;
    // A placement goes back to the screen it started from; any other screen closes onto the main one.
    if (isPlacementScreen(screen)) {
        cancelPlacement();
        return true;
    }
    cancelOrderMode(true, false);
    return true;
}

// Ends a placement whether it was confirmed or given up. The markers go first, because the tests
// for them look at the screen, which changes further down.
void Tactical::cancelPlacement()
{
    if (screen == TacticalScreen::MoveOrder)
        clearWaypoints();
    if (screen == TacticalScreen::PatrolCircle || screen == TacticalScreen::TurnOrder)
        clearPatrolMarker();
    // The screen the placement started from opens again with its own sheet; the main one when that was a
    // placement too, or when it no longer opens.
    if (!isPlacementScreen(previousScreen) && previousScreen != TacticalScreen::Main)
        returnToPreviousScreen();
    // Still true when the step above was skipped or did not open a screen. A move order started on
    // the main screen comes this way: previousScreen is Main, so screen is still MoveOrder here.
    if (isPlacementScreen(screen))
        returnToMainScreen();
    setMouseModeGui();
}

// TacticalScreen::Placement is not counted: there a placeholder is dropped by releasing the
// button, and escape leaves through cancelOrderMode.
bool Tactical::isPlacementScreen(TacticalScreen code)
{
    return code == TacticalScreen::MoveOrder || code == TacticalScreen::PatrolCircle ||
           code == TacticalScreen::TurnOrder;
}

// Nothing while a fade covers the screen: the screen that is open stays.
void Tactical::returnToMainScreen()
{
    if (host.isScreenCovered())
        return;
    if (windows)
        windows->showSheet(TacticalSheet::Main);
    screen = TacticalScreen::Main;
    setMouseModeGui();
}

// Asked at the moment of the press, while the mode is still Gui; the answer would be false once
// the camera mode is set.
bool Tactical::canGiveRightClickOrder() const
{
    return mouseMode == TacticalMouseMode::Gui && !selected.isEmpty() &&
           (screen == TacticalScreen::Main || screen == TacticalScreen::Formations ||
            screen == TacticalScreen::ShipSwitch);
}

// ---------------------------------------------------------------------------------------------
// The select button.

void Tactical::onSelectPressed()
{
    // While the flag is set a press is ignored and onSelectReleased clears it, so the press and
    // its release are swallowed as a pair.
    if (selectionCommandFlag)
        return;
    // Pressing select while the orbit button is down withdraws the order that its release would
    // have given.
    rightClickPending = false;
    // In the order modes a press confirms. With shift a move order goes on instead: the current
    // waypoint stays put and a new one joins it.
    if (mouseMode == TacticalMouseMode::MoveOrder) {
        if (modifier == TacticalModifier::Shift && !waypoints.empty()) {
            host.playCue(Cue::GoToPoint);
            // The new waypoint starts on top of the last one, and since dragWaypoint moves the
            // newest, the mouse carries it on from there.
            addWaypoint(waypoints.back()->_getDerivedPosition());
        } else {
            confirmMoveOrder();
        }
        return;
    }
    if (mouseMode == TacticalMouseMode::PatrolRadius) {
        confirmPatrolOrder();
        return;
    }
    if (mouseMode == TacticalMouseMode::Turn) {
        confirmTurnOrder();
        return;
    }
    // Only a press in Gui mode goes on to pick from the map. The two screens are named as well,
    // because their placement owns the button even if the mode has gone back to Gui.
    if (mouseMode != TacticalMouseMode::Gui || screen == TacticalScreen::PatrolCircle ||
        screen == TacticalScreen::TurnOrder)
        return;
    // A click on a panel belongs to the panel: the map neither picks nor starts a rectangle under it.
    if (isMouseOverGui()) {
        setMouseModeGui();
        return;
    }
    // The placeholder stands beside its base, often inside the base's large body: it is looked for first.
    if (isPlaceholderAtCursor()) {
        enterPlacementMode();
        return;
    }
    TacticalObject* picked = getCurrentCamera() ? picking.pick(*getCurrentCamera(), cursor) : nullptr;
    if (picked &&
        (picked->getKind() == TacticalObjectKind::Nav || picked->getKind() == TacticalObjectKind::CustomFormation)) {
        selected.select(picked, true);
        // The formation manager picks its marker up at once, so the press starts no selection rectangle.
        followFormationSelection();
        // If the mode has changed the marker is already being moved. If not, the press runs on as
        // an ordinary one and may still grow into a rectangle.
        if (mouseMode != TacticalMouseMode::Gui)
            return;
    }
    if (picked && picked->getKind() == TacticalObjectKind::RallyPoint) {
        pickUpRallyPoint();
        return;
    }
    // The press fixes one corner and cursor supplies the opposite one. Whether this is a click or
    // a box is decided on release.
    selectionStart = cursor;
    setMouseMode(TacticalMouseMode::Selecting, "Mouse mode set to SELECTING...");
    drawSelectionRectangle();
}

void Tactical::onSelectReleased()
{
    if (selectionCommandFlag) {
        selectionCommandFlag = false;
        return;
    }
    // Move is the mode of every drag, so the screen tells which object is let go. The specific
    // screens must come before the plain Move test below, which takes whatever remains.
    if (mouseMode == TacticalMouseMode::Move && screen == TacticalScreen::Placement) {
        releasePlaceholder();
        return;
    }
    if (mouseMode == TacticalMouseMode::Move && screen == TacticalScreen::MoveObject) {
        if (isRallyPointSelected())
            releaseRallyPoint();
        else
            releaseNavPoint();
        return;
    }
    // The custom formation marker was moved from the formation manager: its move ends on the main screen.
    if (mouseMode == TacticalMouseMode::Move) {
        cancelOrderMode(false, true);
        return;
    }
    if (mouseMode != TacticalMouseMode::Selecting)
        return;
    releaseSelection(selectionStart);
}

// Turns the finished press into a selection or into orders. A rectangle small enough for
// isClickRectangle counts as a click and picks the one object under the cursor.
void Tactical::releaseSelection(const Ogre::Vector2& start)
{
    Ogre::Camera* camera = getCurrentCamera();
    const bool click = TacticalPicker::isClickRectangle(start, cursor);
    TacticalSelection::Proxies found;
    if (camera)
        found = click ? TacticalSelection::Proxies{picking.pick(*camera, cursor)}
                      : picking.inRectangle(*camera, start, cursor);
    // A pick that hits nothing yields a list holding one null. Removing it lets an empty list mean
    // that nothing was found, and spares the code below null checks.
    found.erase(std::remove(found.begin(), found.end(), nullptr), found.end());
    if (modifier == TacticalModifier::Ctrl || modifier == TacticalModifier::Alt) {
        // Ctrl orders on objects that are not own, alt on own ones. With ctrl, hostile is true and
        // an own ship gives true != true, so it is skipped; with alt, hostile is false and the
        // same ship passes.
        const bool hostile = modifier == TacticalModifier::Ctrl;
        for (TacticalObject* proxy : found) {
            PhysicalObject* object = TacticalSelection::isWorldProxy(proxy) ? proxy->getPhysicalObject() : nullptr;
            if (object && selected.isOwn(object) != hostile)
                ordering.orderOnObject(object, TacticalModifier::Shift);
        }
    } else if (click) {
        if (found.empty())
            onEmptyClick();
        else
            clickSelect(found.front());
    } else {
        // The filter may leave fewer objects than the box held. None left counts as an empty
        // click, and one left is treated just like clicking it.
        const TacticalSelection::Proxies chosen = selected.filterBoxSelection(found);
        if (chosen.empty())
            onEmptyClick();
        else if (chosen.size() == 1)
            clickSelect(chosen.front());
        else
            selected.applyBoxSelection(chosen, false, modifier);
    }
    // Runs after every outcome above, orders included, so the rectangle and the Selecting mode do
    // not outlive the button.
    hideSelectionRectangle();
    setMouseModeGui();
}

void Tactical::clickSelect(TacticalObject* proxy)
{
    // The selection updates itself first; a true result asks for the ships of the same class as
    // well.
    if (selected.clickSelect(proxy, modifier))
        selectSameClass();
}

void Tactical::onEmptyClick()
{
    // A miss with shift or alt held changes neither the selection nor the screen.
    if (modifier == TacticalModifier::Shift || modifier == TacticalModifier::Alt)
        return;
    // An empty click steps back according to the screen: object screens close, the screens that
    // work on a selection stay open and lose it, and the rest return to the main screen.
    switch (screen) {
    case TacticalScreen::Base:
    case TacticalScreen::Shipyard:
    case TacticalScreen::CommandShip:
    case TacticalScreen::Research:
        cancelOrderMode(true, false);
        return;
    case TacticalScreen::ShipSwitch:
        if (shipSwitch)
            shipSwitch->clearSelection();
        [[fallthrough]];
    case TacticalScreen::Main:
    case TacticalScreen::Formations:
        selected.clearSelection(true);
        return;
    default:
        returnToMainScreen();
    }
}

// ---------------------------------------------------------------------------------------------
// The orbit button: a short click orders, a drag turns the camera.

void Tactical::onOrbitPressed()
{
    if (isMouseOverGui()) {
        setMouseModeGui();
        return;
    }
    // Has to come before the camera mode is set, because canGiveRightClickOrder demands the Gui
    // mode.
    if (canGiveRightClickOrder()) {
        rightClickPending = true;
        rightClickAge = 0.0f;
    }
    // On the MoveObject screen the mouse is carrying an object, so the button does not take it
    // over for the camera.
    if (screen != TacticalScreen::MoveObject)
        setMouseModeCamera();
}

void Tactical::setMouseModeCamera()
{
    if (mouseMode == TacticalMouseMode::Move)
        return;
    // Done before the mode is read, since the restored mode decides between LOOK and ORBIT in the
    // message.
    if (currentCam)
        currentCam->restoreDefaultMode();
    const bool look = currentCam && currentCam->getMode() == CameraMode::Fly;
    setMouseMode(TacticalMouseMode::Camera, look ? "Mouse mode set to LOOK..." : "Mouse mode set to ORBIT...");
}

// The camera follows when it has a target node or hangs under a node other than its own pivot. A
// camera without a parent and target is free.
bool Tactical::isCameraFollowing() const
{
    if (!currentCam)
        return false;
    const Ogre::SceneNode* parent = currentCam->parentNode();
    return currentCam->getTargetNode() || (parent && parent != currentCam->getPivotNode());
}

void Tactical::onOrbitReleased()
{
    // Still pending means that no turn happened since the press, so this was a click. The flag
    // drops before the order is given.
    if (rightClickPending) {
        rightClickPending = false;
        rightClick();
        // The click has just started a move order; its mode stays and the camera is not set free.
        if (mouseMode == TacticalMouseMode::MoveOrder)
            return;
    }
    if (currentCam && !isCameraFollowing())
        currentCam->freeMove();
    // A camera turn in the middle of a placement gives the mouse back to it. The mode is assigned
    // directly, so no message is shown and the waypoints survive.
    if (screen == TacticalScreen::MoveOrder)
        mouseMode = TacticalMouseMode::MoveOrder;
    else if (screen == TacticalScreen::PatrolCircle)
        mouseMode = TacticalMouseMode::PatrolRadius;
    else if (screen == TacticalScreen::TurnOrder)
        mouseMode = TacticalMouseMode::Turn;
    else
        setMouseModeGui();
}

void Tactical::rightClick()
{
    Ogre::Camera* camera = getCurrentCamera();
    TacticalObject* proxy = camera ? picking.pick(*camera, cursor) : nullptr;
    if (proxy)
        orderOnProxy(proxy);
    else
        onRightClickEmpty();
}

// The kind of the clicked object picks the order: world objects depend on the modifier, markers
// are merely travelled to, and a rally point is cleared. Other kinds take no order.
void Tactical::orderOnProxy(TacticalObject* proxy)
{
    switch (proxy->getKind()) {
    case TacticalObjectKind::WorldObject:
    case TacticalObjectKind::Turret: // a turret stands for its carrier
        ordering.orderOnObject(proxy->getPhysicalObject(), modifier);
        break;
    case TacticalObjectKind::Nav:
    case TacticalObjectKind::Objective:
        ordering.goToMarker(proxy->getPosition());
        break;
    case TacticalObjectKind::RallyPoint:
        clearRallyPointByClick();
        break;
    default:
        break;
    }
}

// Tries a move order first and a rally point second. The result is true when one of them was
// started.
bool Tactical::onRightClickEmpty()
{
    if (modifier == TacticalModifier::Ctrl || modifier == TacticalModifier::Alt) {
        host.playCue(Cue::Deny01);
        return false;
    }
    // False when nothing selected takes commands, when there is no camera or when the cursor
    // points above the horizon; the rally point gets its chance then.
    if (moveCommand(true))
        return true;
    // An own station, asteroid base or gate selected alone: the click places its shipyard's rally point.
    TacticalObject* master = selected.master();
    Shipyard* shipyard = getSelectionShipyard();
    if (!TacticalSelection::isWorldProxy(master) || !shipyard)
        return false;
    // The master's own height is passed on, so the cursor is projected onto the plane the station
    // lies in.
    placeRallyPointAtCursor(*shipyard, master->getPosition().y);
    return true;
}

// ---------------------------------------------------------------------------------------------
// The move order: waypoints placed with the mouse, confirmed with the select button.

Ogre::Vector3 Tactical::planePointAtCursor(float height) const
{
    // Without a camera the answer is the map's origin at the given height.
    return currentCam ? currentCam->pickPlanePoint(cursor.x, cursor.y, height) : Ogre::Vector3(0.0f, height, 0.0f);
}

bool Tactical::moveCommand(bool direct)
{
    // A move order in progress is not restarted. This also keeps commandList().front() below from
    // being read when there are no commands to give.
    if (mouseMode == TacticalMouseMode::MoveOrder || !selected.hasCommandList() || !currentCam)
        return false;
    // A cursor above the horizon of the ships' plane points at no place on it: no order starts, rather than one
    // to the map's origin.
    const std::optional<Ogre::Vector3> start =
        currentCam->planePointUnder(cursor.x, cursor.y, selected.commandList().front()->getPosition().y);
    if (!start)
        return false;
    // Must be set before startMoveOrder, because addWaypoint takes the marker's colour from it:
    // cyan for a direct move, red for an attack move.
    directMove = direct;
    startMoveOrder(*start);
    return true;
}

void Tactical::startMoveOrder(const Ogre::Vector3& point)
{
    beginPlacement(TacticalMouseMode::MoveOrder, TacticalScreen::MoveOrder, TacticalSheet::MoveOrder);
    addWaypoint(point);
    message("Move command in progress...");
}

void Tactical::beginPlacement(TacticalMouseMode mode, TacticalScreen placement, TacticalSheet hints)
{
    mouseMode = mode;
    // Remembered before screen is overwritten; cancelPlacement uses it to find the way back.
    previousScreen = screen;
    screen = placement;
    if (windows)
        windows->showSheet(hints);
}

// Makes one waypoint node under the scene's root and puts it last in the list, which makes it the
// one that drags and snapping move.
void Tactical::addWaypoint(const Ogre::Vector3& point)
{
    Ogre::SceneManager* scene = getCurrentScene();
    if (!scene)
        return;
    Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(point);
    node->setScale(waypointScale);
    if (meshExists(waypointMesh)) {
        Ogre::Entity* entity = scene->createEntity(waypointMesh);
        entity->setMaterialName(directMove ? "Line/Cyan" : "Line/Red");
        // Zero query flags hide the marker from scene queries, so it does not get in the way of
        // what lies under it.
        entity->setQueryFlags(0);
        entity->setVisibilityFlags(orderVisibilityFlags);
        entity->setCastShadows(false);
        node->attachObject(entity);
    }
    // Added even when the mesh is missing: the node carries the order's position, and the ring
    // only shows it.
    waypoints.push_back(node);
}

void Tactical::clearWaypoints()
{
    for (Ogre::SceneNode* node : waypoints) {
        // The node's own creator is asked, not the current scene, since a node can be destroyed
        // only by the scene manager that made it.
        Ogre::SceneManager* scene = node->getCreator();
        // Destroying a scene node only detaches its objects, so each entity has to be destroyed
        // separately first.
        while (node->numAttachedObjects() > 0) {
            Ogre::MovableObject* attached = node->detachObject(static_cast<unsigned short>(0));
            scene->destroyMovableObject(attached);
        }
        // Comes before the destruction, while the pointer still refers to a live node.
        forgetSceneNode(node);
        scene->destroySceneNode(node);
    }
    waypoints.clear();
    destroyMoveLines();
    directMove = true;
}

void Tactical::makeAttackMove()
{
    // Waypoints added later turn out red through this flag; the loop recolours those already
    // placed. The cast relies on addWaypoint attaching nothing but entities.
    directMove = false;
    for (Ogre::SceneNode* node : waypoints) {
        if (node->numAttachedObjects() > 0)
            static_cast<Ogre::Entity*>(node->getAttachedObject(0))->setMaterialName("Line/Red");
    }
}

void Tactical::dragWaypoint(float dx, float dy)
{
    if (waypoints.empty() || !currentCam)
        return;
    // The mouse slides the waypoint sideways and in depth, or up and down with alt. Motion of (2,
    // 3) gives (2, 0, 3) normally and (0, -3, 0) with alt, then the camera's orientation turns it,
    // so the drag follows the view.
    if (dx != 0.0f || dy != 0.0f) {
        const Ogre::Vector3 delta =
            modifier == TacticalModifier::Alt ? Ogre::Vector3(0.0f, -dy, 0.0f) : Ogre::Vector3(dx, 0.0f, dy);
        Ogre::SceneNode* newest = waypoints.back();
        newest->_setDerivedPosition(newest->_getDerivedPosition() + currentCam->orientation() * delta);
    }
    headNewestWaypoint();
}

// Draws the newest waypoint towards the object under the cursor while ctrl is held. Without ctrl
// it only switches the snap hint off.
void Tactical::snapNewestWaypoint(float seconds)
{
    if (waypoints.empty() || !getCurrentCamera())
        return;
    const bool snapping = modifier == TacticalModifier::Ctrl;
    if (!snapping && windows)
        TacticalWindows::showSnap(false);
    if (!snapping)
        return;
    Ogre::SceneNode* newest = waypoints.back();
    TacticalObject* under = picking.pick(*getCurrentCamera(), cursor);
    if (!under)
        return;
    if (windows)
        TacticalWindows::showSnap(true);
    // Each call covers part of the remaining gap, and snapFactor derives that part from the
    // elapsed time. With a factor of 0.25 and a gap of 8, the waypoint moves 2 and leaves 6 for
    // later calls.
    const Ogre::Vector3 gap = under->getPosition() - newest->getPosition();
    newest->translate(gap * TacticalOrders::snapFactor(seconds), Ogre::Node::TS_PARENT);
}

void Tactical::confirmMoveOrder()
{
    std::vector<Ogre::Vector3> positions;
    std::vector<Ogre::Quaternion> orientations;
    for (const Ogre::SceneNode* node : waypoints) {
        positions.push_back(node->_getDerivedPosition());
        orientations.push_back(node->_getDerivedOrientation());
    }
    ordering.confirmMoveOrder(positions, orientations, directMove);
    // Has to be last: it destroys the waypoint nodes and resets directMove, both of which the
    // order has just been built from.
    cancelPlacement();
}

// ---------------------------------------------------------------------------------------------
// The selection rectangle, drawn in screen space.

void Tactical::drawSelectionRectangle()
{
    Ogre::SceneManager* scene = getCurrentScene();
    if (!scene)
        return;
    // Created at the first drag and reused afterwards; later calls only rebuild its lines.
    if (!selectionRectangle) {
        selectionRectangle = scene->createManualObject("selectionRectangle");
        // With identity projection and view the corners are given straight in device coordinates,
        // so the camera has no influence on them.
        selectionRectangle->setUseIdentityProjection(true);
        selectionRectangle->setUseIdentityView(true);
        selectionRectangle->setRenderQueueGroup(Ogre::RENDER_QUEUE_OVERLAY);
        selectionRectangle->setQueryFlags(0);
        // The corners are not world positions, so real bounds would let the camera cull the
        // rectangle; infinite bounds keep it drawn.
        Ogre::AxisAlignedBox infinite;
        infinite.setInfinite();
        selectionRectangle->setBoundingBox(infinite);
        selectionRectangleNode = scene->getRootSceneNode()->createChildSceneNode();
        selectionRectangleNode->attachObject(selectionRectangle);
    }
    // Maps cursor coordinates, 0 to 1 with y down, to device coordinates, -1 to 1 with y up: (0,
    // 0) becomes (-1, 1), (0.5, 0.5) becomes (0, 0) and (1, 1) becomes (1, -1).
    const auto device = [](const Ogre::Vector2& at) { return Ogre::Vector2(2.0f * at.x - 1.0f, 1.0f - 2.0f * at.y); };
    const Ogre::Vector2 s = device(selectionStart);
    const Ogre::Vector2 c = device(cursor);
    // The colour announces what releaseSelection will do: red for orders on objects that are not
    // own, green for own ones, white for a selection.
    const char* material = modifier == TacticalModifier::Ctrl  ? "Tactical/Red"
                           : modifier == TacticalModifier::Alt ? "Tactical/Green"
                                                               : "Tactical/White";
    selectionRectangle->clear();
    selectionRectangle->begin(material, Ogre::RenderOperation::OT_LINE_STRIP);
    // A line strip does not close itself, so the first corner is repeated as the fifth point.
    for (const Ogre::Vector2& corner : {s, Ogre::Vector2(c.x, s.y), c, Ogre::Vector2(s.x, c.y), s})
        selectionRectangle->position(corner.x, corner.y, -1.0f);
    selectionRectangle->end();
    selectionRectangle->setVisible(true);
}

void Tactical::hideSelectionRectangle()
{
    if (selectionRectangle)
        selectionRectangle->setVisible(false);
}

// The rectangle lives in the scene it was first drawn in; a change of view makes it again in the new one.
void Tactical::destroySelectionRectangle()
{
    if (!selectionRectangle)
        return;
    // Read from the object before it is destroyed, as the current scene may already be another
    // one.
    Ogre::SceneManager* scene = selectionRectangle->_getManager();
    selectionRectangle->detachFromParent();
    scene->destroyManualObject(selectionRectangle);
    scene->destroySceneNode(selectionRectangleNode);
    // Both pointers must be null afterwards, because drawSelectionRectangle takes a set pointer to
    // mean that the object exists.
    selectionRectangle = nullptr;
    selectionRectangleNode = nullptr;
}
