// The ship camera's cockpit and motion effects: the cockpit view and its models, the sway of camera and
// HUD with the ship's turns and speed, the field-of-view kick of the gravity drive, the shake and the dust.
#include "view/ShipCam.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>

#include "data/Cockpit_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "view/CameraEnvironment.h"
#include "view/CameraShip.h"
#include "view/CockpitModel.h"
#include "view/DustField.h"
#include "view/HudSway.h"
#include "view/ShipCamController.h"

namespace {

const float cockpitNearClip = 0.1f;
// Largest sideways and vertical shift of the camera in the cockpit, reached at the ship's full
// turn rate. The zero z keeps forward speed from moving the seat.
const Ogre::Vector3 cockpitSwayAmplitude(0.2f, 0.2f, 0.0f);
const float hudSwayPixels = 30.0f;
const float swayRollDegrees = 10.0f;
// With the default fovKick of 20 degrees the full widening takes about 13 seconds.
const float fovKickRate = 1.5f; // degrees per second while the gravity drive is engaged

// r = rate / limit; a zero limit gives no sway.
float swayShare(float rate, float limit)
{
    // The sign of the rate is kept, so callers get the direction too. Dividing by a zero limit
    // would give infinity or NaN, and std::clamp does not remove a NaN, so it would end up in the
    // camera position.
    return limit == 0.0f ? 0.0f : rate / limit;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Cockpit and motion effects.

void ShipCam::applyFov()
{
    // The mode must already be the target view when this is called, otherwise nothing is applied.
    if (mode == CameraMode::Transition)
        return;
    camera->setFOVy(Ogre::Degree(environment.halfFovOverAspect()));
    mainNode->setInheritOrientation(true);
    resetOrientation();
    // The cockpit keeps its seat: a view position there would put the camera outside the cockpit model.
    mainNode->setPosition(mode == CameraMode::Cockpit ? cockpitActualPos : viewPosition());
}

void ShipCam::cockpitPlacement()
{
    applyFov();
    identityOnRigNodes();
}

void ShipCam::enterCockpit()
{
    if (!ship)
        return;
    // Set before cockpitPlacement, because applyFov does nothing in transition mode and picks the
    // seat position only in cockpit mode.
    mode = CameraMode::Cockpit;
    attachTo(ship->sceneNode());
    cockpitPlacement();

    const Ship_LibraryObject& definition = ship->definition();
    ship->setHullVisible(!definition.bHideShipInCockpitAcutal);
    ship->setWeaponEffectsVisible(definition.bShowInCockpitWeaponParticles);
    ship->setEngineEffectsVisible(definition.bShowInCockpitEngineParticles);
    ship->setPropulsionVisible(definition.bShowInCockpitEngineTrails);
    ship->setTurretsVisible(false);
    controller.refreshCockpitWeapons();

    const Cockpit_LibraryObject* cockpit = ship->cockpit();
    // A model that already exists is kept, so entering the view again only makes it visible.
    if (!cockpitModel->exists() && cockpit)
        cockpitModel->create(ship->sceneNode(), cockpitActualPos + cockpit->offsetPosition, cockpit->meshName);
    if (Ogre::Entity* model = cockpitModel->getEntity())
        model->setVisible(true);
    // The cockpit model sits very close to the camera; a larger near distance would cut parts of
    // it away.
    camera->setNearClipDistance(cockpitNearClip);

    if (definition.cockpitActualMesh.empty())
        return;
    cockpitModel->createActualMesh(ship->sceneNode(), definition.cockpitActualMesh);
    mainNode->setPosition(cockpitActualPos);
}

// Sets no mode itself, so the caller has to choose the next view.
void ShipCam::leaveCockpit()
{
    cockpitModel->destroy();
    showShip();
}

void ShipCam::refreshCockpit()
{
    if (mode != CameraMode::Cockpit || !ship)
        return;
    const Cockpit_LibraryObject* cockpit = ship->cockpit();
    cockpitModel->placeAt(cockpitActualPos + (cockpit ? cockpit->offsetPosition : Ogre::Vector3::ZERO));
    // Puts the camera back on the seat before the sway, which takes z from the current position in
    // the near view.
    cockpitPlacement();
    sway(cockpitSwayAmplitude, cockpitActualPos);
}

void ShipCam::refreshChase()
{
    if ((mode != CameraMode::Chase && mode != CameraMode::Turret) || !ship)
        return;
    // Restores z as well, which the sway leaves alone in the near view.
    mainNode->setPosition(viewPosition());
    if (nearView)
        sway(cockpitTransLimit, cockpitInitPos);
    else
        sway(chaseTransLimit, chaseInitPos);
}

void ShipCam::shakeChase(const Ogre::Vector3& offset, float strength)
{
    if (mode != CameraMode::Chase && mode != CameraMode::Turret)
        return;
    // The near view shakes less: an offset of 10 at strength 2 moves the camera 0.06 there and 0.2
    // in the far chase view.
    const float share = nearView ? 0.003f : 0.01f;
    mainNode->translate(offset * share * strength, Ogre::Node::TS_PARENT);
}

void ShipCam::shakeCockpit(const Ogre::Vector3& offset, float strength)
{
    // Here the cockpit model is shaken, while the camera stays still.
    if (mode == CameraMode::Cockpit)
        cockpitModel->shake(offset * 0.0007f * strength);
}

// Needs a ship; unlike refreshCockpit, it does not test for one.
void ShipCam::cockpitStep()
{
    sway(cockpitSwayAmplitude, cockpitActualPos);
    fovKickStep();
    ship->clearBoost();
}

void ShipCam::chaseStep()
{
    if (nearView)
        sway(cockpitTransLimit, cockpitInitPos);
    else
        sway(chaseTransLimit, chaseInitPos);
    fovKickStep();
    ship->clearBoost();
}

// Shifts the camera from its base place in proportion to how much of the ship's turn rate is used,
// and the HUD centre the opposite way. At 30 of 60 degrees per second the share is 0.5: in the
// cockpit the camera moves 0.1 along x and the HUD -15 pixels. Needs a ship.
void ShipCam::sway(const Ogre::Vector3& amplitude, const Ogre::Vector3& base)
{
    const Ogre::Vector3 turn = ship->localAngularVelocity() * Ogre::Math::fRad2Deg;
    const Ogre::Vector3 limits = ship->turnRateLimits();
    Ogre::Vector3 place = mainNode->getPosition();

    float share = swayShare(turn.y, limits.y);
    // Below half a percent of the limit the view snaps to its base, so tiny leftover turns cause
    // no jitter.
    if (std::fabs(share) <= 0.005f) {
        place.x = base.x;
        hudSway->setXOffset(0.0f);
    } else {
        // A ship turning faster than its limit still moves the view no further than the amplitude.
        share = std::clamp(share, -1.0f, 1.0f);
        place.x = base.x + amplitude.x * share;
        hudSway->setXOffset(-hudSwayPixels * share);
    }

    share = swayShare(turn.x, limits.x);
    if (std::fabs(share) <= 0.005f) {
        place.y = base.y;
        hudSway->setYOffset(0.0f);
    } else {
        share = std::clamp(share, -1.0f, 1.0f);
        place.y = base.y + amplitude.y * share;
        hudSway->setYOffset(-hudSwayPixels * share);
    }

    share = swayShare(turn.z, limits.z);
    // roll() adds to the current orientation, so without this reset the tilt would grow with each
    // step.
    rollNode->setOrientation(Ogre::Quaternion::IDENTITY);
    if (std::fabs(share) > 0.01f) {
        share = std::clamp(share, -1.0f, 1.0f);
        rollNode->roll(Ogre::Degree(-swayRollDegrees * share), Ogre::Node::TS_LOCAL);
        hudSway->setRotation(-swayRollDegrees * share);
    }

    if (!nearView) {
        // Negated, so flying forward moves the camera towards smaller z for a positive amplitude,
        // and flying backward towards larger z.
        share = -swayShare(ship->forwardSpeed(), ship->maxSpeed());
        place.z = std::fabs(share) <= 0.005f ? base.z : base.z + amplitude.z * std::clamp(share, -1.0f, 1.0f);
    }
    mainNode->setPosition(place);
}

void ShipCam::fovKickStep()
{
    const float base = environment.halfFovOverAspect();
    float fov = camera->getFOVy().valueDegrees();
    if (ship->isGravityDriveEngaged()) {
        // Tested before widening, so the last step may pass the limit by up to one step's growth.
        if (fov - base < fovKick)
            camera->setFOVy(Ogre::Degree(fov + fovKickRate * dt));
        return;
    }
    if (fov > base) {
        // The return is fastest when far out: 10 degrees above base with a kick of 20 it closes at
        // 30 degrees per second. The added kick keeps the speed from fading to nothing near the
        // base.
        fov -= ((fov - base) + fovKick) * dt;
        camera->setFOVy(Ogre::Degree(fov));
    }
}

void ShipCam::setDustEnabled(bool enabled)
{
    // Repeating the current setting does nothing, so a running dust field is not created again.
    if (enabled == dustEnabled)
        return;
    dustEnabled = enabled;
    if (!enabled) {
        dustField->stop();
        return;
    }
    dustField->create();
    // Without a ship the field is created but not started, as it needs a node to restart on.
    if (ship)
        dustField->restart(ship->sceneNode());
}

void ShipCam::setDustTemplate(const std::string& templateName)
{
    dustField->setTemplate(templateName);
}

void ShipCam::setHudCentreWindow(CEGUI::Window* window)
{
    hudSway->setWindow(window);
}

void ShipCam::resetHudSway()
{
    hudSway->reset();
}
