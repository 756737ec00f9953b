#pragma once
// The sector world's questions to the overworld, answered from the map's factions, lists and counters. Kept
// apart from the game state's face of the map so that either can change on its own. Money reports go to the
// map's economy; an in-space object the world removes is the map's loss (the fold-back service). Both are
// given the world whenever the world is set.

#include "world/OverworldLink.h"

#include <functional>

class BaseOverworldObject;
class MapEconomy;
class MapFactions;
class MapFoldBack;
class MapFrame;
class MapNameCounters;
class MapObjectLists;
class MapObjectRegistry;
class MapQueries;
class MapSpawnedShips;
class PlayerAccount;

// Which gate of a race track the player's ship passed.
enum class RaceGateKind { Start, Middle, Finish };

class MapWorldLink : public OverworldLink
{
public:
    using RaceReport = std::function<void(RaceGateKind)>;
    using WatchRequest = std::function<void(PhysicalObject*)>;
    // The map's own steps behind two reports: a map mission completed by its definition's identifier, and the
    // player's map ship docking at a base from space.
    using MissionCompletion = std::function<void(const std::string& missionId)>;
    using DockingStep = std::function<void(BaseOverworldObject& base)>;
    // What the game state does for the map: lets space be left for the map or not, and writes the last-dock
    // autosave.
    struct HostCalls
    {
        std::function<void(bool allowed)> setLeaveSpaceAllowed;
        std::function<void()> saveLastDockAutoSave;
    };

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
    void setMissionCompletion(MissionCompletion completion) { missionCompletion = std::move(completion); }
    void setDockingStep(DockingStep step) { dockingStep = std::move(step); }
    // Unset calls do nothing (a map without a game state).
    void setHostCalls(HostCalls calls) { hostCalls = std::move(calls); }
    Faction* getRandomFactionOfType(int type) override;
    void addLinkedScore(std::uint32_t factionIdHash, int amount) override;
    // The player may dock at the map base of an in-space station unless the docked simulator runs or the
    // base's side is hostile to the player; docking runs the map's docking step for the player's map ship and
    // then writes the last-dock autosave. Nothing without the base's map object or the player's map ship.
    bool canDockAtBase(PhysicalObject* base) override;
    void dockPlayerAtBase(PhysicalObject* base) override;
    // Into the player's purse (nothing without the player's map ship; the purse ignores it in the simulator).
    void addPlayerCredits(int amount, bool countAsEarned) override;
    // An identifier that names no mission definition completes nothing.
    void onMissionObjectiveDone(const std::string& missionId) override;
    // The map hands the leave-space permit to the game state; the other two are the player's, kept in its
    // account and saved with it (nothing without the player's map ship).
    void setOverworldPermitted(bool permitted) override;
    void setShipChangePermitted(bool permitted) override;
    void setTacticalModePermitted(bool permitted) override;
    // The game state's questions on the two permits: granted in the simulator, withdrawn without a player's ship.
    bool isShipChangePermitted() const;
    bool isTacticalModePermitted() const;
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
    bool isPermitted(bool (PlayerAccount::*permit)() const) const;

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
    MissionCompletion missionCompletion;
    DockingStep dockingStep;
    HostCalls hostCalls;
};
