/*
 * Writes through a temporary file whose stored path doubles as the sign that there is something to
 * clean up.
 */
#include "framework/AtomicFile.h"

#include <cstdio>

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::open(const std::string& path)
{
    discard();
    path_ = path;
    temporaryPath_ = path + ".tmp";
    clear();
    std::ofstream::open(temporaryPath_, std::ios::out | std::ios::trunc);
    return is_open();
}

bool AtomicFile::commit()
{
    if (!is_open())
        return false;
    flush();
    bool written = good();
    close();
    // Closing writes out what is still buffered and can fail itself, so the stream is checked
    // again before the rename.
    written = written && !fail();
    if (!written || std::rename(temporaryPath_.c_str(), path_.c_str()) != 0) {
        std::remove(temporaryPath_.c_str());
        temporaryPath_.clear();
        return false;
    }
    temporaryPath_.clear();
    return true;
}

void AtomicFile::discard()
{
    if (is_open())
        close();
    if (!temporaryPath_.empty())
        std::remove(temporaryPath_.c_str());
    // An empty path makes a repeated discard harmless.
    temporaryPath_.clear();
}
