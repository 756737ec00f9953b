/*
 * Checks what a mission pays. A parameterised test runs a table of type, difficulty and base
 * credits through MissionPayout::getMissionReward and compares the whole credits that come back.
 * Two further tests build race missions with the race helper and check the gate and time bonuses
 * that come on top of the base. The last test covers a null mission and the base credits, which
 * getBaseCreditReward finds from the type alone. The missions are plain local objects, so no map
 * or world is needed.
 */
#include "overworld/missions/MissionPayout.h"
#include "data/Mission_LibraryObject.h"

#include <gtest/gtest.h>

namespace {

struct PayoutCase
{
    // Becomes the test's suffix through the generator lambda, so it must be unique in the table
    // and hold only letters, digits and underscores, as GoogleTest demands.
    const char* name;
    MissionType type;
    int difficulty;
    int credits;
    int expected;
};

class PayoutTable : public ::testing::TestWithParam<PayoutCase>
{};

TEST_P(PayoutTable, MultipliesTheBaseByTheTypeAndDifficultyFactor)
{
    const PayoutCase& c = GetParam();
    Mission_LibraryObject mission;
    setMissionType(mission, c.type);
    mission.missionDifficulty = c.difficulty;
    mission.creditReward = c.credits;
    EXPECT_EQ(MissionPayout::getMissionReward(&mission), c.expected);
}

// The factor depends on both columns: difficulty 2 gives a courier 2.0 but an asteroid field 4.5.
// Difficulty 0 and the out-of-range 5 leave 1234 as it is. 333 x 2.25 is 749.25 and pays 749, and
// -100 x 1.5 gives -150, so a negative base is not raised to zero.
INSTANTIATE_TEST_SUITE_P(
    Table, PayoutTable,
    ::testing::Values(PayoutCase{"eliteCivilianBounty", MissionType::BountyCivilian, 4, 1000, 5000},
                      PayoutCase{"competentCourier", MissionType::Courier, 2, 1000, 2000},
                      PayoutCase{"competentClearField", MissionType::ClearAsteroidField, 2, 1000, 4500},
                      PayoutCase{"beginnerPirateBounty", MissionType::BountyPirate, 1, 1000, 2250},
                      PayoutCase{"expertScoutBase", MissionType::ScoutBase, 3, 1000, 4250},
                      PayoutCase{"eliteDefendShip", MissionType::DefendShip, 4, 1000, 3000},
                      PayoutCase{"eliteScripted", MissionType::Standard, 4, 1000, 3000},
                      PayoutCase{"noviceKeepsTheBase", MissionType::FreeForAll, 0, 1234, 1234},
                      PayoutCase{"unknownDifficultyKeepsTheBase", MissionType::FreeForAll, 5, 1234, 1234},
                      PayoutCase{"truncatesTowardZero", MissionType::BountyPirate, 1, 333, 749},
                      PayoutCase{"negativeBaseStaysNegative", MissionType::Courier, 1, -100, -150}),
    [](const ::testing::TestParamInfo<PayoutCase>& info) { return std::string(info.param.name); });

// Difficulty 0 and a base of 1000 keep the difficulty factor at 1, so whatever differs from 1000
// in the result is a race bonus.
Mission_LibraryObject race(MissionType type, int gatesPassed, int required, float time, float limit)
{
    Mission_LibraryObject mission;
    setMissionType(mission, type);
    mission.missionDifficulty = 0;
    mission.creditReward = 1000;
    mission.gatesPassed = gatesPassed;
    mission.gatesPassedRequired = required;
    mission.raceTime = time;
    mission.raceTimeLimit = limit;
    return mission;
}

TEST(MissionRaceReward, ExtraGatesAndTimeLeftAddToTheRacePayout)
{
    // 1000 + 2 gates x 500 = 2000, then 2000 + 2000 x (60 / 40) x 0.75 = 4250.
    const Mission_LibraryObject fast = race(MissionType::RaceTrack00, 12, 10, 40.0f, 60.0f);
    EXPECT_EQ(MissionPayout::getMissionReward(&fast), 4250);
    // Half the limit pays 2.5 times; a race not yet timed gets no time bonus.
    const Mission_LibraryObject half = race(MissionType::RaceTrack02, 10, 10, 30.0f, 60.0f);
    EXPECT_EQ(MissionPayout::getMissionReward(&half), 2500);
    // A time of 0.1 s counts as not timed: the bonus formula would otherwise add 1000 x (60 / 0.1)
    // x 0.75 = 450000.
    const Mission_LibraryObject untimed = race(MissionType::RaceTrack01, 10, 10, 0.1f, 60.0f);
    EXPECT_EQ(MissionPayout::getMissionReward(&untimed), 1000);
}

TEST(MissionRaceReward, TheFourthTrackGetsNeitherBonus)
{
    // Same gates and times as the race that pays 4250 on RaceTrack00, so only the type can explain
    // the plain 1000.
    const Mission_LibraryObject fourth = race(MissionType::RaceTrack03, 12, 10, 40.0f, 60.0f);
    EXPECT_EQ(MissionPayout::getMissionReward(&fourth), 1000);
}

TEST(MissionBaseCredits, FollowTheTypeTable)
{
    EXPECT_EQ(MissionPayout::getMissionReward(nullptr), 0);
    const std::vector<std::pair<MissionType, int>> table{{MissionType::ClearAsteroidField, 10000},
                                                         {MissionType::KillMilitaryTransport, 8500},
                                                         {MissionType::ScoutBase, 6000},
                                                         {MissionType::OneOnFour, 5500},
                                                         {MissionType::DefendPlatform, 5000},
                                                         {MissionType::OneOnThree, 4500},
                                                         {MissionType::KillCourier, 4000},
                                                         {MissionType::FreeForAll, 3000},
                                                         {MissionType::RaceTrack02, 2500},
                                                         {MissionType::RaceTrack01, 2000},
                                                         {MissionType::OneOnTwo, 1500},
                                                         {MissionType::CommsEscort, 0},
                                                         {MissionType::DefendShip, 1000},
                                                         {MissionType::Standard, 1000}};
    // EXPECT lets the loop go on after a mismatch, and the printed code tells which type failed.
    for (const auto& [type, credits] : table)
        EXPECT_EQ(MissionPayout::getBaseCreditReward(type), credits) << missionTypeCode(type);
}

} // namespace
