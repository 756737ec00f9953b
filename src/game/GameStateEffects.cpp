// The settings pushed into the live mode objects, and the screen effects each mode shows.

#include "game/GameState.h"

#include "flight/ShipController.h"
#include "frontend/Options.h"
#include "game/GameShell.h"
#include "game/TacticalMode.h"
#include "view/ScreenEffectManager.h"
#include "world/SectorSettings.h"
#include "world/WorldFactory.h"

namespace {

// An effect given by a setting is on with it and off without it.
void switchEffect(ScreenEffectManager& effects, bool on, void (ScreenEffectManager::*enable)(),
                  void (ScreenEffectManager::*disable)())
{
    (effects.*(on ? enable : disable))();
}

} // namespace

void GameState::applyOptions()
{
    applyShipControllerOptions();
    applyWorldSettings();
    refreshMouseSpeed();
    if (overworld)
        overworld->applySettings();
    if (tactical)
        tactical->applySettings();
    if (modeStack.empty())
        return;
    switch (modeStack.back()) {
    case GameMode::Docked:
        applyScreenEffectSettings();
        break;
    case GameMode::Ship:
        applyScreenEffectsForMode();
        break;
    // The main menu below the game applies its own look first whenever options are confirmed: the tactical
    // view takes the player's look back, and the map shows none of it.
    case GameMode::Tactical:
        applyLookEffects();
        renderTransitionFrame();
        break;
    case GameMode::Overworld:
        applyOverworldScreenEffects();
        break;
    default:
        break;
    }
}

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
    shipController->setJoystickEnabled(!options->bDisableJoystick);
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
    if (options->bColorBlindAssist)
        shipController->selectAlternateHud();
}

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

void GameState::refreshMouseSpeed()
{
    if (Options* options = shell.options())
        mouseFactor = options->mouseSpeedMultiplier;
}

void GameState::setGamma(float value)
{
    if (ScreenEffectManager* effects = shell.screenEffects())
        effects->setGamma(value);
}

// ---- Effect sets ---------------------------------------------------------------------------------

void GameState::applyLookEffects()
{
    ScreenEffectManager* effects = shell.screenEffects();
    const Options* options = shell.options();
    if (!effects || !options)
        return;
    effects->setLookStyle(options->shipModeVisualType);
    switchEffect(*effects, options->bShipModeSSAO, &ScreenEffectManager::enableSSAO, &ScreenEffectManager::disableSSAO);
    switchEffect(*effects, options->bShipModeGeneralGlow, &ScreenEffectManager::enableGlowGeneral,
                 &ScreenEffectManager::disableGlowGeneral);
}

void GameState::applyScreenEffectSettings()
{
    applyLookEffects();
    if (const Options* options = shell.options())
        setGamma(options->gammaCorrection);
}

void GameState::applyScreenEffectsForMode()
{
    ScreenEffectManager* effects = shell.screenEffects();
    const Options* options = shell.options();
    if (!effects || !options)
        return;
    effects->setLookStyle(options->shipModeVisualType);
    switchEffect(*effects, options->bShipModeSSAO, &ScreenEffectManager::enableSSAO, &ScreenEffectManager::disableSSAO);
    switchEffect(*effects, options->bShipModeSpeedEffect, &ScreenEffectManager::enableSpeed,
                 &ScreenEffectManager::disableSpeed);
    switchEffect(*effects, options->bShipModeGeneralGlow, &ScreenEffectManager::enableGlowGeneral,
                 &ScreenEffectManager::disableGlowGeneral);
    switchEffect(*effects, options->bShipActiveUpgradeHandlerHit, &ScreenEffectManager::enableHitDistortion,
                 &ScreenEffectManager::disableHitDistortion);
    setGamma(options->gammaCorrection);
    if (shipController)
        shipController->setShakeDisabled(!options->bShipModeCamShake);
}

void GameState::renderTransitionFrame()
{
    ScreenEffectManager* effects = shell.screenEffects();
    const Options* options = shell.options();
    if (!effects || !options)
        return;
    // The entry's set, then the rest of the tactical view's own.
    applyTacticalEntryEffects();
    switchEffect(*effects, options->bTacGlow, &ScreenEffectManager::enableTacticalEdgeGlow,
                 &ScreenEffectManager::disableTacticalEdgeGlow);
    switchEffect(*effects, options->bShipActiveUpgradeHandlerHit, &ScreenEffectManager::enableHitDistortion,
                 &ScreenEffectManager::disableHitDistortion);
    effects->enableTacticalLast();
    shell.renderOneFrame();
}

void GameState::applyTacticalEntryEffects()
{
    ScreenEffectManager* effects = shell.screenEffects();
    const Options* options = shell.options();
    if (!effects || !options)
        return;
    effects->enableTacticalFirst();
    switchEffect(*effects, options->bTacEdgeBlurr, &ScreenEffectManager::enableEdgeDarkenBlurr,
                 &ScreenEffectManager::disableEdgeDarkenBlurr);
}

void GameState::applyOverworldScreenEffects()
{
    ScreenEffectManager* effects = shell.screenEffects();
    if (!effects)
        return;
    effects->disableGlowGeneral();
    effects->disableOutline();
    effects->disableSpeed();
    effects->disableHitDistortion();
    effects->disableToonEdge();
    effects->disableMagicTheatre();
    effects->disableGammaCorrection();
}

void GameState::applySpaceScreenEffects()
{
    ScreenEffectManager* effects = shell.screenEffects();
    if (!effects)
        return;
    effects->disableTacticalFirst();
    effects->disableEdgeDarkenBlurr();
    effects->disableTacticalEdgeGlow();
    effects->disableHitDistortion();
    effects->disableTacticalLast();
}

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
