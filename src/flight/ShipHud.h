#pragma once
// ShipHud: the flight HUD of ship mode, over the windows of the "HUD" layout.
// - Made and deleted by the ship controller; shows the world's three message lines and the flown
//   ship's status, the ship's health and speed, the target panel with its health, speed and distance,
//   the locked-target bracket on the target when it is on screen and the off-screen arrow otherwise,
//   the aim lead of the guns, the weapons' in-range lights and the target's shield,
//   the mission text and the name of the object under the pointer.
// - Promises: nothing is refreshed while it is hidden; a target that leaves the world is dropped at once.
// - Owns the radar when it is given a camera environment; the radar's blips follow the objects that the
//   controller reports and mark the target.
// - In the turret and command views it keeps the turret looked through or the turrets commanded, shows
//   them on the turret boxes (the command view shows the boxes' panel) and hands the boxes the player
//   changes back to the controller.
// - The command view gives the ship click orders (go to, thrust to, turn toward) through the command
//   marker: a first press arms the marker, which the movement keys and the camera then place, and a second
//   press (or target_select) orders the ship there. Its toggles switch turret-only targeting, the
//   turrets' automatic tracking, the manual fire of the primary turrets and all weapons at once.
// - Each turret the player aims in those views shows a crosshair where its barrel points.
// - Mouse modes: GUI leaves a free cursor that a move shows for 5 s; ROTATE, MANEUVER and TURRET hide it,
//   and MANEUVER and TURRET show the maneuver cursor instead, which turns to its "on" look while the
//   pointer names an object. Hiding the HUD hides both cursors.
// - Objects that carry a mission objective wear a mark in the objective's colour, or one on the screen's
//   edge that points to them when they are out of view.
// - The camera's shake sways the whole "HUD" window by pixel offsets.
// - Flight aids: the crosshair over the point the camera looks at (flight view only), the momentum grid's
//   brackets streaming past the ship, the floor grid under it (while the player's setting allows), and
//   "HUD/OrientationBar" turned by the ship's roll in every view.
// - The ship-control boxes (ShipControlBoxes) show who flies the ship, its speed control and its loads, and act
//   on the ship when clicked.
// - The ship's own gauges: the ship panel's speeds, strafe, health and shield (ShipPanel), the thruster gauges and
//   the afterburner's charge (ThrusterGauges), the damage-direction images (DamageImages), the ammunition of the
//   view's weapons (AmmoGauges, chosen again by every view entry) and the hangar and gravity-drive panels of a ship
//   that has them (HudHangarPanel, GravityDrivePanel).
// - World markers: a relation mark on every other ship in view, point markers at way points, and the
//   direction strip of nearby map objects and map missions, rebuilt every 3 s from the world.
#include <memory>
#include <string>
#include <vector>

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include "data/Hud_LibraryObject.h"
#include "data/WeaponType.h"
#include "flight/AmmoGauges.h"
#include "flight/CommandMarker.h"
#include "flight/CommandViewBoxes.h"
#include "flight/Crosshair.h"
#include "flight/DamageImages.h"
#include "flight/GravityDrivePanel.h"
#include "flight/HudHangarPanel.h"
#include "flight/ManeuverCursor.h"
#include "flight/MomentumGrid.h"
#include "flight/ObjectiveMarkers.h"
#include "flight/ShipCommand.h"
#include "flight/ShipControlBoxes.h"
#include "flight/ShipPanel.h"
#include "flight/ThrusterGauges.h"
#include "flight/TurretBoxes.h"
#include "flight/TurretCrosshairs.h"
#include "flight/WorldMarkers.h"
#include "view/RttTrackImageHandler.h"

namespace Ogre {
class Camera;
}
class CameraEnvironment;
class DataLibrary;
class InterfaceCuePlayer;
class Missile;
class Options;
class PhysicalObject;
class Radar;
class RttTarget;
class Ship;
class ShipCam;
class TacticalGrid;
class Turret;
class TurretViewControl;
class WorldFactory;

// What the HUD takes besides the world: the definitions for its look with the player's colour-blind
// choice, and for the radar the camera settings and the render target of its picture (no environment:
// no radar).
struct HudServices
{
    const DataLibrary* library = nullptr;
    bool colourBlind = false;
    const CameraEnvironment* environment = nullptr;
    std::unique_ptr<RttTarget> radarTarget;
    // The live picture of the target ("HUD_TRACK"); none: no picture.
    std::unique_ptr<RttTrackImageHandler> targetImage;
    // Where the turret boxes the player changes go; none: the boxes change nothing.
    TurretViewControl* turretControl = nullptr;
    // The player's turret tracking choice; none: the tracking box keeps its state.
    Options* options = nullptr;
    // The ship camera's rig: its heading places the command marker and its held inputs move the view, and
    // the crosshair sits over the point it looks at.
    ShipCam* cameraRig = nullptr;
    // Where the target and tracking cues play; none: silent.
    InterfaceCuePlayer* cues = nullptr;
};

class ShipHud
{
public:
    enum class MouseMode { Gui = 0, Rotate = 7, Maneuver = 8, Turret = 9 };
    enum class HudMode { Flight = 0, Turret = 1, Command = 2 };
    enum class CommandClick { None = 0, GoTo = 1, Thrust = 2, Turn = 3 };

    ShipHud(WorldFactory& world, Ship* ship, Ogre::Camera* camera, HudServices services = {});
    ~ShipHud();
    ShipHud(const ShipHud&) = delete;
    ShipHud& operator=(const ShipHud&) = delete;

    void update(float seconds);
    // Showing enters the view the HUD was left in; hiding takes the windows, cursors and marks off the screen.
    void show();
    void hide();
    void toggle();
    // The hide steps of all three views, whether shown or not; the shown flag stays as it is.
    void hideAllParts();
    bool isShown() const { return shown; }
    // GUI again does nothing; the others apply even when they are the mode already.
    void setMouseModeGui();
    void setMouseModeManeuver();
    void setMouseModeRotate();
    void setMouseModeTurret();
    MouseMode getMouseMode() const { return mouseMode; }
    // The GUI cursor for 5 s, while the cursor may show itself.
    void showMouseCursorBriefly();
    void hideMouseCursor();
    void setCursorAutoShow(bool on);
    // The GUI cursor to the middle of the screen.
    void centreMouse();
    // The mouse's offset from the centre, -1..1 on each axis with y down.
    void moveManeuverCursor(float x, float y);
    void hideManeuverCursor();
    const ManeuverCursor& getManeuverCursor() const { return *maneuverCursor; }
    // Adds x and y times 0.25 times the factor to the "HUD" window's pixel offsets.
    void swayHud(float x, float y, float factor);
    void resetHudOffset();
    HudMode getHudMode() const { return hudMode; }
    // The view the HUD follows; the turret and command views keep the flight view's panels. The radar
    // turns with the ship in the flight view and with the camera in the others. The flight and turret
    // views forget the stored target (the panel stays until the next frame) and any armed click. While
    // shown, the "HUD" sheet is shown with "HUD/CommandWeapons" in the command view only.
    void setHudMode(HudMode mode);
    // The "HUD" sheet becomes the GUI sheet and shows, with or without the command view's weapon boxes.
    void showHudSheet(bool withCommandWeapons);
    // The flight view of the orbit camera: both cursors plain.
    void enterFlightView();
    // The flight view of the chase and cockpit cameras; the former shows the maneuver cursor for 3 s.
    void showFlightParts();
    void showCockpitParts();
    // The turret view looks through the turret: the HUD target is cleared and so is the turret's.
    void enterTurretView(Turret* turret);
    // The command view over the turrets with the turret boxes' panel; each turret takes the HUD target.
    void enterCommandView(const std::vector<Turret*>& turrets, bool turretMouse);
    void clearTurretSelection();
    // Leaving the turret or command view: the selection is cleared and the target display measures the
    // bracket, the arrow and the aim lead again.
    void bindTargetWindows();
    Turret* getSelectedTurret() const { return selectedTurret; }
    const std::vector<Turret*>& getSelectedTurrets() const { return selectedTurrets; }
    // The turret boxes show these turrets (the armed ones without the primary ones).
    void setBoxTurrets(std::vector<Turret*> turrets) { boxTurrets = std::move(turrets); }
    // "cbaHUD" becomes the look when it exists; otherwise nothing changes.
    void selectHud();
    // The ship's name, pilot and afterburner gauge, the damage images cleared and the ability bar faint;
    // with show now the flight view is shown (the caller checks that the ship-switch panel is closed),
    // else the view becomes the flight view. No ship is clearShip.
    void setShip(Ship* newShip, bool showNow = false);
    // No ship: the radar and the picture let go, the turret selection is dropped and the HUD hides.
    void clearShip();

    // The target of the view: the flown ship's own in the flight view, the turret's (else the HUD's) in the
    // turret view, the HUD's in the command view. A new HUD target goes to the turrets of the command view.
    PhysicalObject* getTarget() const;
    PhysicalObject* getShownTarget() const { return target; }
    void setTarget(PhysicalObject* object);
    void setMarkerTarget(PhysicalObject* object) { hovered = object; }
    PhysicalObject* getMarkerTarget() const { return hovered; }
    void setMissionHudText(const std::vector<std::string>& lines);
    void onObjectRemoved(PhysicalObject* object);
    // The radar gets the object; an objective also becomes a marked object.
    void addObject(PhysicalObject* object);
    // The object is marked as an objective once; marking it again changes nothing. A removed object is unmarked.
    void addMarkedObject(PhysicalObject* object);
    std::vector<PhysicalObject*> getMarkedObjects() const { return objectiveMarkers.getObjects(); }
    const ObjectiveMarkers& getObjectiveMarkers() const { return objectiveMarkers; }
    // A way point's marker; the billboard is its handle.
    Ogre::Billboard* placePointMarker(const Ogre::Vector3& position);
    void movePointMarker(const Ogre::Billboard* handle, const Ogre::Vector3& position);
    void removePointMarkersOf(const Ogre::Billboard* handle);
    const Crosshair& getCrosshair() const { return *crosshair; }
    const MomentumGrid& getMomentumGrid() const { return *momentumGrid; }
    const TacticalGrid* getFloorGrid() const { return floorGrid.get(); }
    // The player's settings: acted on only when they change.
    void setGridVisible(bool visible);
    void setMomentumGridEnabled(bool enabled) { momentumGrid->setEnabled(enabled); }
    // The roll of an orientation in degrees, as the orientation bar turns by it.
    static float rollDegrees(const Ogre::Quaternion& orientation);
    void addIncomingMissile(Missile* missile);

    // The ship-control boxes, refreshed from the ship with the ship panel.
    ShipControlBoxes& getControlBoxes() { return controlBoxes; }
    // The maneuvering and SPROG boxes, which the controller keeps in step with its state.
    CommandViewBoxes& getCommandViewBoxes() { return commandViewBoxes; }

    // Commands of the command and turret views, handed over by the controller.
    void executeCommandViewCommand(ShipCommand command);
    void executeTurretViewCommand(ShipCommand command);
    // Runs the held commands that the command view uses and takes them out of the list; nothing while hidden.
    void filterCommandViewHeldCommands(std::vector<ShipCommand>& held);
    bool isCommandClickArmed() const { return hudMode == HudMode::Command && click != CommandClick::None; }
    CommandClick getCommandClick() const { return click; }
    void cancelCommandClick();
    const CommandMarker& getCommandMarker() const { return marker; }
    const TurretCrosshairs& getTurretCrosshairs() const { return crosshairs; }
    // A picked object (null: none): the turret's target in the turret view, the commanded turrets' (and
    // the ship's order) in the command view, the ship's order in the flight view.
    void selectObject(PhysicalObject* object);
    void setSelectedTurretsTarget(PhysicalObject* object);

    // The fraction as a percentage with its colour tag: green, yellow below 75, red below 45.
    static std::string formatPercent(float fraction);
    // The aim lead shows for a projectile weapon up to 1.5 ranges from its target.
    static bool showsAimLead(WeaponType type, float distance, float range);

private:
    // The weapon the target display measures against: the flown ship's primary weapon, or the turret looked
    // through, or the first turret commanded.
    struct WeaponReference
    {
        Ogre::Vector3 aimPoint;
        WeaponType type;
        float distance;
        float range;
    };
    // Relative half sizes of the bracket and the aim lead; the arrow's text keeps the bracket's.
    struct TargetWindowSizes
    {
        Ogre::Vector2 lockedHalf;
        Ogre::Vector2 aimLeadHalf;
    };

    void hideStep(HudMode mode);
    void flightViewStep(float seconds);
    void turretViewStep(float seconds);
    void commandViewStep();
    // The marker of the order the ship carries out, for a ship whose AI flies it.
    void showOrderMarker();
    void buildOrderMarker(int orderType);
    void postClickDistance();
    Ogre::Radian cameraYaw() const;
    void armGoToClick();
    void armThrustClick();
    void armTurnClick();
    void handOverTurrets();
    void executeArmedClick();
    void orderGoTo();
    void orderThrust();
    void orderTurn();
    void orderReturnToNeutral();
    void afterOrder();
    // The crew took the ship over or handed it back: the mouse follows, and so do the turrets of the view.
    void crewControlChanged();
    bool moveArmedMarker(ShipCommand command);
    void toggleTurretTargetOnly();
    void toggleTracking();
    void applyTracking();
    void setTrackingFromOption();
    void togglePrimary();
    void allTurretsAuto();
    void orderOnObject(PhysicalObject* object);
    void commonStep(float seconds);
    void followTarget();
    // The view's primary weapon and the ship's secondary one go to the ammunition gauges.
    void chooseAmmoGauges();
    AmmoGauges::InRange updateAmmoGauges();
    WeaponReference weaponReference();
    void refreshMessageLines();
    // The gauges and panels of the ship itself, every frame.
    void stepShipGauges(float seconds);
    float viewTargetDistance() const;
    void hideTargetPanel();
    void refreshTarget(float distance, AmmoGauges::InRange inRange, float seconds);
    void refreshTargetShield();
    void spinAimLead(bool primaryInRange, float seconds);
    // True when the target is on screen (the bracket is placed), false when the arrow is.
    bool placeMarkers();
    void placeAimLead(const WeaponReference& reference);
    void placeArrow();
    bool refreshMouseOver();
    void refreshHover();
    void applyMouseMode();
    void stepCursorTimer(float seconds);
    // Off the screen with the HUD: the objective marks and both cursors.
    void commonHide();
    void buildFloorGrid(const Hud_LibraryObject* definition);
    void followShip();
    void showFloorGrid(bool on);
    void placeCrosshair();
    void turnOrientationBar();
    void stepWorldMarkers(float seconds);
    void rebuildDirectionStrip();
    void plainCursors();
    void useDefinition(const char* hudId);
    void refreshTurretBoxes();
    void trackTarget();
    void onTurretBoxChanged();

    WorldFactory& world;
    Ship* ship;
    Ogre::Camera* camera;
    bool shown = false;
    MouseMode mouseMode = MouseMode::Gui;
    HudMode hudMode = HudMode::Flight;
    PhysicalObject* target = nullptr;
    PhysicalObject* hovered = nullptr;
    float panelTimer = 0.0f;
    float frameTime = 0.0f;
    TargetWindowSizes windowSizes;
    float aimLeadDegrees = 0.0f;
    bool cursorAutoShow = true;
    bool cursorTimerActive = false;
    float cursorTimer = 0.0f;
    bool hoverState = false;
    const DataLibrary* library;
    HudRadarColours radarColours;
    std::unique_ptr<Radar> radar;
    // Declared after the radar so it goes first.
    std::unique_ptr<RttTrackImageHandler> targetImage;
    TurretViewControl* turretControl;
    Options* options;
    ShipCam* cameraRig;
    InterfaceCuePlayer* cues;
    CommandClick click = CommandClick::None;
    // The AI order type whose marker is shown; 0 after arming or ordering, so the next frame rebuilds it.
    int shownOrderType = 0;
    bool turretTargetOnly = false;
    CommandMarker marker;
    std::unique_ptr<ManeuverCursor> maneuverCursor;
    TurretCrosshairs crosshairs;
    Turret* selectedTurret = nullptr;
    std::vector<Turret*> selectedTurrets;
    std::vector<Turret*> boxTurrets;
    ObjectiveMarkers objectiveMarkers;
    // After the objective marks, whose go-to set its point markers use.
    WorldMarkers worldMarkers;
    std::unique_ptr<Crosshair> crosshair;
    std::unique_ptr<MomentumGrid> momentumGrid;
    std::unique_ptr<TacticalGrid> floorGrid;
    bool floorGridSetting = true;
    // Counts down to the next rebuild of the direction strip; the first shown frame rebuilds it.
    float markerRefreshTimer = 0.0f;
    TurretBoxes turretBoxes{[this] { onTurretBoxChanged(); }};
    ShipControlBoxes controlBoxes{cues, [this] { crewControlChanged(); }};
    ShipPanel shipPanel;
    ThrusterGauges thrusterGauges;
    DamageImages damageImages;
    AmmoGauges ammoGauges;
    HudHangarPanel hangarPanel{cues};
    GravityDrivePanel gravityDrivePanel{cues, [this] { return getTarget(); }};
    CommandViewBoxes commandViewBoxes{turretControl, cues, [this] { applyTracking(); }};
};
