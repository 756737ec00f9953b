#include "flight/ShipHud.h"

#include <CEGUI/GUIContext.h>
#include <CEGUI/Window.h>
#include <OGRE/OgreCamera.h>
#include <OGRE/OgreSceneNode.h>
#include <algorithm>

#include <cmath>
#include <sstream>

#include "data/DataLibrary.h"
#include "flight/CameraSight.h"
#include "flight/OffscreenArrow.h"
#include "flight/Radar.h"
#include "flight/TurretViewControl.h"
#include "framework/GuiHelpers.h"
#include "framework/Hash.h"
#include "framework/TextHelpers.h"
#include "game/InterfaceSoundCues.h"
#include "ships/Ship.h"
#include "view/RttTarget.h"
#include "view/RttTrackImageHandler.h"
#include "weapons/Hardpoint.h"
#include "weapons/Missile.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"

namespace {

const float panelPeriod = 1.0f / 30.0f;
const float targetMessageSeconds = 5.0f;
const char* const lockedPath = "HUD/TargetLocked";
const char* const arrowPath = "HUD/TargetLockedOffscreen";
const char* const arrowTextPath = "HUD/winArrowTxt";
const char* const aimLeadPath = "HUD/AimLead";
const char* const defaultHudId = "defaultHUD";
const char* const colourBlindHudId = "cbaHUD";
const char* const shieldGaugePath = "HUD/FrameLeft/TargetShieldHealth";
const char* const shieldTextPath = "HUD/Target/Info/txtShieldStatus";
const char* const commandWeaponsPath = "HUD/CommandWeapons";
const char* const primaryBoxPath = "HUD/CommandWeapons/chkPrimary";
const char* const maneuverBoxPath = "HUD/ShipControls/imgFrame/chkCmdModeMouseManeuver";
const float aimLeadSpinDegreesPerSecond = 720.0f;
const float cursorShownSeconds = 5.0f;
const float hudSwayShare = 0.25f;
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

Ogre::Vector2 relativeSize(const std::string& path)
{
    const CEGUI::USize size = getWindow(path)->getSize();
    return Ogre::Vector2(size.d_width.d_scale, size.d_height.d_scale);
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

bool reaches(const Hardpoint* weapon, float distance)
{
    return weapon && weapon->getRange() > distance;
}

// Measured afresh: a turret that never turns (a missile launcher) keeps no distance of its own.
float turretTargetDistance(const Turret& turret)
{
    const PhysicalObject* aimed = turret.getTarget();
    return aimed ? turret.getWorldPosition().distance(aimed->getPosition()) : turret.getDistanceToTarget();
}

Ogre::Vector2 halfSize(const std::string& path)
{
    return relativeSize(path) * 0.5f;
}

} // namespace

ShipHud::ShipHud(WorldFactory& sectorWorld, Ship* flownShip, Ogre::Camera* shipCamera, HudServices services)
    : world(sectorWorld), ship(flownShip), camera(shipCamera), library(services.library),
      targetImage(std::move(services.targetImage)), turretControl(services.turretControl), options(services.options),
      cameraRig(services.cameraRig), marker(world.getShipSceneManager()), crosshairs(world.getShipSceneManager()),
      objectiveMarkers(world.getShipSceneManager(), shipCamera ? shipCamera->getAspectRatio() : 1.0f)
{
    getWindow("HUD/txtMissionHUDText")->setTextParsingEnabled(false);
    getWindow("HUD/txtMissionHUDText/txtSecondaryText")->setTextParsingEnabled(false);
    hideWindow("HUD/txtMissionHUDText");
    hideWindow("HUD/txtMissionHUDText/txtSecondaryText");
    maneuverCursor = std::make_unique<ManeuverCursor>(world.getShipSceneManager(), HudElement2D{},
                                                      camera ? camera->getAspectRatio() : 1.0f);
    useDefinition(defaultHudId);
    if (services.colourBlind)
        selectHud();
    if (services.environment)
        radar =
            std::make_unique<Radar>(world, ship, radarColours, *services.environment, std::move(services.radarTarget));
    bindTargetWindows();
    setTarget(nullptr);
    // Hidden until the controller shows it.
    hideWindow("HUD");
    commonHide();
    setCheckboxSelected(maneuverBoxPath, false);
}

ShipHud::~ShipHud() = default;

void ShipHud::useDefinition(const char* hudId)
{
    if (!library)
        return;
    const Hud_LibraryObject* definition = library->getHud(hashString(hudId));
    if (!definition)
        return;
    radarColours = definition->radarInfo;
    const float aspect = camera ? camera->getAspectRatio() : 1.0f;
    crosshairs.setLook(definition->turretCrossHair, aspect);
    maneuverCursor->setLook(definition->mouseManeuver, aspect);
}

void ShipHud::selectHud()
{
    useDefinition(colourBlindHudId);
}

void ShipHud::setHudMode(HudMode mode)
{
    if (mode != HudMode::Command)
        cancelCommandClick();
    hudMode = mode;
    if (mode == HudMode::Command)
        showWindow(commandWeaponsPath);
    else
        hideWindow(commandWeaponsPath);
    if (!radar)
        return;
    if (mode == HudMode::Flight)
        radar->bindToShipNode();
    else
        radar->followNode(camera ? camera->getParentSceneNode() : nullptr);
}

void ShipHud::enterFlightView()
{
    plainCursors();
    setHudMode(HudMode::Flight);
}

void ShipHud::showFlightParts()
{
    maneuverCursor->showBriefly();
    enterFlightView();
}

void ShipHud::showCockpitParts()
{
    enterFlightView();
}

// The plain look until the next frame finds what the pointer is over.
void ShipHud::plainCursors()
{
    maneuverCursor->setHover(false);
    hoverState = false;
}

void ShipHud::enterTurretView(Turret* turret)
{
    plainCursors();
    setHudMode(HudMode::Turret);
    setTarget(nullptr);
    selectedTurrets.clear();
    selectedTurret = turret;
    refreshTurretBoxes();
    crosshairs.give(turret ? std::vector<Turret*>{turret} : std::vector<Turret*>());
    if (turret)
        turret->setTarget(target, false);
    setTrackingFromOption();
    setMouseModeTurret();
}

void ShipHud::enterCommandView(const std::vector<Turret*>& turrets, bool turretMouse)
{
    plainCursors();
    selectedTurret = nullptr;
    selectedTurrets = turrets;
    refreshTurretBoxes();
    crosshairs.give(selectedTurrets);
    if (turretMouse)
        setMouseModeTurret();
    setTrackingFromOption();
    for (Turret* turret : selectedTurrets)
        turret->setTarget(target, false);
    setHudMode(HudMode::Command);
}

void ShipHud::clearTurretSelection()
{
    crosshairs.removeAll();
    selectedTurret = nullptr;
    selectedTurrets.clear();
}

void ShipHud::bindTargetWindows()
{
    clearTurretSelection();
    windowSizes.lockedHalf = halfSize(lockedPath);
    windowSizes.aimLeadHalf = halfSize(aimLeadPath);
}

void ShipHud::refreshTurretBoxes()
{
    turretBoxes.refresh(boxTurrets, selectedTurret);
}

// The turret view takes one ticked box as a command view over it and leaves when none is ticked; the
// command view commands the ticked turrets, each on the HUD target, or none.
void ShipHud::onTurretBoxChanged()
{
    if (!turretControl)
        return;
    const std::vector<Turret*> ticked = turretBoxes.ticked();
    if (hudMode == HudMode::Turret) {
        if (ticked.empty())
            turretControl->leaveTurretView();
        else if (ticked.size() == 1)
            turretControl->selectTurrets(ticked, false);
        return;
    }
    if (hudMode != HudMode::Command)
        return;
    if (ticked.empty()) {
        turretControl->clearTurretSelection();
        return;
    }
    turretControl->selectTurrets(ticked, false);
    if (target)
        for (Turret* turret : selectedTurrets)
            turret->setTarget(target, false);
}

void ShipHud::setShip(Ship* newShip)
{
    ship = newShip;
    if (radar)
        radar->setShip(newShip);
}

void ShipHud::addObject(PhysicalObject* object)
{
    if (radar)
        radar->addObject(object);
    if (object && object->isObjective())
        addMarkedObject(object);
}

void ShipHud::addMarkedObject(PhysicalObject* object)
{
    objectiveMarkers.add(object);
}

void ShipHud::addIncomingMissile(Missile* missile)
{
    if (radar)
        radar->addIncomingMissile(missile);
}

void ShipHud::show()
{
    if (shown)
        return;
    shown = true;
    showWindow("HUD");
    objectiveMarkers.attachSets();
    applyMouseMode();
}

void ShipHud::hide()
{
    if (!shown)
        return;
    shown = false;
    hideWindow("HUD");
    if (hudMode != HudMode::Flight)
        crosshairs.removeAll();
    if (hudMode == HudMode::Command)
        cancelCommandClick();
    commonHide();
}

void ShipHud::commonHide()
{
    objectiveMarkers.detachSets();
    hideManeuverCursor();
    setCursorAutoShow(false);
}

void ShipHud::setMouseModeGui()
{
    if (mouseMode == MouseMode::Gui)
        return;
    mouseMode = MouseMode::Gui;
    applyMouseMode();
}

void ShipHud::setMouseModeManeuver()
{
    mouseMode = MouseMode::Maneuver;
    applyMouseMode();
}

void ShipHud::setMouseModeRotate()
{
    mouseMode = MouseMode::Rotate;
    applyMouseMode();
}

void ShipHud::setMouseModeTurret()
{
    mouseMode = MouseMode::Turret;
    applyMouseMode();
}

// The free cursor belongs to the GUI mode; the modes that steer or aim show the maneuver cursor instead.
void ShipHud::applyMouseMode()
{
    switch (mouseMode) {
    case MouseMode::Gui:
        maneuverCursor->detach();
        setCursorAutoShow(true);
        centreMouse();
        hideMouseCursor();
        return;
    case MouseMode::Rotate:
        centreMouse();
        maneuverCursor->detach();
        setCursorAutoShow(false);
        return;
    case MouseMode::Maneuver:
    case MouseMode::Turret:
        plainCursors();
        centreMouse();
        setCursorAutoShow(false);
        maneuverCursor->attach();
        return;
    }
}

void ShipHud::showMouseCursorBriefly()
{
    if (!cursorAutoShow)
        return;
    showDefaultMouseCursor();
    cursorTimerActive = true;
    cursorTimer = cursorShownSeconds;
}

void ShipHud::hideMouseCursor()
{
    ::hideMouseCursor();
    cursorTimerActive = false;
}

void ShipHud::setCursorAutoShow(bool on)
{
    cursorAutoShow = on;
    if (on)
        showMouseCursorBriefly();
    else
        hideMouseCursor();
}

void ShipHud::stepCursorTimer(float seconds)
{
    if (!cursorTimerActive)
        return;
    if (cursorTimer > 0.0f)
        cursorTimer -= seconds;
    if (cursorTimer <= 0.0f)
        hideMouseCursor();
}

void ShipHud::centreMouse()
{
    const CEGUI::Sizef& surface = guiContext().getSurfaceSize();
    guiContext().injectMousePosition(surface.d_width * 0.5f, surface.d_height * 0.5f);
}

void ShipHud::moveManeuverCursor(float x, float y)
{
    maneuverCursor->move(x, y);
}

void ShipHud::hideManeuverCursor()
{
    maneuverCursor->hide();
}

void ShipHud::swayHud(float x, float y, float factor)
{
    CEGUI::Window* window = getWindow("HUD");
    CEGUI::UVector2 position = window->getPosition();
    position.d_x.d_offset += x * hudSwayShare * factor;
    position.d_y.d_offset += y * hudSwayShare * factor;
    window->setPosition(position);
}

void ShipHud::resetHudOffset()
{
    CEGUI::Window* window = getWindow("HUD");
    CEGUI::UVector2 position = window->getPosition();
    position.d_x.d_offset = 0.0f;
    position.d_y.d_offset = 0.0f;
    window->setPosition(position);
}

void ShipHud::toggle()
{
    if (shown)
        hide();
    else
        show();
}

void ShipHud::update(float seconds)
{
    frameTime = seconds;
    if (!shown)
        return;
    if (radar)
        radar->update(seconds);
    if (hudMode == HudMode::Flight) {
        flightViewStep(seconds);
    } else {
        turretViewStep(seconds);
        if (hudMode == HudMode::Command)
            commandViewStep();
    }
    commonStep(seconds);
    stepCursorTimer(seconds);
}

void ShipHud::flightViewStep(float seconds)
{
    const InRange inRange = weaponsInRange();
    followTarget();
    if (target && ship)
        refreshTarget(ship->getTargetDistance(), inRange, seconds);
    maneuverCursor->step(seconds);
}

// Also the first half of the command view's step: the turret looked through measures its own distance.
void ShipHud::turretViewStep(float seconds)
{
    if (camera)
        crosshairs.place(*camera);
    maneuverCursor->centre();
    const InRange inRange = weaponsInRange();
    followTarget();
    if (!target || !ship)
        return;
    const float distance =
        selectedTurret ? turretTargetDistance(*selectedTurret) : ship->getPosition().distance(target->getPosition());
    refreshTarget(distance, inRange, seconds);
}

void ShipHud::commonStep(float seconds)
{
    // After the target is settled, so a new target's picture is never drawn where the model was built.
    if (targetImage) {
        targetImage->updateTracking();
        targetImage->update(seconds);
    }
    panelTimer -= seconds;
    if (panelTimer <= 0.0f) {
        panelTimer = panelPeriod;
        refreshMessageLines();
        refreshShipPanel();
    }
    refreshHover();
    if (camera)
        objectiveMarkers.step(*camera);
}

// Only the maneuver cursor has an "on" look yet; the crosshair comes with the flight aids.
void ShipHud::refreshHover()
{
    const bool hovering = refreshMouseOver();
    if (hovering == hoverState)
        return;
    hoverState = hovering;
    if (mouseMode == MouseMode::Maneuver || mouseMode == MouseMode::Turret)
        maneuverCursor->setHover(hovering);
}

void ShipHud::followTarget()
{
    PhysicalObject* viewTarget = getTarget();
    if (viewTarget != target)
        setTarget(viewTarget);
}

// The primary weapon is the turret's in the turret view, and in the command view the ship's only while its
// primary weapons are fired by hand; a weapon is in range of the ship's own target.
ShipHud::InRange ShipHud::weaponsInRange()
{
    InRange inRange;
    if (!ship || !ship->getTarget())
        return inRange;
    const Hardpoint* primary = ship->getPrimaryHardpoint();
    if (hudMode == HudMode::Turret)
        primary = selectedTurret ? selectedTurret->getWeapon() : nullptr;
    else if (hudMode == HudMode::Command && !isCheckboxSelected(primaryBoxPath))
        primary = nullptr;
    const float distance = ship->getTargetDistance();
    inRange.primary = reaches(primary, distance);
    inRange.secondary = reaches(ship->getSecondaryHardpoint(), distance);
    return inRange;
}

ShipHud::WeaponReference ShipHud::weaponReference()
{
    const Turret* turret = selectedTurret;
    if (hudMode == HudMode::Command && !selectedTurrets.empty())
        turret = selectedTurrets.front();
    if (turret)
        return {turret->getAimPoint(), turret->getWeaponType(), turretTargetDistance(*turret), turret->getRange()};
    return {ship->getWeaponAimPoint(), ship->getPrimaryWeaponType(), ship->getTargetDistance(), ship->getWeaponRange()};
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
        hideWindow("HUD/Target/Info");
        disableWindow("HUD/Target");
        for (const char* path : {shieldGaugePath, lockedPath, aimLeadPath, arrowPath, arrowTextPath})
            hideWindow(path);
        return;
    }
    showWindow("HUD/Target");
    enableWindow("HUD/Target");
    showWindow("HUD/Target/Info");
    showWindow(lockedPath);
    world.setMessage(WorldFactory::GuiLine, "Target is now: " + target->getColouredName(), targetMessageSeconds);
    if (InterfaceSoundCues* cues = InterfaceSoundCues::instance())
        cues->playSelect();
    setWindowText("HUD/Target/Info/txtName", target->getDisplayName());
    if (hudMode == HudMode::Command)
        for (Turret* turret : selectedTurrets)
            turret->setTarget(target, false);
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

void ShipHud::onObjectRemoved(PhysicalObject* object)
{
    if (radar)
        radar->removeObject(object);
    if (object == hovered)
        hovered = nullptr;
    objectiveMarkers.remove(object);
    if (object == target)
        setTarget(nullptr);
    if (object == ship) {
        clearTurretSelection();
        setShip(nullptr);
    }
}

void ShipHud::refreshMessageLines()
{
    setWindowText("HUD/txtGui", world.getMessageText(WorldFactory::GuiLine));
    setWindowText("HUD/txtCombat", world.getMessageText(WorldFactory::CombatLine));
    setWindowText("HUD/txtEconomy", world.getMessageText(WorldFactory::EconomyLine));
    setWindowText("HUD/txtLocalShip", ship ? ship->getOrderStatusText() : " ");
}

void ShipHud::refreshShipPanel()
{
    if (!ship)
        return;
    setWindowText("HUD/Ship/Info/txtName", ship->getDisplayName());
    setProgressBar("HUD/Ship", ship->getHealthFraction());
    setWindowText("HUD/Ship/Info/txtStatus", formatPercent(ship->getHealthFraction()));
    setWindowText("HUD/Thrusters/txtFR", formatNumberTenths(ship->getLocalLinearVelocity().z) + " m/s");
}

void ShipHud::refreshTarget(float distance, InRange inRange, float seconds)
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
void ShipHud::placeAimLead(const WeaponReference& reference)
{
    if (reference.type != WeaponType::Projectile || reference.distance > aimLeadRangeFactor * reference.range)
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

bool ShipHud::refreshMouseOver()
{
    if (mouseMode == MouseMode::Rotate || !hovered || hovered == target) {
        hideWindow("HUD/txtMouseOver");
        return false;
    }
    setWindowText("HUD/txtMouseOver", hovered->getDisplayName());
    return true;
}

void ShipHud::setMissionHudText(const std::vector<std::string>& lines)
{
    std::string text = " ";
    for (const std::string& line : lines)
        text += line;
    getWindow("HUD/txtMissionHUDText")->setText(text);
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
