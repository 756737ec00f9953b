#pragma once

#include <map>
#include <string>

namespace platform {

// UserStats: the player's achievements and integer statistics, kept in a small XML file in the run
// folder ("Config/userStats.xml" unless told otherwise).
// Started first at start-up (init, then requestCurrentStats) and shut down at exit by the framework;
// the missions, the overworld player and the docked screens set achievements and statistics and
// then store. Promises: an achievement once set stays set; a store writes a temporary file and
// renames it over the old one, so a crash never leaves half a file; a missing or damaged file reads
// as no progress. Calls made before init or after shutdown do nothing and report false.
class UserStats
{
public:
    static constexpr const char* defaultFileName = "Config/userStats.xml";

    // Starts the service and reads the file; false (service off) when the file exists but cannot
    // be read as statistics, so that stored progress is never overwritten by an empty one.
    static bool init(const std::string& fileName = defaultFileName);
    static void shutdown();
    // The running service, or null when it is not started.
    static UserStats* get();

    // Reads the stored statistics again.
    bool requestCurrentStats();
    bool setAchievement(const std::string& name);
    bool isAchieved(const std::string& name) const;
    bool setStat(const std::string& name, int value);
    // False, leaving value alone, for a statistic never set.
    bool getStat(const std::string& name, int& value) const;
    // Writes the file; false when it could not be written.
    bool storeStats();

    const std::string& getFileName() const { return fileName; }

private:
    explicit UserStats(const std::string& fileName) : fileName(fileName) {}
    bool load();

    std::string fileName;
    std::map<std::string, bool> achievements;
    std::map<std::string, int> stats;
};

} // namespace platform
