/*
 * Looks up a mission event in a constant table and, on a match, sets the achievement and stores
 * the player's statistics. The file name loses its ".xml" first, because the table holds bare
 * names.
 */
#include "missions/MissionAchievements.h"

#include <array>

#include "platform/UserStats.h"

namespace {

struct AchievementEntry
{
    const char* achievementName;
    const char* missionFileName;
    int missionNumber;
    // True matches the event that the mission is done, false the one that it was activated.
    bool onDone;
};

// The size has to match the rows: an extra row does not compile, and a missing one leaves an entry
// with null names, which the string comparison in onMissionEvent() must not meet.
constexpr std::array<AchievementEntry, 24> table{{
    {"pathToRuin-01", "00z-fields002AMission", 1, true},
    {"cruisersNoRun-01", "02-fields001AMission", 201, true},
    {"captureKarakum", "03-palmMission", 3, true},
    {"destroyDigger", "04-fields002AMission", 9, true},
    {"mineField-01", "06-coachMission", 1, false},
    {"megaGun", "07-theHubMission", 200, true},
    {"captureNottingham", "07-theHubMission", 1000, true},
    {"theHammer", "11-theHammerMission", 2, true},
    {"capturePetra", "07-theHubMission", 2000, true},
    {"destroyNewsum", "09-beyondTheYellowGateMission", 2, true},
    {"destroyTalon", "10-fields004AMission", 1000, true},
    {"pathToRuin-02", "11z-fields003AMission", 1, false},
    {"destroyKionnoh", "11-theHubMission", 2000, true},
    {"destroyGazer", "13-theHubMission", 2, true},
    {"theDove", "14-fields004AMission", 1001, true},
    {"theTiger", "14z-beyondTheYellowGateMission", 1000, true},
    {"theCrow", "17-sunGateMission", 2004, true},
    {"theLion", "17-sunGateMission", 1000, true},
    {"tsfDogfight", "00-droneDogfightMission", 7, true},
    {"muDogfight", "03-muDogfightMission", 2, true},
    {"diggerDogfight", "06-diggerDogfightMission", 2, true},
    {"scarabDogfight", "09-scarabDogfightMission", 2, true},
    {"stubDogfight", "14-stubsDogfightMission", 2, true},
    {"outsiderDogfight", "19-outsiderDogfightMission", 1, true},
}};

std::string withoutXmlExtension(const std::string& fileName)
{
    const std::string extension = ".xml";
    // The length is tested first because the unsigned subtraction would wrap for a shorter name.
    // "03-palmMission.xml" has 18 characters, so the last 4 are compared and the first 14
    // returned.
    if (fileName.size() >= extension.size() &&
        fileName.compare(fileName.size() - extension.size(), extension.size(), extension) == 0)
        return fileName.substr(0, fileName.size() - extension.size());
    return fileName;
}

} // namespace

std::string MissionAchievements::onMissionEvent(const std::string& missionFileName, int missionNumber, bool done)
{
    const std::string file = withoutXmlExtension(missionFileName);
    for (const AchievementEntry& entry : table) {
        // All three must agree: "03-palmMission" with number 3 gives "captureKarakum" when done,
        // but nothing on activation.
        if (file != entry.missionFileName || missionNumber != entry.missionNumber || done != entry.onDone)
            continue;
        stats.setAchievement(entry.achievementName);
        stats.storeStats();
        return entry.achievementName;
    }
    return {};
}
