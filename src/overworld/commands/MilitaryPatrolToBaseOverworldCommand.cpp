/*
 * Steps a ship towards its base and, between steps, searches the surroundings for work. Helping
 * comes before fighting: the attack search runs only in a search that found nobody to escort. The
 * candidate groups are formed by running one list of ships in distress through small
 * interchangeable filters.
 */
#include "overworld/commands/MilitaryPatrolToBaseOverworldCommand.h"

#include "overworld/Overworld.h"
#include "overworld/economy/MapFactions.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "data/Faction.h"
#include "framework/Random.h"

#include <algorithm>

namespace {

// The filter is a plain function pointer taking the patrol and the other ship, so filters that
// ignore the patrol still need both parameters. The order of the list is kept.
std::vector<ShipOverworldObject*> keepIf(const std::vector<ShipOverworldObject*>& ships,
                                         bool (*keep)(const ShipOverworldObject&, const ShipOverworldObject&),
                                         const ShipOverworldObject& patrol)
{
    std::vector<ShipOverworldObject*> kept;
    std::copy_if(ships.begin(), ships.end(), std::back_inserter(kept),
                 [keep, &patrol](const ShipOverworldObject* other) { return keep(patrol, *other); });
    return kept;
}

bool sameFaction(const ShipOverworldObject& patrol, const ShipOverworldObject& other)
{
    return other.getFaction() == patrol.getFaction();
}

bool civilian(const ShipOverworldObject& /*patrol*/, const ShipOverworldObject& other)
{
    return other.getFactionType() == FactionType::Civilian;
}

bool playerSide(const ShipOverworldObject& /*patrol*/, const ShipOverworldObject& other)
{
    return other.getFactionType() == FactionType::Player;
}

// False when either faction is missing, so a patrol without a faction never picks ships of the
// player's side.
bool isNotHostileToPlayer(Overworld& overworld, const Faction* faction)
{
    const Faction* player = overworld.factions().getPlayerFaction(overworld.getPlayerShip());
    return faction && player && !faction->isHostileTo(*player);
}

} // namespace

MilitaryPatrolToBaseOverworldCommand::MilitaryPatrolToBaseOverworldCommand(Overworld& overworld,
                                                                           ShipOverworldObject& ship,
                                                                           MapOverworldObject* base)
    : CombatGoToBaseOverworldCommand(overworld, ship, base, OverworldCommandType::MilitaryPatrolToBase)
{}

bool MilitaryPatrolToBaseOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    // Arrival ends the command before any search, so no new order is given in the frame that
    // reaches the base.
    if (stepLeg(frameTime))
        return true;
    if (searchDue(patrolSearchPeriod) && !lookForFriendlyToEscort())
        lookForTarget();
    return false;
}

bool MilitaryPatrolToBaseOverworldCommand::lookForFriendlyToEscort()
{
    const std::vector<ShipOverworldObject*> inDistress = overworld.queries().getShipsInDistressNear(ship);
    std::vector<ShipOverworldObject*> candidates = keepIf(inDistress, sameFaction, ship);
    // A later group is tried only while the earlier ones are empty. With two civilian ships and
    // one of the player's in distress, and none of the patrol's own faction, the choice is between
    // the two civilians.
    if (candidates.empty())
        candidates = keepIf(inDistress, civilian, ship);
    if (candidates.empty() && isNotHostileToPlayer(overworld, ship.getFaction()))
        candidates = keepIf(inDistress, playerSide, ship);
    if (!candidates.empty()) {
        // The list is not empty here, so the random range is at least 1.
        ship.orderEscort(*candidates[static_cast<std::size_t>(randomInt(static_cast<int>(candidates.size())))]);
        return true;
    }
    // Reached only when no group gave a candidate, so a smuggler never competes with a ship in
    // distress.
    ShipOverworldObject* smuggler = overworld.queries().findShipToEscort(ship);
    if (!smuggler)
        return false;
    ship.orderEscort(*smuggler);
    return true;
}
