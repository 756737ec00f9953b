#pragma once
// The controller of the strategic map. It owns the map's objects and the services that do the map's work,
// one file each: the typed lists, the name counters, the faction records, the registry (name lookups and
// removal), the frame (frame, map step and mode state), the factories, the spatial queries, the loader and the
// sector world's face of the map and the encounter builder. Each service gets what it needs through its constructor;
// the controller only builds them in order, hands them out and tears them down (objects before factions). The map's
// view (markers, effects, frame steps) is made by the map scene after the controller and is set here; without it the
// objects place no markers and start no effects. No global instance: whoever needs the map is given the controller or
// one of its services.

#include "overworld/MapFrame.h"
#include "overworld/MapLoader.h"
#include "overworld/MapLog.h"
#include "overworld/MapNameCounters.h"
#include "overworld/MapObjectLists.h"
#include "overworld/MapObjectRegistry.h"
#include "overworld/MapQueries.h"
#include "overworld/MapSaveSection.h"
#include "overworld/OverworldEventHandler.h"
#include "overworld/economy/MapEconomy.h"
#include "overworld/economy/MapFactionOwner.h"
#include "overworld/economy/MapFactions.h"
#include "overworld/encounters/EncounterBuilder.h"
#include "overworld/encounters/MapEncounterChecks.h"
#include "overworld/encounters/MapFoldBack.h"
#include "overworld/encounters/MapSpawnedShips.h"
#include "overworld/encounters/MapWorldLink.h"
#include "overworld/missions/BaseMissionBoard.h"
#include "overworld/missions/GeneratedMissionSave.h"
#include "overworld/missions/GeneratedMissions.h"
#include "overworld/missions/MapMissionRecords.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/missions/MissionStatusLines.h"
#include "overworld/objects/MapObjectFactories.h"

namespace Ogre {
class SceneManager;
}
namespace platform {
class UserStats;
}
class DataLibrary;
class MapEffects;
class MapMarkerView;

class Overworld
{
public:
    // The scene manager may be null (a map without a scene: objects then make no scene objects).
    // The statistics take the player's earnings (may be null); the log takes the map's lines (silent by default).
    Overworld(const DataLibrary& library, Ogre::SceneManager* sceneManager, platform::UserStats* stats = nullptr,
              MapLog log = MapLog());
    ~Overworld();
    Overworld(const Overworld&) = delete;
    Overworld& operator=(const Overworld&) = delete;

    const DataLibrary& library() const { return dataLibrary; }
    Ogre::SceneManager* getSceneManager() const { return sceneManager; }
    const MapLog& log() const { return mapLog; }

    MapObjectLists& lists() { return objectLists; }
    const MapObjectLists& lists() const { return objectLists; }
    MapNameCounters& names() { return nameCounters; }
    MapFactions& factions() { return factionRecords; }
    const MapFactions& factions() const { return factionRecords; }
    MapObjectRegistry& registry() { return objectRegistry; }
    MapFrame& frame() { return mapFrame; }
    const MapFrame& frame() const { return mapFrame; }
    MapObjectFactories& factories() { return objectFactories; }
    const MapQueries& queries() const { return mapQueries; }
    // The player's map ship, or null (also found in lists().ships).
    PlayerOverworldObject* getPlayerShip() const { return objectLists.playerShip; }
    MapLoader& loader() { return mapLoader; }
    MapWorldLink& worldLink() { return mapWorldLink; }
    // The player's encounter in space: its build from the map and the list of what it brought in.
    EncounterBuilder& encounter() { return encounterBuilder; }
    const EncounterBuilder& encounter() const { return encounterBuilder; }
    // The contact and collision checks that start encounters from the map, and the distance rule for leaving one.
    MapEncounterChecks& encounterChecks() { return mapEncounterChecks; }
    // Folding space back onto the map, and the map's losses in space.
    MapFoldBack& foldBack() { return mapFoldBack; }
    // The player's money as space moves it: bounties, repairs, the credits line.
    MapEconomy& economy() { return mapEconomy; }
    OverworldEventHandler& eventHandler() { return mapEventHandler; }
    // The map's section of a save and the damage setting it keeps.
    MapMissionRecords& missionRecords() { return mapMissionRecords; }
    MapSaveSection& saves() { return saveSection; }
    const MapSaveSection& saves() const { return saveSection; }

    // The generated missions (factories, descriptions, linked objects) and every mission's life cycle.
    GeneratedMissions& generatedMissions() { return missionFactories; }
    MissionLifeCycle& missionLifeCycle() { return missionLife; }
    // What each base offers on its mission board.
    const BaseMissionBoard& missionBoard() const { return baseMissionBoard; }
    // The player's missions in the save.
    GeneratedMissionSave& missionSaves() { return missionSave; }
    // The flight HUD's lines for the running missions.
    const MissionStatusLines& missionStatus() const { return missionStatusLines; }

    // The map scene's parts; null until the scene exists and after it goes.
    void setMarkerView(MapMarkerView* view) { markerView = view; }
    MapMarkerView* getMarkerView() const { return markerView; }
    void setEffects(MapEffects* mapEffects) { effects = mapEffects; }
    MapEffects* getEffects() const { return effects; }

private:
    const DataLibrary& dataLibrary;
    Ogre::SceneManager* sceneManager;
    MapLog mapLog;
    MapMarkerView* markerView = nullptr;
    MapEffects* effects = nullptr;
    // Declared in construction order; the factions outlive the objects that point at them. The factions' owner
    // keeps the lists and the registry declared after it and reads them only once the map exists.
    MapFactionOwner factionOwner;
    MapFactions factionRecords;
    MapObjectLists objectLists;
    MapNameCounters nameCounters;
    MapObjectRegistry objectRegistry;
    MapFrame mapFrame;
    MapObjectFactories objectFactories;
    MapQueries mapQueries;
    MapSpawnedShips spawnedShips;
    MapLoader mapLoader;
    MapEconomy mapEconomy;
    // Hands reports to the economy, the fold-back and the missions (declared after it; kept, not used, while
    // constructing).
    MapWorldLink mapWorldLink;
    EncounterBuilder encounterBuilder;
    MapEncounterChecks mapEncounterChecks;
    MapFoldBack mapFoldBack;
    OverworldEventHandler mapEventHandler;
    // Keeps the mission services declared after it; reads them only when a save is written or read.
    MapMissionRecords mapMissionRecords;
    MapSaveSection saveSection;
    GeneratedMissions missionFactories;
    BaseMissionBoard baseMissionBoard;
    MissionLifeCycle missionLife;
    GeneratedMissionSave missionSave;
    MissionStatusLines missionStatusLines;
};
