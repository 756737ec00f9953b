#pragma once
// Makes a folder the game's base folder for as long as the object lives, then gives the previous base
// folder back, so that a test reads and writes only under its own folder.

#include "framework/FileHelpers.h"

#include <string>

class ScopedBaseFolder
{
public:
    explicit ScopedBaseFolder(const std::string& folder) : previous(baseFolder()) { setBaseFolder(folder); }
    ~ScopedBaseFolder() { setBaseFolder(previous); }
    ScopedBaseFolder(const ScopedBaseFolder&) = delete;
    ScopedBaseFolder& operator=(const ScopedBaseFolder&) = delete;

private:
    std::string previous;
};
