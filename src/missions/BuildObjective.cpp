/*
 * Compares build events with three values read once from the mission XML: the kind of object, the
 * hash of its definition and the hash of the owning faction. The constructor fills them and
 * onBuilt needs all three to agree before it completes the objective.
 */
#include "missions/BuildObjective.h"

#include "data/Faction.h"
#include "framework/NameTablesObjects.h"
#include "missions/ScriptedMissionManager.h"
#include "world/WorldFactory.h"

BuildObjective::BuildObjective(ScriptedMissionManager& manager, XmlNode* element)
    : Objective(manager, ObjectiveType::Build)
{
    readCommonFields(element);
    if (const XmlNode* kind = findChild(element, "objectTypeToBuild"))
        objectTypeToBuild = objectTypeFromText(readXmlString(kind));
    if (const XmlNode* definition = findChild(element, "objectToBuild"))
        objectToBuild = hashString(readXmlString(definition));
    // A "faction" element wins over the player's faction. With neither, the hash keeps its initial
    // 0.
    if (const XmlNode* owner = findChild(element, "faction"))
        faction = hashString(readXmlString(owner));
    else if (const Faction* player = manager.getWorld().getPlayerFaction())
        faction = player->getIdentifierHash();
}

bool BuildObjective::onBuilt(ObjectiveType kind, int objectKind, std::uint32_t definitionHash,
                             std::uint32_t factionHash)
{
    if (kind != ObjectiveType::Build)
        return false;
    if (objectKind == objectTypeToBuild && definitionHash == objectToBuild && factionHash == faction)
        setCompleted();
    // Returns the state, not the match, so once completed a build of something else also answers
    // true.
    return completed;
}
