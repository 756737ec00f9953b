/*
 * Copies an in-space ship's identity into a record, has the factories build a map ship from it,
 * and ties the two together. The link to the in-space ship and the encounter link or anchor are
 * set before the transform is synchronised, so that step works on a ship that already has both.
 */
#include "overworld/encounters/MapSpawnedShips.h"

#include "overworld/MapFrame.h"
#include "overworld/MapObjectLists.h"
#include "overworld/objects/MapObjectFactories.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "ships/Ship.h"

MapSpawnedShips::MapSpawnedShips(MapObjectLists& lists, MapObjectFactories& factories, const MapFrame& frame)
    : lists(lists), factories(factories), frame(frame)
{}

void MapSpawnedShips::addMapShipForSpawnedShip(PhysicalObject* spawned)
{
    auto* ship = dynamic_cast<Ship*>(spawned);
    if (!ship || frame.isSimulator())
        return;
    MapObjectRecord record;
    record.name = ship->getName();
    record.displayName = ship->getDisplayName();
    record.definitionKey = ship->getObjectIdHash();
    record.factionKey = ship->getFactionIdHash();
    // This is the position in space units, not a place on the map; the synchronisation at the end
    // follows it.
    record.position = ship->getPosition();
    record.orientation = ship->getOrientation();
    ShipOverworldObject* mapShip = factories.createShipFromRecord(record);
    if (!mapShip)
        return;
    mapShip->setShip(ship);
    if (const PlayerOverworldObject* player = lists.playerShip) {
        if (player->getEncounterLink())
            mapShip->setEncounterLink(player->getEncounterLink());
        else
            mapShip->setSpaceAnchor(player->getSpaceAnchor());
    }
    mapShip->syncTransformFromSpace();
}
