// GameState: the mode changes between the strategic map, space and the docked mode, ship and tactical
// mode, map changes, gate travel and defeat.
#include <OGRE/OgreSceneManager.h>

#include "data/DataTables.h"
#include "flight/ShipController.h"
#include "frontend/Options.h"
#include "game/CutscenePlayback.h"
#include "game/DockedMode.h"
#include "game/GameShell.h"
#include "game/GameState.h"
#include "game/InterfaceSoundCues.h"
#include "game/MissionControl.h"
#include "game/MusicManager.h"
#include "game/ResearchControl.h"
#include "game/StrategicMap.h"
#include "game/TacticalMode.h"
#include "objects/DustCloud.h"
#include "view/ScreenEffectManager.h"
#include "view/ShipCam.h"
#include "world/WorldFactory.h"

namespace {

const float leaveSpaceAmbient = 0.25f;
const float simulatorAmbient = 0.15f;
const float tacticalRefusedSeconds = 10.0f;
const float lossCountdownSeconds = 180.0f;

} // namespace

void GameState::switchOverworldSpace()
{
    if (mode == GameMode::Overworld) {
        launchFromOverworld(true);
        return;
    }
    if (canLeaveSpace(false))
        leaveSpace();
}

bool GameState::canLeaveSpace(bool quiet)
{
    if (gameLost || leaveSpaceBlocked)
        return false;
    // Without a map to return to, space cannot be left.
    return overworld && overworld->getReturnStatusText(quiet);
}

void GameState::leaveSpace()
{
    if (overworld)
        overworld->showMap();
    deleteSpaceObjects();
    mode = GameMode::Overworld;
}

void GameState::launchFromOverworld(bool launch)
{
    if (mode != GameMode::Overworld)
        return;
    buildSpaceFromOverworld(launch);
}

void GameState::buildSpaceFromOverworld(bool launch)
{
    ensureShipSwitch();
    createWorld();
    createTactical();
    if (overworld)
        overworld->buildSpaceFromMap();
    ensureShipController(true);
    if (overworld)
        overworld->launchEncounterForObject();
    giveTacticalItsShipAndResearch();
    if (shipController)
        shipController->updateMouseMode();
    // The preloaded effects are drawn once before the player sees them, so the first use does not stall.
    if (world)
        world->flushPreloadedEffects();
    enterShipMode(launch, false);
    if (gameSceneManager)
        gameSceneManager->setAmbientLight(
            Ogre::ColourValue(leaveSpaceAmbient, leaveSpaceAmbient, leaveSpaceAmbient, 1.0f));
}

void GameState::giveTacticalItsShipAndResearch()
{
    if (!tactical)
        return;
    tactical->setResearchManager(research.get());
    if (shipController)
        tactical->setFocusShip(shipController->getShip());
}

void GameState::dock()
{
    ensureDocked();
    deleteSpaceObjects();
    if (docked)
        docked->leave();
    mode = GameMode::Docked;
}

void GameState::undock()
{
    if (mode != GameMode::Docked)
        return;
    buildSpaceFromOverworld(false);
    if (overworld)
        overworld->prepareLaunchFromBase();
    deleteDocked();
}

void GameState::enterShipMode(bool fadeIn, bool keepTacticalView)
{
    if (gameLost || !shipController)
        return;
    const GameMode previous = mode;
    bool tacticalShipView = false;
    if (previous == GameMode::Overworld && overworld)
        overworld->leave();
    if (previous == GameMode::Tactical && tactical) {
        tacticalShipView = !tactical->isOwnSceneMode();
        tactical->exit();
    }
    worldPaused = false;
    if (gameSceneManager)
        gameSceneManager->getRenderQueue()->clear();
    mode = GameMode::Ship;
    if (previous == GameMode::Overworld)
        shipController->enterShipMode(fadeIn, nullptr, false);
    if (previous == GameMode::Tactical)
        shipController->enterShipMode(fadeIn && !tacticalShipView, tactical ? tactical->getCamera() : nullptr,
                                      keepTacticalView);
    followWithDust(shipController->getCamera());
}

void GameState::followWithDust(OmniCam* rig)
{
    if (!world)
        return;
    DustCloudCamera camera;
    if (rig) {
        camera.body = rig->getMainNode();
        camera.roll = rig->getRollNode();
    }
    world->setDustCamera(camera);
}

void GameState::enterTactical(bool fadeIn)
{
    if (!overworld || !overworld->isTacticalModePermitted()) {
        setWorldMessage("[colour='FFFF0000']Tactical not available...", tacticalRefusedSeconds);
        if (InterfaceSoundCues* cues = shell.interfaceCues())
            cues->playDeny00();
        return;
    }
    if (gameLost)
        return;
    const bool ownScene = tactical ? tactical->isOwnSceneMode() : true;
    if (mode == GameMode::Ship && shipController)
        shipController->leaveShipMode(ownScene);
    followWithDust(nullptr);
    mode = GameMode::Tactical;
    if (tactical)
        tactical->enter(shipCamera, fadeIn);
}

void GameState::requestMapChange(const std::string& mapName, bool keepShips, bool keepStations)
{
    if (MusicManager* music = shell.music())
        music->stop();
    shell.stopAllSounds();
    if (mode == GameMode::Cutscene && cutscenePlayer)
        cutscenePlayer->finish();
    mode = GameMode::MapChange;
    preserveShips = keepShips;
    preserveStations = keepStations;
    pendingMapName = mapName;
}

void GameState::requestGateTravel(const std::string& mapName, const std::string& entryGateName)
{
    shell.setGuiSheet(GuiSheet::None);
    if (MusicManager* music = shell.music())
        music->stop();
    shell.stopAllSounds();
    mode = GameMode::GateTravel;
    pendingMapName = mapName;
    pendingEntryName = entryGateName;
}

void GameState::runMapChange()
{
    if (!loadSectorAfterClear(false))
        return;
    fadeInToShipMode();
}

// The ability bar outlives a gate travel and moves to the ship flown in the new sector; a mission
// waiting with a cutscene starts instead of the fade.
void GameState::runGateTravel()
{
    if (!loadSectorAfterClear(true))
        return;
    if (abilities && shipController) {
        abilities->bar().setShip(shipController->getShip());
        refreshAbilities();
    }
    if (missions && missions->hasPendingCutscene())
        missions->startPendingMission();
    else
        fadeInToShipMode();
}

// Ship mode starts once the screen has faded in from black.
void GameState::fadeInToShipMode()
{
    if (ScreenEffectManager* effects = shell.screenEffects())
        effects->fadeInEnter();
    else
        onEnterFadeFinished();
}

// The shared course of a map change and a gate travel: the controller goes, the world is emptied, the
// new sector is loaded and a new controller takes the player's ship. A sector that cannot be loaded
// ends the game with the file named on the log (false).
bool GameState::loadSectorAfterClear(bool throughGate)
{
    shell.stopAllSounds();
    if (ScreenEffectManager* effects = shell.screenEffects())
        effects->disableAll();
    shell.startLoadingScreen();
    shell.advanceLoadingBar(0.1f);
    deleteShipController();
    // The bar lets go of the old sector's ship before the ship goes with the sector.
    if (abilities)
        abilities->bar().setShip(nullptr);
    shell.advanceLoadingBar(0.3f);
    if (world)
        clearWorldForSector(throughGate);
    const std::string mapName = pendingMapName;
    resetState();
    const bool loaded = loadSectorFile(mainGameFolder(shell.getStartKind()), mapName);
    shell.finishLoadingScreen(shipCamera);
    pendingMapName.clear();
    pendingEntryName.clear();
    shell.clearRenderQueues();
    if (!loaded) {
        requestPop();
        return false;
    }
    ensureShipController(false);
    giveTacticalItsShipAndResearch();
    return true;
}

// Leaving by a gate, the player's bases live on outside the sector and the fleet counts start afresh.
void GameState::clearWorldForSector(bool throughGate)
{
    if (throughGate)
        world->createOutOfSectorBases();
    world->clearAll();
    if (throughGate)
        world->clearShipCounts();
}

void GameState::startSimulator(int source, const std::string& scenario, const std::string& missionFile)
{
    shell.startLoadingScreen();
    ensureShipSwitch();
    createWorld();
    createTactical();
    shell.advanceLoadingBar(0.2f);
    simulatorSource = source;
    if (!loadSectorFile(scenarioFolderForSource(source), scenario)) {
        shell.finishLoadingScreen(shipCamera);
        endSimulator();
        return;
    }
    if (!missionFile.empty())
        createMissionManager(getMissionsFolder(), missionFile, false);
    shell.advanceLoadingBar(0.5f);
    ensureShipController(true);
    ensureAbilities();
    giveTacticalItsShipAndResearch();
    if (shipController)
        shipController->updateMouseMode();
    shell.advanceLoadingBar(0.6f);
    if (world)
        world->flushPreloadedEffects();
    enterShipMode(true, false);
    if (gameSceneManager)
        gameSceneManager->setAmbientLight(
            Ogre::ColourValue(simulatorAmbient, simulatorAmbient, simulatorAmbient, 1.0f));
    shell.finishLoadingScreen(shipCamera);
    if (missions && missions->hasPendingCutscene())
        missions->startPendingMission();
    else if (shipController)
        shipController->enterShipMode(true, nullptr, false);
}

void GameState::endSimulator()
{
    if (MusicManager* music = shell.music()) {
        music->stop();
        music->clearQueue();
        music->clearPendingStart();
    }
    if (overworld)
        overworld->endSimulator();
    deleteGameObjects();
    resetState();
    if (docked)
        docked->enter();
    mode = GameMode::Docked;
}

void GameState::onPlayerDefeated(PhysicalObject* object)
{
    if (gameLost)
        return;
    if (mode == GameMode::Cutscene || mode == GameMode::MapChange || mode == GameMode::GateTravel) {
        shipLossDeferred = true;
        return;
    }
    if (mode != GameMode::Ship)
        enterShipMode(true, true);
    if (shipController)
        shipController->declareDefeat(object);
    gameOverTimer = lossCountdownSeconds;
    gameLost = true;
}

void GameState::showDefeatScreen()
{
    const bool simulator = overworld && overworld->isSimulator();
    shell.setGuiSheet(GuiSheet::Defeat);
    shell.setWindowVisible("Defeat/txtEndGame", !simulator);
    shell.setWindowVisible("Defeat/btnLoadLastSave", !simulator);
    shell.setWindowVisible("Defeat/txtEndGameSimulator", simulator);
}
