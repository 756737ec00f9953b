// GameState: what the sector world tells the game state, relayed to the mode objects, the missions, the
// research manager and the interface cues; each relay does nothing without its receiver.
#include "data/Faction.h"
#include "data/ObjectType.h"
#include "flight/ShipController.h"
#include "framework/FileHelpers.h"
#include "frontend/Options.h"
#include "game/CutscenePlayback.h"
#include "game/GameAbilityBar.h"
#include "game/GameShell.h"
#include "game/GameState.h"
#include "game/InterfaceSoundCues.h"
#include "game/MissionControl.h"
#include "game/MusicControl.h"
#include "game/ResearchControl.h"
#include "game/ShipSwitchPanel.h"
#include "game/StrategicMap.h"
#include "game/TacticalMode.h"
#include "game/TutorialControl.h"
#include "game/UnifiedInGameGUI.h"
#include "ships/Ship.h"
#include "weapons/Missile.h"
#include "world/WorldFactory.h"

void GameState::onObjectAdded(WorldFactory*, PhysicalObject* object)
{
    if (shipController)
        shipController->addObject(object);
    if (tactical)
        tactical->addObject(object);
    if (missions && !gameLost)
        missions->onObjectAdded(object);
}

void GameState::ensureTacticalObject(PhysicalObject* object)
{
    if (tactical)
        tactical->showObject(object);
}

void GameState::onMissileLaunched(Missile* missile)
{
    if (shipController)
        shipController->addIncomingMissile(missile);
    if (abilities)
        abilities->bar().trackObject(missile);
}

// The missions hear of the removal first (as destroyed only while the game is not lost), then the tactical
// view, the ship control, the panel, the ability bar and the ship switch; losing the controlled ship or the
// bar's ship may end the game, unless the removal is silent.
void GameState::onObjectRemoved(PhysicalObject* object, bool quiet)
{
    if (missions && !gameLost)
        missions->onDestroyed(object, quiet);
    if (missions)
        missions->onObjectRemoved(object);
    if (cutscenePlayer)
        cutscenePlayer->onObjectRemoved(object);
    if (tactical)
        tactical->removeObject(object);
    if (shipController && shipController->onObjectDestroyed(object) && !quiet)
        onPlayerDefeated(object);
    if (panel)
        panel->onObjectRemoved(object);
    if (abilities && dropAbilitiesFor(object) && !quiet)
        onPlayerDefeated(object);
    if (shipSwitch)
        shipSwitch->onObjectRemoved(object);
}

// The bar forgets the object; when it was the bar's own ship the bar goes with it (the tactical view lets go
// first) and the answer is true.
bool GameState::dropAbilitiesFor(PhysicalObject* object)
{
    const bool barShip = object && object == abilities->bar().getShip();
    abilities->bar().onObjectRemoved(object);
    if (barShip)
        deleteAbilities();
    return barShip;
}

// An object taken off its list without a loss (the map folding it back, a replaced ship): every holder lets go
// of it as on a removal, in the same order, but nobody hears of it as destroyed.
void GameState::onObjectRemovedFromList(PhysicalObject* object)
{
    if (shipController)
        shipController->onObjectRemoved(object);
    if (missions)
        missions->onObjectLeftSector(object);
    if (cutscenePlayer)
        cutscenePlayer->onObjectRemoved(object);
    if (tactical)
        tactical->removeObject(object);
    if (panel)
        panel->onObjectRemoved(object);
    if (abilities)
        abilities->bar().onObjectRemoved(object);
    if (shipSwitch)
        shipSwitch->onObjectRemoved(object);
}

// Unlike the other mission events, an origin shift still arrives after the game is lost.
void GameState::shiftMissionOrigin(const Ogre::Vector3& offset)
{
    if (missions)
        missions->shiftOrigin(offset);
}

void GameState::renderOneFrame()
{
    shell.renderOneFrame();
}

void GameState::notifyMissions(const GameEvent& event)
{
    if (missions && !gameLost)
        missions->onGameEvent(event);
}

void GameState::onAreaEffectAdded(AreaOfEffectObject* field)
{
    if (tactical)
        tactical->addAreaOfEffect(field);
}

void GameState::onAreaEffectRemoved(AreaOfEffectObject* field)
{
    if (tactical)
        tactical->removeAreaOfEffect(field);
}

void GameState::placeTacticalSunLight(DistantSun* sun)
{
    if (tactical)
        tactical->placeSunLight(sun);
}

std::vector<int> GameState::getSelectionGroups(PhysicalObject* object)
{
    return tactical ? tactical->getSelectionGroups(object) : std::vector<int>{};
}

// A flown ship that changed sides is no longer the player's to fly.
void GameState::onObjectChangedSides(PhysicalObject* object)
{
    if (tactical)
        tactical->refreshObject(object);
    if (shipController && object && object == shipController->getShip())
        shipController->onObjectRemoved(object);
}

// The ship camera in ship mode, the cutscene camera in cutscene mode, and the flown ship in every other mode
// (the in-game menu over ship mode included).
Ogre::Vector3 GameState::getCameraPosition() const
{
    if (mode == GameMode::Ship && shipController)
        return shipController->getCameraPosition();
    if (mode == GameMode::Cutscene && cutscenePlayer)
        return cutscenePlayer->getCameraPosition();
    if (const Ship* ship = shipController ? shipController->getShip() : nullptr)
        return ship->getPosition();
    return Ogre::Vector3::ZERO;
}

float GameState::distanceFromCamera(const Ogre::Vector3& point) const
{
    return point.distance(shipController ? shipController->getCameraPosition() : getCameraPosition());
}

void GameState::onPlayerShipEnteredGate(PhysicalObject* ship)
{
    if (shipController && shipController->getShip() == ship)
        shipController->showGateExit();
}

bool GameState::isOverworldTimeRunning() const
{
    // The map has no stopped state: it steps at a tenth of the game's speed while space is flown.
    return true;
}

void GameState::setWorldMessage(const std::string& text, float seconds)
{
    if (world)
        world->getMessages().set(WorldFactory::GuiLine, text, seconds);
}

void GameState::restoreSelectionGroups(PhysicalObject* object, const std::vector<int>& groups)
{
    if (tactical)
        tactical->restoreSelectionGroups(object, groups);
}

void GameState::refreshTacticalObject(PhysicalObject* object)
{
    if (tactical)
        tactical->refreshObject(object);
}

void GameState::onObjectDestroyedByName(PhysicalObject* object)
{
    if (shipController)
        shipController->addMarkedObject(object);
}

void GameState::formationListAdd(Ship* lead)
{
    if (tactical)
        tactical->formationListAdd(lead);
}

void GameState::formationListRemove(Ship* lead)
{
    if (tactical)
        tactical->formationListRemove(lead);
}

void GameState::formationListUpdate(Ship* lead)
{
    if (tactical)
        tactical->formationListUpdate(lead);
}

bool GameState::isMainGameStart() const
{
    return shell.getStartKind() == static_cast<int>(StartKind::MainGame);
}

void GameState::setTarget(PhysicalObject* object, bool withCamera)
{
    Ship* ship = object && object->getObjectType() == ObjectType::Ship ? static_cast<Ship*>(object) : nullptr;
    if (shipController)
        shipController->setControlledShip(ship, withCamera);
    if (tactical)
        tactical->setFocusShip(ship);
    if (panel)
        panel->setCurrentShip(ship);
}

void GameState::releasePlayerControl()
{
    if (mode == GameMode::Ship && shipController)
        shipController->releaseControl(true);
}

bool GameState::isShipChangePermitted() const
{
    return !overworld || overworld->isShipChangePermitted();
}

void GameState::createTutorialListener()
{
    if (!tutorialListener)
        tutorialListener = modes.createTutorialListener(*this);
}

void GameState::deleteTutorialListener()
{
    tutorialListener.reset();
}

void GameState::addUpgradeToAbilityBar(std::uint32_t upgradeId, bool)
{
    if (abilities)
        abilities->bar().addUpgradeById(upgradeId);
}

// ---- Interface cues ----------------------------------------------------------------------------

void GameState::playCue(InterfaceSoundCues::Cue cue)
{
    if (InterfaceSoundCues* cues = shell.interfaceCues())
        cues->play(cue);
}

void GameState::fadeOutCue(InterfaceSoundCues::Cue cue, float seconds)
{
    if (InterfaceSoundCues* cues = shell.interfaceCues())
        cues->fadeOut(cue, seconds);
}

const OptionSettings* GameState::settings() const
{
    return shell.options();
}

void GameState::playRaceGateCue()
{
    if (InterfaceSoundCues* cues = shell.interfaceCues())
        cues->play(InterfaceSoundCues::Cue::GoToPoint);
}

void GameState::playMusic(int, int, float fadeSeconds)
{
    if (MusicControl* music = getMusic())
        music->playRandomTrack(true, fadeSeconds);
}

void GameState::advanceLoadingBar(float progress)
{
    shell.advanceLoadingBar(progress);
}

void GameState::playShipBuiltCue()
{
    if (InterfaceSoundCues* cues = shell.interfaceCues())
        cues->playShipBuilt();
}

void GameState::playPlatformBuiltCue()
{
    if (InterfaceSoundCues* cues = shell.interfaceCues())
        cues->playPlatformBuilt();
}

void GameState::onPlayerShipLost()
{
    if (InterfaceSoundCues* cues = shell.interfaceCues())
        cues->play(InterfaceSoundCues::Cue::PlayerShipDestroyed);
}

void GameState::playBaseCapturedCue()
{
    if (InterfaceSoundCues* cues = shell.interfaceCues())
        cues->playBaseCaptured00();
}

// ---- Research ----------------------------------------------------------------------------------

void GameState::createResearchManager()
{
    deleteResearchManager();
    Faction* faction = world ? world->getPlayerFaction() : nullptr;
    if (!faction && overworld)
        faction = overworld->getPlayerFaction();
    research = modes.createResearchManager(*this, faction ? faction->getIdentifierHash() : 0);
    if (world)
        world->getBuildLists().refreshBaseResearchLinks();
    if (tactical)
        tactical->setResearchManager(research.get());
}

void GameState::deleteResearchManager()
{
    if (!research)
        return;
    research.reset();
    // The bases drop their link to the manager that is gone.
    if (world)
        world->getBuildLists().refreshBaseResearchLinks();
    if (tactical)
        tactical->setResearchManager(nullptr);
}

ResearchControl* GameState::getResearchManager()
{
    if (!research)
        createResearchManager();
    return research.get();
}

void GameState::loadResearchList(const std::string& name)
{
    if (!isPlainFileName(name)) {
        shell.logLine("Not a research list name: " + name);
        return;
    }
    if (ResearchControl* manager = getResearchManager())
        manager->loadResearchList(name);
}

void GameState::completeResearch()
{
    ResearchControl* manager = getResearchManager();
    if (!manager)
        return;
    manager->addUnlockedResearch();
    handCompletedResearchToWorld();
}

void GameState::completeResearchItems(const std::vector<const Research_LibraryObject*>& items)
{
    ResearchControl* manager = getResearchManager();
    if (!manager)
        return;
    manager->completeItems(items);
    handCompletedResearchToWorld();
}

void GameState::addResearch(const std::vector<const Research_LibraryObject*>& items)
{
    if (ResearchControl* manager = getResearchManager())
        manager->addResearch(items);
}

void GameState::refreshUnlockedResearch()
{
    if (research)
        research->addUnlockedResearch();
}

void GameState::notifyResearch(std::uint32_t definitionHash, int kind)
{
    if (!research)
        return;
    research->notifyResearch(definitionHash, kind);
    handCompletedResearchToWorld();
}

ResearchLink* GameState::getResearchManagerFor(std::uint32_t factionHash)
{
    return research && research->getFactionHash() == factionHash ? research.get() : nullptr;
}

std::vector<const Research_LibraryObject*> GameState::getCompletedResearch(std::uint32_t factionHash) const
{
    if (!research || research->getFactionHash() != factionHash)
        return {};
    return research->getCompletedResearch();
}

void GameState::stepResearch(float scaledSeconds)
{
    if (research && research->update(scaledSeconds))
        handCompletedResearchToWorld();
}

// Nothing completed, nothing to announce.
void GameState::handCompletedResearchToWorld()
{
    if (!research || !world)
        return;
    const std::vector<const Research_LibraryObject*> completed = research->takeCompletedResearch();
    if (!completed.empty())
        world->getBuildLists().onResearchCompleted(completed);
}
