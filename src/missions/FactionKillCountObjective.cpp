/*
 * Counts destroyed objects of one faction as the manager reports them and completes the objective
 * once the required number is reached.
 */
#include "missions/FactionKillCountObjective.h"

#include "data/ObjectType.h"
#include "missions/ScriptedMissionManager.h"
#include "objects/PhysicalObject.h"
#include "world/WorldFactory.h"

FactionKillCountObjective::FactionKillCountObjective(ScriptedMissionManager& manager, XmlNode* element)
    : Objective(manager, ObjectiveType::FactionKillCount)
{
    readCommonFields(element);
    faction = manager.getWorld().findFactionByName(readChildXmlString(element, "faction"), false);
    killCount = readChildXmlInt(element, "killCount");
}

// The manager hands quiet removals on under no kind, so only real kills arrive here.
bool FactionKillCountObjective::onDestroyed(ObjectiveType kind, PhysicalObject* object)
{
    if (kind != ObjectiveType::FactionKillCount || !object)
        return false;
    const ObjectType objectKind = object->getObjectType();
    if (objectKind == ObjectType::Missile || objectKind == ObjectType::Mine || objectKind == ObjectType::Debris)
        return false;
    // An unknown faction name leaves faction null; the null test then stops objects without a
    // faction from matching it.
    if (faction && object->getFaction() == faction)
        ++currentKillCount;
    // With killCount 3, the third matching kill raises the count to 3 and completes the objective
    // within the same call.
    if (currentKillCount >= killCount)
        setCompleted();
    return completed;
}
