/*
 * Completes when the named gate reports the wanted status.
 */
#include "missions/GateActivatedObjective.h"

#include "framework/NameTablesObjects.h"

GateActivatedObjective::GateActivatedObjective(ScriptedMissionManager& manager, XmlNode* element, ObjectiveType type)
    : Objective(manager, type)
{
    readCommonFields(element);
    gateName = readChildXmlString(element, "gateName");
    const int status = gateStateFromText(readChildXmlString(element, "gateStatus"));
    // Text that names no known gate state falls back to status 0.
    gateStatus = gateStateNames.holds(status) ? status : 0;
}

bool GateActivatedObjective::onGateStatus(ObjectiveType kind, const std::string& name, int status)
{
    // The type comes from the constructor, so the report is compared with getType() and not a
    // fixed kind.
    if (kind != getType())
        return false;
    if (name == gateName && status == gateStatus)
        setCompleted();
    return completed;
}
