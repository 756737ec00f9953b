// ShipController: steering with the mouse. The flight view steers by the cursor's offset from the screen's centre
// or, in the look-to-turn mode, towards where the camera looks; the command view's maneuvering control turns the
// ship towards its camera's view. The look-to-turn mode's switches are here too.
#include <algorithm>
#include <cmath>

#include "flight/ShipController.h"
#include "game/GameShell.h"
#include "game/GameState.h"
#include "ships/Ship.h"
#include "view/ShipCam.h"

namespace {

// A cursor within 2 % of the half screen from the centre does not steer.
const float cursorDeadBand = 0.02f;
// The command view's maneuvering control turns the ship towards the point this far ahead of its camera.
const float maneuveringDistance = 1000.0f;

// The cursor's offset from the screen's centre as a share of the half screen.
float centreOffset(float position, float centre)
{
    return centre > 0.0f ? (position - centre) / centre : 0.0f;
}

} // namespace

void ShipController::applyMouseSteering()
{
    if (!ship || !hud || !camera || isCrewFlying())
        return;
    if (hud->getHudMode() == ShipHud::HudMode::Command) {
        if (maneuveringControl)
            turnShipTowardsCameraPoint(maneuveringDistance);
        return;
    }
    if (!mouseMaySteer())
        return;
    if (mouseLookMode == MouseLookMode::LookToTurn)
        steerTowardsCameraView();
    else
        steerTowardsCursor();
}

// In the flight view while the mouse maneuvers, in the chase or cockpit view or on the way to one.
bool ShipController::mouseMaySteer() const
{
    if (hud->getHudMode() != ShipHud::HudMode::Flight || hud->getMouseMode() != ShipHud::MouseMode::Maneuver)
        return false;
    const CameraMode view = camera->getMode() == CameraMode::Transition ? camera->getReturnMode() : camera->getMode();
    return view == CameraMode::Chase || view == CameraMode::Cockpit;
}

// The ship turns towards the cursor's offset from the screen centre, harder the farther out it is; the
// cursor drifts back towards the centre while it steers.
void ShipController::steerTowardsCursor()
{
    const float dx = static_cast<float>(mouseX) - screenCentreX;
    const float dy = static_cast<float>(mouseY) - screenCentreY;
    const float fx = centreOffset(static_cast<float>(mouseX), screenCentreX);
    const float fy = centreOffset(static_cast<float>(mouseY), screenCentreY);
    // The cursor above the centre raises the nose unless the vertical mouse axis is flipped.
    if (fy < -cursorDeadBand) {
        if (mouseVerticalSign < 0)
            ship->pitchDown(-fy);
        else
            ship->pitchUp(-fy);
    } else if (fy > cursorDeadBand) {
        if (mouseVerticalSign < 0)
            ship->pitchUp(fy);
        else
            ship->pitchDown(fy);
    }
    if (fx > cursorDeadBand)
        ship->yawRight(fx);
    else if (fx < -cursorDeadBand)
        ship->yawLeft(-fx);
    const float gx = std::abs(fx);
    const float gy = std::abs(fy);
    // A slow frame draws the cursor back at most to the centre, never past it.
    const float drift = std::min(frameTime, 1.0f);
    GameShell& shell = gameState.getShell();
    shell.injectMouseMove(-(1.0f - gx) * dx * drift, -(1.0f - gy) * dy * drift);
    mouseX = static_cast<int>(shell.cursorX());
    mouseY = static_cast<int>(shell.cursorY());
    hud->moveManeuverCursor(centreOffset(static_cast<float>(mouseX), screenCentreX),
                            centreOffset(static_cast<float>(mouseY), screenCentreY));
}

// The camera's look step (the mouse's turn of this frame) comes before the ship is aimed; the ship's own turn is
// taken back out of the view afterwards, pitch and yaw only, so the view keeps its direction and rolls with the
// ship.
void ShipController::steerTowardsCameraView()
{
    camera->freeLookStep(frameTime);
    turnShipTowardsCameraPoint(camera->getLookAheadDistance());
    camera->counterShipTurn();
}

void ShipController::turnShipTowardsCameraPoint(float distance)
{
    ship->turnTowardsPoint(ship->getPosition() + camera->orientation() * Ogre::Vector3(0.0f, 0.0f, -distance));
}

void ShipController::recentreMouse()
{
    mouseX = static_cast<int>(screenCentreX);
    mouseY = static_cast<int>(screenCentreY);
    // Steering reads the GUI cursor back every frame: left where the free mouse put it, the cursor would
    // keep the ship turning with no hand on the mouse (for good at the screen's edge, where the pull back
    // to the centre is nil).
    gameState.getShell().injectMousePosition(screenCentreX, screenCentreY);
}

// ---- The look-to-turn mode ---------------------------------------------------------------------

void ShipController::setMouseLookMode(MouseLookMode mode)
{
    if (mode == mouseLookMode)
        return;
    mouseLookMode = mode;
    centreCursor();
}

void ShipController::toggleMouseLook()
{
    if (!hud || hud->getMouseMode() == ShipHud::MouseMode::Gui)
        return;
    const bool looking = mouseLookMode == MouseLookMode::LookToTurn;
    const bool turnOn = !looking && !(camera && camera->isCockpitView());
    mouseLookMode = turnOn ? MouseLookMode::LookToTurn : MouseLookMode::Cursor;
    centreCursor();
    if (looking && camera)
        camera->applyFov();
}

void ShipController::centreCursor()
{
    recentreMouse();
    if (hud)
        hud->moveManeuverCursor(0.0f, 0.0f);
}
