/*
 * Builds the map's services and ties them together with callbacks, so that the registry, the
 * mission life cycle and the link to space can reach mission logic without depending on it. The
 * constructor body does the wiring once every service exists; the destructor switches the map off
 * before they are torn down.
 */
#include "overworld/Overworld.h"

#include "overworld/links/PlayerDockingStep.h"
#include "overworld/missions/MissionObjectSetUp.h"
#include "overworld/missions/MissionRaces.h"
#include "overworld/missions/MissionSteps.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"

#include "data/DataLibrary.h"
#include "framework/Hash.h"

// Members are built in their declaration order, whatever the order of this list. Several receive
// references to members built later, which holds only while their constructors keep those
// references and do not use them.
Overworld::Overworld(const DataLibrary& library, Ogre::SceneManager* sceneManager, platform::UserStats* stats,
                     MapLog log)
    : dataLibrary(library), sceneManager(sceneManager), mapLog(log), factionOwner(objectLists, objectRegistry),
      factionRecords(library, &factionOwner), objectRegistry(objectLists, factionRecords),
      mapFrame(objectLists, objectRegistry, factionRecords),
      objectFactories(*this, library, objectLists, factionRecords, nameCounters, mapFrame, stats),
      mapQueries(objectLists), spawnedShips(objectLists, objectFactories, mapFrame),
      mapLoader(library, objectLists, factionRecords, nameCounters, objectFactories, mapFrame),
      mapEconomy(objectLists, factionRecords, mapFrame, mapQueries, missionFactories, mapLog),
      mapWorldLink(objectLists, factionRecords, nameCounters, mapFrame, objectRegistry, mapQueries,
                   {mapEconomy, mapFoldBack, spawnedShips, missionLife, missionStatusLines}),
      encounterBuilder(objectLists, mapQueries, factionRecords, mapWorldLink, missionFactories, objectRegistry, mapLog),
      mapEncounterChecks(objectLists, mapFrame, mapWorldLink),
      mapFoldBack(objectLists, objectRegistry, mapFrame, encounterBuilder, mapLog),
      mapMissionRecords(library, missionFactories, missionLife, objectRegistry),
      saveSection(factionRecords, nameCounters, objectLists, mapFrame, mapLoader, mapMissionRecords, mapEventHandler),
      missionFactories(objectLists, objectRegistry, nameCounters, mapQueries),
      baseMissionBoard(missionFactories, mapQueries, objectLists, library),
      missionLife(objectLists, objectRegistry, factionRecords, missionFactories),
      missionSave(missionFactories, missionLife, objectRegistry, factionRecords, objectFactories),
      missionStatusLines(objectRegistry)
{
    // The callbacks below capture this object, which works because the map can be neither copied
    // nor moved.
    objectRegistry.addListener(&encounterBuilder);
    objectRegistry.setRemovalHandler(
        [this](MapOverworldObject& object) { missionLife.resolveMissionsOnRemoval(object); });
    // The mission helpers are made for each call and dropped afterwards, so they can hold no state
    // between steps.
    missionLife.setStartSetUp(
        [this](Mission_LibraryObject& mission) { MissionObjectSetUp(*this).setUpMissionObjects(mission); });
    missionLife.setMissionStep(
        [this](Mission_LibraryObject& mission, float dt) { MissionSteps(*this).stepMission(mission, dt); });
    mapWorldLink.setRaceReport([this](RaceGateKind kind) { MissionRaces(*this).onGatePassed(kind); });
    mapWorldLink.setMissionCompletion([this](const std::string& missionId) {
        // The world reports a mission by its text id, while the library finds records by hash.
        missionLife.endMission(dataLibrary.getMission(hashString(missionId)), true);
    });
    mapWorldLink.setDockingStep([this](BaseOverworldObject& base) { PlayerDockingStep(*this).dockFromSpace(base); });
}

Overworld::~Overworld()
{
    // Runs before any member is destroyed, so the map's objects go down with the frame already
    // inactive.
    mapFrame.setActive(false);
}
