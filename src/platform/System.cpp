/*
 * Wraps the file system, the clocks, the C library's heap and signal set-up and the last error
 * message in free functions. Folder and file calls use error codes and turn a failure to open or
 * delete into an empty or false result. The program folder, the clock distance and the timer's
 * start are each worked out once, on first use, and kept for the process.
 */
#include "platform/System.h"

#include <OGRE/OgreLogManager.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <malloc.h>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace platform {

// Falls back to the working folder of the first call when the link cannot be read; later calls
// repeat that answer even if the working folder has changed.
const std::string& programFolder()
{
    static const std::string folder = [] {
        std::error_code error;
        fs::path exe = fs::read_symlink("/proc/self/exe", error);
        if (error)
            return fs::current_path(error).string();
        return exe.parent_path().string();
    }();
    return folder;
}

static std::uint64_t toNanoseconds(fs::file_time_type time)
{
    // C++17 has no clock conversion for file times: shift by the distance between the two clocks, measured
    // once, so that equal file times always give equal values, whenever they are listed.
    static const auto clockDistance =
        std::chrono::system_clock::now().time_since_epoch() - fs::file_time_type::clock::now().time_since_epoch();
    // The distance comes from two separate clock reads and so can differ slightly from one run to
    // the next: compare these values only within a process.
    const auto sinceEpoch = time.time_since_epoch() + clockDistance;
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}

std::vector<FolderEntry> listFolder(const std::string& folder)
{
    std::vector<FolderEntry> entries;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
        return entries;
    for (const fs::directory_entry& entry : it) {
        std::error_code timeError;
        fs::file_time_type time = entry.last_write_time(timeError);
        // An entry whose time cannot be read, such as a link to nothing, stays in the list with
        // time 0.
        entries.push_back({entry.path().filename().string(), timeError ? 0 : toNanoseconds(time)});
    }
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

std::vector<std::string> listFolderNames(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
        return names;
    for (const fs::directory_entry& entry : it)
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool deleteFile(const std::string& path)
{
    std::error_code error;
    // A file that is already missing gives false too, without an error being set.
    return fs::remove(path, error) && !error;
}

void sleepMilliseconds(unsigned int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::uint64_t milliseconds()
{
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point start = Clock::now();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

LocalTime localTime()
{
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     parts.tm_yday};
}

std::int64_t calendarSeconds()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

void configureHeap()
{
#ifdef M_MXFAST
    mallopt(M_MXFAST, 0);
#endif
}

void ignoreBrokenPipes()
{
    std::signal(SIGPIPE, SIG_IGN);
}

void reportError(const std::string& message)
{
    // Goes to stderr first, so the message is out even before Ogre has a log.
    std::cerr << "An exception has occurred!\n" << message << std::endl;
    if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr(); logs && logs->getDefaultLog())
        logs->logMessage(message, Ogre::LML_CRITICAL);
}

} // namespace platform
