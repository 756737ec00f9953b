#pragma once
// Starts a custom battle: checks that the placed objects can be played, has the scenario saved under the
// autosave name of the start kind, and only when that save succeeded raises the state's start request and
// the framework's battle request. A failed check shows its reason and requests nothing.
//
// The check refuses overlapping objects (the first object that is not clear, wherever it lies in the
// list) and a scenario without a ship of the player's faction; when none of the player's ships carries the
// player flag, the first one in list order gets it.

#include "editor/BattleHost.h"
#include "editor/EditorObjectRecord.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class BattleStart
{
public:
    static constexpr const char* overlapMessage =
        "Can't start: at least two objects are too close to each other. Check map for red objects.";
    static constexpr const char* noShipMessage = "Can't start: need at least one ship for you to command.";

    struct Candidate
    {
        EditorObjectRecord* record;
        bool clear; // the placement world found it touching nothing in its last pass
    };

    // Saves the scenario under the name given; false when nothing was written (it reports why itself).
    using SaveScenario = std::function<bool(const std::string& name)>;

    explicit BattleStart(BattleHost& host);

    // Candidates in the editor's object list order. True when the battle was requested.
    bool play(const std::vector<Candidate>& objects, const SaveScenario& save);
    // The check alone; on false the reason is on the status line.
    bool validate(const std::vector<Candidate>& objects);

    static std::string autosaveName(StartKind startKind);

private:
    BattleHost& host;
    std::uint32_t playerFaction;
};
