#pragma once
// An output file that replaces its target only when it was written completely. Text goes to a
// temporary file beside the target; commit() flushes it and renames it over the target, so a
// failed or interrupted write leaves the old file as it was. Without a successful commit() the
// temporary file is removed when the object goes away.
//
// Usage:
//   AtomicFile out;
//   if (!openFileInExeFolder("commonKeyMap.xml", "Config", out)) ...;
//   writeXmlLine(out, "<?xml version=\"1.0\" encoding=\"utf-8\"?>"); ...
//   if (!out.commit()) ...report the failure...

#include <fstream>
#include <string>

class AtomicFile : public std::ofstream
{
public:
    AtomicFile() = default;
    explicit AtomicFile(const std::string& path) { open(path); }
    ~AtomicFile() override;

    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Starts writing a new version of path (any earlier unfinished version is discarded).
    // False when the temporary file could not be created.
    bool open(const std::string& path);

    // Finishes the write: true when every byte reached the disk and the target was replaced.
    bool commit();

    const std::string& path() const { return path_; }

private:
    void discard();

    std::string path_;
    std::string temporaryPath_;
};
