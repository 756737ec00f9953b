#pragma once
// Kinds of overworld mission, in the order of the "missionType" name table: the code is the index of the kind's
// key, so definitions and saves keep these values. Codes 0 to 2 come from the mission definitions only; the map
// generates the others. `Unknown` (37) is what a text outside the table reads as.

#include <initializer_list>

class Mission_LibraryObject;

enum class MissionType : int {
    Standard = 0,
    Hidden = 1,
    Event = 2,
    BountyCivilian = 3,
    BountyPirate = 4,
    Courier = 5,
    Escort = 6,
    CommsEscort = 7,
    ClearAsteroidField = 8,
    ClearMineField = 9,
    DefendBase = 10,
    DefendPlatform = 11,
    DefendShip = 12,
    DestroyDefensePlatform = 13,
    DestroyDefensePlatformSpawned = 14,
    DestroyCommsPlatform = 15,
    DestroyCommsPlatformSpawned = 16,
    DestroyOldPlatformSpawned = 17,
    DestroyDebris = 18,
    DestroyMilitaryDebris = 19,
    DestroyAsteroid = 20,
    ScoutField = 21,
    ScoutBase = 22,
    KillScout = 23,
    KillCourier = 24,
    KillTransport = 25,
    KillMilitaryTransport = 26,
    DefendAsteroidField = 27,
    RaceTrack00 = 28,
    RaceTrack01 = 29,
    RaceTrack02 = 30,
    RaceTrack03 = 31,
    OneOnTwo = 32,
    OneOnThree = 33,
    OneOnFour = 34,
    FreeForAll = 35,
    TeamVersusTeam = 36,
    Unknown = 37,
};

constexpr int missionTypeCode(MissionType type)
{
    return static_cast<int>(type);
}

MissionType missionTypeOf(const Mission_LibraryObject& mission);
void setMissionType(Mission_LibraryObject& mission, MissionType type);
bool isMissionTypeIn(MissionType type, std::initializer_list<MissionType> types);
// The generated kinds: 3 to 35 except 27 (what the player's end of a mission resolves as generated).
bool isGeneratedMissionType(MissionType type);
bool isRaceMissionType(MissionType type);   // 28 to 31
bool isVersusMissionType(MissionType type); // 32 to 34
bool isArenaMissionType(MissionType type);  // 32 to 35: duels and the free-for-all
bool hasMissionSpace(MissionType type);     // 9 and 32 to 35: the mission is flown at a mission space
