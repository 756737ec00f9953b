// ShipHud: the target display: which object is the target in each view, the target panel with its
// picture, the bracket on the target or the arrow that points to it, the aim lead and the in-range lights.
#include <CEGUI/Window.h>
#include <OGRE/OgreCamera.h>
#include <OGRE/OgreSceneNode.h>

#include <cmath>
#include <sstream>

#include "flight/CameraSight.h"
#include "flight/OffscreenArrow.h"
#include "flight/Radar.h"
#include "flight/ShipHud.h"
#include "framework/GuiHelpers.h"
#include "framework/TextHelpers.h"
#include "frontend/InterfaceCue.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"
#include "view/RttTrackImageHandler.h"
#include "weapons/Hardpoint.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"

namespace {

const float targetMessageSeconds = 5.0f;
const char* const lockedPath = "HUD/TargetLocked";
const char* const arrowPath = "HUD/TargetLockedOffscreen";
const char* const arrowTextPath = "HUD/winArrowTxt";
const char* const aimLeadPath = "HUD/AimLead";
const char* const shieldGaugePath = "HUD/FrameLeft/TargetShieldHealth";
const char* const shieldTextPath = "HUD/Target/Info/txtShieldStatus";
const char* const manualPrimaryBoxPath = "HUD/CommandWeapons/chkPrimary";
const float aimLeadSpinDegreesPerSecond = 720.0f;
// The aim lead shows up to this many weapon ranges away.
const float aimLeadRangeFactor = 1.5f;

// Kinds whose health and speed the target panel leaves empty.
bool isScenery(ObjectType objectType)
{
    return objectType == ObjectType::Sun || objectType == ObjectType::Planet || objectType == ObjectType::Gate ||
           objectType == ObjectType::AsteroidBase;
}

std::string roundedUpWhole(float value)
{
    return std::to_string(static_cast<long long>(std::ceil(value)));
}

void placeWindow(const std::string& path, const Ogre::Vector2& position)
{
    getWindow(path)->setPosition(CEGUI::UVector2(CEGUI::UDim(position.x, 0), CEGUI::UDim(position.y, 0)));
}

Ogre::Vector2 halfRelativeSize(const std::string& path)
{
    const CEGUI::USize size = getWindow(path)->getSize();
    return Ogre::Vector2(size.d_width.d_scale, size.d_height.d_scale) * 0.5f;
}

void setRotation(const std::string& path, float degrees)
{
    getWindow(path)->setRotation(CEGUI::Quaternion::eulerAnglesDegrees(0.0f, 0.0f, degrees));
}

// The relative GUI position of a world point, for a window of the given relative half size centred on it.
Ogre::Vector2 screenPlace(const Ogre::Camera& camera, const Ogre::Vector3& point, const Ogre::Vector2& half)
{
    const Ogre::Vector3 projected = camera.getProjectionMatrix() * (camera.getViewMatrix() * point);
    return Ogre::Vector2((projected.x + 1) * 0.5f, (projected.y - 1) * -0.5f) - half;
}

// Measured afresh: a turret that never turns (a missile launcher) keeps no distance of its own.
float turretTargetDistance(const Turret& turret)
{
    const PhysicalObject* aimed = turret.getTarget();
    return aimed ? turret.getWorldPosition().distance(aimed->getPosition()) : turret.getDistanceToTarget();
}

} // namespace

void ShipHud::bindTargetWindows()
{
    clearTurretSelection();
    windowSizes.lockedHalf = halfRelativeSize(lockedPath);
    windowSizes.aimLeadHalf = halfRelativeSize(aimLeadPath);
}

// The turret looked through measures from itself; otherwise the distance is the ship's.
float ShipHud::viewTargetDistance() const
{
    return selectedTurret ? turretTargetDistance(*selectedTurret) : ship->getPosition().distance(target->getPosition());
}

void ShipHud::followTarget()
{
    PhysicalObject* viewTarget = getTarget();
    if (viewTarget != target)
        setTarget(viewTarget);
}

// The primary weapon is the turret's in the turret view, and in the command view the ship's only while its
// primary weapons are fired by hand.
void ShipHud::chooseAmmoGauges()
{
    if (!ship) {
        ammoGauges.choose(nullptr, nullptr);
        return;
    }
    const Hardpoint* primary = ship->weapons().getPrimaryHardpoint();
    if (hudMode == HudMode::Turret)
        primary = selectedTurret ? selectedTurret->getWeapon() : nullptr;
    else if (hudMode == HudMode::Command && !isCheckboxSelected(manualPrimaryBoxPath))
        primary = nullptr;
    ammoGauges.choose(primary, ship->weapons().getSecondaryHardpoint());
}

AmmoGauges::InRange ShipHud::updateAmmoGauges()
{
    return ship ? ammoGauges.update(*ship) : AmmoGauges::InRange{};
}

ShipHud::WeaponReference ShipHud::weaponReference()
{
    const Turret* turret = selectedTurret;
    if (hudMode == HudMode::Command && !selectedTurrets.empty())
        turret = selectedTurrets.front();
    if (turret)
        return {turret->getAimPoint(), turret->getWeaponType(), turretTargetDistance(*turret), turret->getRange()};
    return {ship->getWeaponAimPoint(), ship->weapons().getPrimaryWeaponType(), ship->getTargetDistance(),
            ship->weapons().getWeaponRange()};
}

PhysicalObject* ShipHud::getTarget() const
{
    switch (hudMode) {
    case HudMode::Flight:
        return ship ? ship->getTarget() : nullptr;
    case HudMode::Turret:
        return selectedTurret ? selectedTurret->getTarget() : target;
    case HudMode::Command:
        return target;
    }
    return nullptr;
}

void ShipHud::setTarget(PhysicalObject* object)
{
    target = object;
    if (radar)
        radar->setHighlight(object);
    trackTarget();
    if (!target) {
        hideTargetPanel();
        return;
    }
    showWindow("HUD/Target");
    enableWindow("HUD/Target");
    showWindow("HUD/Target/Info");
    showWindow(lockedPath);
    world.getMessages().set(WorldFactory::GuiLine, "Target is now: " + target->getColouredName(), targetMessageSeconds);
    if (cues)
        cues->play(InterfaceCue::Select);
    setWindowText("HUD/Target/Info/txtName", target->getDisplayName());
    if (hudMode == HudMode::Command)
        for (Turret* turret : selectedTurrets)
            turret->setTarget(target, false);
}

// The panel and every mark of the target; the picture stops.
void ShipHud::hideTargetPanel()
{
    if (targetImage)
        targetImage->stopTracking();
    hideWindow("HUD/Target/Info");
    disableWindow("HUD/Target");
    for (const char* path : {shieldGaugePath, lockedPath, aimLeadPath, arrowPath, arrowTextPath})
        hideWindow(path);
}

// The picture shows the target's own model where the target is, seen from the ship camera's side.
void ShipHud::trackTarget()
{
    if (!targetImage)
        return;
    if (!target || !target->getNode() || !target->getDefinition()) {
        targetImage->stopTracking();
        return;
    }
    targetImage->trackObject(target->getNode(), *target->getDefinition());
}

void ShipHud::refreshTarget(float distance, AmmoGauges::InRange inRange, float seconds)
{
    const bool onScreen = placeMarkers();
    const bool scenery = isScenery(target->getObjectType());
    const std::string health = scenery ? "" : formatPercent(target->getHealthFraction());
    const std::string speed = scenery ? "" : formatNumberTenths(target->getLocalLinearVelocity().z) + "m/s";
    const std::string texts = onScreen ? lockedPath : arrowTextPath;
    const std::string lights = onScreen ? lockedPath : arrowPath;
    setWindowText(texts + "/txtHealth", health);
    setWindowText(texts + "/txtSpeed", speed);
    setWindowText(texts + "/txtDistance", roundedUpWhole(distance) + "m");
    spinAimLead(inRange.primary, seconds);
    setCheckboxSelected(lights + "/chevGreen", inRange.primary);
    setCheckboxSelected(lights + "/chevYellow", inRange.secondary);
    setCheckboxSelected(lights + "/chevRed", target->getTarget() == ship);
    setProgressBar("HUD/Target", target->getHealthFraction());
    showWindow("HUD/Target");
    setWindowText("HUD/Target/Info/txtStatus", formatPercent(target->getHealthFraction()));
    refreshTargetShield();
}

void ShipHud::refreshTargetShield()
{
    if (!target->hasShield()) {
        hideWindow(shieldGaugePath);
        hideWindow(shieldTextPath);
        return;
    }
    setProgressBar(shieldGaugePath, target->getShieldFraction());
    setWindowText(shieldTextPath, formatPercent(target->getShieldFraction()));
    showWindow(shieldGaugePath);
    showWindow(shieldTextPath);
}

void ShipHud::spinAimLead(bool primaryInRange, float seconds)
{
    aimLeadDegrees = primaryInRange ? std::fmod(aimLeadDegrees + aimLeadSpinDegreesPerSecond * seconds, 360.0f) : 0.0f;
    setRotation(aimLeadPath, aimLeadDegrees);
}

bool ShipHud::placeMarkers()
{
    hideWindow(aimLeadPath);
    Ogre::SceneNode* node = target->getNode();
    if (!camera || !node || !CameraSight(*camera).sees(*node)) {
        placeArrow();
        return false;
    }
    placeWindow(lockedPath, screenPlace(*camera, target->getPosition(), windowSizes.lockedHalf));
    showWindow(lockedPath);
    hideWindow(arrowPath);
    hideWindow(arrowTextPath);
    placeAimLead(weaponReference());
    return true;
}

// Only a gun's shots need leading, and only while the target is near enough to be hit.
bool ShipHud::showsAimLead(WeaponType type, float distance, float range)
{
    return type == WeaponType::Projectile && distance <= aimLeadRangeFactor * range;
}

void ShipHud::placeAimLead(const WeaponReference& reference)
{
    if (!showsAimLead(reference.type, reference.distance, reference.range))
        return;
    placeWindow(aimLeadPath, screenPlace(*camera, reference.aimPoint, windowSizes.aimLeadHalf));
    showWindow(aimLeadPath);
}

void ShipHud::placeArrow()
{
    hideWindow(lockedPath);
    showWindow(arrowPath);
    showWindow(arrowTextPath);
    if (!camera)
        return;
    const CameraSight sight(*camera);
    const Ogre::Vector2 turn = sight.turnTo(target->getPosition());
    const ArrowPlacement placement = OffscreenArrow::place(turn.x, turn.y, sight.horizontalViewDegrees(),
                                                           sight.verticalViewDegrees(), windowSizes.lockedHalf);
    placeWindow(arrowPath, placement.arrow);
    setRotation(arrowPath, placement.rotationDegrees);
    placeWindow(arrowTextPath, placement.text);
}

std::string ShipHud::formatPercent(float fraction)
{
    // Adding zero turns the -0 of a rounded empty gauge into 0.
    const float value = std::ceil(fraction * 100.0f - 1e-4f) + 0.0f;
    std::ostringstream text;
    text << "[colour='FF00FF00']";
    if (value < 75)
        text << "[colour='FFFFFF00']";
    if (value < 45)
        text << "[colour='FFFF0000']";
    text << value << "%";
    return text.str();
}
