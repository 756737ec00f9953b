/*
 * Passes the faction records' requests on to the map's ship list and object registry. It holds
 * both by reference only, so they must outlive it; a null map object is answered with an empty
 * name or a null space object.
 */
#include "overworld/economy/MapFactionOwner.h"

#include "overworld/MapObjectLists.h"
#include "overworld/MapObjectRegistry.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

MapFactionOwner::MapFactionOwner(const MapObjectLists& lists, const MapObjectRegistry& registry)
    : lists(lists), registry(registry)
{}

void MapFactionOwner::onRansomPaid(Faction& /*faction*/)
{
    // The paying faction plays no part: the walk over the ship list does not filter by faction.
    MapObjectLists::walk(lists.ships, [](ShipOverworldObject* ship) { ship->notifyOrdersRansomPaid(); });
}

const PhysicalOverworldObject* MapFactionOwner::findPhysicalMapObject(const std::string& name) const
{
    return registry.findPhysicalObjectByName(name);
}

std::string MapFactionOwner::getMapObjectName(const PhysicalOverworldObject* mapObject) const
{
    return mapObject ? mapObject->getName() : std::string();
}

const PhysicalObject* MapFactionOwner::getSpaceObject(const PhysicalOverworldObject* mapObject) const
{
    return mapObject ? mapObject->getLinkedPhysicalObject() : nullptr;
}
