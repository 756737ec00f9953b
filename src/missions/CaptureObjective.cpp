/*
 * Follows one object by pointer from activation until it is captured or removed. The constructor
 * only stores the name and the faction hash; activate finds and marks the object, and the event
 * methods then compare against that pointer.
 */
#include "missions/CaptureObjective.h"

CaptureObjective::CaptureObjective(ScriptedMissionManager& manager, XmlNode* element)
    : Objective(manager, ObjectiveType::Capture), faction(hashString("player"))
{
    readCommonFields(element);
    targetName = readChildXmlString(element, "target");
    if (const XmlNode* owner = findChild(element, "faction"))
        faction = hashString(readXmlString(owner));
}

void CaptureObjective::activate(bool silentFlag)
{
    Objective::activate(silentFlag);
    target = find(targetName);
    if (!target) {
        setCompleted();
        return;
    }
    mark(target);
}

bool CaptureObjective::onCaptured(ObjectiveType kind, PhysicalObject* object, std::uint32_t factionHash)
{
    if (kind != ObjectiveType::Capture)
        return false;
    // The null test keeps an event without an object from matching a target that is itself null.
    if (object && object == target && factionHash == faction)
        setCompleted();
    return completed;
}

void CaptureObjective::finish()
{
    Objective::finish();
    unmark(target);
}

void CaptureObjective::onObjectRemoved(PhysicalObject* object)
{
    if (!object || object != target)
        return;
    // Cleared so that references and later events cannot match an object that has left the world.
    target = nullptr;
    failed = true;
}
