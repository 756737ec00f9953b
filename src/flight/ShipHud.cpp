/*
 * Runs the flight HUD through three views that share one set of windows, cursors, grids and
 * markers. A view entry goes through setHudMode and sets up its own parts; while the HUD is shown,
 * update runs that view's step and then the common step for panels, gauges and markers. The shown
 * flag gates both: update returns early without it, and setHudMode leaves the sheet alone. The
 * target, hovered and ship members are plain pointers read by several steps, so onObjectRemoved
 * has to be called before an object goes.
 */
#include "flight/ShipHud.h"

#include <CEGUI/GUIContext.h>
#include <CEGUI/Window.h>
#include <OGRE/OgreCamera.h>
#include <OGRE/OgreSceneNode.h>

#include "data/DataLibrary.h"
#include "data/Ship_LibraryObject.h"
#include "flight/Radar.h"
#include "flight/TurretViewControl.h"
#include "framework/GuiHelpers.h"
#include "framework/Hash.h"
#include "framework/MathHelpers.h"
#include "ships/Ship.h"
#include "view/RttTarget.h"
#include "view/RttTrackImageHandler.h"
#include "view/ShipCam.h"
#include "view/TacticalGrid.h"
#include "weapons/Missile.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"

namespace {

const float panelPeriod = 1.0f / 30.0f;
const char* const defaultHudId = "defaultHUD";
const char* const colourBlindHudId = "cbaHUD";
const char* const commandWeaponsPath = "HUD/CommandWeapons";
const char* const mouseOverPath = "HUD/txtMouseOver";
const float cursorShownSeconds = 5.0f;
const float hudSwayShare = 0.25f;
// The ability bar stays faint until the player uses it.
const float abilitiesAlpha = 0.25f;
const char* const orientationBarPath = "HUD/OrientationBar";
const char* const centreWindowPath = "HUD/CenterParent";
const float markerRefreshPeriod = 3.0f;
// The floor grid keeps its distance below the ship, from no nearer bound.
const float floorGridNearDistance = 0.0f;
const int floorGridFollows = static_cast<int>(GridHeightMode::Follow);

void setWindowShown(const std::string& path, bool shown)
{
    if (shown)
        showWindow(path);
    else
        hideWindow(path);
}

} // namespace

// Members are built in the order the header declares them, not in the order listed here.
// worldMarkers takes objectiveMarkers, and the boxes and panels take cues and turretControl, so
// these must stay declared ahead of their users.
ShipHud::ShipHud(WorldFactory& sectorWorld, Ship* flownShip, Ogre::Camera* shipCamera, HudServices services)
    : world(sectorWorld), ship(flownShip), camera(shipCamera), library(services.library),
      targetImage(std::move(services.targetImage)), turretControl(services.turretControl), options(services.options),
      cameraRig(services.cameraRig), cues(services.cues), marker(world.getShipSceneManager()),
      crosshairs(world.getShipSceneManager()),
      objectiveMarkers(world.getShipSceneManager(), shipCamera ? shipCamera->getAspectRatio() : 1.0f),
      worldMarkers(world.getShipSceneManager(), shipCamera ? shipCamera->getAspectRatio() : 1.0f, objectiveMarkers)
{
    ::hideMouseCursor();
    bindTargetWindows();
    if (cameraRig)
        cameraRig->setHudCentreWindow(getWindow(centreWindowPath));
    // With CEGUI's text parsing off, a square bracket in a mission text shows as written instead
    // of being read as a tag.
    getWindow("HUD/txtMissionHUDText")->setTextParsingEnabled(false);
    getWindow("HUD/txtMissionHUDText/txtSecondaryText")->setTextParsingEnabled(false);
    hideWindow("HUD/txtMissionHUDText");
    hideWindow("HUD/txtMissionHUDText/txtSecondaryText");
    damageImages.reset();
    const float aspect = camera ? camera->getAspectRatio() : 1.0f;
    // These start with an empty look and must exist before useDefinition, which calls them without
    // a null check. Without a library the empty look stays.
    maneuverCursor = std::make_unique<ManeuverCursor>(world.getShipSceneManager(), HudElement2D{}, aspect);
    crosshair = std::make_unique<Crosshair>(world.getShipSceneManager(), HudElement2D{}, aspect);
    momentumGrid = std::make_unique<MomentumGrid>(world.getShipSceneManager(), aspect);
    useDefinition(defaultHudId);
    buildFloorGrid(library ? library->getHud(hashString(defaultHudId)) : nullptr);
    // The colour-blind look is laid over the default one before the radar is built, because the
    // radar is handed radarColours at its construction. The floor grid takes its values from the
    // default definition in either case.
    if (services.colourBlind)
        selectHud();
    if (services.environment)
        radar =
            std::make_unique<Radar>(world, ship, radarColours, *services.environment, std::move(services.radarTarget));
    // Needs both grids built above: setShip calls followShip, which hangs them on the ship's node.
    if (ship)
        setShip(ship, false);
    setTarget(nullptr);
    hideWindow("HUD/Hangar");
    hideWindow(mouseOverPath);
    // Hidden until the controller shows it.
    hideStep(HudMode::Flight);
    commandViewBoxes.setMouseManeuverBox(false);
}

// The ships keep their relation marks until told, and the sets go with the markers.
ShipHud::~ShipHud()
{
    worldMarkers.removeRelationMarkers(world.getShips());
}

void ShipHud::buildFloorGrid(const Hud_LibraryObject* definition)
{
    // Without a look: size 1000, 10 major and 5 minor divisions, 10 units below the ship.
    const Ogre::Vector4 values = definition ? definition->hudFloorGrid : Ogre::Vector4(1000.0f, 10.0f, 5.0f, 10.0f);
    // One vector carries four settings: x is the size, y the major and z the minor divisions, w
    // the distance below the ship. The casts cut fractions off, so 5.9 would give 5 divisions.
    floorGrid = std::make_unique<TacticalGrid>(world.getShipSceneManager(), ship ? ship->getNode() : nullptr, values.x,
                                               static_cast<int>(values.y), static_cast<int>(values.z), values.w,
                                               floorGridNearDistance, floorGridFollows);
    floorGrid->recentre();
}

// Without a library, or without a definition under this id, the look stays as it was. A missing
// colour-blind look therefore leaves the default one in place.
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
    crosshair->setLook(definition->crossHair, aspect);
    worldMarkers.setLook(definition->targetBox);
}

void ShipHud::selectHud()
{
    useDefinition(colourBlindHudId);
}

// The flight and turret views drop the stored target without touching the panel, so that the view's own
// target is taken afresh; the command view keeps it for its turrets.
void ShipHud::setHudMode(HudMode mode)
{
    hudMode = mode;
    if (mode != HudMode::Command) {
        target = nullptr;
        cancelCommandClick();
    }
    // A hidden HUD keeps its windows hidden; the next show enters the view again.
    if (shown)
        showHudSheet(mode == HudMode::Command);
    else
        setWindowShown(commandWeaponsPath, mode == HudMode::Command);
    if (!radar)
        return;
    if (mode == HudMode::Flight)
        radar->bindToShipNode();
    else
        radar->followNode(camera ? camera->getParentSceneNode() : nullptr);
}

void ShipHud::showHudSheet(bool withCommandWeapons)
{
    CEGUI::Window* sheet = getWindow("HUD");
    // The redraw is asked for only when the root window really changes; invalidate(true) marks the
    // child windows as well, so the whole sheet is drawn anew after another sheet was up.
    if (guiContext().getRootWindow() != sheet) {
        guiContext().setRootWindow(sheet);
        sheet->invalidate(true);
    }
    sheet->show();
    setWindowShown(commandWeaponsPath, withCommandWeapons);
}

// The orbit camera's flight view aims at nothing: no crosshair.
void ShipHud::enterFlightView()
{
    plainCursors();
    setHudMode(HudMode::Flight);
    crosshair->setVisible(false);
    showFloorGrid(true);
    momentumGrid->setShown(true);
    chooseAmmoGauges();
}

void ShipHud::showFlightParts()
{
    crosshair->setVisible(true);
    maneuverCursor->showBriefly();
    plainCursors();
    setHudMode(HudMode::Flight);
    showFloorGrid(true);
    momentumGrid->setShown(true);
    chooseAmmoGauges();
}

void ShipHud::showCockpitParts()
{
    crosshair->setVisible(true);
    plainCursors();
    setHudMode(HudMode::Flight);
    showFloorGrid(true);
    floorGrid->recentre();
    momentumGrid->setShown(true);
    chooseAmmoGauges();
}

// The plain look until the next frame finds what the pointer is over.
void ShipHud::plainCursors()
{
    maneuverCursor->setHover(false);
    crosshair->setHover(false);
    // The flag has to fall together with the looks: refreshHover acts only on a change, so a flag
    // left true would keep the cursors plain while the pointer still names an object.
    hoverState = false;
}

// The view's wish; the player's setting keeps the grid hidden whatever the view wants.
void ShipHud::showFloorGrid(bool on)
{
    if (on)
        floorGrid->show();
    else
        floorGrid->hide();
}

void ShipHud::setGridVisible(bool visible)
{
    if (visible == floorGridSetting)
        return;
    floorGridSetting = visible;
    floorGrid->setEnabled(visible);
    // A grid switched on while the HUD is hidden stays off the screen; the next entry into a
    // flight view shows it.
    showFloorGrid(visible && shown);
}

void ShipHud::enterTurretView(Turret* turret)
{
    plainCursors();
    setHudMode(HudMode::Turret);
    crosshair->setVisible(false);
    setTarget(nullptr);
    // The selection is settled before the calls below: refreshTurretBoxes reads selectedTurret,
    // and a list left over from the command view would stay beside the single turret.
    selectedTurrets.clear();
    selectedTurret = turret;
    refreshTurretBoxes();
    crosshairs.give(turret ? std::vector<Turret*>{turret} : std::vector<Turret*>());
    // The target is null by now, so this makes the turret let go of its old target rather than aim
    // at a new one.
    if (turret)
        turret->setTarget(target, false);
    setTrackingFromOption();
    setMouseModeTurret();
    chooseAmmoGauges();
}

void ShipHud::enterCommandView(const std::vector<Turret*>& turrets, bool turretMouse)
{
    plainCursors();
    crosshair->setVisible(false);
    selectedTurret = nullptr;
    // show() can pass selectedTurrets itself as the argument, so nothing may clear that member
    // before this copy. Assigning a vector to itself leaves it as it was.
    selectedTurrets = turrets;
    refreshTurretBoxes();
    crosshairs.give(selectedTurrets);
    if (turretMouse)
        setMouseModeTurret();
    setTrackingFromOption();
    // Unlike in the turret view, target can hold an object here, because setHudMode keeps it for
    // the command view. With no target the turrets are given null and drop theirs.
    for (Turret* turret : selectedTurrets)
        turret->setTarget(target, false);
    setHudMode(HudMode::Command);
    chooseAmmoGauges();
}

void ShipHud::clearTurretSelection()
{
    crosshairs.removeAll();
    selectedTurret = nullptr;
    selectedTurrets.clear();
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
    // Two or more ticked boxes match neither test below and change nothing in this view.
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
    // The loop runs over the member and not over the ticked list, so it covers the selection as
    // the controller's call leaves it. Without a target the turrets are not touched.
    if (target)
        for (Turret* turret : selectedTurrets)
            turret->setTarget(target, false);
}

void ShipHud::setShip(Ship* newShip, bool showNow)
{
    if (!newShip) {
        clearShip();
        return;
    }
    ship = newShip;
    controlBoxes.setShip(newShip);
    hangarPanel.setShip(newShip);
    gravityDrivePanel.setShip(newShip);
    damageImages.reset();
    if (radar)
        radar->setShip(newShip);
    setWindowAlpha("HUD/Abilities", abilitiesAlpha);
    setWindowText("HUD/Ship/Info/txtName", ship->getDisplayName());
    setWindowText("HUD/Ship/Info/txtPilotName", ship->getPilotName());
    setWindowShown("HUD/Thrusters/Afterburner", ship->hasAfterburner());
    // The grids follow the new ship even while the HUD waits, so they never hang on a ship that may go.
    followShip();
    if (!showNow) {
        // Set directly and not through setHudMode, so no window, radar node or target changes
        // here. If the HUD is hidden, its next show() finds the flight view and enters it in full.
        hudMode = HudMode::Flight;
        chooseAmmoGauges();
        return;
    }
    // Both calls are needed. A HUD already on screen gets the flight view from this one, since
    // show() then returns at once. For a hidden HUD this one sets hudMode to Flight, so that
    // show() enters the flight view and not the view it was left in.
    showFlightParts();
    show();
}

void ShipHud::followShip()
{
    Ogre::SceneNode* node = ship->getNode();
    floorGrid->setTarget(node);
    // A ship can be without a scene node. The floor grid has then been given null above, and the
    // momentum grid is detached so that it does not stay on the previous ship's node.
    if (!node) {
        momentumGrid->detach();
        return;
    }
    const Ship_LibraryObject* definition = ship->getShipDefinition();
    // The grid hangs at the cockpit's place within the ship, or at the node's origin for a ship
    // without a definition.
    momentumGrid->attachTo(node, definition ? definition->cockpitInitPos : Ogre::Vector3::ZERO);
}

void ShipHud::clearShip()
{
    ship = nullptr;
    controlBoxes.setShip(nullptr);
    hangarPanel.setShip(nullptr);
    gravityDrivePanel.setShip(nullptr);
    ammoGauges.choose(nullptr, nullptr);
    if (radar)
        radar->setShip(nullptr);
    floorGrid->setTarget(nullptr);
    momentumGrid->detach();
    if (targetImage)
        targetImage->stopTracking();
    bindTargetWindows();
    hide();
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
    // Raised before the view is entered: setHudMode shows the sheet only when the flag is already
    // true, so raising it later would leave the windows hidden.
    shown = true;
    // The panel reads the flown ship at once: until its cadence came round, it would show the last flight's speeds.
    if (ship)
        shipPanel.refresh(*ship);
    objectiveMarkers.attachSets();
    // hide() took the cursors away but left mouseMode as it was, so the stored mode is applied
    // again here. Going through setMouseModeGui would do nothing when the mode is Gui already.
    applyMouseMode();
    switch (hudMode) {
    case HudMode::Turret:
        enterTurretView(selectedTurret);
        return;
    case HudMode::Command:
        if (turretControl)
            turretControl->takeSelectedTurrets();
        else
            enterCommandView(selectedTurrets, false);
        return;
    case HudMode::Flight:
        showFlightParts();
        return;
    }
}

// Does nothing when the HUD is already hidden. The constructor therefore calls hideStep directly,
// because shown starts out false while the parts still have to be taken off the screen.
void ShipHud::hide()
{
    if (!shown)
        return;
    shown = false;
    hideStep(hudMode);
}

void ShipHud::hideAllParts()
{
    for (HudMode mode : {HudMode::Flight, HudMode::Turret, HudMode::Command})
        hideStep(mode);
}

void ShipHud::hideStep(HudMode mode)
{
    // Hiding the sheet takes its child windows along. The crosshairs, grids and markers are built
    // in the ship's scene instead, so they have to be hidden one by one.
    hideWindow("HUD");
    commonHide();
    if (mode != HudMode::Flight)
        crosshairs.removeAll();
    if (mode == HudMode::Command)
        cancelCommandClick();
}

void ShipHud::commonHide()
{
    crosshair->setVisible(false);
    showFloorGrid(false);
    momentumGrid->setShown(false);
    worldMarkers.removeRelationMarkers(world.getShips());
    objectiveMarkers.detachSets();
    hideManeuverCursor();
    // Besides hiding the cursor, this stops its timer and keeps mouse moves from bringing it back
    // while the HUD is away. applyMouseMode opens it again for the GUI mode.
    setCursorAutoShow(false);
}

void ShipHud::setMouseModeGui()
{
    // Applying the mode centres the pointer, so a repeated call would pull a free cursor back to
    // the middle of the screen.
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
        // setCursorAutoShow(true) has just shown the cursor and started its timer. Hiding it again
        // leaves the permission on but the screen clear, until showMouseCursorBriefly is called.
        hideMouseCursor();
        return;
    case MouseMode::Rotate:
        centreMouse();
        maneuverCursor->detach();
        setCursorAutoShow(false);
        return;
    case MouseMode::Maneuver:
    case MouseMode::Turret:
        // refreshHover gives the hover look to the crosshair in some modes and to the maneuver
        // cursor in these two. Both start plain, or the crosshair would keep a hover look that
        // nothing here takes back.
        plainCursors();
        centreMouse();
        setCursorAutoShow(false);
        maneuverCursor->attach();
        return;
    }
}

void ShipHud::showMouseCursorBriefly()
{
    // Keeps the GUI cursor away in the modes that steer, rotate or aim, whatever calls this.
    // Otherwise each call starts the full 5 s again.
    if (!cursorAutoShow)
        return;
    showDefaultMouseCursor();
    cursorTimerActive = true;
    cursorTimer = cursorShownSeconds;
}

// The :: in the call picks the GUI helper of the same name; without it the method would call
// itself without end.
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
    // The position is in pixels of the GUI surface: 1920 by 1080 gives 960 and 540.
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
    // The offsets add up from call to call until resetHudOffset. With x = 8 and a factor of 1 the
    // window moves 8 * 0.25 = 2 pixels to the right.
    position.d_x.d_offset += x * hudSwayShare * factor;
    position.d_y.d_offset += y * hudSwayShare * factor;
    window->setPosition(position);
}

void ShipHud::resetHudOffset()
{
    CEGUI::Window* window = getWindow("HUD");
    CEGUI::UVector2 position = window->getPosition();
    // Only the pixel part is cleared; the relative part of the position, d_scale, keeps its value.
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
    const AmmoGauges::InRange inRange = updateAmmoGauges();
    // A view change may have set target to null, so it is settled here before the test below reads
    // it.
    followTarget();
    if (target && ship)
        refreshTarget(ship->getTargetDistance(), inRange, seconds);
    else
        hideTargetPanel();
    placeCrosshair();
    turnOrientationBar();
    maneuverCursor->step(seconds);
}

void ShipHud::placeCrosshair()
{
    const Ogre::SceneNode* aim = cameraRig ? cameraRig->getLookAtNode() : nullptr;
    if (!camera || !aim)
        return;
    // Projection times view takes a world position into clip space, so the node's derived position
    // is needed; its local one would be wrong under a parent node. The factors cannot be swapped,
    // since Ogre multiplies column vectors from the left.
    crosshair->place(camera->getProjectionMatrix() * camera->getViewMatrix(), aim->_getDerivedPosition());
}

float ShipHud::rollDegrees(const Ogre::Quaternion& orientation)
{
    return getRollFromQuaternion(orientation).valueDegrees();
}

void ShipHud::turnOrientationBar()
{
    if (!ship)
        return;
    // Only the z angle is set, which turns the bar within the plane of the screen; pitch and yaw
    // do not tilt it.
    getWindow(orientationBarPath)
        ->setRotation(CEGUI::Quaternion::eulerAnglesDegrees(0.0f, 0.0f, rollDegrees(ship->getOrientation())));
}

// Also the first half of the command view's step: the turret looked through measures its own distance.
void ShipHud::turretViewStep(float seconds)
{
    if (camera)
        crosshairs.place(*camera);
    maneuverCursor->centre();
    const AmmoGauges::InRange inRange = updateAmmoGauges();
    followTarget();
    if (target && ship)
        refreshTarget(viewTargetDistance(), inRange, seconds);
    turnOrientationBar();
}

void ShipHud::commonStep(float seconds)
{
    // After the target is settled, so a new target's picture is never drawn where the model was built.
    if (targetImage) {
        targetImage->updateTracking();
        targetImage->update(seconds);
    }
    // The test comes before the subtraction, so a refresh waits for the frame after the count went
    // below zero. With frames of 0.02 s the timer goes 0.033, 0.013, -0.007 and then refreshes,
    // which is every third frame. It also starts at 0, so the first shown frame only counts down.
    if (panelTimer < 0.0f) {
        refreshMessageLines();
        if (ship)
            shipPanel.refresh(*ship);
        controlBoxes.refresh();
        panelTimer = panelPeriod;
    } else {
        panelTimer -= seconds;
    }
    refreshHover();
    stepShipGauges(seconds);
    stepWorldMarkers(seconds);
    // Only the speed along the ship's own z axis is passed on, so sideways and vertical drift do
    // not drive the brackets.
    if (ship)
        momentumGrid->animate(ship->getLocalLinearVelocity().z, seconds);
    floorGrid->update(seconds);
    if (ship)
        damageImages.update(*ship, seconds);
}

void ShipHud::stepShipGauges(float seconds)
{
    if (!ship)
        return;
    thrusterGauges.update(*ship, seconds);
    hangarPanel.update();
    gravityDrivePanel.update(target);
}

void ShipHud::stepWorldMarkers(float seconds)
{
    if (!camera)
        return;
    worldMarkers.stepRelationMarkers(world.getShips(), ship, target, *camera);
    objectiveMarkers.step(*camera);
    worldMarkers.stepPointMarkers(*camera);
    markerRefreshTimer -= seconds;
    // Comes before placeStrip, so a new strip is placed in the frame that builds it. The overshoot
    // is not carried over: with frames of 0.4 s the count reaches -0.2 at the eighth, so the strip
    // is rebuilt after 3.2 s and waits a full 3 s again.
    if (markerRefreshTimer < 0.0f)
        rebuildDirectionStrip();
    worldMarkers.placeStrip(*camera);
}

void ShipHud::rebuildDirectionStrip()
{
    worldMarkers.rebuildStrip(world.getMapObjectMarkers(), world.getMissionMarkers());
    markerRefreshTimer = markerRefreshPeriod;
}

Ogre::Billboard* ShipHud::placePointMarker(const Ogre::Vector3& position)
{
    return worldMarkers.placePointMarker(position);
}

void ShipHud::movePointMarker(const Ogre::Billboard* handle, const Ogre::Vector3& position)
{
    worldMarkers.movePointMarker(handle, position);
}

void ShipHud::removePointMarkersOf(const Ogre::Billboard* handle)
{
    worldMarkers.removePointMarkersOf(handle);
}

// The steering and aiming mouse modes show what the pointer names on the maneuver cursor, the others on
// the crosshair.
void ShipHud::refreshHover()
{
    const bool hovering = refreshMouseOver();
    // Only a change reaches the cursors, so an unchanged hover costs no call on them.
    if (hovering == hoverState)
        return;
    hoverState = hovering;
    if (mouseMode == MouseMode::Maneuver || mouseMode == MouseMode::Turret)
        maneuverCursor->setHover(hovering);
    else
        crosshair->setHover(hovering);
}

void ShipHud::onObjectRemoved(PhysicalObject* object)
{
    if (radar)
        radar->removeObject(object);
    // refreshMouseOver reads the name of this object on later frames, so the pointer must not
    // outlast it.
    if (object == hovered)
        hovered = nullptr;
    objectiveMarkers.remove(object);
    if (object == target)
        setTarget(nullptr);
    // A view change forgets the target before the panel lets go of it; the picture never outlives its object.
    if (targetImage && object && targetImage->getTrackedNode() == object->getNode())
        targetImage->stopTracking();
    // clearShip makes the panels, the radar and the grids let go of the ship and then hides the
    // HUD.
    if (object == ship)
        clearShip();
}

void ShipHud::refreshMessageLines()
{
    setWindowText("HUD/txtGui", world.getMessages().get(WorldFactory::GuiLine).text);
    setWindowText("HUD/txtCombat", world.getMessages().get(WorldFactory::CombatLine).text);
    setWindowText("HUD/txtEconomy", world.getMessages().get(WorldFactory::EconomyLine).text);
    setWindowText("HUD/txtLocalShip", ship ? ship->getOrderStatusText() : " ");
}

bool ShipHud::refreshMouseOver()
{
    // The answer also decides the cursor's hover look. Pointing at the current target counts as no
    // hover, and so does any object while the mouse rotates the view.
    if (mouseMode == MouseMode::Rotate || !hovered || hovered == target) {
        hideWindow(mouseOverPath);
        return false;
    }
    setWindowText(mouseOverPath, hovered->getDisplayName());
    return true;
}

void ShipHud::setMissionHudText(const std::vector<std::string>& lines)
{
    // The text begins with a blank, so it is not empty even without lines. Lines are joined with
    // nothing between them, "a" and "b" giving " ab", so a caller that wants line breaks must put
    // them into the lines.
    std::string text = " ";
    for (const std::string& line : lines)
        text += line;
    getWindow("HUD/txtMissionHUDText")->setText(text);
}
