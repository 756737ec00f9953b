/*
 * Checks the achievements and stats kept in memory and stored to an XML file. The tests follow one
 * cycle: init reads the file, get hands out the single instance, setters change it, storeStats
 * writes it, and shutdown drops it. Calling init again on the same file then shows what really
 * reached the disk.
 */
#include "TestFiles.h"

#include "platform/UserStats.h"

#include <gtest/gtest.h>

#include <sstream>

using platform::UserStats;

namespace {

// Gives the whole file, or an empty string when it cannot be opened.
std::string readText(const std::string& fileName)
{
    std::ifstream in(fileName);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class UserStatsTest : public ::testing::Test
{
protected:
    // Also runs after tests where init failed or was never called, so shutdown must accept having
    // no instance.
    void TearDown() override { UserStats::shutdown(); }

    TempFolder folder;
    // Must stay below folder, which its initialiser uses.
    std::string fileName = folder.path("Config/userStats.xml");
};

TEST_F(UserStatsTest, NothingHappensBeforeStart)
{
    EXPECT_EQ(UserStats::get(), nullptr);
}

TEST_F(UserStatsTest, AchievementsAndStatsSurviveARestart)
{
    ASSERT_TRUE(UserStats::init(fileName)) << "a missing file is a fresh start";
    UserStats* stats = UserStats::get();
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->requestCurrentStats());
    // A marker value: a stat that was never set returns false and must leave the caller's variable
    // alone.
    int value = 42;
    EXPECT_FALSE(stats->getStat("killCount", value));
    EXPECT_EQ(value, 42);

    EXPECT_TRUE(stats->setAchievement("Frigate"));
    // These characters have a meaning in XML, so they must be escaped on writing and restored on
    // reading.
    EXPECT_TRUE(stats->setAchievement("mine<&\"field\">"));
    EXPECT_FALSE(stats->setAchievement(""));
    EXPECT_TRUE(stats->setStat("creditsMade", 1500));
    EXPECT_TRUE(stats->setStat("killCount", -1));
    ASSERT_TRUE(stats->storeStats()) << "the Config folder is made when missing";
    UserStats::shutdown();

    ASSERT_TRUE(UserStats::init(fileName));
    // The instance from before the shutdown is gone, so the pointer has to be fetched again.
    stats = UserStats::get();
    EXPECT_TRUE(stats->isAchieved("Frigate"));
    EXPECT_TRUE(stats->isAchieved("mine<&\"field\">"));
    EXPECT_FALSE(stats->isAchieved("Cruiser"));
    ASSERT_TRUE(stats->getStat("creditsMade", value));
    EXPECT_EQ(value, 1500);
    ASSERT_TRUE(stats->getStat("killCount", value));
    EXPECT_EQ(value, -1);
}

TEST_F(UserStatsTest, StoreReplacesTheFileWholeAndLeavesNoTemporary)
{
    ASSERT_TRUE(UserStats::init(fileName));
    UserStats::get()->setStat("killCount", 1);
    ASSERT_TRUE(UserStats::get()->storeStats());
    UserStats::get()->setStat("killCount", 2);
    ASSERT_TRUE(UserStats::get()->storeStats());
    EXPECT_NE(readText(fileName).find("value=\"2\""), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(fileName + ".tmp"));
}

TEST_F(UserStatsTest, FailedStoreKeepsTheOldFile)
{
    ASSERT_TRUE(UserStats::init(fileName));
    UserStats::get()->setAchievement("Upgrade");
    ASSERT_TRUE(UserStats::get()->storeStats());
    std::string before = readText(fileName);

    // A folder where the temporary file should go makes the write fail.
    std::filesystem::create_directories(fileName + ".tmp");
    // Changes the stats, so that a store that did reach the file would make it differ from before.
    UserStats::get()->setAchievement("Carrier");
    EXPECT_FALSE(UserStats::get()->storeStats());
    EXPECT_EQ(readText(fileName), before);
}

TEST_F(UserStatsTest, DamagedFileIsNeitherReadNorOverwritten)
{
    // Three kinds of damage: a value that is not a number, XML that breaks off, and sound XML with
    // the wrong root element.
    for (const char* text : {"<userStats><stat name=\"a\" value=\"x\"/></userStats>", "<userStats", "<other/>"}) {
        std::filesystem::create_directories(folder.path("Config"));
        std::ofstream(fileName) << text;
        EXPECT_FALSE(UserStats::init(fileName)) << text;
        // With no instance after a failed init, nothing can store over the damaged file.
        EXPECT_EQ(UserStats::get(), nullptr);
        EXPECT_EQ(readText(fileName), text);
    }
}

} // namespace
