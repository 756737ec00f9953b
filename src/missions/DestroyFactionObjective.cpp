/*
 * Watches how many bases a faction has left, by polling in check and by reacting to destroyed and
 * captured events. These paths share countBases, which asks the world anew each time, so no count
 * is stored that could go stale. They also share the faction pointer, which is null until activate
 * looks it up.
 */
#include "missions/DestroyFactionObjective.h"

#include "data/Faction.h"
#include "missions/ScriptedMissionManager.h"
#include "objects/PhysicalObject.h"
#include "world/WorldFactory.h"

DestroyFactionObjective::DestroyFactionObjective(ScriptedMissionManager& manager, XmlNode* element, ObjectiveType type)
    : Objective(manager, type)
{
    readCommonFields(element);
    factionName = readChildXmlString(element, "faction");
}

void DestroyFactionObjective::activate(bool silentFlag)
{
    Objective::activate(silentFlag);
    faction = manager.getWorld().findFactionByName(factionName, true);
}

int DestroyFactionObjective::countBases() const
{
    return static_cast<int>(manager.getWorld().getLookups().getBasesOfFaction(faction, false).size());
}

bool DestroyFactionObjective::check(float)
{
    // Testing completed first spares the count and keeps later polls from completing the objective
    // again.
    if (!completed && countBases() == 0)
        setCompleted();
    return completed;
}

bool DestroyFactionObjective::onDestroyed(ObjectiveType kind, PhysicalObject* object)
{
    if (kind != ObjectiveType::DestroyTarget || !object)
        return false;
    if (object->getFaction() == faction && countBases() == 1)
        setCompleted();
    return completed;
}

bool DestroyFactionObjective::onCaptured(ObjectiveType kind, PhysicalObject*, std::uint32_t factionHash)
{
    // Without a faction there is no identifier to compare with, so the event is ignored.
    if (kind != ObjectiveType::Capture || !faction)
        return false;
    if (factionHash == faction->getIdentifierHash() && countBases() == 0)
        setCompleted();
    return completed;
}
