/*
 * Runs the player's ship mode frame by frame, turns keys, mouse and joystick into commands, and
 * moves control from ship to ship. A frame goes through updateFlight or the ship-switch panel,
 * then through updateFeedback for camera, shake and sounds. The ship pointer may be null:
 * takeControl sets it and binds camera, HUD, panel and sounds to it, and dropShip clears it. A
 * change of ships releases the old one before it takes the new one. Losing the flown ship starts
 * lossTimer, and control stays off until it runs out and another ship is found or defeat is
 * declared.
 */
#include "flight/ShipController.h"

#include <OIS/OISJoyStick.h>

#include <OgreCamera.h>

#include "data/ObjectType.h"
#include "data/Ship_LibraryObject.h"
#include "flight/FlownShip.h"
#include "flight/FlownTurret.h"
#include "frontend/Options.h"
#include "frontend/ShipModeCommands.h"
#include "game/GameShell.h"
#include "game/GameState.h"
#include "game/ShipSwitchPanel.h"
#include "game/SoundObject.h"
#include "ships/Afterburner.h"
#include "ships/Ship.h"
#include "view/RttTarget.h"
#include "view/ScreenEffectManager.h"
#include "view/ShipCam.h"
#include "world/OverworldRelays.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

namespace {

const char* const shipCameraRigName = "ShipCamera";
const float modeMessageSeconds = 5.0f;
// Entering ship mode with a fade: half a second from black after a quarter-second hold.
const float enterFadeSeconds = 0.5f;
const float enterFadeDelaySeconds = 0.25f;
// The refusal to switch ships stays up twice as long as the mode messages.
const float switchRefusedSeconds = 10.0f;
// How long control stays off after the controlled ship was lost.
const float lossSeconds = 2.0f;
// Taking a ship with the camera slows time briefly while the view settles.
const float takeControlDilationSeconds = 0.5f;

Ship* findControlledShip(const WorldFactory* world)
{
    if (!world)
        return nullptr;
    if (Ship* commandShip = world->getQueries().getCommandShip())
        return commandShip;
    return world->getQueries().getPlayerShip();
}

// Keeps the order of the bindings and any duplicates. The cast relies on commandID holding
// ShipCommand values.
std::vector<ShipCommand> commandsOf(const std::vector<CommandBinding*>& bindings)
{
    std::vector<ShipCommand> list;
    list.reserve(bindings.size());
    for (const CommandBinding* binding : bindings)
        list.push_back(static_cast<ShipCommand>(binding->commandID));
    return list;
}

// The camera may be null when the controller began without a ship, and the options may be null
// too: the colour-blind look is then off, and the null pointers are passed on as they are.
HudServices hudServices(GameShell& shell, TurretViewControl* turretControl, ShipCam* camera)
{
    HudServices services;
    services.targetImage = shell.createTrackImage(camera, "HUD_TRACK", {"HUD/Target/rttImage"});
    services.turretControl = turretControl;
    services.library = shell.dataLibrary();
    services.colourBlind = shell.options() && shell.options()->bColorBlindAssist;
    services.environment = shell.cameraEnvironment();
    services.radarTarget = shell.createRttTarget();
    services.options = shell.options();
    services.cameraRig = camera;
    services.cues = shell.interfaceCues();
    return services;
}

} // namespace

ShipController::ShipController(GameState& owner, bool takeControl)
    : gameState(owner), world(owner.getWorld()), commands(owner.getShell().shipCommands()),
      soundCues(owner.getShell().interfaceCues())
{
    ship = findControlledShip(world);
    if (ship) {
        // The player's side is taken from this first ship. takeControl leaves it alone, and
        // judgeLoss compares lost ships with it.
        shipFactionHash = ship->getFactionIdHash();
        ship->setPlayerControlled(true);
        if (takeControl)
            ship->setAIActive(false);
    }
    setJoystickEnabled(true);
    // The camera is made before the HUD, whose services take a pointer to it.
    createCamera();
    // A HUD is made only where there is a world, which is why the loop below can use world without
    // a test of its own.
    if (world && owner.getShell().hasGui())
        hud = std::make_unique<ShipHud>(*world, ship, owner.getShipCamera(),
                                        hudServices(owner.getShell(), this, camera.get()));
    // Objectives flagged before ship mode began are marked as those added later are.
    if (hud)
        for (PhysicalObject* objective : world->getListServices().getObjectives())
            hud->addMarkedObject(objective);
    // Dividing by 2.0f keeps the half of an odd size: a width of 1025 gives 512.5.
    screenCentreX = owner.getShell().mouseAreaWidth() / 2.0f;
    screenCentreY = owner.getShell().mouseAreaHeight() / 2.0f;
    // The HUD's maneuver box starts unticked with the flag.
    setManeuveringControl(false);
    setMouseModeGui();
    recentreMouse();
}

ShipController::~ShipController()
{
    // The rig lets go of the game state's camera, which outlives it.
    camera.reset();
    if (Ogre::Camera* shared = gameState.getShipCamera(); shared && shared->isAttached())
        shared->detachFromParent();
}

void ShipController::selectObject(PhysicalObject* object)
{
    if (hud)
        hud->selectObject(object);
}

// Leaves camera null when the ship, the shared camera, the environment or the world is lacking, so
// code that uses the rig has to test it. The FlownShip is made before the rig, which is handed a
// raw pointer to it.
void ShipController::createCamera()
{
    Ogre::Camera* shared = gameState.getShipCamera();
    const CameraEnvironment* environment = gameState.getShell().cameraEnvironment();
    if (!ship || !shared || !environment || !world)
        return;
    // An Ogre object hangs on one node at a time, so the shared camera is taken off its old node
    // before the new rig gets it.
    if (shared->isAttached())
        shared->detachFromParent();
    flownShip = std::make_unique<FlownShip>(*ship);
    camera =
        std::make_unique<ShipCam>(shared->getSceneManager(), shipCameraRigName, *this, flownShip.get(), *environment);
    applyCameraOptions();
}

// Needs ship to be set, as takeControl does just before the call: the view is built from *ship
// without a test.
void ShipController::bindCamera(bool withCamera)
{
    if (!camera) {
        // A controller that began with no ship has no camera until it takes one.
        createCamera();
        if (camera && withCamera)
            camera->activate();
        return;
    }
    // The camera lets go of the old view before that view is dropped.
    auto view = std::make_unique<FlownShip>(*ship);
    camera->setShip(view.get(), withCamera);
    flownShip = std::move(view);
    if (withCamera)
        camera->activate();
}

// ---- Frame -------------------------------------------------------------------------------------

void ShipController::update(float seconds)
{
    // The step is kept in a field because the methods called from here read it there. After defeat
    // only the pending effects refresh still runs.
    frameTime = seconds;
    refreshScreenEffectsWhenDue();
    if (defeated)
        return;
    if (panelState == PanelState::Flight)
        updateFlight();
    else if (shipSwitch)
        shipSwitch->update(frameTime);
    updateFeedback();
}

void ShipController::updateFlight()
{
    // The timer has to be asked first. Control is off while it counts down, so with controlEnabled
    // tested first the countdown would never move and control would not come back.
    if (updateLossTimer() || !controlEnabled)
        return;
    applyJoystickAxes();
    applyMouseSteering();
    updateMarkerTarget();
    if (hud)
        hud->update(frameTime);
    targetCycle.update(frameTime);
    shipCycle.update(frameTime);
    speedRamp.update(cruiseSpeed(), frameTime);
    // The turn input of this frame has been read by now: the next frame starts without it.
    if (ship)
        ship->clearTurnedThisFrame();
}

// A negative timer means that no countdown runs. Set to 2.0 and stepped by frames of 0.5, it reads
// 1.5, 1.0, 0.5 and 0.0, and the fifth frame takes it to -0.5 and calls onControlledShipLost once.
// That last frame still returns true, so flying resumes with the next one.
bool ShipController::updateLossTimer()
{
    if (lossTimer < 0.0f)
        return false;
    lossTimer -= frameTime;
    if (lossTimer < 0.0f)
        onControlledShipLost();
    return true;
}

void ShipController::onControlledShipLost()
{
    // The order matters: switchToNextShip is tried only when no ship was taken during the
    // countdown, otherwise it would move the player off the ship just taken.
    if (ship || switchToNextShip()) {
        controlEnabled = true;
        return;
    }
    declareDefeat(nullptr);
}

bool ShipController::checkShakeTriggers()
{
    if (!ship)
        return false;
    const Afterburner* afterburner = ship->getAfterburner();
    if (!shake.checkTriggers(afterburner && afterburner->isBurning(), ship->wasHitByMissile() || ship->isHeavyHit()))
        return false;
    // The hit flags are cleared only when a shake was started; a hit that started none stays
    // raised here and is tried again on the next frame.
    ship->clearShakeHits();
    return true;
}

void ShipController::onNearbyExplosion()
{
    if (controlEnabled && checkShakeTriggers())
        return;
    shake.request(CameraShake::explosionSeconds);
}

void ShipController::updateFeedback()
{
    if (flownShip)
        flownShip->setTimeStep(frameTime);
    // In the death view the camera goes on moving although ship may already be null, because
    // dropShip does not end that view.
    if (camera && (ship || camera->getMode() == CameraMode::Death))
        camera->update(frameTime);
    if (camera && ship) {
        checkShakeTriggers();
        shake.update(frameTime, *camera, hud.get());
    }
    if (ship) {
        updateSpeedEffect();
        playHitSounds();
    }
    // The camera swings out to watch the ship die; the transition holds the wreck back for it.
    if (ship && ship->isDying() && camera && camera->getMode() != CameraMode::Death) {
        camera->toDeathView();
        if (hud)
            hud->hide();
    }
    // Both marks last for one frame. They are cleared with the ship-switch panel open as well,
    // since updateFeedback runs in either panel state.
    primaryFiredThisFrame = false;
    secondaryFiredThisFrame = false;
}

// The effects are set once more a second into ship mode, over whatever the way in left on the screen.
void ShipController::refreshScreenEffectsWhenDue()
{
    if (!effectsRefreshPending)
        return;
    effectsRefreshTimer -= frameTime;
    if (effectsRefreshTimer > 0)
        return;
    effectsRefreshPending = false;
    gameState.showEffects(EffectView::Ship);
}

// ---- Ship mode ---------------------------------------------------------------------------------

void ShipController::enterShipMode(bool fadeIn, Ogre::Camera* fromCamera, bool transition)
{
    flying = true;
    if (camera) {
        camera->activate();
        if (gameState.isOverworldActive())
            camera->createCameraLight();
    }
    showMessage("Now in SHIP mode...");
    recentreMouse();
    panelState = PanelState::Flight;
    // A transition from the given camera goes before the move to a ship changed while away. The
    // flag is cleared whichever branch ran, so an old change cannot start a camera move on a later
    // entry.
    if (ship && camera && transition && fromCamera)
        camera->transitionFrom(*fromCamera);
    else if (ship && camera && shipChangedAway)
        camera->startShipSwitchFromHere();
    shipChangedAway = false;
    // Without a ship resumeFlightView is not called, because it would start the loss countdown;
    // the HUD is just hidden.
    if (ship)
        resumeFlightView();
    else if (hud)
        hud->hide();
    if (ScreenEffectManager* effects = gameState.getShell().screenEffects(); effects && fadeIn)
        effects->fadeInBlack(enterFadeSeconds, false, enterFadeDelaySeconds, true);
    // Each entry starts the second anew: with two entries less than a second apart, the effects
    // are set once, a second after the later one.
    effectsRefreshPending = true;
    effectsRefreshTimer = effectsRefreshSeconds;
}

bool ShipController::isScreenCovered() const
{
    const ScreenEffectManager* effects = gameState.getShell().screenEffects();
    return effects && effects->isScreenCovered();
}

void ShipController::resumeFlightView()
{
    if (defeated)
        return;
    panelState = PanelState::Flight;
    if (!ship) {
        // A barely positive timer makes the next flight frame longer than 0.1 ms run it out, and
        // onControlledShipLost then looks for another ship or declares defeat. Setting it also
        // cuts short a countdown already under way.
        lossTimer = 0.0001f;
        return;
    }
    // The fade's end resumes the view again once the screen shows.
    if (isScreenCovered())
        return;
    if (camera)
        camera->activate();
    updateMouseMode();
    recentreMouse();
    showHud();
}

void ShipController::leaveShipMode()
{
    // Only this way out trades the cockpit for the chase view; suspendShipMode on its own leaves
    // the camera's view as it is.
    if (camera && camera->isCockpitView()) {
        camera->leaveCockpit();
        camera->enterChase();
    }
    suspendShipMode();
}

// The view entered next shows its own effects: the flight view's are not taken down on the way out.
void ShipController::suspendShipMode()
{
    flying = false;
    // With the ship-switch panel open the HUD was hidden when the panel came up, so there is no
    // view to save and the panel is closed instead.
    if (panelState == PanelState::Flight)
        saveHudState();
    else if (shipSwitch)
        shipSwitch->closePanel();
    panelState = PanelState::Flight;
    if (camera)
        camera->destroyCameraLight();
}

void ShipController::saveHudState()
{
    if (!hud)
        return;
    savedHudMode = hud->getHudMode();
    // Hiding the HUD also drops a click armed in the command view.
    hud->hide();
}

// One press undoes one thing: an armed command click first, else the open panel. False tells the
// caller that there was nothing here to close.
bool ShipController::handleEscape()
{
    if (panelState == PanelState::Flight && hud && hud->isCommandClickArmed()) {
        hud->cancelCommandClick();
        return true;
    }
    if (panelState != PanelState::ShipSwitch)
        return false;
    toggleShipSwitchPanel();
    return true;
}

void ShipController::toggleShipSwitchPanel()
{
    if (panelState == PanelState::ShipSwitch) {
        if (shipSwitch)
            shipSwitch->closePanel();
        // Set here although resumeFlightView sets it too, because after defeat that call is left
        // out and the state would stay at the panel.
        panelState = PanelState::Flight;
        if (!defeated)
            resumeFlightView();
        return;
    }
    if (hud)
        hud->hide();
    setMouseModeGui();
    if (shipSwitch)
        shipSwitch->rebuild();
    panelState = PanelState::ShipSwitch;
}

void ShipController::setShipSwitch(ShipSwitchPanel* panel)
{
    shipSwitch = panel;
    // The ship may have been taken before the panel was handed over, so the panel is told of it at
    // once.
    if (shipSwitch)
        shipSwitch->setControlledShip(ship);
}

void ShipController::declareDefeat(PhysicalObject*)
{
    // Control stays off from here on: once defeated is set, update returns before the loss timer,
    // whose end is what turns control on again.
    controlEnabled = false;
    if (ship)
        ship->setAIActive(true);
    if (hud)
        hud->hide();
    setMouseModeGui();
    gameState.getShell().showDefaultMouseCursor();
    gameState.showDefeatScreen();
    defeated = true;
}

void ShipController::showHud()
{
    gameState.getShell().setGuiSheet(GuiSheet::Hud);
    if (hud)
        hud->show();
}

void ShipController::hideHud()
{
    if (hud)
        hud->hide();
}

void ShipController::hideHudParts()
{
    if (hud)
        hud->hideAllParts();
}

void ShipController::refreshMissionHudText()
{
    if (hud && world)
        hud->setMissionHudText(world->getOverworldRelays().getMissionStatusLines());
}

// ---- Input -------------------------------------------------------------------------------------

void ShipController::onKeyPressed(int key)
{
    if (!controlEnabled || !commands)
        return;
    const int modifier = commands->getPressedModifier();
    // The press counts twice: it is noted for pollHeldKeys, which runs held commands, and the
    // command bound to the key is also run at once.
    keyTaps.press(key, modifier);
    executeCommand(commands->findCommandByKeys(key, modifier));
}

void ShipController::onKeyReleased(int key)
{
    if (!controlEnabled || !commands || panelState != PanelState::Flight)
        return;
    // Letting go of the EnableMouseGui key has updateMouseMode choose the mouse mode again. The
    // key is looked up with the modifier held at this moment.
    if (commands->findCommandByKeys(key, commands->getPressedModifier()) ==
        static_cast<int>(ShipCommand::EnableMouseGui))
        updateMouseMode();
}

void ShipController::onMouseButtonPressed(int button)
{
    if (!controlEnabled || !commands)
        return;
    const int command = commands->getCommandId(button);
    // In the GUI mouse mode a TargetSelect press runs no command, so a click on a HUD control does
    // not change the target as well.
    if (command == static_cast<int>(ShipCommand::TargetSelect) && hud && hud->getMouseMode() == ShipHud::MouseMode::Gui)
        return;
    executeCommand(command);
}

void ShipController::onMouseButtonReleased(int button)
{
    if (!controlEnabled || !commands || !hud)
        return;
    if (commands->getCommandId(button) == static_cast<int>(ShipCommand::MouseOrbit) &&
        hud->getMouseMode() == ShipHud::MouseMode::Rotate)
        setMouseModeGui();
}

void ShipController::onMouseMoved(float x, float y, float relativeX, float relativeY, float wheel)
{
    // The cursor position is stored before the early return, so it stays current without a camera
    // or HUD.
    mouseX = static_cast<int>(x);
    mouseY = static_cast<int>(y);
    // The casts cut towards zero: a motion of 1.9 counts as 1 and one of -0.7 as 0.
    const int dx = static_cast<int>(relativeX);
    const int dy = static_cast<int>(relativeY);
    if (!camera || !hud)
        return;
    // The GUI mode passes on the wheel alone, so moving the cursor does not turn the camera. The
    // sign fields are 1 or -1 and reverse an axis: with mouseVerticalSign at -1 a dy of 3 goes in
    // as -3. Rotating has its own pair of signs, separate from the vertical one shared by the
    // maneuver and turret modes.
    switch (hud->getMouseMode()) {
    case ShipHud::MouseMode::Gui:
        camera->setInput(0, 0, static_cast<int>(wheel), 0, 0);
        hud->showMouseCursorBriefly();
        break;
    case ShipHud::MouseMode::Rotate:
        camera->setInput(dx * mouseRotateSign, dy * mouseRotateVerticalSign, static_cast<int>(wheel), x, y);
        break;
    case ShipHud::MouseMode::Maneuver:
        hud->showMouseCursorBriefly();
        camera->setInput(dx, dy * mouseVerticalSign, static_cast<int>(wheel), 0, 0);
        break;
    case ShipHud::MouseMode::Turret:
        camera->setInput(dx, dy * mouseVerticalSign, static_cast<int>(wheel), 0, 0);
        recentreMouse();
        break;
    }
}

void ShipController::onJoystickButtonPressed(int button, int device)
{
    // The third argument of findCommand differs by kind of input in these handlers: 0 for a
    // button, 1 for an axis, 3 for a POV.
    if (joystickEnabled && commands)
        executeCommand(commands->findCommand(button, 0, 0, device, 0, flightAxes.isMultiController()));
}

void ShipController::onJoystickAxisMoved(int axis, int value, int device)
{
    // captureFlightAxis takes in the value as well as answering, so an event on a bound flight
    // axis steers and runs no command. It is called before commands is tested, so the flight axes
    // work without a command table.
    if (!joystickEnabled || captureFlightAxis(axis, value, device) || !commands)
        return;
    executeCommand(commands->findCommand(axis, value, 1, device, 0, flightAxes.isMultiController()));
}

// The bound slider sets the flown ship's target speed, from a stop at the centre to full speed at either end.
void ShipController::onJoystickSliderMoved(int slider, int x, int y, int device)
{
    if (!controlEnabled || !joystickEnabled || !ship ||
        !speedSlider.takes(slider, device, flightAxes.isMultiController()))
        return;
    if (const Ship_LibraryObject* definition = ship->getShipDefinition())
        ship->setTargetSpeed(
            static_cast<float>(SpeedSlider::targetSpeed(x, y, OIS::JoyStick::MAX_AXIS, definition->cruiseSpeed)));
}

void ShipController::onJoystickPovMoved(int pov, int direction, int device)
{
    if (joystickEnabled && commands)
        executeCommand(commands->findCommand(pov, direction, 3, device, 0, flightAxes.isMultiController()));
}

void ShipController::pollHeldKeys()
{
    if (!commands)
        return;
    // Taken every frame, so that no tap outlives a frame without control.
    const std::vector<CommandBinding*> held = keyTaps.take(*commands);
    if (controlEnabled)
        runHeldCommands(commandsOf(held));
}

void ShipController::pollHeldMouseCommands()
{
    if (!controlEnabled || !commands || !hud)
        return;
    // In the Gui and Rotate modes held mouse buttons run nothing; only the Maneuver and Turret
    // modes repeat their commands.
    const ShipHud::MouseMode mode = hud->getMouseMode();
    if (mode == ShipHud::MouseMode::Maneuver || mode == ShipHud::MouseMode::Turret)
        runHeldCommands(commandsOf(commands->collectHeldMouseCommands()));
}

void ShipController::pollHeldJoystickCommands()
{
    if (controlEnabled && joystickEnabled && commands)
        runHeldCommands(commandsOf(commands->collectHeldCommands(flightAxes.isMultiController())));
}

// The list is taken by value because the camera step or the command view's filter may change it
// before runHeldFlightCommands reads what is left. A missing HUD counts as the flight view, and in
// HUD modes other than Flight and Command the list goes on unfiltered.
void ShipController::runHeldCommands(std::vector<ShipCommand> held)
{
    if (panelState != PanelState::Flight)
        return;
    if (!hud || hud->getHudMode() == ShipHud::HudMode::Flight)
        runHeldCameraCommands(held);
    else if (hud->getHudMode() == ShipHud::HudMode::Command)
        hud->filterCommandViewHeldCommands(held);
    runHeldFlightCommands(held);
}

void ShipController::setJoystickEnabled(bool on)
{
    joystickEnabled = on && gameState.getShell().hasJoysticks();
}

void ShipController::applyFieldOfView()
{
    if (camera)
        camera->applyFovOption();
}

// ---- The controlled ship -----------------------------------------------------------------------

void ShipController::takeControl(Ship* newShip, bool withCamera)
{
    if (!newShip)
        return;
    targetCycle = TargetCycle{};
    ship = newShip;
    ship->setPlayerControlled(true);
    if (crewControlOffOnEnter)
        ship->setAIActive(false);
    bindCamera(withCamera);
    if (panelState == PanelState::Flight && withCamera) {
        gameState.startTimeDilation(takeControlDilationSeconds, false);
        updateMouseMode();
    } else {
        // The remembered HUD view belonged to the ship flown before, so it goes back to Flight
        // when the new ship is not flown straight away.
        savedHudMode = ShipHud::HudMode::Flight;
    }
    if (shipSwitch)
        shipSwitch->setControlledShip(ship);
    // A ship taken with the camera in the flight view is flown with the HUD shown; ship mode's return or the
    // panel's close shows it otherwise.
    if (hud)
        hud->setShip(ship, withCamera && flying && panelState == PanelState::Flight);
    gameState.setTarget(ship, withCamera);
    // A new CameraShake ends any shake left from the old ship. The player's choice to disable
    // shaking lives in the same object and would be lost with it, so it is carried over.
    const bool shakeDisabled = shake.isDisabled();
    shake = CameraShake{};
    shake.setDisabled(shakeDisabled);
    turretGroup = 4;
    // The hit and collision sounds follow the ship now flown.
    for (SoundObject* sound : {hitSound.get(), collisionSound.get()})
        if (sound)
            sound->attachToNode(ship->getNode());
}

void ShipController::releaseControl(bool notify)
{
    if (!ship)
        return;
    ship->setAIActive(true);
    if (shipSwitch)
        shipSwitch->setControlledShip(nullptr);
    // The HUD view is left while the ship and its turrets are still held, as dropShip clears them
    // further down.
    if (panelState == PanelState::Flight)
        leaveHudView();
    // A dying ship's death view drifts on until the next ship is taken.
    if (camera && camera->getMode() != CameraMode::Death)
        camera->leaveShipViews();
    if (hud)
        hud->setShip(nullptr);
    // The ship let go of may be deleted before the next one is taken.
    for (SoundObject* sound : {hitSound.get(), collisionSound.get()})
        if (sound)
            sound->detachFromNode();
    // This has to come before dropShip, which sets ship to null.
    ship->setPlayerControlled(false);
    dropShip();
    gameState.setTarget(nullptr, notify);
}

void ShipController::dropShip()
{
    // The camera lets go first because it was handed pointers into the views destroyed below;
    // flownShip goes last.
    if (camera)
        camera->releaseShip();
    // The ship's turrets go with it: nothing may read them any more.
    currentTurret = nullptr;
    selectedTurrets.clear();
    flownTurrets.clear();
    ship = nullptr;
    flownShip.reset();
}

void ShipController::switchToShip(Ship* newShip)
{
    // takeControl returns at once on null, so a null newShip leaves the player without a ship.
    releaseControl(false);
    takeControl(newShip, true);
}

void ShipController::setControlledShip(Ship* newShip, bool withCamera)
{
    if (newShip == ship)
        return;
    // Taken while ship mode is away (from the tactical view), the new ship is flown to when ship mode returns; a
    // first ship starts in its cockpit with a camera of its own.
    if (!flying && camera)
        shipChangedAway = true;
    releaseControl(false);
    takeControl(newShip, withCamera);
}

bool ShipController::canSwitchShips()
{
    if (defeated)
        return false;
    if (gameState.isShipChangePermitted())
        return true;
    if (world)
        world->getMessages().set(WorldFactory::GuiLine, "[colour='FFFF0000']Can not remotely control ships...",
                                 switchRefusedSeconds);
    deny();
    return false;
}

std::vector<Ship*> ShipController::switchableShips() const
{
    std::vector<Ship*> found;
    if (!world)
        return found;
    // The candidates are looked up around the flown ship or, when there is none, around the
    // camera. The cast below is unchecked and relies on both queries returning ships only.
    const WorldQueries& queries = world->getQueries();
    const std::vector<PhysicalObject*> ships =
        ship ? queries.getCommandableShipsByDistance(ship) : queries.getCommandableShipsNear(getCameraPosition());
    for (PhysicalObject* object : ships)
        found.push_back(static_cast<Ship*>(object));
    return found;
}

bool ShipController::switchToNextShip()
{
    if (!canSwitchShips())
        return false;
    // The ships are passed as a function, so the cycle can ask for a current list when it needs
    // one.
    Ship* next = shipCycle.next([this] { return switchableShips(); }, ship);
    if (!next)
        return false;
    switchToShip(next);
    showMessage("Ship changed...");
    if (soundCues)
        soundCues->playShipSwitch();
    return true;
}

bool ShipController::switchToPreviousShip()
{
    if (!canSwitchShips())
        return false;
    // No list is passed here: the step back works from what the cycle already holds, and without
    // an earlier ship nothing is switched.
    Ship* previous = shipCycle.previous(ship);
    if (!previous)
        return false;
    switchToShip(previous);
    showMessage("Ship changed...");
    if (soundCues)
        soundCues->playShipSwitch();
    return true;
}

// ---- World events ------------------------------------------------------------------------------

bool ShipController::onObjectDestroyed(PhysicalObject* object)
{
    // judgeLoss goes first because it compares the object with ship. For a critical object or the
    // player's own ship it can return before releasing control, so ship still has to be dropped
    // afterwards.
    const bool defeat = judgeLoss(object);
    // Whatever the verdict, a ship that leaves the world is flown no more.
    if (object && object == ship)
        dropShip();
    return defeat;
}

bool ShipController::judgeLoss(PhysicalObject* object)
{
    if (hud)
        hud->onObjectRemoved(object);
    if (object == markerTarget)
        markerTarget = nullptr;
    targetCycle.drop(object);
    if (!object)
        return false;
    // A critical object decides the matter whatever its type or side; only after this test is the
    // loss narrowed to ships of the player's side.
    if (object->isCritical())
        return true;
    if (object->getObjectType() != ObjectType::Ship || object->getFactionIdHash() != shipFactionHash)
        return false;
    auto* lost = static_cast<Ship*>(object);
    if (lost->isPlayerShip() && world && !world->isSimulator())
        return true;
    // The lost ship leaves the cycle before the cycle is restarted or rebuilt, so it is not kept
    // there as a ship to step to.
    shipCycle.drop(lost);
    if (lost == ship) {
        // Runs while ship is still set, so switchableShips can sort by distance from the lost
        // ship; after releaseControl it would go by the camera instead.
        shipCycle.restartOrRebuild([this] { return switchableShips(); });
        releaseControl(true);
        lossTimer = lossSeconds;
        controlEnabled = false;
        // While isAttached still holds, no defeat is reported yet: the loss timer runs, and
        // onControlledShipLost decides at its end.
        if (lost->isAttached())
            return false;
    }
    // Reached with a ship when another ship of the side was lost, which is no defeat as long as
    // the player still flies one.
    if (ship)
        return false;
    // With ship changes withdrawn no other ship can be taken, however many the side still has.
    return !world || !gameState.isShipChangePermitted() || world->getQueries().getCommandableShips(nullptr).empty();
}

// Forgets the object as judgeLoss does, but gives no verdict and starts no countdown.
void ShipController::onObjectRemoved(PhysicalObject* object)
{
    if (hud)
        hud->onObjectRemoved(object);
    if (object == markerTarget)
        markerTarget = nullptr;
    targetCycle.drop(object);
    if (object && object->getObjectType() == ObjectType::Ship)
        shipCycle.drop(static_cast<Ship*>(object));
    if (object && object == ship)
        dropShip();
}

void ShipController::addObject(PhysicalObject* object)
{
    if (hud)
        hud->addObject(object);
}

void ShipController::addMarkedObject(PhysicalObject* object)
{
    if (hud)
        hud->addMarkedObject(object);
}

void ShipController::addIncomingMissile(Missile* missile)
{
    if (hud)
        hud->addIncomingMissile(missile);
}

// The derived position takes in the node the camera hangs on, so it is in world space like the
// ship's. Without a camera the ship's position is used, and without a ship the origin.
Ogre::Vector3 ShipController::getCameraPosition() const
{
    if (camera)
        return camera->getCamera()->getDerivedPosition();
    return getShipPosition();
}

Ogre::Vector3 ShipController::getShipPosition() const
{
    return ship ? ship->getPosition() : Ogre::Vector3::ZERO;
}

void ShipController::showMessage(const std::string& text)
{
    // Without a world there is nowhere to put the line, and the message is dropped.
    if (world)
        world->getMessages().set(WorldFactory::GuiLine, text, modeMessageSeconds);
}
