#include "overworld/Overworld.h"

#include "overworld/PlayerOverworldObject.h"

Overworld::Overworld(const DataLibrary& library, Ogre::SceneManager* sceneManager, platform::UserStats* stats)
    : dataLibrary(library), sceneManager(sceneManager), factionOwner(objectLists, objectRegistry),
      factionRecords(library, &factionOwner), objectRegistry(objectLists, factionRecords),
      mapFrame(objectLists, objectRegistry, factionRecords),
      objectFactories(*this, library, objectLists, factionRecords, nameCounters, mapFrame, stats),
      mapQueries(objectLists), mapLoader(library, objectLists, factionRecords, nameCounters, objectFactories, mapFrame),
      mapEconomy(objectLists, factionRecords, mapFrame),
      mapWorldLink(objectLists, factionRecords, nameCounters, mapFrame, objectRegistry, mapQueries, mapEconomy,
                   mapFoldBack),
      encounterBuilder(objectLists, mapQueries, factionRecords, mapWorldLink),
      mapFoldBack(objectLists, objectRegistry, mapFrame, encounterBuilder.list()),
      saveSection(factionRecords, nameCounters, objectLists, mapFrame, mapLoader, mapEventHandler)
{
    objectRegistry.addListener(&encounterBuilder);
}

Overworld::~Overworld()
{
    mapFrame.setActive(false);
}
