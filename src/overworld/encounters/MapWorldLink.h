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
class MissionLifeCycle;
class MissionStatusLines;
class ShipOverworldObject;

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

    // The services a map builds after this link (the economy, the fold-back service, the spawned objects' keeper,
    // the missions' life cycle and status lines) are only kept here; they are used once the map is built.
    struct Services
    {
        MapEconomy& economy;
        MapFoldBack& foldBack;
        MapSpawnedShips& spawnedShips;
        MissionLifeCycle& missionLife;
        const MissionStatusLines& missionStatus;
    };

    MapWorldLink(MapObjectLists& lists, MapFactions& factions, MapNameCounters& names, MapFrame& frame,
                 MapObjectRegistry& registry, MapQueries& queries, const Services& services);

    // The world that goes away (null) leaves no map object linked to what it deleted.
    void setWorld(WorldFactory* newWorld) override;
    WorldFactory* getWorld() const { return world; }

    Faction* findFaction(std::uint32_t factionIdHash) override;
    Faction* findFactionByName(const std::string& name) override;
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
    // The map's calls into the sector world (nothing without one): shift it by the offset, and a random event
    // of open space (encounter props ahead of the player; none in the simulator).
    void recentreWorld(const Ogre::Vector3& offset);
    void rollRandomEvent();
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

    // Offsets from the player's map ship in space units (1000 a map unit). Map object markers: the discovered
    // landmarks nearer than 3000 map units, leaving out suns and the encounter's own place; none in the simulator.
    // The player's own place (the object whose radius holds the player) and hidden objects carry no mission marker.
    std::vector<MapMarker> getMapObjectMarkers() const override;
    std::vector<MapMarker> getMissionMarkers() const override;

    // The notices of space while an encounter runs (MapWorldLinkSpace.cpp). Captures, side changes and faction
    // changes hand the matching map object the in-space object's side; pods and ore rocks taken in or let go
    // move between the map's loose lists and the carrying map ship; a ship docking at a station docks its map
    // ship at the station's base (after the escort missions are settled). Nothing in the simulator, except that
    // a ship's pod dock taking a mapped pod still loads it.
    void onShipCaptured(Faction& capturer, PhysicalObject* object) override;
    void registerSpaceObject(PhysicalObject* object) override;
    void handleSpaceObjectEvent(PhysicalObject* object) override;
    void setFactionOf(PhysicalObject* object, Faction* faction) override;
    void refreshPlayerFactions() override;
    void onStationEvent(PhysicalObject* carrier, PhysicalObject* pod) override;
    void onObjectAtStation(PhysicalObject* object, PhysicalObject* station) override;
    void onSpaceObjectEvent(const std::string& carrierName, PhysicalObject* object) override;
    void onSpaceObjectRemoved(PhysicalObject* object) override;
    // The turret mounts of the in-space ship's map ship (its definition's, as its weapon upgrades change them).
    std::vector<TurretMount> getFollowersOfPhysical(PhysicalObject* ship) override;

    std::vector<std::string> getMissionStatusLines() override;
    // At an asteroid field: its ore yield plus a random share of up to a quarter of it; 1 anywhere else.
    float getPlayerEncounterFactor() override;

private:
    void reportRaceGate(RaceGateKind kind);
    bool isPermitted(bool (PlayerAccount::*permit)() const) const;
    // Through its link, the link of a fleet member, or its name.
    ShipOverworldObject* findMapShipForPhysical(const PhysicalObject* object) const;
    void releaseHoldPod(PhysicalObject* object);

    MapObjectLists& lists;
    MapFactions& factions;
    MapNameCounters& names;
    MapFrame& frame;
    MapObjectRegistry& registry;
    MapQueries& queries;
    MapEconomy& economy;
    MapFoldBack& foldBack;
    MapSpawnedShips& spawnedShips;
    MissionLifeCycle& missionLife;
    const MissionStatusLines& missionStatus;
    WorldFactory* world = nullptr;
    RaceReport raceReport;
    WatchRequest watchRequest;
    MissionCompletion missionCompletion;
    DockingStep dockingStep;
    HostCalls hostCalls;
};
