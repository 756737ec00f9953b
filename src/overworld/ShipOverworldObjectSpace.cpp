// ShipOverworldObject: the link to the ship's in-space counterpart during the player's encounter.
#include "overworld/ShipOverworldObject.h"

#include "data/AIPosture.h"
#include "data/Faction.h"
#include "data/ShipClass.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldCommand.h"
#include "overworld/PlayerOverworldObject.h"
#include "ships/Ship.h"

namespace {

// FreeForAll counts as hostile here too, along with the two enemy types; every other faction type
// gives false.
bool isHostileToPlayerSide(FactionType type)
{
    return type == FactionType::EnemyToPlayer || type == FactionType::EnemyToAll || type == FactionType::FreeForAll;
}

} // namespace

// The cast gives null both when nothing is linked in space and when the linked object is not a
// Ship, so callers need a single null test for both cases.
Ship* ShipOverworldObject::getShip() const
{
    return dynamic_cast<Ship*>(physicalObject);
}

Ship* ShipOverworldObject::setShip(Ship* ship)
{
    setPhysicalObject(ship);
    // The player flag is set only on a real ship; a null ship is still handed to setPhysicalObject
    // above.
    if (ship && isPlayer())
        ship->setPlayerShip(true);
    return ship;
}

// Recurses through the fleet groups, so members write their health before this ship does. The
// groups must form a tree: a ship reachable from its own group would recurse without end. A member
// that is not in space writes nothing itself but still passes the call on to its own groups.
void ShipOverworldObject::pushFleetHealthToSpace()
{
    for (const FleetGroup& group : fleetGroups) {
        for (ShipOverworldObject* member : group.members)
            member->pushFleetHealthToSpace();
    }
    if (physicalObject)
        physicalObject->setHealth(health);
}

void ShipOverworldObject::setHostilePostureInSpace()
{
    Ship* ship = getShip();
    if (ship && ship->isCombatShip() && isHostileToPlayerSide(getFactionType()))
        ship->setAIPosture(AIPosture::SearchAndDestroy);
}

void ShipOverworldObject::markTransportInSpace()
{
    if (Ship* ship = getShip(); ship && getShipClass() == static_cast<int>(ShipClass::Transport))
        ship->setRouteOverride(true);
}

// Push and pull copy the same flag unchanged in opposite directions, so a value altered in space
// comes back to the map only if the pull runs while the object is still linked.
void ShipOverworldObject::pushCanBeBribedToSpace()
{
    if (physicalObject)
        physicalObject->setDeniedRansom(canBeBribedOverride);
}

void ShipOverworldObject::pullCanBeBribedFromSpace()
{
    if (physicalObject)
        canBeBribedOverride = physicalObject->hasDeniedRansom();
}

void ShipOverworldObject::pushHiredToSpace()
{
    // Only ownership gained is written: a ship that is not hired leaves the in-space flag as it
    // was.
    if (physicalObject && hiredByPlayer)
        physicalObject->setPlayerOwned(true);
}

void ShipOverworldObject::pushUpgradesToSpace()
{
    Ship* ship = getShip();
    if (!ship)
        return;
    for (const ShipUpgrade_LibraryObject* upgrade : fittedUpgrades)
        ship->applyUpgrade(*upgrade);
}

void ShipOverworldObject::applyOrdersInSpace()
{
    Ship* ship = getShip();
    OverworldCommand* command = slots.current();
    if (!ship || !command)
        return;
    // Old orders are cancelled first, since cancelling after applyInSpace would wipe the order
    // just given.
    ship->cancelOrders();
    // True means entering, which lets the follow kinds of command move the ship beside their
    // leader.
    command->applyInSpace(true);
    switch (getFactionType()) {
    case FactionType::Military:
    case FactionType::BountyHunter:
    case FactionType::Pirate:
        ship->setAIPosture(AIPosture::SearchAndDestroy);
        return;
    default:
        return;
    }
}

// Placement comes first and can fail, in which case the ship is neither added nor given orders.
// Orders come last because they need the in-space ship and may move it again. The ship is placed
// relative to the player's encounter link, or to the player when there is none.
void ShipOverworldObject::joinEncounter()
{
    const PlayerOverworldObject* player = overworld.getPlayerShip();
    if (!player)
        return;
    const MapOverworldObject* link = player->getEncounterLink();
    EncounterBuilder& encounter = overworld.encounter();
    if (!encounter.placeShipInSpace(*this, link ? *link : *player))
        return;
    encounter.addShipToEncounter(*this);
    applyOrdersInSpace();
}

void ShipOverworldObject::pushSmugglerFactionToSpace()
{
    if (physicalObject && smugglerFaction)
        physicalObject->setSecondFaction(smugglerFaction);
}
