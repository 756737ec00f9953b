// The settings pushed into the live mode objects, and the screen effects each mode shows.

#include "game/GameState.h"

#include "flight/ShipController.h"
#include "frontend/Options.h"
#include "game/GameShell.h"
#include "game/ScreenEffectSets.h"
#include "game/TacticalMode.h"
#include "view/ScreenEffectManager.h"
#include "world/SectorSettings.h"
#include "world/WorldFactory.h"

// Copies the player's options into whichever live objects exist and picks the screen effect set
// for the view being shown. Missing receivers are skipped, so applyOptions can run at any stage of
// the game, but an object created later has missed the settings and needs its apply method run
// again. The effect methods share shownView: showEffects records it, reapplyEffects replays it and
// setGamma consults it.
void GameState::applyOptions()
{
    applyShipControllerOptions();
    applyShipSwitchOptions();
    applyWorldSettings();
    refreshMouseSpeed();
    if (overworld)
        overworld->applySettings();
    if (tactical)
        tactical->applySettings();
    // The main menu below the game applies its own look first whenever options are confirmed: the set of the
    // view under the in-game menu comes back over it.
    if (!modeStack.empty())
        reapplyEffects();
}

// applyOptions does not call this, so a changed field of view needs its own call; it also resets
// the tactical cameras.
void GameState::applyFov()
{
    if (shipController)
        shipController->applyFieldOfView();
    if (tactical)
        tactical->resetCameras();
}

void GameState::applyShipControllerOptions()
{
    const Options* options = shell.options();
    if (!shipController || !options)
        return;
    shipController->setCrewControlOffOnEnter(options->bCrewControlOffOnEnter);
    shipController->setTurretCrewControlOnOnEnter(options->bTurretCrewControlOnOnEnter);
    shipController->setTurretCrewControlOffOnLeave(options->bTurretCrewControlOffOnLeave);
    shipController->setGridVisible(options->b2dGrid);
    shipController->setMomentumGridEnabled(options->bMomBrackets);
    shipController->setFlipMouseVert(options->bFlipMouseVert);
    shipController->setFlipMouseRot(options->bFlipMouseRot);
    shipController->setFlipMouseVertRot(options->bFlipMouseVertRot);
    shipController->setZoomSpeed(options->zoomSpeed);
    shipController->setOrbitSpeed(options->orbitSpeed);
    shipController->setMouseLookToManeuver(options->bMouseLookToManeuver);
    shipController->setMultiController(options->bEnableMultiController);
    // The option is stored as a "disable" flag and the setter wants "enabled", hence the negation;
    // the speed slider's flag below is passed on as it stands.
    shipController->setJoystickEnabled(!options->bDisableJoystick);
    // Each axis travels with the ID of its own device, so pitch, yaw and roll may sit on three
    // different controllers. Index and ID have to stay paired.
    shipController->setJoystickAxisBinding(FlightAxes::Axis::Pitch, options->pitchAxis, options->pitchAxisDeviceID);
    shipController->setJoystickAxisBinding(FlightAxes::Axis::Yaw, options->yawAxis, options->yawAxisDeviceID);
    shipController->setJoystickAxisBinding(FlightAxes::Axis::Roll, options->rollAxis, options->rollAxisDeviceID);
    shipController->setSpeedSlider(options->speedSliderIndex, options->speedSliderDeviceID,
                                   options->bDisableSpeedSlider);
    shipController->setJoystickSteering(options->joystickDeadZone, options->bFlipJoystickVertical,
                                        options->bFlipJoystickRoll);
    shipController->setCrewControlOverride(options->bCrewControlOverride);
    shipController->setDustEnabled(options->bDustSystem);
    // Camera shake belongs to the ship mode's effect set, but a controller made later must not shake either.
    shipController->setShakeDisabled(!options->bShipModeCamShake);
    // While the option is on, every run of this method selects the HUD again, so
    // selectAlternateHud has to bear repeated calls.
    if (options->bColorBlindAssist)
        shipController->selectAlternateHud();
}

void GameState::applyShipSwitchOptions()
{
    if (const Options* options = shell.options(); options && shipSwitch)
        shipSwitch->setAutoPause(options->bAutoPauseOnShipSwitch);
}

// The shake is borrowed from the controller's reaction to a nearby explosion; without a controller
// nothing happens.
void GameState::shakeCamera()
{
    if (shipController)
        shipController->onNearbyExplosion();
}

void GameState::applyWorldSettings()
{
    Options* options = shell.options();
    if (!world || !options)
        return;
    world->setSoundEnabled(options->bProjectileExpireExplosionEnabled);
    world->setExplosionVolume(options->particlesCount);
    world->setBareBones(options->bBareBones);
    world->setShipRibbonTrails(options->bShipRibbonTrails);
}

// mouseFactor is a copy, so a new multiplier counts only after this has run. Without options the
// old factor stays.
void GameState::refreshMouseSpeed()
{
    if (Options* options = shell.options())
        mouseFactor = options->mouseSpeedMultiplier;
}

// The tactical scene shows no gamma correction: the slider's value waits for the next view that does.
void GameState::setGamma(float value)
{
    // The test is on the view shown, not on the mode. Nothing is kept here: the value is dropped,
    // and a later view has only the options that showEffects hands over to go by.
    if (shownView == EffectView::OwnSceneTactical)
        return;
    if (ScreenEffectManager* effects = shell.screenEffects())
        effects->setGamma(value);
}

// ---- Effect sets ---------------------------------------------------------------------------------

void GameState::showEffects(EffectView view)
{
    // Recorded before the early return, so that a call made without a manager or options is still
    // remembered and reapplyEffects can catch up on it.
    shownView = view;
    ScreenEffectManager* effects = shell.screenEffects();
    const Options* options = shell.options();
    if (!effects || !options)
        return;
    ScreenEffectSets::apply(*effects, *options, view);
    if (shipController)
        shipController->setShakeDisabled(!options->bShipModeCamShake);
    // Comes last so that the extra frame already has the new set. The frame is drawn inside this
    // call, so whatever a caller changes after showEffects is not in it.
    if (ScreenEffectSets::rendersAtOnce(view))
        shell.renderOneFrame();
}

void GameState::reapplyEffects()
{
    showEffects(shownView);
}

// Reads the current mode, so it has to be asked after the mode has been restored, as
// leaveCutsceneMode does at its end. Any mode but Tactical, menus and cutscenes included, counts
// as Ship.
EffectView GameState::spaceView() const
{
    if (mode != GameMode::Tactical || !tactical)
        return EffectView::Ship;
    return tactical->isOwnSceneMode() ? EffectView::OwnSceneTactical : EffectView::ShipSceneTactical;
}

// Needs both the controller and the world. A call made before both exist is not remembered and has
// to be repeated.
void GameState::giveCameraTheSectorDust()
{
    if (shipController && world)
        shipController->setDustTemplate(world->getSettings().dustSystem);
}

bool GameState::isScreenCovered() const
{
    const ScreenEffectManager* effects = shell.screenEffects();
    return effects && effects->isScreenCovered();
}
