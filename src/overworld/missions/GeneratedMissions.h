#pragma once
// The missions the map makes at run time, and their factories. The service owns every generated mission from
// its factory to its end (removeGeneratedMission), numbers them from the map's mission counter and keeps the map
// objects linked to each mission.
//
// Common steps of a factory: a record with the defaults, the next mission number, the difficulty argument (for a
// courier or an escort to a base lowered to the destination base's own mission difficulty), the clamp by the
// issuing base's faction and the type's cap, the faction-ship flag of that faction, the names and the faction key,
// the type, the description (MissionDescriptions), and the mission joins the list. The table of differences:
// bounties do not clamp, keep no faction key and make nothing when no map ship has the target's name; the courier
// keeps no faction key and no list location; the clear-field mission keeps no list location. An issuing base
// without a faction bounds nothing and requires no faction ship.
//
// Edge cases: two missions made one after the other get consecutive numbers; the generate operations and the
// bounty factories return null and create nothing when no target fits; every factory given a null base returns
// null.

#include "data/MissionType.h"
#include "overworld/missions/MissionDescriptions.h"

#include <memory>
#include <string>
#include <vector>

class AsteroidFieldOverworldObject;
class BaseOverworldObject;
class Faction;
class MapNameCounters;
class MapObjectLists;
class MapObjectRegistry;
class MapOverworldObject;
class MapQueries;
class Mission_LibraryObject;
class PlatformOverworldObject;
class ShipOverworldObject;
enum class FactionType : int;

class GeneratedMissions
{
public:
    GeneratedMissions(MapObjectLists& lists, MapObjectRegistry& registry, MapNameCounters& names,
                      const MapQueries& queries);
    ~GeneratedMissions();
    GeneratedMissions(const GeneratedMissions&) = delete;
    GeneratedMissions& operator=(const GeneratedMissions&) = delete;

    const std::vector<std::unique_ptr<Mission_LibraryObject>>& missions() const { return generated; }
    bool holds(const Mission_LibraryObject* mission) const;
    int nextMissionId();

    // Factories (each returns the new mission, already listed, or null).
    Mission_LibraryObject* createBountyCivilianMission(const std::string& target, const BaseOverworldObject* base,
                                                       int difficulty);
    Mission_LibraryObject* createBountyPirateMission(const std::string& target, const BaseOverworldObject* base,
                                                     int difficulty);
    Mission_LibraryObject* createClearFieldMission(const AsteroidFieldOverworldObject* field,
                                                   const BaseOverworldObject* base, int difficulty);
    Mission_LibraryObject* createClearMineFieldMission(const BaseOverworldObject* base, int difficulty);
    Mission_LibraryObject* createCourierMission(const BaseOverworldObject* destination,
                                                const BaseOverworldObject* origin, int difficulty);
    Mission_LibraryObject* createDefendBaseMission(const BaseOverworldObject* base, int difficulty);
    Mission_LibraryObject* createDefendPlatformMission(const BaseOverworldObject* base,
                                                       const PlatformOverworldObject* platform, int difficulty);
    Mission_LibraryObject* createDestroyPlatformMission(const BaseOverworldObject* base, int difficulty);
    Mission_LibraryObject* createDestroyRebelPlatformMission(const BaseOverworldObject* base, int difficulty);
    Mission_LibraryObject* createDestroyDebrisMission(const BaseOverworldObject* base, int difficulty);
    Mission_LibraryObject* createDestroyMilitaryDebrisMission(const BaseOverworldObject* base, int difficulty);
    Mission_LibraryObject* createDestroyAsteroidMission(const BaseOverworldObject* base, int difficulty);
    Mission_LibraryObject* createEscortToBaseMission(const BaseOverworldObject* destination,
                                                     const BaseOverworldObject* origin, int difficulty);
    Mission_LibraryObject* createFreeForAllMission(const BaseOverworldObject* base, int difficulty);
    // type: one of the three duels (32 to 34).
    Mission_LibraryObject* createVersusMission(const BaseOverworldObject* base, int difficulty, MissionType type);
    Mission_LibraryObject* createKillCourierMission(const BaseOverworldObject* base,
                                                    const MapOverworldObject* targetBase, int difficulty);
    Mission_LibraryObject* createKillScoutMission(const BaseOverworldObject* base, const MapOverworldObject* field,
                                                  int difficulty);
    Mission_LibraryObject* createDestroyCivilianTransportMission(const BaseOverworldObject* base, int difficulty);
    Mission_LibraryObject* createDestroyMilitaryTransportMission(const BaseOverworldObject* base, int difficulty);
    Mission_LibraryObject* createScoutBaseMission(const BaseOverworldObject* base, const MapOverworldObject* targetBase,
                                                  int difficulty);
    Mission_LibraryObject* createScoutFieldMission(const BaseOverworldObject* base, const MapOverworldObject* field,
                                                   int difficulty);
    // The three generated race tracks (28 to 30), at "raceTrack00" to "raceTrack02".
    Mission_LibraryObject* createRaceTrack00Mission(const BaseOverworldObject* base, int difficulty);
    Mission_LibraryObject* createRaceTrack01Mission(const BaseOverworldObject* base, int difficulty);
    Mission_LibraryObject* createRaceTrack02Mission(const BaseOverworldObject* base, int difficulty);
    // Escort of a map ship that the player offered to protect: difficulty 2 without clamp, no reward, no
    // description writer; null for a null ship.
    Mission_LibraryObject* createEscortShipMission(const ShipOverworldObject* ship);
    // The map ship of that name, or null.
    Mission_LibraryObject* createEscortMissionForShip(const std::string& shipName);

    // Bounty targets: a ship of the difficulty's class and weight, of a civilian or pirate faction, not docked,
    // not a bounty target yet, not under attack and not attacking a ship; one of the five nearest to the base.
    Mission_LibraryObject* generateBountyCivilianMission(const BaseOverworldObject* base, int difficulty);
    Mission_LibraryObject* generateBountyPirateMission(const BaseOverworldObject* base, int difficulty);
    std::vector<ShipOverworldObject*> findBountyTarget(const BaseOverworldObject& base, int shipClass, int weightClass,
                                                       FactionType factionType) const;

    // Transport missions (25, 26): the start among the middle third of the bases of the faction type by distance
    // from the issuing base, the destination among the nearest third; null when none.
    BaseOverworldObject* chooseTransportStart(const Mission_LibraryObject& mission) const;
    BaseOverworldObject* chooseTransportDestination(const Mission_LibraryObject& mission) const;

    // The smallest of the mission's difficulty, the faction's maximum (no bound without a faction) and the
    // type's cap; no lower bound.
    static void clampMissionDifficulty(Mission_LibraryObject& mission, const Faction* faction);
    // Rewrites the texts and forces for the current difficulty and keeps the base credits.
    void rebuildMissionDescription(Mission_LibraryObject& mission);
    void lowerMissionDifficulty(Mission_LibraryObject& mission);
    void raiseMissionDifficulty(Mission_LibraryObject& mission);

    // Deletes a generated mission and its links (no-op for any other mission); the caller has cleared its
    // markers and the player's references.
    void removeGeneratedMission(const Mission_LibraryObject* mission);

    // Map objects linked to a mission, one entry per mission with links, in the order linked.
    void addMissionLinkedObject(const Mission_LibraryObject* mission, MapOverworldObject* object);
    std::vector<MapOverworldObject*> getMissionLinkedObjects(const Mission_LibraryObject* mission) const;
    // The missions that have linked objects, in the order their entries were made.
    std::vector<const Mission_LibraryObject*> getLinkedMissions() const;
    // True when the removal left the mission's entry empty (the entry is then erased).
    bool removeLinkedObject(const Mission_LibraryObject* mission, const MapOverworldObject* object);
    void eraseMissionLinks(const Mission_LibraryObject* mission);
    // The mission whose linked objects hold the object, or null.
    const Mission_LibraryObject* findMissionLinkedTo(const MapOverworldObject* object) const;
    // Takes the object out of every mission's links; an entry left empty stays.
    void unlinkFromMissions(const MapOverworldObject* object);

private:
    struct LinkedHolder
    {
        const Mission_LibraryObject* mission;
        std::vector<MapOverworldObject*> objects;
    };
    struct Issue
    {
        const BaseOverworldObject* issuer;
        int difficulty;
        const BaseOverworldObject* destination = nullptr;
        bool clamp = true;
        bool factionKey = true;
        bool listLocation = true;
    };

    std::unique_ptr<Mission_LibraryObject> newMission(MissionType type);
    Mission_LibraryObject* issue(MissionType type, const Issue& how, const std::string& location);
    Mission_LibraryObject* list(std::unique_ptr<Mission_LibraryObject> mission);
    Mission_LibraryObject* createRaceTrack(const BaseOverworldObject* base, int difficulty, MissionType type,
                                           const std::string& track);
    Mission_LibraryObject* createBounty(MissionType type, const std::string& target, const BaseOverworldObject* base,
                                        int difficulty);
    Mission_LibraryObject* generateBounty(MissionType type, const BaseOverworldObject* base, int difficulty);
    std::vector<BaseOverworldObject*> transportCandidates(const Mission_LibraryObject& mission,
                                                          const MapOverworldObject*& origin) const;
    LinkedHolder* holderOf(const Mission_LibraryObject* mission);

    MapObjectLists& lists;
    MapObjectRegistry& registry;
    MapNameCounters& names;
    const MapQueries& queries;
    MissionDescriptions writer;
    std::vector<std::unique_ptr<Mission_LibraryObject>> generated;
    std::vector<LinkedHolder> linkedHolders;
};
