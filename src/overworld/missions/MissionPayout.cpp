/*
 * Computes payouts from a mission record without keeping any state. getMissionReward() takes the
 * record's credits, multiplies them by the factor that factorsOf() picks for the type, and sends
 * three of the race types on to raceBonus(). getBaseCreditReward() is a separate table by type,
 * which the payout itself does not read.
 */
#include "overworld/missions/MissionPayout.h"

#include "data/Mission_LibraryObject.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using T = MissionType;
using Factors = std::array<float, 5>;

// The four rows are indexed directly by difficulty; entry 0 matches the 1 that
// getMissionRewardMultiplier() returns outside 1 to 4.
constexpr Factors linearFactors{1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
constexpr Factors gentleFactors{1.0f, 1.5f, 2.0f, 2.5f, 3.0f};
constexpr Factors steepFactors{1.0f, 2.5f, 4.5f, 6.5f, 8.0f};
constexpr Factors middleFactors{1.0f, 2.25f, 3.5f, 4.25f, 5.5f};

constexpr int gateBonus = 500;
constexpr float minimumRaceTime = 0.1f;
constexpr float timeBonusFactor = 0.75f;

const Factors& factorsOf(MissionType type)
{
    if (isMissionTypeIn(type, {T::BountyCivilian, T::Escort, T::CommsEscort, T::ClearMineField,
                               T::DestroyMilitaryDebris, T::DestroyAsteroid, T::RaceTrack00, T::OneOnTwo}))
        return linearFactors;
    if (isMissionTypeIn(type, {T::Courier, T::DestroyDebris}))
        return gentleFactors;
    if (isMissionTypeIn(type, {T::ClearAsteroidField, T::DefendBase, T::DefendPlatform, T::KillTransport,
                               T::KillMilitaryTransport, T::DefendAsteroidField, T::RaceTrack02, T::RaceTrack03,
                               T::OneOnFour, T::FreeForAll, T::TeamVersusTeam}))
        return steepFactors;
    // Whatever the lists above leave over is split by code: types outside the range from
    // BountyCivilian to TeamVersusTeam, and DefendShip by name, are gentle; the rest are middle. A
    // type added inside the range without a list entry thus becomes middle.
    const int code = missionTypeCode(type);
    if (type == T::DefendShip || code < missionTypeCode(T::BountyCivilian) || code > missionTypeCode(T::TeamVersusTeam))
        return gentleFactors;
    return middleFactors;
}

// Extra gates are added first, so the time bonus multiplies them too: 3000 credits with two extra
// gates make 4000, and a limit of 60 flown in 40 adds 4000 x 1.5 x 0.75 = 4500, giving 8500.
int raceBonus(const Mission_LibraryObject& mission, int payout)
{
    if (mission.gatesPassed > mission.gatesPassedRequired)
        payout += (mission.gatesPassed - mission.gatesPassedRequired) * gateBonus;
    // Also keeps a zero time out of the division below.
    if (mission.raceTime <= minimumRaceTime)
        return payout;
    const float ratio = mission.raceTimeLimit / mission.raceTime;
    if (ratio <= 0.0f)
        return payout;
    const float base = static_cast<float>(payout);
    return static_cast<int>(base + base * ratio * timeBonusFactor);
}

} // namespace

float MissionPayout::getMissionRewardMultiplier(MissionType type, int difficulty)
{
    if (difficulty < 1 || difficulty > 4)
        return 1.0f;
    return factorsOf(type)[static_cast<std::size_t>(difficulty)];
}

int MissionPayout::getMissionReward(const Mission_LibraryObject* mission)
{
    if (!mission)
        return 0;
    const MissionType type = missionTypeOf(*mission);
    const float factor = getMissionRewardMultiplier(type, mission->missionDifficulty);
    // The cut drops fractions: 1001 credits at factor 1.5 make 1501.
    const int payout = static_cast<int>(static_cast<float>(mission->creditReward) * factor);
    if (!isMissionTypeIn(type, {T::RaceTrack00, T::RaceTrack01, T::RaceTrack02}))
        return payout;
    return raceBonus(*mission, payout);
}

int MissionPayout::getBaseCreditReward(MissionType type)
{
    struct Row
    {
        std::vector<MissionType> types;
        int credits;
    };
    // Built once, on the first call. The array size must follow the number of rows. The last row
    // is needed although it pays 0: without it those types would get the fallback.
    static const std::array<Row, 12> rows{{
        {{T::ClearAsteroidField}, 10000},
        {{T::KillMilitaryTransport}, 8500},
        {{T::BountyPirate, T::ScoutBase}, 6000},
        {{T::DestroyDefensePlatform, T::DestroyDefensePlatformSpawned, T::DestroyOldPlatformSpawned, T::OneOnFour},
         5500},
        {{T::DefendPlatform, T::KillTransport}, 5000},
        {{T::ScoutField, T::OneOnThree}, 4500},
        {{T::DestroyCommsPlatform, T::DestroyCommsPlatformSpawned, T::KillCourier}, 4000},
        {{T::BountyCivilian, T::DefendBase, T::DestroyMilitaryDebris, T::KillScout, T::FreeForAll}, 3000},
        {{T::ClearMineField, T::DestroyAsteroid, T::RaceTrack02}, 2500},
        {{T::RaceTrack01}, 2000},
        {{T::RaceTrack00, T::OneOnTwo}, 1500},
        {{T::Courier, T::Escort, T::CommsEscort}, 0},
    }};
    for (const Row& row : rows) {
        if (std::find(row.types.begin(), row.types.end(), type) != row.types.end())
            return row.credits;
    }
    // For types in no row, such as DestroyDebris or RaceTrack03.
    return 1000;
}
