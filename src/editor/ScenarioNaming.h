#pragma once
// Gives every unnamed placed object a name before a scenario is saved, so that targets and parents can
// refer to it: the faction's name and a blank (for suns, planets, stations, asteroid bases and ships),
// the definition's name, " IA", the object's count within its kind in list order (named objects count
// too) and the time seed text, run together: "Pirates Raider IA2251". Named objects keep their names.

#include "editor/EditorObjectRecord.h"

#include <string>
#include <vector>

class DataLibrary;

class ScenarioNaming
{
public:
    explicit ScenarioNaming(const DataLibrary& library) : library(library) {}

    void nameUnnamed(std::vector<EditorObjectRecord>& objects, const std::string& timeSeed) const;

private:
    std::string definitionName(const EditorObjectRecord& object) const;
    std::string factionPart(const EditorObjectRecord& object) const;

    const DataLibrary& library;
};
