#include "missions/RepairObjective.h"

#include "objects/PhysicalObject.h"

#include <algorithm>

RepairObjective::RepairObjective(ScriptedMissionManager& manager, XmlNode* element, ObjectiveType type)
    : Objective(manager, type)
{
    readCommonFields(element);
    objectNames = readChildXmlStringList(element, "objectName");
    if (findChild(element, "healthPercent"))
        healthPercent = readChildXmlReal(element, "healthPercent");
}

void RepairObjective::activate(bool silentFlag)
{
    Objective::activate(silentFlag);
    objects = resolve(objectNames);
    if (objects.empty())
        setCompleted();
    for (PhysicalObject* object : objects)
        mark(object);
}

bool RepairObjective::check(float)
{
    if (completed)
        return true;
    for (const PhysicalObject* object : objects)
        if (!healthMeets(object->getHealthFraction()))
            return false;
    setCompleted();
    return completed;
}

void RepairObjective::finish()
{
    Objective::finish();
    for (PhysicalObject* object : objects)
        unmark(object);
}

void RepairObjective::onObjectRemoved(PhysicalObject* object)
{
    objects.erase(std::remove(objects.begin(), objects.end(), object), objects.end());
}
