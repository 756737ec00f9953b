#pragma once
// MissionAchievements: the fixed table that turns a mission event (its mission file, its number in the file, and
// whether it was activated or is done) into an achievement of the player's statistics service.
// - The first entry that matches file, number and event exactly (letter case counts) is set and the statistics
//   are stored at once; no match does nothing. Nothing is remembered: the same event sets it again, which the
//   service keeps as one unlocked achievement.
// - File names are compared without a trailing ".xml", since the manager knows its file by its full name while
//   the table names files as maps and the strategic map name them.
#include <string>

namespace platform {
class UserStats;
}

class MissionAchievements
{
public:
    explicit MissionAchievements(platform::UserStats& stats) : stats(stats) {}

    // Returns the achievement set, or an empty text when no entry matched.
    std::string onMissionEvent(const std::string& missionFileName, int missionNumber, bool done);

private:
    platform::UserStats& stats;
};
