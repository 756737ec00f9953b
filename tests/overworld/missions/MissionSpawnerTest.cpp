// The mission forces placed straight into the sector world: the stations' health fraction by difficulty, their
// count, names, faction, spread, turn and health below the fraction asked for; mines at random spots and mines
// round an object; nothing without a definition.
#include "overworld/MissionWorldFixture.h"

#include "objects/Debris.h"
#include "overworld/missions/MissionSpawner.h"
#include "weapons/Mine.h"

#include <cmath>

namespace {

using MissionSpawnerTest = MissionWorldFixture;

// Tests a cube and not a ball: with a spread of 500 the position {400, 400, 400} passes, though it
// is about 693 from the origin. The limit itself is outside.
bool withinSpread(const Ogre::Vector3& position, float spread)
{
    return std::abs(position.x) < spread && std::abs(position.y) < spread && std::abs(position.z) < spread;
}

// A turn about the vertical axis only, by a whole number of degrees.
bool isWholeTurnAboutVertical(const Ogre::Quaternion& turn)
{
    // The vertical axis must stay put, which rules out pitch and roll, and the yaw is compared
    // with its nearest whole degree. The 0.01 leaves room for float rounding, while a turn of 37.5
    // degrees fails.
    const float degrees = turn.getYaw().valueDegrees();
    return (turn * Ogre::Vector3::UNIT_Y).positionEquals(Ogre::Vector3::UNIT_Y, 1e-4f) &&
           std::abs(degrees - std::round(degrees)) < 0.01f;
}

TEST(MissionSpawnerHealthTest, TheStationsHealthFollowsTheDifficultyAndTheSetUpsOwnValueOutsideIt)
{
    const struct
    {
        int difficulty;
        float outOfRange;
        float expected;
    } cases[] = {
        {0, 0.35f, 0.5f},  {1, 0.35f, 0.65f}, {2, 0.5f, 0.75f}, {3, 0.5f, 0.85f},
        {4, 0.35f, 0.95f}, {5, 0.35f, 0.35f}, {-1, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(MissionSpawner::healthFraction(c.difficulty, c.outOfRange), c.expected) << c.difficulty;
}

TEST_F(MissionSpawnerTest, StationsAreNamedCountingDownAndStandBuiltForAnEnemyOfAllBelowTheHealthAsked)
{
    // Set on the definition before the spawn, as the stations take their display name from it.
    library.getStation(hashString("ltRoid001"))->displayName = "Rock Bunker";
    MissionSpawner(*map).spawnMissionStations("ltRoid001", 3, 500, 0.35f);
    const std::vector<Station*> made = stationsOf("ltRoid001");
    ASSERT_EQ(made.size(), 3u);
    const char* names[] = {"ltRoid001clear mine field mission2", "ltRoid001clear mine field mission1",
                           "ltRoid001clear mine field mission0"};
    for (std::size_t i = 0; i < made.size(); ++i) {
        const Station& station = *made[i];
        EXPECT_EQ(station.getName(), names[i]);
        EXPECT_EQ(station.getDisplayName(), "Rock Bunker");
        EXPECT_TRUE(station.isBuilt());
        EXPECT_EQ(station.getFactionType(), FactionType::EnemyToAll);
        EXPECT_TRUE(withinSpread(station.getPosition(), 500.0f)) << station.getPosition();
        EXPECT_TRUE(isWholeTurnAboutVertical(station.getOrientation())) << station.getOrientation();
        // The health lies in thousandths below the fraction asked for: 0.35 allows 0.349 but not
        // 0.35, and times 1000 it must be close to a whole number.
        const float health = station.getHealthFraction();
        EXPECT_LT(health, 0.35f);
        EXPECT_NEAR(health * 1000.0f, std::round(health * 1000.0f), 0.01f) << "steps of 0.001";
    }
}

// Asking for 0.98 does not lower the health at all, where 0.35 in the test above leaves each
// station below that value.
TEST_F(MissionSpawnerTest, StationsAskedAtNearlyFullHealthKeepFullHealth)
{
    MissionSpawner(*map).spawnMissionStations("turretSat001", 2, 750, 0.98f);
    const std::vector<Station*> made = stationsOf("turretSat001");
    ASSERT_EQ(made.size(), 2u);
    for (const Station* station : made)
        EXPECT_FLOAT_EQ(station->getHealthFraction(), 1.0f);
}

TEST_F(MissionSpawnerTest, MinesLieWithinTheSpreadOrRoundTheObjectOutsideItsBox)
{
    MissionSpawner spawner(*map);
    spawner.spawnMissionMines("rgHeatMine00", 5, 500);
    const std::vector<Mine*> field = minesOf("rgHeatMine00");
    ASSERT_EQ(field.size(), 5u);
    for (const Mine* mine : field) {
        EXPECT_TRUE(withinSpread(mine->getPosition(), 500.0f)) << mine->getPosition();
        EXPECT_EQ(mine->getFactionType(), FactionType::EnemyToAll);
    }

    // Well away from the origin, so mines placed about the origin instead of the object would fail
    // the checks.
    const Ogre::Vector3 centre(2000, 0, -1000);
    Debris* wreck = world->getFactories().addDebris("wreck 1", hashString("wreck"), Ogre::Quaternion::IDENTITY, centre,
                                                    0, true, false);
    ASSERT_NE(wreck, nullptr);
    const Ogre::Vector3 size = wreck->getSize();
    const float extent = wreck->getMaxExtent();
    ASSERT_GT(size.x, 0.0f);
    spawner.spawnMinesAround("mineSmallMissile", 6, *wreck);
    const std::vector<Mine*> round = minesOf("mineSmallMissile");
    ASSERT_EQ(round.size(), 6u);
    for (const Mine* mine : round) {
        const Ogre::Vector3 offset = mine->getPosition() - centre;
        // Each axis is checked alone: with a size of 10 and an extent of 20, the offset must be at
        // least 10 and less than 30 to one side or the other, on all three axes at once. The 0.01
        // allows for float rounding at coordinates in the thousands.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(std::abs(offset[axis]), size[axis] - 0.01f) << offset;
            EXPECT_LT(std::abs(offset[axis]), extent + size[axis]) << offset;
        }
    }
}

// Unknown ids and counts of 0 or below are passed over without placing anything. The stations are
// compared with a number taken beforehand, so the test does not depend on the sector being empty
// at the start.
TEST_F(MissionSpawnerTest, NothingIsPlacedWithoutADefinitionOrForACountBelowOne)
{
    MissionSpawner spawner(*map);
    const std::size_t stations = world->getStations().size();
    spawner.spawnMissionStations("noSuchStation", 3, 500, 0.5f);
    spawner.spawnMissionStations("ltRoid001", 0, 500, 0.5f);
    spawner.spawnMissionStations("ltRoid001", -2, 500, 0.5f);
    spawner.spawnMissionMines("noSuchMine", 3, 500);
    spawner.spawnMissionMines("rgHeatMine00", -1, 500);
    EXPECT_EQ(world->getStations().size(), stations);
    EXPECT_TRUE(minesOf("rgHeatMine00").empty());
}

} // namespace
