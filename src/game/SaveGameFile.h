#pragma once
// A save game: a flat XML file without a root element. The header written here (declaration,
// "version" 8888, "startType" by its start-type name, "dateSaved") is followed by the strategic map's
// elements and, while the player is docked, the docked mode's. The file "<name>.sav1" goes to "Save",
// or "Save/Autosave" for autosaves, through the atomic writer, so a failed save leaves the old file.
#include <string>

class DockedMode;
class StrategicMap;

class SaveGameFile
{
public:
    static constexpr int version = 8888;
    static constexpr const char* extension = ".sav1";

    static const char* folderFor(bool autosave) { return autosave ? "Save/Autosave" : "Save"; }

    // False, writing nothing, when the name is not a plain file name (no separators, no "..", not
    // empty) or the file could not be written completely.
    static bool write(const std::string& name, bool autosave, int startKind, const std::string& dateSaved,
                      StrategicMap* map, DockedMode* docked);
};
