/*
 * Checks the platform helpers against the real operating system: folder listings, deletion, the
 * timer, local time, error reports and writes to a closed pipe. Each test makes the files, log or
 * pipe it needs, so the tests can run in any order.
 */
#include "platform/System.h"
#include "support/TempFolder.h"

#include <OGRE/OgreLogManager.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <unistd.h>

namespace {

TEST(System, ProgramFolderHoldsTheRunningProgram)
{
    // Holds as long as the test executable is called test_platform.
    EXPECT_TRUE(std::filesystem::exists(platform::programFolder() + "/test_platform"));
}

TEST(System, ListingIsSortedByNameWithWriteTimes)
{
    TempFolder folder;
    for (const char* name : {"b.xml", "C.xml", "a.xml"})
        folder.write(name, "x");
    std::filesystem::create_directories(folder.path("dir"));
    std::vector<platform::FolderEntry> entries = platform::listFolder(folder.path());
    // Three files and one folder: subfolders are listed, while the entries for the folder itself
    // and its parent are not.
    ASSERT_EQ(entries.size(), 4u);
    // Names sort by character code, so capital C (67) comes before small a (97).
    EXPECT_EQ(entries[0].name, "C.xml");
    EXPECT_EQ(entries[1].name, "a.xml");
    EXPECT_EQ(entries[2].name, "b.xml");
    EXPECT_EQ(entries[3].name, "dir");
    // Write times are nanoseconds since the Unix epoch: within a minute of now.
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto written = std::chrono::nanoseconds(entries[0].writeTime);
    EXPECT_LT(std::chrono::abs(now - written), std::chrono::minutes(1));
    EXPECT_TRUE(platform::listFolder(folder.path("missing")).empty());
}

// Ordering saves by their times relies on equal file times staying equal across listings.
TEST(System, EqualWriteTimesListAsEqualValues)
{
    TempFolder folder;
    folder.write("one/a.sav1", "x");
    folder.write("two/b.sav1", "x");
    const auto time = std::filesystem::last_write_time(folder.path("one/a.sav1"));
    std::filesystem::last_write_time(folder.path("two/b.sav1"), time);
    // A conversion between clocks can differ slightly from call to call, so a single matching pair
    // could be luck; many listings make a drift show.
    for (int listing = 0; listing < 200; ++listing) {
        const std::uint64_t first = platform::listFolder(folder.path("one"))[0].writeTime;
        const std::uint64_t second = platform::listFolder(folder.path("two"))[0].writeTime;
        ASSERT_EQ(first, second) << "listing " << listing;
    }
}

TEST(System, DeleteFileReportsWhetherItDeleted)
{
    TempFolder folder;
    std::string path = folder.write("old.sav1", "x");
    EXPECT_TRUE(platform::deleteFile(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(platform::deleteFile(path));
}

TEST(System, TimerAdvancesAcrossASleep)
{
    std::uint64_t before = platform::milliseconds();
    platform::sleepMilliseconds(20);
    // Only a lower bound, as a busy machine may sleep for longer.
    EXPECT_GE(platform::milliseconds() - before, 20u);
}

TEST(System, LocalTimeFieldsAreInRange)
{
    platform::LocalTime now = platform::localTime();
    EXPECT_GE(now.year, 2020);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12);
    EXPECT_TRUE(now.day >= 1 && now.day <= 31);
    EXPECT_TRUE(now.hour >= 0 && now.hour <= 23);
    // Days of the year count from 0, so 31 December of a leap year is 365, while months and days
    // count from 1.
    EXPECT_TRUE(now.dayOfYear >= 0 && now.dayOfYear <= 365);
}

TEST(System, ErrorReportGoesToStderrAndToTheLogWhenThereIsOne)
{
    testing::internal::CaptureStderr();
    // No log manager has been made in this test yet, so this covers the path without a log.
    platform::reportError("expected < in Data/Ships/bad.xml");
    std::string text = testing::internal::GetCapturedStderr();
    EXPECT_NE(text.find("expected < in Data/Ships/bad.xml"), std::string::npos);

    TempFolder folder;
    {
        // The inner scope destroys the log manager, which closes the log file before it is read
        // below.
        Ogre::LogManager logs;
        logs.createLog(folder.path("OgreLogfile.log"), true, false);
        testing::internal::CaptureStderr();
        platform::reportError("Cannot locate resource hornet.mesh");
        testing::internal::GetCapturedStderr();
    }
    EXPECT_NE(folder.read("OgreLogfile.log").find("Cannot locate resource hornet.mesh"), std::string::npos);
}

// Without it the write below ends the test program.
TEST(System, AWriteToAClosedConnectionFailsInsteadOfEndingTheProgram)
{
    platform::ignoreBrokenPipes();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    // Cleared so that an old error code cannot pass for the one expected from write.
    errno = 0;
    // With the reading end closed, this write raises SIGPIPE, which by default ends the process.
    // Once ignored, it comes back as -1 with EPIPE.
    EXPECT_EQ(write(ends[1], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    close(ends[1]);
}

} // namespace
