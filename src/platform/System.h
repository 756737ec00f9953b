#pragma once
// The operating-system services the game needs, behind one small interface: the program's folder,
// folder listings with write times, deletion, sleeping, a millisecond timer, the local time and
// the error report and the heap's set-up. Everything above this layer stays free of OS calls.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One entry of a folder listing: the bare name (no folder) and its last write time in
// nanoseconds since the Unix epoch.
struct FolderEntry
{
    std::string name;
    std::uint64_t writeTime = 0;
};

// Local calendar time. month runs 1..12, day 1..31, hour 0..23, dayOfYear 0..365 (1 January is 0).
struct LocalTime
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfYear = 0;
};

// Folder of the running program file (from /proc/self/exe), without a trailing separator.
const std::string& programFolder();

// Entries of a folder (files and sub-folders) sorted by name; empty when the folder is missing.
std::vector<FolderEntry> listFolder(const std::string& folder);

// Names of a folder's entries (files and sub-folders) sorted by name, without reading any entry's times;
// empty when the folder is missing.
std::vector<std::string> listFolderNames(const std::string& folder);

// Deletes one file; false when it could not be deleted.
bool deleteFile(const std::string& path);

void sleepMilliseconds(unsigned int milliseconds);

// Milliseconds of a monotonic clock, counted from the first call in the process.
std::uint64_t milliseconds();

LocalTime localTime();

// Seconds since the Unix epoch.
std::int64_t calendarSeconds();

// Sets the C library's heap up for how the game frees memory, once, at the start of the program. Emptying a
// sector frees tens of thousands of small blocks in one go. The C library's heap keeps small freed blocks
// aside unmerged and merges all of them at the next large free, reading each again long after it left the
// cache, which made emptying a crowded sector grow faster than its object count; merged as they are freed,
// the work stays linear. Frame times and loading were measured unchanged.
void configureHeap();

// Makes a write to a connection the other end has closed fail with an error instead of ending the program, once,
// at the start. The display server may close the program's connection while it starts (or a dialog opens one of
// its own); the X library then reports the broken connection as an error that the start reports with status 1,
// where the default signal ended the program silently, its report unwritten.
void ignoreBrokenPipes();

// Reports a fatal error: the message goes to stderr and, when an Ogre log exists, to the log.
// The caller then ends the program with a non-zero exit status.
void reportError(const std::string& message);

} // namespace platform
