#pragma once
// ShipController: the player's seat in ship mode.
// - Holds the ship the player flies (the world's command ship, else its player ship; none is allowed),
//   the ship camera rig on the game state's "ShipCamera" and the flight HUD, and turns the input that
//   the game state forwards in ship mode into ship-mode commands.
// - Created by the game state when the player enters space and deleted when the player leaves it; the
//   game state calls `update` every frame of ship mode and the held-command polls before it.
// - Promises: with no controlled ship, or after defeat, every input and step does nothing; a pressed
//   command runs its shared part and then the part of the HUD's view; a turn command turns the ship the
//   way its name says; refused commands show nothing unless they name a message or the deny cue.
// Commands are in ShipControllerCommands.cpp, the camera views, mouse modes and turret groups in
// ShipControllerViews.cpp, the joystick's flight axes, the aim pick, the hit sounds and the speed effect in
// ShipControllerFeedback.cpp, the mouse's steering and the look-to-turn mode in ShipControllerSteering.cpp; the
// enemy cycle and the turret-group cycle are their own.
// - Each flight frame the object under the aiming point (the cursor while the mouse steers, else the
//   screen's centre) becomes the HUD's marker target, which a left click (target_select) selects.
#include <OgreVector.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DialogType.h"
#include "flight/AimPicker.h"
#include "flight/CameraShake.h"
#include "flight/FlightAxes.h"
#include "flight/ShipCommand.h"
#include "flight/ShipCycle.h"
#include "flight/ShipHud.h"
#include "flight/SpeedRamp.h"
#include "flight/SpeedSlider.h"
#include "flight/TargetCycle.h"
#include "flight/TurretViewControl.h"
#include "frontend/KeyTaps.h"
#include "game/FlightTargetLink.h"
#include "view/CameraMode.h"
#include "view/ShipCamController.h"

class CameraTurret;
class FlownShip;
class FlownTurret;
class GameState;
class InterfaceSoundCues;
class Missile;
class PhysicalObject;
class Ship;
class ShipCam;
class ShipModeCommands;
class ShipSwitchPanel;
class SoundObject;
class Turret;
class WorldFactory;
namespace Ogre {
class Camera;
}

class ShipController : public ShipCamController, public TurretViewControl, public FlightTargetLink
{
public:
    enum class PanelState { Flight = 0, ShipSwitch = 1 };
    // How the mouse steers in the flight view: the ship turns towards the cursor's offset from the screen's
    // centre, or the mouse turns the camera and the ship turns towards where it looks.
    enum class MouseLookMode { Cursor = 0, LookToTurn = 1 };

    // takeControl: the crew's AI stops flying the ship.
    ShipController(GameState& gameState, bool takeControl);
    ~ShipController() override;
    ShipController(const ShipController&) = delete;
    ShipController& operator=(const ShipController&) = delete;

    void update(float seconds);

    // Ship mode.
    void enterShipMode(bool fadeIn, Ogre::Camera* fromCamera, bool transition);
    void resumeFlightView();
    void leaveShipMode();
    void suspendShipMode();
    bool handleEscape();
    void declareDefeat(PhysicalObject* object);
    bool isDefeated() const { return defeated; }
    bool isInShipMode() const { return flying; }
    bool isControlEnabled() const { return controlEnabled; }
    void toggleShipSwitchPanel();
    bool isShipSwitchPanelOpen() const override { return panelState == PanelState::ShipSwitch; }
    // The game state's panel (none is allowed); it is told the controlled ship.
    void setShipSwitch(ShipSwitchPanel* panel);

    // The controlled ship. Taking a ship binds the camera, the HUD and the ship-switch panel to it and tells
    // the game state; releasing it gives the ship back to its crew's AI and tells the game state when asked.
    // Both do nothing without a ship.
    void takeControl(Ship* newShip, bool withCamera);
    void releaseControl(bool notify);
    void switchToShip(Ship* newShip);
    // The game state's target: nothing when the ship already is the controlled one. A ship taken outside ship
    // mode is flown to by the camera's ship-switch move when ship mode is entered again.
    void setControlledShip(Ship* newShip, bool withCamera);
    // False after defeat; without the game state's permission it says so with the deny cue.
    bool canSwitchShips();
    // A step of the ship cycle; true when it switched ("Ship changed...").
    bool switchToNextShip();
    bool switchToPreviousShip();

    // HUD forwarders.
    void showHud();
    void hideHud();
    // Every view's parts off the screen, the HUD's shown state kept (a cutscene's start).
    void hideHudParts();
    // The HUD's mission text shows the map's status lines of the running missions.
    void refreshMissionHudText();
    bool isHudShown() const { return hud && hud->isShown(); }
    // The mouse flies the ship or turns the camera (every mouse mode but the GUI's): the cursor is then a stick
    // moved by the mouse's motion, not the system pointer.
    bool steersWithMouse() const { return hud && hud->getMouseMode() != ShipHud::MouseMode::Gui; }
    ShipHud* getHud() const { return hud.get(); }
    PhysicalObject* getHudTarget() const override { return hud ? hud->getTarget() : nullptr; }
    // The HUD selects the object as its target (nothing without a HUD).
    void selectObject(PhysicalObject* object) override;

    // Input forwarded by the game state in ship mode.
    void onKeyPressed(int key);
    void onKeyReleased(int key);
    void onMouseMoved(float x, float y, float relativeX, float relativeY, float wheel);
    void onMouseButtonPressed(int button);
    void onMouseButtonReleased(int button);
    void onJoystickButtonPressed(int button, int device);
    void onJoystickAxisMoved(int axis, int value, int device);
    void onJoystickSliderMoved(int slider, int x, int y, int device);
    void onJoystickPovMoved(int pov, int direction, int device);
    void pollHeldKeys();
    void pollHeldMouseCommands();
    void pollHeldJoystickCommands();

    // Commands (ShipControllerCommands.cpp).
    void executeCommand(int commandId);
    void executeCommonCommand(ShipCommand command);
    void executeFlightCommand(ShipCommand command);
    void runHeldFlightCommands(const std::vector<ShipCommand>& commands);
    void targetObject(PhysicalObject* object);
    bool isPilotBlocked() const;

    // Crew orders and SPROG mode (ShipControllerOrders.cpp). The wingman orders skip the controlled ship.
    void cancelCurrentOrder() override;
    void toggleSprogMode() override;
    void setSprogMode(bool on) override;
    void setManeuveringControl(bool on) override;
    // Flips the command view's maneuvering control and says which; while on (and the crew does not fly the
    // ship) the ship turns every frame towards the point 1000 units ahead of the camera.
    void toggleManeuveringControl() override;
    bool isManeuveringControl() const { return maneuveringControl; }
    // The mouse mode follows a crew change made on the HUD, unless the ship-switch panel holds the mouse.
    void onCrewControlChanged() override;
    bool isSprogMode() const { return sprogMode; }
    void orderWingmenAttackTarget();
    void orderWingmenHold();
    void orderWingmenFormUp();
    void orderRepairShips();
    void engageGravityDrive();
    // The gravity hop before the current target, the last from the first and the first from none.
    void selectPreviousHop();

    // Common commands that act on the controlled ship.
    // With control and a ship: the crew takes the ship over or hands it back, and says which.
    void toggleCrewControl();
    // One fighter from the hangars, or every fighter and docked ship, with the confirm cue.
    void launchFighters();
    void launchAllFighters();

    // Camera views and mouse modes (ShipControllerViews.cpp).
    void setCameraCockpitActual();
    void enterCockpitActualIfFlying();
    void setCameraCockpit();
    void setCameraChase();
    // The flown ship goes through a gate: the camera takes the chase view to watch it go, whoever flies it.
    void showGateExit();
    void setCameraOrbital();
    void setCameraTurret();
    void setCameraCommand();
    void enableMouseGui();
    void updateMouseMode();
    void setMouseModeGui();
    void setMouseModeManeuver();
    void setMouseModeRotate();
    void setMouseModeTurret();
    void leaveHudView();
    void leaveTurretView() override;

    // The turrets the player controls (ShipControllerViews.cpp), called by the HUD's turret and command
    // views too. Roles: a turret looked through or selected is aimed by the player (defense); one given up
    // goes to point defense; leaving a view gives every armed turret its remembered role back.
    void clearTurretSelection() override;
    // The turret view looks through the turret.
    void setCurrentTurret(Turret* turret) override;
    // The command view over the turrets, with the primary turrets too while the HUD's primary box is
    // ticked; turretMouse puts the mouse in the turret mode.
    void selectTurrets(const std::vector<Turret*>& turrets, bool turretMouse) override;
    void takeSelectedTurrets() override;
    void setPrimaryTurretsManual(bool manual) override;
    // The all-weapons toggle: from a single group it announces "No Turrets", selects none and starts
    // again at All; otherwise the next group.
    void restartTurretGroups() override;
    bool isPrimaryManualChecked() const;
    // The turrets without the primary ones (those whose remembered role is the parent's target).
    static std::vector<Turret*> dropPrimaryTurrets(std::vector<Turret*> turrets);
    int getTurretGroup() const { return turretGroup; }
    const std::vector<Turret*>& getSelectedTurrets() const { return selectedTurrets; }
    Turret* getCurrentTurret() const { return currentTurret; }
    void runHeldCameraCommands(std::vector<ShipCommand>& commands);

    // The look-to-turn mode (ShipControllerSteering.cpp). Setting the mode it has does nothing; every switch puts
    // the cursor back at the centre. Only the toggle gives the camera its straight-ahead view and the options'
    // field of view back: switched off by the setting, the view stays as it was.
    void setMouseLookMode(MouseLookMode mode);
    void setMouseLookToManeuver(bool on) { setMouseLookMode(on ? MouseLookMode::LookToTurn : MouseLookMode::Cursor); }
    // The flight view's toggle: nothing with the free (GUI) mouse; the cockpit view only ever switches it off.
    void toggleMouseLook();
    MouseLookMode getMouseLookMode() const { return mouseLookMode; }
    ShipCam* getCamera() const { return camera.get(); }

    // The flown ship's visibility (its model, docks, effects, turrets and trails), from the camera and the
    // game state; the toggle flips it from the model's visibility. Nothing without a flown ship.
    void setShipVisible(bool visible);
    void toggleShipVisible();
    // The turrets the ship shows in the cockpit view.
    void updateCockpitWeapons();

    // What the ship camera asks of the controller.
    void setShipFlag(bool visible) override { setShipVisible(visible); }
    void refreshCockpitWeapons() override { updateCockpitWeapons(); }
    // Time comes back from the switch's slow motion, unless the ship-switch panel holds it.
    void requestSlowMotion() override;
    void setMouseManeuver() override { setMouseModeManeuver(); }
    void playShipSwitchMove() override;

    // World events.
    // True when the loss defeats the player: a critical object; the player's own ship in the main game; the
    // controlled ship with no ship left to switch to. Losing the controlled ship stops control for two seconds,
    // after which the next ship of the cycle is taken, or the defeat is declared.
    bool onObjectDestroyed(PhysicalObject* object);
    void onObjectRemoved(PhysicalObject* object);
    void addObject(PhysicalObject* object);
    // The HUD marks the object as an objective, once.
    void addMarkedObject(PhysicalObject* object);
    // The radar keeps a launched missile when it is aimed at the controlled ship.
    void addIncomingMissile(Missile* missile);
    // An explosion that shakes went off near the camera: the flown ship's own shake triggers are tried first
    // while the player has control, and an explosion shake starts only when none fired.
    void onNearbyExplosion();
    const CameraShake& getShake() const { return shake; }

    Ship* getShip() const { return ship; }
    Ogre::Vector3 getCameraPosition() const;
    Ogre::Vector3 getShipPosition() const;

    // Options.
    void setCrewControlOverride(bool on) { crewControlOverride = on; }
    void setTurretCrewControlOnOnEnter(bool on) { turretCrewControlOnOnEnter = on; }
    void setTurretCrewControlOffOnLeave(bool on) { turretCrewControlOffOnLeave = on; }
    void setFlipMouseVert(bool on) { mouseVerticalSign = on ? -1 : 1; }
    void setFlipMouseRot(bool on) { mouseRotateSign = on ? -1 : 1; }
    void setFlipMouseVertRot(bool on) { mouseRotateVerticalSign = on ? -1 : 1; }
    // The HUD's floor grid and momentum brackets.
    void setGridVisible(bool on);
    void setMomentumGridEnabled(bool on);
    // The ship camera's zoom step and orbit speed.
    void setZoomSpeed(float value);
    void setOrbitSpeed(float value);
    // The dust streaming past the ship camera, and the sector's particle template it is made from.
    void setDustEnabled(bool on);
    void setDustTemplate(const std::string& templateName);
    void setShakeDisabled(bool on) { shake.setDisabled(on); }
    // The HUD's colour-blind look, when a HUD exists (the choice turned off keeps the look until the next HUD).
    void selectAlternateHud();
    void setCrewControlOffOnEnter(bool on) { crewControlOffOnEnter = on; }
    void setMultiController(bool on) { flightAxes.setMultiController(on); }
    // Off whenever the program has no joystick.
    void setJoystickEnabled(bool on);
    // The options' field of view, taken by the ship camera at once (a launch or view change in progress too).
    void applyFieldOfView();
    void setJoystickAxisBinding(FlightAxes::Axis axis, int joystickAxis, int device)
    {
        flightAxes.bind(axis, joystickAxis, device);
    }
    // A joystick axis event is a flight axis when it matches a binding; true when it took the event.
    bool captureFlightAxis(int axis, int value, int device) { return flightAxes.capture(axis, value, device); }
    const FlightAxes& getFlightAxes() const { return flightAxes; }
    void setSpeedSlider(int slider, int device, bool disabled) { speedSlider.bind(slider, device, disabled); }
    // The dead zone as a share of the axis maximum; flipped axes turn the other way.
    void setJoystickSteering(float deadZoneShare, bool flipVertical, bool flipRoll);

private:
    void createCamera();
    void enterCockpitActual();
    void applyCameraOptions();
    // Leaves the HUD's turret or command view for the chase view and its cockpit parts.
    void enterChaseView();
    // The camera follows the ship (made when there was none), which a new flown-ship view describes.
    void bindCamera(bool withCamera);
    // The ship is no longer flown: its turrets and views are let go.
    void dropShip();
    // The verdict of onObjectDestroyed; losing the controlled ship releases it and starts the loss timer.
    bool judgeLoss(PhysicalObject* object);
    std::vector<Ship*> switchableShips() const;
    void updateFlight();
    // The flight view steers by the mouse in the chase and cockpit views while the mouse maneuvers; the
    // command view turns the ship towards its camera's view while maneuvering control is on.
    void applyMouseSteering();
    bool mouseMaySteer() const;
    void steerTowardsCursor();
    // The mouse turns the camera; the ship turns towards the point the camera looks at, at the camera's
    // look-ahead distance, and the camera keeps its view in the world while the ship turns under it.
    void steerTowardsCameraView();
    // The ship turns at its own rates towards its position plus the camera's view direction times distance.
    void turnShipTowardsCameraPoint(float distance);
    // The cursor and the HUD's maneuver cursor back at the screen's centre.
    void centreCursor();
    // While the loss of the flown ship counts down, the frame flies nothing; true then.
    bool updateLossTimer();
    // The flown ship was lost and its countdown is over: the ship taken meanwhile flies on, else the next own ship
    // is taken, else the player is defeated.
    void onControlledShipLost();
    void updateFeedback();
    // The joystick's flight axes turn the turret looked through, or else the ship unless its crew flies it.
    void applyJoystickAxes();
    // The object under the aiming point (the cursor while it steers, else the screen's centre) is the HUD's
    // marker target, held for 0.1 s after the point leaves it.
    void updateMarkerTarget();
    // Each raised hit flag of the flown ship is taken once and plays its sound; a weapon's hit also ripples the
    // screen where the ship shows.
    void playHitSounds();
    void rippleScreenAtShip();
    void playShipSound(std::unique_ptr<SoundObject>& sound, const char* definition, const char* name);
    // The rush of speed while the afterburner burns in the chase or cockpit view.
    void updateSpeedEffect();
    // The flown ship's afterburner and hits shake the camera.
    bool checkShakeTriggers();
    void recentreMouse();
    void runHeldCommands(std::vector<ShipCommand> commands);
    void saveHudState();
    bool isFireBlocked() const;
    void firePrimary();
    void fireSecondary();
    void turnShip(ShipCommand command);
    void thrustShip(ShipCommand command);
    void engageAfterburner();
    void changeSpeed(ShipCommand command);
    void insultTarget();
    void sayToWingmen(DialogType order);
    std::optional<float> cruiseSpeed() const;
    void selectAdjacentTarget(bool next);
    void selectMarkerTarget();
    void executeSpeedCommand(ShipCommand command);
    // The speed control of the flown ship (the HUD's smart thrust), and says which; needs the ship and the HUD.
    void toggleAutoThrust();
    void executeWingmanCommand(ShipCommand command);
    // Each wingman order with the controlled ship left out; none left denies with "No ships to command...".
    std::vector<Ship*> shipsToCommand(const std::vector<PhysicalObject*>& candidates, const std::string& none);
    PhysicalObject* currentTargetForCycle() const;
    void showMessage(const std::string& text);
    void deny();
    bool isCrewFlying() const;
    bool isScreenCovered() const;
    void refreshScreenEffectsWhenDue();
    bool mouseControlsView() const;
    static bool keepsAimInGuiMode(CameraMode view);
    void leaveCommandView();
    void releaseTurrets();
    void restoreTurretRoles();
    static void setRoles(const std::vector<Turret*>& turrets, int role);
    void selectNextTurretGroup();
    void addTurretsToSelection(const std::vector<Turret*>& turrets);
    void enterCommandView(bool turretMouse);
    void showTurretsOnHud();
    // The ship's turrets that have a weapon; the primary ones among them.
    std::vector<Turret*> armedTurrets() const;
    std::vector<Turret*> primaryTurrets() const;
    static bool isPrimaryTurret(const Turret* turret);
    // What the camera reads from a turret, made on first use and kept while the ship is flown.
    CameraTurret* cameraTurret(Turret* turret);
    std::vector<CameraTurret*> cameraTurrets(const std::vector<Turret*>& turrets);

    GameState& gameState;
    WorldFactory* world;
    ShipModeCommands* commands;
    InterfaceSoundCues* soundCues;
    ShipSwitchPanel* shipSwitch = nullptr;
    PanelState panelState = PanelState::Flight;
    Ship* ship = nullptr;
    std::uint32_t shipFactionHash = 0;
    Turret* currentTurret = nullptr;
    int turretGroup = 4;
    std::vector<Turret*> selectedTurrets;
    std::map<Turret*, std::unique_ptr<FlownTurret>> flownTurrets;
    std::unique_ptr<FlownShip> flownShip;
    std::unique_ptr<ShipCam> camera;
    std::unique_ptr<ShipHud> hud;
    ShipHud::HudMode savedHudMode = ShipHud::HudMode::Flight;
    float lossTimer = -0.1f;
    // The screen effects are set again this long after entering ship mode.
    static constexpr float effectsRefreshSeconds = 1.0f;
    bool effectsRefreshPending = false;
    float effectsRefreshTimer = 0.0f;
    float frameTime = 0.0f;
    bool controlEnabled = true;
    bool defeated = false;
    bool flying = false;
    // The controlled ship changed while ship mode was away: entering it moves the camera over to the new ship.
    bool shipChangedAway = false;
    bool joystickEnabled = false;
    int mouseX = 0;
    int mouseY = 0;
    float screenCentreX = 0.0f;
    float screenCentreY = 0.0f;
    bool crewControlOffOnEnter = true;
    bool turretCrewControlOnOnEnter = true;
    bool turretCrewControlOffOnLeave = true;
    int mouseVerticalSign = 1;
    int mouseRotateVerticalSign = 1;
    int mouseRotateSign = 1;
    // Camera options kept for the cameras made later (a controller without a ship has none yet).
    std::optional<float> cameraZoomSpeed;
    std::optional<float> cameraOrbitSpeed;
    bool dustEnabled = false;
    std::string dustTemplate;
    bool crewControlOverride = false;
    bool primaryFiredThisFrame = false;
    bool secondaryFiredThisFrame = false;
    bool sprogMode = false;
    bool maneuveringControl = false;
    MouseLookMode mouseLookMode = MouseLookMode::Cursor;
    SpeedRamp speedRamp;
    // Held-command keys pressed since the last poll: a tap shorter than a frame still counts once.
    KeyTaps keyTaps;
    TargetCycle targetCycle;
    ShipCycle shipCycle;
    FlightAxes flightAxes;
    SpeedSlider speedSlider;
    CameraShake shake;
    std::unique_ptr<AimPicker> aimPicker;
    PhysicalObject* markerTarget = nullptr;
    float markerHoldTimer = 0.0f;
    std::unique_ptr<SoundObject> hitSound;
    std::unique_ptr<SoundObject> collisionSound;
    std::unique_ptr<SoundObject> shipSwitchMoveSound;
};
