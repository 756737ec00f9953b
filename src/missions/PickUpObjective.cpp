/*
 * Follows one object from activation until a ship picks it up. activate() turns the names into
 * pointers and marks the object, onObjectPair() judges the pick-up, and finish() and
 * onObjectRemoved() let the pointers go.
 */
#include "missions/PickUpObjective.h"

PickUpObjective::PickUpObjective(ScriptedMissionManager& manager, XmlNode* element)
    : Objective(manager, ObjectiveType::PickUp)
{
    readCommonFields(element);
    objectName = readChildXmlString(element, "objectName");
    pickerName = readChildXmlString(element, "pickerName");
}

void PickUpObjective::activate(bool silentFlag)
{
    Objective::activate(silentFlag);
    object = find(objectName);
    if (!object) {
        setCompleted();
        return;
    }
    // A picker name that finds nothing at activation leaves pickerNamed false, so a pick-up by
    // whichever ship then completes the objective.
    if (!pickerName.empty()) {
        picker = find(pickerName);
        pickerNamed = picker != nullptr;
    }
    mark(object);
}

bool PickUpObjective::onObjectPair(ObjectiveType kind, PhysicalObject* picked, PhysicalObject* pickingShip)
{
    if (kind != ObjectiveType::PickUp)
        return false;
    // The null test matters because object is itself null once taken or removed.
    if (!picked || picked != object)
        return completed;
    object = nullptr;
    if (pickerNamed && pickingShip != picker)
        failed = true;
    else
        setCompleted();
    return completed;
}

void PickUpObjective::finish()
{
    Objective::finish();
    unmark(object);
}

// A picker that is gone can no longer take the object: whoever takes it then fails the objective.
void PickUpObjective::onObjectRemoved(PhysicalObject* removed)
{
    if (removed && removed == object)
        object = nullptr;
    if (removed && removed == picker)
        picker = nullptr;
}
