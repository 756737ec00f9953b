/*
 * Replaces the parent's reaction to destroyed objects with one that counts ships, and inherits the
 * faction lookup and the polling of bases unchanged.
 */
#include "missions/DestroyFactionShipsObjective.h"

#include "data/ObjectType.h"
#include "missions/ScriptedMissionManager.h"
#include "objects/PhysicalObject.h"
#include "world/WorldFactory.h"

DestroyFactionShipsObjective::DestroyFactionShipsObjective(ScriptedMissionManager& manager, XmlNode* element)
    : DestroyFactionObjective(manager, element, ObjectiveType::DestroyFactionShips)
{}

// The ship going is still counted, so the last one leaves a count of one.
bool DestroyFactionShipsObjective::onDestroyed(ObjectiveType kind, PhysicalObject* object)
{
    if (kind != ObjectiveType::DestroyTarget || !object)
        return false;
    // The cheap tests come first, so ships are counted only when one of this faction is lost. With
    // three left the count reads 3 and the objective stays open.
    if (object->getObjectType() == ObjectType::Ship && object->getFaction() == faction &&
        manager.getWorld().getQueries().countShipsOfFactionAll(faction) == 1)
        setCompleted();
    return completed;
}
