// The ship controller's per-frame input and feedback beside the mouse, the camera and its shake: the
// joystick's flight axes, the marker target under the aiming point, the hit and collision sounds and the
// speed effect.
#include "flight/ShipController.h"

#include <OIS/OISJoyStick.h>

#include <algorithm>

#include "framework/Hash.h"
#include "game/GameShell.h"
#include "game/GameState.h"
#include "game/SoundObjectFactory.h"
#include "ships/Afterburner.h"
#include "ships/Ship.h"
#include "view/ScreenEffectManager.h"
#include "view/ShipCam.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

namespace {

const float markerHoldSeconds = 0.1f;
const float screenCentre = 0.5f;
const float hitRippleStrength = 0.03f;

float shareOf(float position, float extent)
{
    return extent > 0.0f ? position / extent : screenCentre;
}

} // namespace

void ShipController::updateMarkerTarget()
{
    markerHoldTimer -= frameTime;
    if (markerHoldTimer < 0.0f)
        markerTarget = nullptr;
    if (!hud || !world)
        return;
    if (!aimPicker)
        aimPicker = std::make_unique<AimPicker>(
            world->getShipSceneManager(),
            [this](const Ogre::Vector3& from, const Ogre::Vector3& to, Ogre::Vector3& hitPoint) {
                SpacePhysics* physics = world ? world->getPhysics() : nullptr;
                return physics ? physics->rayTestAllPoint(from, to, ship, hitPoint) : nullptr;
            });
    float x = screenCentre;
    float y = screenCentre;
    // In the look-to-turn mode the cursor steers nothing: the aim is where the camera looks.
    if (hud->getHudMode() == ShipHud::HudMode::Flight && hud->getMouseMode() == ShipHud::MouseMode::Maneuver &&
        mouseLookMode == MouseLookMode::Cursor) {
        GameShell& shell = gameState.getShell();
        x = shareOf(static_cast<float>(mouseX), shell.mouseAreaWidth());
        y = shareOf(static_cast<float>(mouseY), shell.mouseAreaHeight());
    }
    const AimPicker::Pick found = aimPicker->pick(x, y, gameState.getShipCamera(), ship);
    if (found.object) {
        markerTarget = found.object;
        markerHoldTimer = markerHoldSeconds;
        if (camera)
            camera->setAimPoint(found.point);
    }
    hud->setMarkerTarget(markerTarget);
    if (camera)
        camera->setAimPointEnabled(markerTarget != nullptr);
}

void ShipController::playHitSounds()
{
    if (ship->takeHit()) {
        playShipSound(hitSound, "smallHit00", "hitSound");
        rippleScreenAtShip();
    }
    if (ship->takeHardHit())
        playShipSound(collisionSound, "shipCSd00", "shipCollisionSound");
}

// The ripple sits on the ship's place on the screen, or the screen's centre while the ship is behind the camera
// (the cockpit view); the effect ignores it unless the player's setting switched it on.
void ShipController::rippleScreenAtShip()
{
    ScreenEffectManager* effects = gameState.getShell().screenEffects();
    if (!effects || !camera)
        return;
    const Ogre::Vector4 clip = camera->viewProjectionMatrix() * Ogre::Vector4(ship->getPosition(), 1.0f);
    float x = screenCentre;
    float y = screenCentre;
    if (clip.w > 0.0f) {
        x = std::clamp(0.5f + 0.5f * clip.x / clip.w, 0.0f, 1.0f);
        y = std::clamp(0.5f - 0.5f * clip.y / clip.w, 0.0f, 1.0f);
    }
    effects->startHitDistortion(x, y, hitRippleStrength);
}

// Made on first use on the flown ship's node; without a sound system there is none and nothing plays.
void ShipController::playShipSound(std::unique_ptr<SoundObject>& sound, const char* definition, const char* name)
{
    GameShell& shell = gameState.getShell();
    if (!sound && world)
        sound = createSoundObject(shell.dataLibrary(), shell.soundSystem(), hashString(definition), name,
                                  world->getShipSceneManager(), ship->getNode());
    if (sound)
        sound->play();
}

void ShipController::requestSlowMotion()
{
    constexpr float slowMotionRecoverySeconds = 0.5f;
    if (!isShipSwitchPanelOpen())
        gameState.changeTimeDilation(slowMotionRecoverySeconds, false);
}

// The whoosh of the camera flying between ships, made on the camera's node on first use.
void ShipController::playShipSwitchMove()
{
    GameShell& shell = gameState.getShell();
    if (!shipSwitchMoveSound && world && camera)
        shipSwitchMoveSound =
            createSoundObject(shell.dataLibrary(), shell.soundSystem(), hashString("shipSwitchMove00"),
                              "shipSwitchMove", world->getShipSceneManager(), camera->getMainNode());
    if (shipSwitchMoveSound)
        shipSwitchMoveSound->play();
}

void ShipController::updateSpeedEffect()
{
    ScreenEffectManager* effects = gameState.getShell().screenEffects();
    if (!effects || !camera)
        return;
    const Afterburner* afterburner = ship->getAfterburner();
    const bool rushing = afterburner && afterburner->isBurning() &&
                         (camera->getMode() == CameraMode::Chase || camera->getMode() == CameraMode::Cockpit);
    if (rushing)
        effects->startSpeedEffect();
    else
        effects->stopSpeedEffect();
}

void ShipController::setJoystickSteering(float deadZoneShare, bool flipVertical, bool flipRoll)
{
    const auto axisMax = static_cast<float>(OIS::JoyStick::MAX_AXIS);
    flightAxes.setSteering(axisMax, deadZoneShare * axisMax, flipVertical ? -1 : 1, flipRoll ? -1 : 1);
}

// A turret takes the stick only in its own defence role and while the mouse does not steer; it has no roll.
void ShipController::applyJoystickAxes()
{
    if (!joystickEnabled || !ship)
        return;
    const FlightAxes::Turn turn = flightAxes.turn();
    if (currentTurret) {
        if (!hud || hud->getMouseMode() == ShipHud::MouseMode::Maneuver ||
            currentTurret->getRole() != Turret::PointDefenseRole)
            return;
        // The turret camera follows the barrel the stick moves instead of steering the turret itself.
        if (camera)
            camera->setTurretSight(true);
        if (turn.pitch > 0.0f)
            currentTurret->turnPitchDown(turn.pitch);
        else if (turn.pitch < 0.0f)
            currentTurret->turnPitchUp(turn.pitch);
        if (turn.yaw != 0.0f)
            currentTurret->turnYaw(-turn.yaw);
        return;
    }
    if (isCrewFlying())
        return;
    if (turn.pitch > 0.0f)
        ship->pitchDown(turn.pitch);
    else if (turn.pitch < 0.0f)
        ship->pitchUp(-turn.pitch);
    if (turn.yaw > 0.0f)
        ship->yawLeft(turn.yaw);
    else if (turn.yaw < 0.0f)
        ship->yawRight(-turn.yaw);
    if (turn.roll > 0.0f)
        ship->rollLeft(turn.roll);
    else if (turn.roll < 0.0f)
        ship->rollRight(-turn.roll);
}
