#pragma once
// What the player's generated missions add to an encounter once it is built from the map, at the player's place
// (the encounter link, possibly none), in this order:
// - at the place: the scout to hunt of a kill-scout mission; the field's own ships of a clear-field mission
//   (linked to the mission, searching and destroying, marked as the player's targets; each encounter there marks
//   them again); the platform of a defense-platform mission marked as the target; the old platform of an
//   old-platform mission marked, with turret satellites, at difficulty 3 and 4 also rock stations, and heat mines
//   round it; a defend-platform mission's place (music only);
// - anywhere: the debris of destroy-debris missions and the asteroid of destroy-asteroid missions marked as
//   targets; the debris of military-debris missions marked and, left whole for the player to destroy, ringed with
//   30 mines plus 10 for each difficulty step and a random 0 to 9 (exactly 30 outside difficulty 0 to 4);
// - at the place, once per mission: the scouting points of a scout-base mission turned with the base's station;
// - whose mission space is the place: a clear-mine-field mission's rock stations and heat mines; the opponents
//   of the duels and the free-for-all;
// - at the place: the races start afresh at their first gate.
// The defense-platform, old-platform, defend-platform, clear-mine-field, duel and free-for-all set-ups ask for the
// encounter music, which then starts once however many of them acted. Then, at a place, one scripted mission file
// may be taken up, the first source that takes one ending the search:
// - a mission of the player's that belongs to the place (it names no place or this one, for any kind of place or
//   this one's kind); only a standard mission's file is loaded, but any such mission ends the search;
// - a random event, when the place's event check is due: 30 draws in 100 find one (the others re-arm the check for
//   30 s), and then one of the library's event missions of the place is loaded and the check re-armed for 120 s;
// - the first of the map's hidden missions that belongs to the place and is available to the player (not
//   completed, not waiting for an uncompleted mission, not for a larger ship).
//
// Opponents: "hostileShipNumber" new map ships, each made at a base picked at random among one random base of each
// of the civilian, pirate, bounty-hunter and mining faction types, of the opponent's class and at most its weight;
// the class starts at the player's ship's class and carries over, so at difficulty 3 and 4 each opponent is one
// class larger than the one before. They stand at the place, take a faction of the arena kind (enemy to the
// player for a duel, free for all for the free-for-all) when the map has one, and are linked to the mission.
//
// Edge cases: without a base of those four types no opponent is made; a base that cannot make the asked ship is
// tried again with a new pick, at most `opponentTries` times for each opponent, and then that opponent is left
// out; the scout is made once per mission (its once-only flag is set first), and keeps the place where the
// encounter put it when its route is empty; a scout base's points turn once per mission. Marking needs a sector
// world: without one nothing is marked. A mission target that the map cannot find matches only when the player
// has no place either.
#include <OgreVector.h>

#include <vector>

class GameRelays;
class MapOverworldObject;
class Mission_LibraryObject;
class Overworld;
class ShipOverworldObject;
enum class MissionType : int;

class MissionEncounters
{
public:
    static constexpr int opponentTries = 20;
    static constexpr float scoutRouteScale = 1.5f;

    explicit MissionEncounters(Overworld& map);

    void launchEncounterForObject();
    // The destroy-debris set-up alone, which the map's debris also runs when it comes into space: the debris of
    // every destroy-debris mission is marked as the player's target.
    void launchDestroyDebrisEncounter();

private:
    void setUpKillScoutMissions(MapOverworldObject& place);
    void setUpKillScout(Mission_LibraryObject& mission, MapOverworldObject& place);
    void setUpClearFieldMissions(const MapOverworldObject& place);
    void setUpDefensePlatformMissions(const MapOverworldObject& place);
    void setUpOldPlatformMissions(const MapOverworldObject& place);
    void setUpOldPlatform(const Mission_LibraryObject& mission);
    void setUpDefendPlatformMissions(const MapOverworldObject& place);
    void setUpDestroyAsteroidMissions();
    void setUpMilitaryDebrisMissions();
    void setUpMilitaryDebris(const Mission_LibraryObject& mission);
    void setUpScoutBaseMissions(const MapOverworldObject& place);
    void setUpClearMineFieldMissions(const MapOverworldObject* place);
    void setUpArenaMissions(const MapOverworldObject* place);
    void spawnOpponents(Mission_LibraryObject& mission, const MapOverworldObject& target);
    void placeArenaStations(const Mission_LibraryObject& mission);
    void commandCommsPlatforms();
    bool tryPlaceMission(const MapOverworldObject& place);
    bool tryRandomEvent(MapOverworldObject& place);
    bool tryHiddenMission(const MapOverworldObject& place);
    void loadMissionFile(const Mission_LibraryObject& mission);
    // A map ship of the class and at most the weight from one of the arena's source bases; null when no base
    // yields one within the tries.
    ShipOverworldObject* spawnOpponent(int shipClass, int weightClass);
    // The player's missions of the type that name the place as their location.
    std::vector<Mission_LibraryObject*> missionsAt(MissionType type, const MapOverworldObject& place) const;
    // The sector world's marks of the player's targets; null without a sector world.
    GameRelays* relays() const;
    void playEncounterMusic() const;

    Overworld& map;
    bool musicWanted = false;
};
