#pragma once
// The sector world's questions to the overworld, answered from the map's factions, lists and counters. Kept
// apart from the game state's face of the map so that either can change on its own. Money reports go to the
// map's economy; an in-space object the world removes is the map's loss (the fold-back service). Both are
// given the world whenever the world is set.

#include "world/OverworldLink.h"

#include <functional>

class MapEconomy;
class MapFactions;
class MapFoldBack;
class MapFrame;
class MapNameCounters;
class MapObjectLists;
class MapObjectRegistry;
class MapQueries;
class MapSpawnedShips;

// Which gate of a race track the player's ship passed.
enum class RaceGateKind { Start, Middle, Finish };

class MapWorldLink : public OverworldLink
{
public:
    using RaceReport = std::function<void(RaceGateKind)>;
    using WatchRequest = std::function<void(PhysicalObject*)>;

    // The economy, the fold-back service and the spawned ships' keeper are only kept here; they are used once
    // the map is built.
    MapWorldLink(MapObjectLists& lists, MapFactions& factions, MapNameCounters& names, MapFrame& frame,
                 MapObjectRegistry& registry, MapQueries& queries, MapEconomy& economy, MapFoldBack& foldBack,
                 MapSpawnedShips& spawnedShips);

    // The world that goes away (null) leaves no map object linked to what it deleted.
    void setWorld(WorldFactory* newWorld) override;
    WorldFactory* getWorld() const { return world; }
    void clearWorld() { setWorld(nullptr); }

    Faction* findFaction(std::uint32_t factionIdHash) override;
    Faction* getDefaultFaction() override;
    Faction* getPlayerFaction() override;
    PhysicalObject* getPlayerPhysicalObject() override;
    bool isSimulator() const override;
    void payBounty(PhysicalObject* object) override;
    void onSpaceObjectUpdate(PhysicalObject* object) override;
    bool isSunLightPermitted() const override;
    int nextAsteroidNumber() override;
    int nextCargoPodNumber() override;
    int nextDebrisNumber() override;
    void onPhysicalObjectRemoved(PhysicalObject* object) override;
    void onFactionTurnedOnPlayer(Faction& faction) override;
    void onPlayerSideMadeHostile(Faction& faction) override;
    void payPlayerForRepair(Faction& customer, float amount) override;
    void chargePlayerForRepair(Faction& repairer, PhysicalObject* repaired, float amount) override;
    void onRaceStart(PhysicalObject* station) override;
    void onRaceGate(PhysicalObject* station) override;
    void onRaceEnd(PhysicalObject* station) override;
    // Who hears of the race gates the player's ship passes; none: nobody.
    void setRaceReport(RaceReport report) { raceReport = std::move(report); }
    // Who puts an in-space object on the player's watched list (an escorted ship, a platform to defend); none:
    // nobody. A null object is not passed on.
    void setWatchRequest(WatchRequest request) { watchRequest = std::move(request); }
    void watchObject(PhysicalObject* object) const;
    Faction* getRandomFactionOfType(int type) override;
    void addLinkedScore(std::uint32_t factionIdHash, int amount) override;
    // The player may dock at the map base of an in-space station unless the docked simulator runs or the
    // base's side is hostile to the player; docking puts the player's map ship in the base.
    bool canDockAtBase(PhysicalObject* base) override;
    void dockPlayerAtBase(PhysicalObject* base) override;
    void addSpaceShipToMap(PhysicalObject* ship) override;
    // The map ship of the in-space ship's name asks the platform of the station's (or asteroid base's) name for
    // repair ships; false for any other pair, or when either has no map object of that name.
    bool requestRepairInSpace(PhysicalObject* ship, PhysicalObject* platform) override;

    // Offsets from the player's map ship in space units (the nested objects' scale); the player's own place
    // (the object whose radius holds the player) and hidden objects carry no mission marker.
    std::vector<MapMarker> getMapObjectMarkers() const override;
    std::vector<MapMarker> getMissionMarkers() const override;

    std::vector<std::string> getMissionStatusLines() override { return {}; }
    float getPlayerEncounterFactor() override { return 1.0f; }
    void fillEncounterLists(std::vector<Ogre::Vector3>& /*positions*/, std::vector<int>& /*codes*/) override {}
    void fillLandmarkLists(std::vector<Ogre::Vector3>& /*positions*/, std::vector<int>& /*codes*/) override {}
    std::vector<TurretMount> getFollowersOfPhysical(PhysicalObject* /*ship*/) override { return {}; }

private:
    void reportRaceGate(RaceGateKind kind);

    MapObjectLists& lists;
    MapFactions& factions;
    MapNameCounters& names;
    MapFrame& frame;
    MapObjectRegistry& registry;
    MapQueries& queries;
    MapEconomy& economy;
    MapFoldBack& foldBack;
    MapSpawnedShips& spawnedShips;
    WorldFactory* world = nullptr;
    RaceReport raceReport;
    WatchRequest watchRequest;
};
