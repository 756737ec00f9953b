#pragma once
// Writes a scenario as the text file that both the editor and the game's sector loader read: the
// declaration line, the environment entries, every placed object as an element named after its kind,
// the enemy spawners and the editor camera, one entry per line with no root element.
//
// Besides the editor's own keys it writes the ones the game's loader reads for the same setting: the
// fully-upgraded option also as "bShipActiveUpgradeHandlerFullyUpgraded", and "bActivateOnDamage" always
// (the loader takes a missing key as off). "bMusic" and "bHostileStart" are written as 0 or 1 always, so
// a setting switched off comes back off when the file is loaded into an editor that had it on.
// Faction identifiers come from the definition library; an unknown faction hash gives the first faction.

#include "editor/Scenario.h"
#include "game/GameMode.h"

#include <ostream>

class DataLibrary;

class ScenarioWriter
{
public:
    explicit ScenarioWriter(const DataLibrary& library) : library(library) {}

    // The three research, unit-cap and upgrade options are written only for the skirmish and arena starts.
    void write(std::ostream& out, const Scenario& scenario, StartKind startKind) const;

    // The element name of a placed object's kind; empty for a kind that is never placed.
    static const char* elementName(ObjectType kind);

private:
    void writeEnvironment(std::ostream& out, const ScenarioEnvironment& environment, StartKind startKind) const;
    void writeObject(std::ostream& out, const EditorObjectRecord& object) const;
    void writeCommon(std::ostream& out, const EditorObjectRecord& object) const;
    void writeSpawner(std::ostream& out, const EnemySpawnerRecord& spawner) const;
    std::string factionIdentifier(std::uint32_t faction) const;

    const DataLibrary& library;
};
