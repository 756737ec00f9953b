#pragma once
// Reads a scenario file's content into a Scenario. Environment entries that are present replace their
// setting, missing ones leave it as it was; the dust setting follows the "dustCloud_Object" entry that the
// writer makes for it. Placed objects are read kind by kind in a fixed order (spawners first, then suns,
// planets, asteroid bases, stations, gates, ships, asteroids, cargo pods, debris, mines, other objects),
// each kind in document order; every element read is removed from the document. An element whose
// definition the library does not hold is skipped and named in skipped().
//
// A missing "bActivateOnDamage" reads as on, the counterpart of a writer that leaves the key out when the
// flag is on; "bAutoRotate", "bAIActive" and the like keep their own defaults.

#include "editor/Scenario.h"
#include "framework/XmlRead.h"

#include <string>
#include <vector>

class DataLibrary;

class ScenarioReader
{
public:
    explicit ScenarioReader(const DataLibrary& library) : library(library) {}

    static void readEnvironment(const XmlNode* document, ScenarioEnvironment& environment);
    // Only the entries the editor has no control for: colours, backgrounds, the research file and the
    // no-tactical and no-ship-change flags. Saving over a loaded scenario keeps these from the old file.
    static void readFixedEnvironment(const XmlNode* document, ScenarioEnvironment& environment);

    // Appends the objects and spawners of the document to the scenario.
    void readContent(XmlDocumentNode& document, Scenario& scenario);

    // "element \"identifier\"" of every element skipped for an unknown definition.
    const std::vector<std::string>& skipped() const { return skippedElements; }

private:
    bool readObject(const XmlNode* element, ObjectType kind, EditorObjectRecord& object);
    bool readSpawner(const XmlNode* element, EnemySpawnerRecord& spawner);
    bool isKnown(ObjectType kind, const std::string& objectID) const;

    const DataLibrary& library;
    std::vector<std::string> skippedElements;
};
