/*
 * Keeps a ship hunting one faction, by a timed search on the map and by orders to an idle AI in
 * space. Both paths only hand out orders.
 */
#include "overworld/commands/combat/DestroyFactionOverworldCommand.h"

#include "overworld/MapQueries.h"
#include "overworld/Overworld.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "data/Faction.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"

DestroyFactionOverworldCommand::DestroyFactionOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                               Faction* faction)
    : OverworldCommand(overworld, ship, OverworldCommandType::DestroyFaction), faction(faction)
{
    // As a primary command the hunt is suspended by the attack it orders and comes back after it.
    setPrimary(true);
}

bool DestroyFactionOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    searchTimer -= frameTime;
    if (searchTimer > 0.0f)
        return false;
    searchTimer = searchPeriod;
    attackNearestOfFaction();
    // False on both paths: the hunt does not finish by itself, even while the faction has no ship
    // on the map.
    return false;
}

void DestroyFactionOverworldCommand::attackNearestOfFaction()
{
    if (!faction)
        return;
    if (ShipOverworldObject* prey = overworld.queries().findNearestShipOfFaction(ship, faction))
        ship.orderAttackShip(*prey);
}

void DestroyFactionOverworldCommand::updateInSpace(float frameTime)
{
    Ship* inSpace = beginInSpaceStep(frameTime);
    if (!inSpace)
        return;
    // Only an idle ship gets the order; without this test it would be given again on every frame.
    if (isIdleInSpace())
        inSpace->attackFaction(faction);
}

void DestroyFactionOverworldCommand::writeOwnXml(std::ostream& out) const
{
    if (faction)
        writeXmlString(out, "destroyFaction", faction->getFactionID(), 2);
}
