// GameState: what the missions and the cutscene player ask of it, and the cutscene, comms and mission-screen
// modes that interrupt the space modes. Each call does nothing without its receiver.
#include <OIS/OISKeyboard.h>

#include "data/Mission_LibraryObject.h"
#include "flight/ShipController.h"
#include "flight/ShipHud.h"
#include "frontend/CommonCommands.h"
#include "frontend/ControlMapping.h"
#include "frontend/MappedCommandCommon.h"
#include "frontend/ShipModeCommands.h"
#include "frontend/TacticalModeCommands.h"
#include "game/CommsDialog.h"
#include "game/CutscenePlayback.h"
#include "game/GameShell.h"
#include "game/GameState.h"
#include "game/InterfaceSoundCues.h"
#include "game/MissionControl.h"
#include "game/MissionDialog.h"
#include "game/MusicManager.h"
#include "game/TacticalMode.h"
#include "view/ScreenEffectManager.h"
#include "view/ShipCam.h"
#include "world/WorldFactory.h"

namespace {

constexpr int commonCommandSet = 0;
constexpr int shipCommandSet = 1;
constexpr int tacticalCommandSet = 2;

} // namespace

// ---- What the missions ask ---------------------------------------------------------------------

void GameState::playCutscenes(const std::vector<std::string>& names)
{
    ensureCutscenePlayer();
    if (cutscenePlayer)
        cutscenePlayer->playCutscenes(names);
}

// Without a comms window to show it, the dialog is passed over so that the mission goes on.
void GameState::openCommsScreen(MissionDialog& dialog)
{
    if (gameLost)
        return;
    if (!comms) {
        dialog.skipDialog();
        return;
    }
    enterCommsMode();
    comms->openWith(dialog);
}

void GameState::enterCommsMode()
{
    suspendForComms();
    mode = GameMode::Comms;
    shell.showDefaultMouseCursor();
    if (InterfaceSoundCues* cues = shell.interfaceCues())
        cues->playCommsOn();
}

void GameState::suspendForComms()
{
    shell.pauseAllSounds();
    modeStack.append(mode);
    if (mode == GameMode::Ship && shipController)
        shipController->hideHud();
    if (mode == GameMode::Cutscene && cutscenePlayer)
        cutscenePlayer->pause();
}

void GameState::closeComms()
{
    returnToPreviousMode();
    if (InterfaceSoundCues* cues = shell.interfaceCues())
        cues->playCommsOff();
    if (comms)
        comms->close();
}

void GameState::addMarkedObject(PhysicalObject* object)
{
    if (shipController)
        shipController->addMarkedObject(object);
}

// Space built from the map has no mission manager yet: the place's mission file gets a fresh one.
void GameState::loadMissionFile(const Mission_LibraryObject& mission)
{
    createMissionManager("", "", false);
    if (missions)
        missions->loadMissionFile(&mission);
}

// Handles stay unique for the whole game, like the tactical ones; without a flight HUD none is placed.
MissionHost::MarkerHandle GameState::placePointMarker(const Ogre::Vector3& position)
{
    ShipHud* hud = shipController ? shipController->getHud() : nullptr;
    if (!hud)
        return noMarker;
    pointMarkers[++lastPointMarker] = hud->placePointMarker(position);
    return lastPointMarker;
}

// Handles stay unique for the whole game, so an objective never removes a marker of a later controller.
MissionHost::MarkerHandle GameState::addTacticalMarker(const Ogre::Vector3& position)
{
    if (!tactical)
        return noMarker;
    tactical->addMarker(++lastTacticalMarker, position);
    return lastTacticalMarker;
}

void GameState::removePointMarker(MarkerHandle handle)
{
    const auto found = pointMarkers.find(handle);
    if (found == pointMarkers.end())
        return;
    if (ShipHud* hud = shipController ? shipController->getHud() : nullptr)
        hud->removePointMarkersOf(found->second);
    pointMarkers.erase(found);
}

void GameState::movePointMarker(MarkerHandle handle, const Ogre::Vector3& position)
{
    const auto found = pointMarkers.find(handle);
    ShipHud* hud = shipController ? shipController->getHud() : nullptr;
    if (found != pointMarkers.end() && hud)
        hud->movePointMarker(found->second, position);
}

void GameState::refreshMissionHudText()
{
    if (shipController)
        shipController->refreshMissionHudText();
    if (tactical)
        tactical->setMissionText();
}

void GameState::removeTacticalMarker(MarkerHandle handle)
{
    if (tactical && handle != noMarker)
        tactical->removeMarker(handle);
}

void GameState::completeOverworldMission(const Mission_LibraryObject& mission)
{
    if (world)
        world->getOverworldRelays().completeOverworldMission(mission.objectID);
}

void GameState::showMissionScreen()
{
    shell.setGuiSheet(GuiSheet::MissionScreen);
}

std::string GameState::getBindingText(const std::string& commandSet, const std::string& commandName) const
{
    const ControlMapping* mapping = shell.controlMapping();
    return mapping ? mapping->getCommandKeyText(commandSet, commandName) : std::string();
}

// ---- Events for the missions -------------------------------------------------------------------

void GameState::notifyMissionsKey(int key, bool shift, bool ctrl, bool alt)
{
    if (missions && !gameLost)
        missions->onKey(key, mode, shift, ctrl, alt);
}

// The command bound to the input and every held command of the common set, then of the mode's own set.
void GameState::notifyMissionsCommand(int input, int modifier)
{
    if (!missions || gameLost || (mode != GameMode::Ship && mode != GameMode::Tactical))
        return;
    const ControlMapping* mapping = shell.controlMapping();
    if (!mapping)
        return;
    const auto report = [this, input, modifier](const MappedCommandCommon* set, int setKind) {
        if (!set)
            return;
        missions->onPlayerCommand(set->findCommandByKeys(input, modifier), setKind);
        for (const CommandBinding* held : set->getHeldCommands())
            missions->onPlayerCommand(held->commandID, setKind);
    };
    report(mapping->commonCommands.get(), commonCommandSet);
    if (mode == GameMode::Ship)
        report(mapping->shipCommands.get(), shipCommandSet);
    else
        report(mapping->tacticalCommands.get(), tacticalCommandSet);
}

TutorialHost::HeldInput GameState::readHeldInput() const
{
    const ControlMapping* mapping = shell.controlMapping();
    const MappedCommandCommon* set = mapping ? mapping->commonCommands.get() : nullptr;
    if (!set)
        return {};
    HeldInput input;
    input.key = set->getFirstPressedKey();
    input.modifier = set->getPressedModifier();
    if (const OIS::Keyboard* keyboard = set->keyboard) {
        input.shift = keyboard->isModifierDown(OIS::Keyboard::Shift);
        input.ctrl = keyboard->isModifierDown(OIS::Keyboard::Ctrl);
        input.alt = keyboard->isModifierDown(OIS::Keyboard::Alt);
    }
    return input;
}

bool GameState::hailTarget(PhysicalObject* object)
{
    return missions && !gameLost && missions->onComms(object);
}

// ---- Cutscene mode -----------------------------------------------------------------------------

void GameState::enterCutsceneMode()
{
    if (gameLost)
        return;
    modeStack.append(mode);
    if (mode == GameMode::Ship && shipController)
        shipController->suspendShipMode();
    if (mode == GameMode::Tactical && tactical)
        tactical->exit();
    if (shipController) {
        shipController->setCameraCockpit();
        shipController->hideHudParts();
    }
    if (InterfaceSoundCues* cues = shell.interfaceCues())
        cues->setEventCuesMuted(true);
    // The dust is dealt round the shots, not round the ship.
    if (cutscenePlayer)
        followWithDust(cutscenePlayer->getCameraRig());
    showEffects(EffectView::Cutscene);
    shell.setGuiSheet(GuiSheet::Cutscene);
    shell.hideMouseCursor();
    // With the strategic map about, space is lit for the map's view: the cutscene camera brings its own light.
    if (cutscenePlayer && isOverworldActive())
        cutscenePlayer->setCameraLight(true);
    mode = GameMode::Cutscene;
}

// A defeat deferred during the cutscene: the cutscene's light and own mode entry go first, then the defeat in
// ship mode.
void GameState::leaveCutsceneMode()
{
    if (InterfaceSoundCues* cues = shell.interfaceCues())
        cues->setEventCuesMuted(false);
    if (cutscenePlayer)
        cutscenePlayer->setCameraLight(false);
    if (shipLossDeferred) {
        modeStack.restore(mode, false, false, false);
        mode = GameMode::Ship;
        onPlayerDefeated(nullptr);
        return;
    }
    // Suspending the flight view took its camera light away; the space the map built needs it back.
    if (shipController) {
        if (ShipCam* camera = shipController->getCamera(); camera && isOverworldActive())
            camera->createCameraLight();
        shipController->enterCockpitActualIfFlying();
    }
    leaveMenuState();
    // The view the cutscene returns to shows its own set again.
    showEffects(spaceView());
}

// A cut to a new shot leaves the dust where the camera was: it starts again around the camera.
void GameState::onCutsceneFragmentStarted()
{
    if (world)
        world->getWorldServices().resetDustClouds();
}

void GameState::playScreenFade(FadeMode fade)
{
    if (ScreenEffectManager* effects = shell.screenEffects())
        effects->playFade(fade, true);
}

WorldFactory* GameState::getCutsceneWorld() const
{
    return world.get();
}

MusicControl* GameState::getMusic() const
{
    return shell.music();
}

// ---- Mission screen ----------------------------------------------------------------------------

void GameState::toggleMissionScreen()
{
    if (!missions)
        return;
    if (mode == GameMode::Ship || mode == GameMode::Tactical)
        openMissionScreen();
    else if (mode == GameMode::MissionScreen)
        closeMissionScreen();
}

void GameState::openMissionScreen()
{
    if (gameLost || !missions)
        return;
    pauseWorld();
    mode = GameMode::MissionScreen;
    missions->suspend();
}

void GameState::closeMissionScreen()
{
    restoreMode();
    if (missions)
        missions->resume();
    ignoreNextMouseRelease = true;
    leaveMenuState();
}
