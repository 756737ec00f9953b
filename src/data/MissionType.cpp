/*
 * Converts between the integer kept in a mission record and MissionType, and sorts kinds into
 * groups. The range tests compare codes through isWithin, so they depend on the numeric order of
 * the enumeration: moving or inserting a kind changes their answers.
 */
#include "data/MissionType.h"

#include "data/Mission_LibraryObject.h"

#include <algorithm>

namespace {

bool isWithin(MissionType type, MissionType first, MissionType last)
{
    return missionTypeCode(type) >= missionTypeCode(first) && missionTypeCode(type) <= missionTypeCode(last);
}

} // namespace

MissionType missionTypeOf(const Mission_LibraryObject& mission)
{
    // Converts without a range check: a stored 50 becomes a value with no name, which falls in
    // none of the ranges below.
    return static_cast<MissionType>(mission.missionType);
}

void setMissionType(Mission_LibraryObject& mission, MissionType type)
{
    mission.missionType = missionTypeCode(type);
}

bool isMissionTypeIn(MissionType type, std::initializer_list<MissionType> types)
{
    // An empty list gives false.
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool isGeneratedMissionType(MissionType type)
{
    return isWithin(type, MissionType::BountyCivilian, MissionType::FreeForAll) &&
           type != MissionType::DefendAsteroidField;
}

bool isRaceMissionType(MissionType type)
{
    return isWithin(type, MissionType::RaceTrack00, MissionType::RaceTrack03);
}

bool isVersusMissionType(MissionType type)
{
    return isWithin(type, MissionType::OneOnTwo, MissionType::OneOnFour);
}

bool isArenaMissionType(MissionType type)
{
    return isWithin(type, MissionType::OneOnTwo, MissionType::FreeForAll);
}

bool hasMissionSpace(MissionType type)
{
    return type == MissionType::ClearMineField || isArenaMissionType(type);
}
