// GameState: the mode changes between the strategic map, space and the docked mode, ship and tactical
// mode, map changes, gate travel and defeat.
#include <OGRE/OgreCamera.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreSceneManager.h>

#include "data/DataTables.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "flight/ShipController.h"
#include "framework/FileHelpers.h"
#include "framework/Random.h"
#include "frontend/Options.h"
#include "game/CutscenePlayback.h"
#include "game/DockedMode.h"
#include "game/GameAbilityBar.h"
#include "game/GameShell.h"
#include "game/GameState.h"
#include "game/InterfaceSoundCues.h"
#include "game/MissionControl.h"
#include "game/MusicManager.h"
#include "game/ResearchControl.h"
#include "game/SceneSoundObject.h"
#include "game/SoundObjectFactory.h"
#include "game/StrategicMap.h"
#include "game/TacticalMode.h"
#include "game/UnifiedInGameGUI.h"
#include "objects/DustCloud.h"
#include "ships/Ship.h"
#include "view/ScreenEffectManager.h"
#include "view/ShipCam.h"
#include "world/WorldFactory.h"

namespace {

const float leaveSpaceAmbient = 0.25f;
const float simulatorAmbient = 0.15f;
const float replacedShipOffset = 10000.0f;
const float tacticalRefusedSeconds = 10.0f;
const float lossCountdownSeconds = 180.0f;

// The simulator's scenario sources 2 to 4 are the player's own custom battles.
bool isCustomBattleSource(int source)
{
    return source >= 2 && source <= 4;
}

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

// A failed condition starts the world's short leave countdown again, so the player waits it out once all
// conditions hold.
bool GameState::canLeaveSpace(bool quiet)
{
    if (gameLost || leaveSpaceBlocked)
        return false;
    // Without a map to return to, space cannot be left.
    if (!overworld)
        return false;
    if (world && !world->getLeaveSpaceChecks().checkEnemyTooClose(quiet)) {
        world->getLeaveSpaceChecks().resetLeaveSpaceCountdown();
        return false;
    }
    if (!overworld->getReturnStatusText(quiet)) {
        if (world)
            world->getLeaveSpaceChecks().resetLeaveSpaceCountdown();
        return false;
    }
    return !world || world->getLeaveSpaceChecks().calculateOverworldPosition(quiet);
}

// A load or a new game starts on the map, which shows none of the menus' look.
void GameState::enterMapMode()
{
    mode = GameMode::Overworld;
    showEffects(EffectView::Map);
}

void GameState::leaveSpace()
{
    showEffects(EffectView::Map);
    if (overworld)
        overworld->showMap();
    deleteSpaceObjects();
    mode = GameMode::Overworld;
}

void GameState::launchFromOverworld(bool launch)
{
    if (mode != GameMode::Overworld)
        return;
    // The map's slowed time stays with the map: space starts at full speed, without the recovery's cues.
    timeDilation.setEngaged(false);
    buildSpaceFromOverworld(launch);
}

void GameState::buildSpaceFromOverworld(bool launch)
{
    ensureShipSwitch();
    createWorld();
    createTactical();
    if (panel)
        panel->showOverworldFrame();
    if (overworld)
        overworld->buildSpaceFromMap();
    ensureShipController(true);
    if (overworld)
        overworld->launchEncounterForObject();
    refreshMissionHudText();
    ensureAbilities();
    giveTacticalItsShipAndResearch();
    if (shipController)
        shipController->updateMouseMode();
    // The preloaded effects are drawn once before the player sees them, so the first use does not stall.
    if (world) {
        world->getEventRelays().preloadAssets();
        world->getPreloads().flushPreloadedEffects();
    }
    enterShipMode(launch, false);
    if (gameSceneManager)
        gameSceneManager->setAmbientLight(
            Ogre::ColourValue(leaveSpaceAmbient, leaveSpaceAmbient, leaveSpaceAmbient, 1.0f));
}

void GameState::giveTacticalItsShipAndResearch()
{
    // The unified panel shows its command icon from the first frame in space when the flown ship commands.
    if (panel && shipController)
        panel->setCurrentShip(shipController->getShip());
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
        docked->beginDocking();
    mode = GameMode::Docked;
    showEffects(EffectView::Docked);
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
    Ogre::Pass::processPendingPassUpdates();
    mode = GameMode::Ship;
    // Ships sent somewhere before space was left for the other view queue up from the front again.
    if (world)
        world->getFleet().clearArrivalOffsets();
    // The tactical view may have drawn its effects in its own scene.
    if (ScreenEffectManager* effects = shell.screenEffects())
        effects->setSceneManager(gameSceneManager);
    if (previous == GameMode::Overworld)
        shipController->enterShipMode(fadeIn, nullptr, false);
    if (previous == GameMode::Tactical)
        shipController->enterShipMode(fadeIn && !tacticalShipView, tactical ? tactical->getCamera() : nullptr,
                                      keepTacticalView);
    showEffects(EffectView::Ship);
    followWithDust(shipController->getCamera());
    if (previous == GameMode::Tactical)
        spreadDustFrom(tactical ? tactical->getCamera() : nullptr);
}

// Back from the map view the dust is dealt through the whole depth of its box, so the flight view does not
// open on a field bunched at the far end.
void GameState::spreadDustFrom(const Ogre::Camera* tacticalCamera)
{
    if (!world)
        return;
    const Ogre::Vector3 position = tacticalCamera ? tacticalCamera->getDerivedPosition() : Ogre::Vector3::ZERO;
    const Ogre::Quaternion orientation =
        tacticalCamera ? tacticalCamera->getDerivedOrientation() : Ogre::Quaternion::IDENTITY;
    world->getListServices().placeDustClouds(position, orientation);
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
    world->getWorldServices().setDustCamera(camera);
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
    if (mode == GameMode::Ship && shipController)
        shipController->leaveShipMode();
    followWithDust(nullptr);
    mode = GameMode::Tactical;
    if (!tactical)
        return;
    tactical->enter(shipCamera, fadeIn);
    showEffects(spaceView());
}

// The player's command: only where the strategic map allows ship changes and a panel exists.
void GameState::toggleShipSwitch()
{
    if (!isShipChangePermitted() || !shipSwitch)
        return;
    toggleShipSwitchPanelByMode();
}

// The click on the panel's own button that closes it must not reach the view below.
void GameState::toggleShipSwitchFromPanel()
{
    ignoreNextMouseRelease = true;
    toggleShipSwitchPanelByMode();
}

void GameState::toggleShipSwitchPanelByMode()
{
    if (mode == GameMode::Ship && shipController)
        shipController->toggleShipSwitchPanel();
    else if (mode == GameMode::Tactical && tactical)
        tactical->toggleShipSwitch();
}

void GameState::switchToCommandShip()
{
    Ship* commandShip = abilities ? abilities->bar().getShip() : nullptr;
    if (!commandShip)
        return;
    // Already flying it: taking control again would only reset the view.
    if (mode == GameMode::Ship && shipController && shipController->getShip() != commandShip)
        shipController->switchToShip(commandShip);
    else if (mode == GameMode::Tactical && tactical)
        tactical->focusPlayerShip();
}

// The name comes from a mission file; anything but a bare file name could reach outside the maps' folder, so
// it is refused while the running sector is still untouched.
void GameState::requestMapChange(const std::string& mapName, bool keepShips, bool keepStations)
{
    if (!isPlainFileName(mapName)) {
        shell.logLine("Map change refused: \"" + mapName + "\" is not a plain map name");
        return;
    }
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

// The ships and stations asked for travel along into the new sector with their tactical proxies; the
// rest of the old sector goes. Ship mode starts when the fade from black has ended.
void GameState::runMapChange()
{
    // The per-game reset before the load clears the flags.
    const bool keepShips = preserveShips;
    const bool keepStations = preserveStations;
    beginSectorChange();
    if (panel)
        panel->reset();
    if (tactical)
        tactical->parkProxies(keepShips, keepStations);
    if (world)
        world->preserveForMapChange(keepShips, keepStations);
    // The old sector's fields go with clearAll, so their proxies go before it.
    if (tactical) {
        tactical->clearNavPoints();
        tactical->clearAreaOfEffects();
        tactical->removeTransientTurretProxies();
        tactical->clearWorldProxies();
    }
    shell.advanceLoadingBar(0.3f);
    if (world)
        world->clearAll();
    const bool loaded = resetAndLoadPendingSector();
    if (tactical)
        tactical->restoreParkedProxies();
    if (world)
        world->restoreCarriedObjects();
    shell.advanceLoadingBar(0.4f);
    if (!finishSectorChange(loaded))
        return;
    // The change switched every effect off: the ship set comes back.
    showEffects(EffectView::Ship);
    // The new sector's sounds are heard from the ship camera.
    if (shipController && shipController->getCamera())
        shipController->getCamera()->attachSoundListener();
    fadeInToShipMode();
}

// The player's side comes out of the gate named by the gate it left through; the bases of the player
// left behind live on outside the sector. The ability bar outlives the travel and moves to the ship
// flown in the new sector; a mission waiting with a cutscene starts instead of the fade.
void GameState::runGateTravel()
{
    beginSectorChange();
    if (tactical) {
        tactical->clearNavPoints();
        tactical->clearAreaOfEffects();
        tactical->removeTransientTurretProxies();
    }
    if (world)
        world->getGateTravel().storeTravellersForGateTravel();
    if (tactical)
        tactical->clearWorldProxies();
    shell.advanceLoadingBar(0.3f);
    if (world) {
        world->createOutOfSectorBases();
        world->clearAll();
        world->getFleet().clearShipCounts();
    }
    const std::string entryName = pendingEntryName;
    const bool loaded = resetAndLoadPendingSector();
    if (world)
        world->restoreOutOfSectorBases();
    shell.advanceLoadingBar(0.4f);
    if (world)
        world->getGateTravel().placeArrivals(entryName);
    if (!finishSectorChange(loaded))
        return;
    // The change switched every effect off: the ship set comes back.
    showEffects(EffectView::Ship);
    if (tactical)
        tactical->setShipActiveUpgradeHandler(abilities ? &abilities->bar() : nullptr);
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

// The start of both sector changes: silence, the loading screen, and the controller goes.
void GameState::beginSectorChange()
{
    shell.stopAllSounds();
    if (ScreenEffectManager* effects = shell.screenEffects())
        effects->disableAll();
    shell.renderOneFrame();
    shell.startLoadingScreen();
    shell.advanceLoadingBar(0.1f);
    deleteShipController();
    // The bar lets go of the old sector's ship before the ship goes with the sector.
    if (abilities)
        abilities->bar().setShip(nullptr);
}

// The per-game reset, then the pending map from the main-game folder of the start kind; false when it
// could not be read (the file is named on the log).
bool GameState::resetAndLoadPendingSector()
{
    const std::string mapName = pendingMapName;
    resetState();
    return loadSectorFile(mainGameFolder(shell.getStartKind()), mapName);
}

// The end of both sector changes: the loading screen closes and a new controller takes the player's ship.
// A sector that could not be loaded ends the game instead (false).
bool GameState::finishSectorChange(bool loaded)
{
    shell.advanceLoadingBar(0.6f);
    if (tactical)
        tactical->setResearchManager(research.get());
    shell.finishLoadingScreen(shipCamera);
    pendingMapName.clear();
    pendingEntryName.clear();
    shell.clearRenderQueues();
    if (!loaded) {
        requestPop();
        return false;
    }
    ensureShipController(false);
    if (tactical && shipController)
        tactical->setFocusShip(shipController->getShip());
    return true;
}

void GameState::startSimulator(int source, const std::string& scenario, const std::string& missionFile)
{
    shell.startLoadingScreen();
    ensureShipSwitch();
    createWorld();
    createTactical();
    if (panel)
        panel->hideOverworldFrame();
    shell.advanceLoadingBar(0.2f);
    simulatorSource = source;
    if (!loadSectorFile(scenarioFolderForSource(source), scenario)) {
        shell.finishLoadingScreen(shipCamera);
        endSimulator();
        return;
    }
    if (!missionFile.empty())
        createMissionManager(getMissionsFolder(), missionFile, false);
    if (isCustomBattleSource(source)) {
        if (overworld)
            overworld->refreshPlayerFactions();
        if (world)
            world->applyHostileStart();
    }
    shell.advanceLoadingBar(0.5f);
    ensureShipController(true);
    ensureAbilities();
    giveTacticalItsShipAndResearch();
    if (shipController)
        shipController->updateMouseMode();
    shell.advanceLoadingBar(0.6f);
    if (world) {
        world->getEventRelays().preloadAssets();
        world->getPreloads().flushPreloadedEffects();
    }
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
    showEffects(EffectView::Docked);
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
    // The screen's buttons are the way on, so the pointer shows for them.
    shell.showDefaultMouseCursor();
}

void GameState::replacePlayerShip(const Ship_LibraryObject& definition)
{
    Ship* old = world ? world->getQueries().getPlayerShip() : nullptr;
    if (!old)
        return;
    const Ogre::Vector3 position = old->getPosition();
    Ship* ship =
        world->getFactories().createShip(old->getName() + " test", definition.displayName, definition.objectIDHash,
                                         true, old->getOrientation(), position, old->getFactionIdHash());
    if (!ship)
        return;
    old->setPosition(position + Ogre::Vector3(replacedShipOffset, replacedShipOffset, replacedShipOffset));
    if (shipController)
        shipController->takeControl(ship, true);
    if (abilities)
        abilities->bar().setShip(ship);
    // Taken off the lists without a loss: the missions do not hear of it as destroyed and it leaves no debris.
    world->removeShip(old);
    if (tactical)
        tactical->setFocusShip(ship);
}

std::unique_ptr<SceneSound> GameState::createSceneSound(std::uint32_t soundId, const std::string& name,
                                                        Ogre::SceneManager* sceneManager, Ogre::SceneNode* node)
{
    std::unique_ptr<SoundObject> sound =
        createSoundObject(shell.dataLibrary(), shell.soundSystem(), soundId, name, sceneManager, node);
    if (!sound)
        return nullptr;
    return std::make_unique<SceneSoundObject>(std::move(sound));
}

void GameState::fitPlayerShipUpgrades(const std::vector<const ShipUpgrade_LibraryObject*>& upgrades)
{
    if (!world)
        return;
    std::vector<ShipUpgrade_LibraryObject*> modules;
    std::vector<std::string> skies;
    for (const ShipUpgrade_LibraryObject* upgrade : upgrades) {
        modules.push_back(const_cast<ShipUpgrade_LibraryObject*>(upgrade));
        skies.insert(skies.end(), upgrade->skyboxes.begin(), upgrade->skyboxes.end());
    }
    world->getShipServices().applyShipModules(modules);
    // The bar takes the ship's abilities when it is given the ship, so it is given it anew.
    if (abilities && shipController) {
        abilities->bar().setShip(nullptr);
        abilities->bar().setShip(shipController->getShip());
    }
    if (!skies.empty())
        world->setShipModeBackground(skies[static_cast<std::size_t>(randomInt(static_cast<int>(skies.size())))]);
}

void GameState::setStartKind(StartKind kind)
{
    shell.setStartKind(static_cast<int>(kind));
}

BattleRequest GameState::battleRequest() const
{
    return shell.battleRequest();
}

void GameState::clearBattleRequest()
{
    shell.clearBattleRequest();
}

void GameState::fadeInScene(Ogre::SceneManager* scene)
{
    if (ScreenEffectManager* effects = shell.screenEffects())
        effects->setSceneManager(scene ? scene : gameSceneManager);
}

void GameState::fadeInBlack(float seconds, float delay)
{
    fadeInBlack(seconds, delay, true);
}

void GameState::fadeInBlack(float seconds, float delay, bool hideGui)
{
    if (ScreenEffectManager* effects = shell.screenEffects())
        effects->fadeInBlack(seconds, false, delay, hideGui);
}

void GameState::fadeOutBlack(float seconds)
{
    if (ScreenEffectManager* effects = shell.screenEffects())
        effects->fadeOutBlack(seconds, false, 0.0f);
}

bool GameState::isScreenFading() const
{
    const ScreenEffectManager* effects = shell.screenEffects();
    return effects && effects->isFading();
}

void GameState::resumeAllSounds()
{
    shell.resumeAllSounds();
}

void GameState::detachFadeRect()
{
    if (ScreenEffectManager* effects = shell.screenEffects())
        effects->detachFadeRect();
}

void GameState::openBattleEditor()
{
    shell.setStartKind(static_cast<int>(StartKind::ArenaStart));
    if (!parent)
        return;
    if (AppState* instantAction = parent->findState("InstantState"))
        parent->pushState(instantAction);
}
