#pragma once
// The player's scenario files in "Save/CustomBattle": saving a scenario under a plain name and loading one
// from a scenario folder. A save is written completely or not at all and says
// which; a file that is not well-formed XML is reported with its name and leaves the scenario untouched.
//
// Saving first sets the environment's fixed values (white diffuse, dim ambient, the blue space background,
// no tactical or ship-change limits, the dust identifier) and, when the arena editor saves over the
// scenario it loaded last, takes back from that file only the entries the editor has no control for, so
// the player's own edits of the other settings are what gets written. Unnamed objects get their names.

#include "editor/Scenario.h"
#include "game/GameMode.h"

#include <string>
#include <vector>

class DataLibrary;

class ScenarioStore
{
public:
    static constexpr const char* customBattleFolder = "Save/CustomBattle";
    static constexpr const char* scenarioExtension = ".xml";

    enum class SaveResult {
        Saved,
        EmptyName,   // nothing written, nothing to report
        InvalidName, // not a plain file name
        WriteFailed,
    };

    struct LoadResult
    {
        bool parsed = true;               // false: the file is not well-formed; error names it
        std::string error;                // "folder/name.xml: what went wrong"
        std::vector<std::string> skipped; // elements whose definition is unknown
    };

    explicit ScenarioStore(const DataLibrary& library) : library(library) {}

    // currentFile: "name.xml" of the scenario loaded last, or empty. timeSeed: the text ending automatic names.
    SaveResult save(const std::string& name, Scenario& scenario, StartKind startKind, const std::string& currentFile,
                    const std::string& timeSeed) const;

    // Replaces the scenario's objects, spawners and camera with the file's; its environment takes the entries
    // present in the file. A missing file reads as an empty one. name must be a plain name.
    LoadResult load(const std::string& folder, const std::string& name, Scenario& scenario) const;

    // The status line for a failed save; empty when there is nothing to report.
    static std::string describe(SaveResult result, const std::string& name);

private:
    void keepFixedEnvironment(const std::string& fileName, ScenarioEnvironment& environment) const;

    const DataLibrary& library;
};
