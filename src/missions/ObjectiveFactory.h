#pragma once
// Builds the objective class of an "objective" element's "objectiveType"; none for an element without the
// type, for a type name not in the table, and for the types that have no class (away from object, escort,
// none).
#include <memory>

#include "missions/Objective.h"

class ScriptedMissionManager;

class ObjectiveFactory
{
public:
    static std::unique_ptr<Objective> create(ScriptedMissionManager& manager, XmlNode* element);
};
