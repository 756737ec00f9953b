#include "overworld/Overworld.h"

#include "overworld/PlayerOverworldObject.h"

Overworld::Overworld(const DataLibrary& library, Ogre::SceneManager* sceneManager, platform::UserStats* stats)
    : dataLibrary(library), sceneManager(sceneManager), factionRecords(library, nullptr),
      objectRegistry(objectLists, factionRecords), mapFrame(objectLists, objectRegistry, factionRecords),
      objectFactories(*this, library, objectLists, factionRecords, nameCounters, mapFrame, stats),
      mapQueries(objectLists), mapLoader(library, objectLists, factionRecords, nameCounters, objectFactories, mapFrame),
      mapWorldLink(objectLists, factionRecords, nameCounters, mapFrame, objectRegistry, mapQueries),
      saveSection(factionRecords, nameCounters, objectLists, mapFrame, mapLoader, mapEventHandler)
{}

Overworld::~Overworld()
{
    mapFrame.setActive(false);
}
