// Mission achievements: the table's matches by file, number and event, and the manager telling it of
// activations and of missions done, with the statistics stored each time.
#include <filesystem>

#include "missions/MissionAchievements.h"
#include "missions/MissionFixture.h"
#include "platform/UserStats.h"

using platform::UserStats;

// The statistics service is a single shared instance, so the fixture opens it on a file in the
// test's own temporary folder and closes it afterwards. Nothing unlocked in one test carries over
// to the next.
class MissionAchievementsTest : public MissionFixture
{
protected:
    // Although statsFile is declared further down, members are initialised before this body runs,
    // and the base class's folder before them.
    MissionAchievementsTest() { UserStats::init(statsFile); }
    // This body runs before statsFile and the temporary folder are destroyed, so the service
    // closes while its file's folder still exists.
    ~MissionAchievementsTest() override { UserStats::shutdown(); }

    // Asks for the instance on each call, because a test may shut the service down and open it
    // again, which would leave a stored reference dangling.
    UserStats& stats() { return *UserStats::get(); }
    // Does what load() does, with the statistics service as a fourth entry in Services. Missions
    // made through load() run without it.
    ScriptedMissionManager& loadWithStats(const std::string& text, const std::string& name)
    {
        folder.write("Missions/" + name, text);
        manager = std::make_unique<ScriptedMissionManager>(
            ScriptedMissionManager::Services{host, world, nullptr, &stats()}, name, "Missions", false);
        return *manager;
    }

    std::string statsFile = folder.path("Config/userStats.xml");
};

TEST_F(MissionAchievementsTest, TheFirstEntryOfFileNumberAndEventIsSet)
{
    struct Case
    {
        const char* file;
        int number;
        bool done;
        const char* expected;
    };
    // An empty expected name means no match. Mission 200 of "07-theHubMission" gives "megaGun"
    // when done and nothing when activated, so all three keys have to agree.
    const Case cases[] = {
        {"06-coachMission", 1, false, "mineField-01"},
        {"06-coachMission", 1, true, ""},
        {"07-theHubMission", 1000, true, "captureNottingham"},
        {"07-theHubMission", 200, true, "megaGun"},
        {"07-theHubMission", 2000, true, "capturePetra"},
        {"07-theHubMission", 200, false, ""},
        {"17-sunGateMission", 2004, true, "theCrow"},
        {"19-outsiderDogfightMission", 1, true, "outsiderDogfight"},
        {"11z-fields003AMission", 1, false, "pathToRuin-02"},
        {"00z-fields002AMission", 1, true, "pathToRuin-01"},
        // The manager's names carry the extension; the comparison drops it.
        {"03-palmMission.xml", 3, true, "captureKarakum"},
        // Letter case counts, and only the extension is dropped.
        {"06-CoachMission", 1, false, ""},
        {"06-coachMission.XML", 1, false, ""},
        {"06-coachMission.xml.xml", 1, false, ""},
        {".xml", 1, false, ""},
        {"", 0, false, ""},
    };
    // One object and one set of statistics serve all rows, so unlocks add up. The returned name is
    // what checks a row by itself.
    MissionAchievements achievements(stats());
    for (const Case& c : cases) {
        EXPECT_EQ(achievements.onMissionEvent(c.file, c.number, c.done), c.expected) << c.file << ' ' << c.number;
        if (*c.expected) {
            EXPECT_TRUE(stats().isAchieved(c.expected)) << c.expected;
        }
    }
    EXPECT_FALSE(stats().isAchieved("theLion"));
}

TEST_F(MissionAchievementsTest, AnUnlockIsStoredAtOnce)
{
    MissionAchievements(stats()).onMissionEvent("06-coachMission", 1, false);
    // The service is closed and opened again on the same file, so the unlock found afterwards was
    // read back from disk.
    UserStats::shutdown();
    ASSERT_TRUE(UserStats::init(statsFile));
    EXPECT_TRUE(stats().isAchieved("mineField-01"));
}

TEST_F(MissionAchievementsTest, TheManagerTellsActivationsAndMissionsDone)
{
    loadWithStats(missionXml(1, forced) + missionXml(9, forced), "06-coachMission.xml");
    // One step activates one mission, the first in the queue, which is mission 1; mission 9 is
    // still waiting.
    step(1);
    EXPECT_TRUE(stats().isAchieved("mineField-01")) << "activating mission 1 of the file";

    loadWithStats(missionXml(7, forced), "00-droneDogfightMission.xml");
    step(1);
    EXPECT_FALSE(stats().isAchieved("tsfDogfight")) << "activated, not done";
    // 100 steps of 0.1 s give the mission 10 seconds to pass through its phases and finish.
    step(100);
    ASSERT_EQ(manager->getFinishedMissions().size(), 1u) << "a mission without objectives runs to its end";
    EXPECT_TRUE(stats().isAchieved("tsfDogfight"));
}

TEST_F(MissionAchievementsTest, WithoutTheStatisticsServiceNothingIsWritten)
{
    load(missionXml(1, forced), false, "06-coachMission.xml");
    step(100);
    EXPECT_FALSE(stats().isAchieved("mineField-01"));
    // The fixture did open the service, but the manager was not given it. The missing file also
    // shows that opening alone writes nothing.
    EXPECT_FALSE(std::filesystem::exists(statsFile));
}
