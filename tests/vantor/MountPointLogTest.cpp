#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/FileHelpers.h"
#include "support/TempFolder.h"
#include "vantor/MountPointLog.h"

namespace {

using vantor::MountPointLog;

TEST(MountPointLogTest, CoordinatesAreRoundedUpToHundredthsInTheGeneralFloatForm)
{
    struct Case
    {
        Ogre::Vector3 position;
        const char* line;
    };
    const Case cases[] = {
        {{1.234f, -1.234f, 7.0f}, R"( x="1.24" y="-1.23" z="7"/>)"},
        {{12.0f, 1.5f, 0.0f}, R"( x="12" y="1.5" z="0"/>)"},
        // Just below zero rounds up to a negative zero, written with its sign.
        {{-0.001f, 0.001f, -2.5f}, R"( x="-0" y="0.01" z="-2.5"/>)"},
        // Six significant digits: large values take an exponent.
        {{1234567.0f, -30000.0f, 0.129f}, R"( x="1.23457e+06" y="-30000" z="0.13"/>)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MountPointLog::coordinateLine(c.position), c.line) << c.line;
}

TEST(MountPointLogTest, EachRecordIsANameLineAndACoordinateLineInTheOrderMade)
{
    MountPointLog log;
    log.record("cockpit", {1.234f, -1.234f, 7.0f});
    log.record("engine1", {0.0f, 0.0f, 12.0f});
    log.record("cockpit", {0.5f, 0.0f, 0.0f});
    const std::vector<std::string> expected = {"cockpit", R"( x="1.24" y="-1.23" z="7"/>)",
                                               "engine1", R"( x="0" y="0" z="12"/>)",
                                               "cockpit", R"( x="0.5" y="0" z="0"/>)"};
    EXPECT_EQ(log.getLines(), expected);
}

TEST(MountPointLogTest, OffersTheSixteenMountPointNamesInPanelOrder)
{
    const std::vector<std::string> expected = {"cockpit", "chase",   "engine1",   "engine2",  "weapon1", "weapon2",
                                               "weapon3", "weapon4", "damage1",   "damage2",  "turret1", "turret2",
                                               "turret3", "turret4", "hangarBeg", "hangarEnd"};
    EXPECT_EQ(MountPointLog::mountPointNames(), expected);
}

class MountPointFileTest : public ::testing::Test
{
protected:
    MountPointFileTest() : previous(baseFolder()) { setBaseFolder(folder.path()); }
    ~MountPointFileTest() override { setBaseFolder(previous); }

    TempFolder folder;
    std::string previous;
};

TEST_F(MountPointFileTest, SavingRewritesTheWholeFileWithCrLfLines)
{
    MountPointLog log;
    ASSERT_TRUE(log.save("output.txt"));
    EXPECT_EQ(folder.read("output.txt"), "") << "nothing recorded gives an empty file";

    log.record("cockpit", {1.234f, -1.234f, 7.0f});
    EXPECT_EQ(log.unsavedRecords(), 1u);
    ASSERT_TRUE(log.save("output.txt"));
    EXPECT_EQ(log.unsavedRecords(), 0u);
    log.record("hangarEnd", {-0.001f, 12.0f, 1.5f});
    EXPECT_EQ(log.unsavedRecords(), 1u);
    ASSERT_TRUE(log.save("output.txt"));
    EXPECT_EQ(folder.read("output.txt"), "cockpit\r\n x=\"1.24\" y=\"-1.23\" z=\"7\"/>\r\n"
                                         "hangarEnd\r\n x=\"-0\" y=\"12\" z=\"1.5\"/>\r\n");
}

TEST_F(MountPointFileTest, AFailedWriteReportsFailureAndKeepsTheRecords)
{
    MountPointLog log;
    log.record("cockpit", {1.0f, 2.0f, 3.0f});
    // A folder in the file's place cannot be replaced by a file.
    std::filesystem::create_directory(folder.path("output.txt"));
    EXPECT_FALSE(log.save("output.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("output.txt")));
    EXPECT_EQ(log.getLines().size(), 2u);

    EXPECT_EQ(log.unsavedRecords(), 1u) << "a failed save saves nothing";

    std::filesystem::remove(folder.path("output.txt"));
    ASSERT_TRUE(log.save("output.txt")) << "a later save succeeds";
    EXPECT_EQ(log.unsavedRecords(), 0u);
    EXPECT_EQ(folder.read("output.txt"), "cockpit\r\n x=\"1\" y=\"2\" z=\"3\"/>\r\n");
}

} // namespace
