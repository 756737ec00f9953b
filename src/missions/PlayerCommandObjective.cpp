/*
 * Waits for one player command, held as a set number and an identifier within that set. Each
 * command reported is compared with both, while check() runs a countdown that completes the
 * objective too.
 */
#include "missions/PlayerCommandObjective.h"

#include "framework/NameTablesControls.h"

namespace {

// The command sets' kinds in the command type names.
constexpr int commonSet = 0;
constexpr int shipSet = 1;
constexpr int tacticalSet = 2;

int commandOfSet(int set, const std::string& name, int missing)
{
    switch (set) {
    case commonSet:
        return commonCommandFromText(name);
    case shipSet:
        return shipCommandFromText(name);
    case tacticalSet:
        return tacticalCommandFromText(name);
    default:
        return missing;
    }
}

} // namespace

PlayerCommandObjective::PlayerCommandObjective(ScriptedMissionManager& manager, XmlNode* element)
    : Objective(manager, ObjectiveType::PlayerCommand)
{
    readCommonFields(element);
    // The set must be read before the command, since commandKind selects the table that the name
    // is looked up in; an unknown set keeps the default commandId.
    if (const XmlNode* set = findChild(element, "playerCommandType"))
        commandKind = commandTypeFromText(readXmlString(set));
    if (const XmlNode* command = findChild(element, "playerCommandID"))
        commandId = commandOfSet(commandKind, readXmlString(command), commandId);
}

bool PlayerCommandObjective::onPlayerCommand(ObjectiveType kind, int id, int commandSetKind)
{
    if (kind != ObjectiveType::PlayerCommand)
        return false;
    if (id == commandId && commandSetKind == commandKind)
        setCompleted();
    return completed;
}

bool PlayerCommandObjective::check(float elapsed)
{
    // Only a value below zero completes: with polls of 0.5 seconds the 90th leaves exactly 0 and
    // the 91st completes.
    timeout -= elapsed;
    if (timeout < 0.0f)
        setCompleted();
    return completed;
}
