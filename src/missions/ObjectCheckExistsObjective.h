#pragma once
// Object check exists: complete at activation, failed when the named object does not exist, so the mission
// fails at its first poll when the object is missing.
#include "missions/Objective.h"

class ObjectCheckExistsObjective : public Objective
{
public:
    ObjectCheckExistsObjective(ScriptedMissionManager& manager, XmlNode* element)
        : Objective(manager, ObjectiveType::ObjectCheckExists)
    {
        readCommonFields(element);
        objectName = readChildXmlString(element, "objectName");
    }

    void activate(bool) override
    {
        setCompleted();
        if (!find(objectName))
            failed = true;
    }

private:
    std::string objectName;
};
