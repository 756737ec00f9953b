// The sector world's face of the map. Bounties, repairs, races and the factions' standing records answer
// with the map's encounter and faction parts; until those exist these reports change nothing on the map.
#include "overworld/MapWorldLink.h"

#include "overworld/MapFactions.h"
#include "overworld/MapFrame.h"
#include "overworld/MapNameCounters.h"
#include "overworld/MapObjectLists.h"
#include "overworld/MapObjectRegistry.h"
#include "overworld/MapQueries.h"
#include "overworld/PlayerOverworldObject.h"

#include "data/Faction.h"

MapWorldLink::MapWorldLink(MapObjectLists& lists, MapFactions& factions, MapNameCounters& names, MapFrame& frame,
                           MapObjectRegistry& registry, MapQueries& queries)
    : lists(lists), factions(factions), names(names), frame(frame), registry(registry), queries(queries)
{}

Faction* MapWorldLink::findFaction(std::uint32_t factionIdHash)
{
    return factions.findFaction(factionIdHash);
}

Faction* MapWorldLink::getDefaultFaction()
{
    return factions.getDefaultFaction();
}

// The faction the player's ship flies for comes first, whichever record that is. The record with
// the text "player" answers only while there is no ship or the ship has no faction.
Faction* MapWorldLink::getPlayerFaction()
{
    if (lists.playerShip && lists.playerShip->getFaction())
        return lists.playerShip->getFaction();
    return factions.findFactionByIdText("player");
}

bool MapWorldLink::isSimulator() const
{
    return frame.isSimulator();
}

void MapWorldLink::payBounty(PhysicalObject* /*object*/) {}

void MapWorldLink::onSpaceObjectUpdate(PhysicalObject* object)
{
    // The lookup may find nothing or a map object of another kind. The cast yields null in both
    // cases, so the report is then dropped without a separate check.
    MapOverworldObject* mapObject = queries.findMapObjectForPhysical(object);
    if (auto* physical = dynamic_cast<PhysicalOverworldObject*>(mapObject))
        physical->pullHealthFromSpace();
}

bool MapWorldLink::isSunLightPermitted() const
{
    // Depends only on the lists holding a player's ship; whether the simulator runs plays no part.
    return lists.playerShip != nullptr;
}

int MapWorldLink::nextAsteroidNumber()
{
    // Raised before it is returned, so the counter holds the last number given out: at 4 it
    // returns 5 and stays at 5. The pod and debris counters work the same way.
    return ++names.asteroids;
}

int MapWorldLink::nextCargoPodNumber()
{
    return ++names.cargoPods;
}

int MapWorldLink::nextDebrisNumber()
{
    return ++names.debris;
}

void MapWorldLink::onPhysicalObjectRemoved(PhysicalObject* object)
{
    // In the simulator the method stops before the lookup, so removals there leave the map
    // objects' links as they are.
    if (frame.isSimulator())
        return;
    MapOverworldObject* mapObject = queries.findMapObjectForPhysical(object);
    // Drops the map object's link to the in-space object that is going away, so that later calls
    // do not reach it through the map. The map object is not taken off the lists here.
    if (auto* physical = dynamic_cast<PhysicalOverworldObject*>(mapObject))
        physical->clearPhysicalObject();
}

void MapWorldLink::onFactionTurnedOnPlayer(Faction& /*faction*/) {}

void MapWorldLink::onPlayerSideMadeHostile(Faction& /*faction*/) {}

void MapWorldLink::payPlayerForRepair(Faction& /*customer*/, float /*amount*/) {}

void MapWorldLink::chargePlayerForRepair(Faction& /*repairer*/, float /*amount*/) {}

void MapWorldLink::onRaceStart(PhysicalObject* /*station*/) {}

void MapWorldLink::onRaceGate(PhysicalObject* /*station*/) {}

void MapWorldLink::onRaceEnd(PhysicalObject* /*station*/) {}
