#pragma once
// Comms target: complete when the player hails the named object; its completion ends the mission at once.
#include "missions/Objective.h"
#include "objects/PhysicalObject.h"

class CommsWithObjectObjective : public Objective
{
public:
    CommsWithObjectObjective(ScriptedMissionManager& manager, XmlNode* element)
        : Objective(manager, ObjectiveType::CommsTarget)
    {
        readCommonFields(element);
        objectName = readChildXmlString(element, "objectName");
    }

    bool onDestroyed(ObjectiveType kind, PhysicalObject* object) override
    {
        if (kind != ObjectiveType::CommsTarget || !object)
            return false;
        if (object->getName() == objectName)
            setCompleted();
        return completed;
    }

private:
    std::string objectName;
};
