#pragma once
// Comms text for the tests: what a column shows (its text without the colour markup, leaving out what
// follows a fully transparent colour up to the next colour), its line count, and a dialog entry.
#include <algorithm>
#include <string>
#include <vector>

#include "game/MissionDialog.h"

inline std::string visibleText(const std::string& column)
{
    const std::string tag = "[colour='";
    std::string shown;
    bool hidden = false;
    std::size_t at = 0;
    while (at < column.size()) {
        if (column.compare(at, tag.size(), tag) == 0) {
            const std::size_t end = column.find(']', at);
            hidden = column.compare(at + tag.size(), 8, "00000000") == 0;
            at = end + 1;
            continue;
        }
        if (!hidden || column[at] == '\n')
            shown += column[at];
        ++at;
    }
    return shown;
}

inline long lineCount(const std::string& column)
{
    return std::count(column.begin(), column.end(), '\n');
}

inline DialogEntry dialogEntry(int speaker, std::vector<std::string> lines, bool clearAll = false)
{
    DialogEntry made;
    made.speaker = speaker;
    made.lines = std::move(lines);
    made.bClearAllText = clearAll;
    return made;
}
