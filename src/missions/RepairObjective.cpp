/*
 * Keeps a list of tracked objects and a list of names that have left, and moves entries between
 * them. Removal takes an object off the first list, and check() brings it back through
 * findReturned() before it looks at deaths, absences and health, in that order.
 */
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
    // Names that find no object now do not enter absentNames, so they are not looked for later; if
    // none is found the objective completes at once.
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
    findReturned();
    for (const PhysicalObject* object : objects)
        if (object->isDying()) {
            fail();
            return true;
        }
    if (!absentNames.empty())
        return false;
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
    // The object must still be readable during this call, since its dying state and name are asked
    // for after it leaves the list.
    const auto tracked = std::find(objects.begin(), objects.end(), object);
    if (tracked == objects.end())
        return;
    objects.erase(tracked);
    if (object->isDying())
        fail();
    else
        absentNames.push_back(object->getName());
}

void RepairObjective::findReturned()
{
    for (auto name = absentNames.begin(); name != absentNames.end();) {
        PhysicalObject* object = find(*name);
        if (!object) {
            ++name;
            continue;
        }
        objects.push_back(object);
        mark(object);
        // erase() returns the next entry, so the loop advances only in the branch that keeps the
        // name.
        name = absentNames.erase(name);
    }
}

// The objective ends, lost: the mission that waits on it fails.
void RepairObjective::fail()
{
    // Both flags are set, so later checks return true at once and failed tells the outcome.
    failed = true;
    completed = true;
}
