#pragma once
// The build lists of the sector's producers: the ships the shipyards of asteroid bases, out-of-sector bases and
// shipyard stations may build, and the stations the asteroid bases may build, fed from applied mission rewards,
// completed research and the unlocks, and the start steps that fill them after a load. A producer takes only
// definitions of its own definition's faction. Owned by the world, which forwards to it.

#include <cstdint>
#include <vector>

class AsteroidBase;
class DataLibrary;
class MissionRewards;
class Research_LibraryObject;
class Station;
class UnlockManager;
class WorldFactory;

class BuildLists
{
public:
    // The library and the unlock manager may be null: nothing is offered from what they would hold.
    BuildLists(WorldFactory& world, DataLibrary* library, UnlockManager* unlocks, const MissionRewards& rewards)
        : world(world), library(library), unlocks(unlocks), rewards(rewards)
    {}

    // A ship joins the shipyard of every asteroid base and out-of-sector
    // base of that faction identifier whose own definition is of the ship's faction, and of every shipyard station
    // of that faction identifier (only ships of its definition's faction); an unknown ship changes nothing.
    void addShipToBuildLists(std::uint32_t shipId, std::uint32_t factionId, bool checkShipClass, bool fromTrigger);
    // The ships of the research the game state has completed for the base's faction join its shipyard.
    void addResearchToBase(AsteroidBase* base);
    // A base of the player's faction offers the ships of the applied ship rewards.
    void addRewardsToBase(AsteroidBase* base);
    // A shipyard station just finished: the ships of its faction's completed research, of the applied ship
    // rewards (a station of the player's faction) and, in the main game, of the unlocks join its shipyard.
    void fillShipyardBuildList(Station* station);
    // A station joins the station list of every asteroid base of that faction identifier whose own definition is
    // of the station's faction; an unknown station changes nothing.
    void addStationToBuildLists(std::uint32_t stationId, std::uint32_t factionId);
    // Research just completed: each ship or station item joins the build lists of the player's faction and is
    // unlocked as playable; then the player reads "Research completed...".
    void onResearchCompleted(const std::vector<const Research_LibraryObject*>& items);
    // After a load of a quick start (start kinds 3 and 4), the four set-up steps below in their order.
    void prepareInstantAction();
    // After a load of a quick start, first: the game state completes its research, then the bases relink.
    void completeStartResearch();
    // Every asteroid base takes the research manager that serves its faction, or none.
    void refreshBaseResearchLinks();
    // After a load of a quick start: unless research is required, every unlocked ship is recorded as researched
    // and offered to every shipyard station and asteroid base of its faction; every unlocked station likewise
    // to every asteroid base of its faction.
    void registerUnlockedProduction();
    // After a load of a quick start: every asteroid base offers the ships of its definition's build list that are
    // unlocked or meant for a base not of the player's side; with research required the player's own bases keep
    // the lists they were loaded with.
    void fillBaseShipBuildLists();
    // The same for the stations of every asteroid base's definition.
    void fillBaseStationBuildLists();

private:
    WorldFactory& world;
    DataLibrary* library;
    UnlockManager* unlocks;
    const MissionRewards& rewards;
};
