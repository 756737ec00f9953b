/*
 * Supplies the bounty hunter's patrol with its random length and its choice of points, which come
 * from the map queries.
 */
#include "overworld/commands/combat/BountyHunterPatrolOverworldCommand.h"

#include "overworld/Overworld.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "framework/Random.h"

BountyHunterPatrolOverworldCommand::BountyHunterPatrolOverworldCommand(Overworld& overworld, ShipOverworldObject& ship)
    : PatrolOverworldCommand(overworld, ship, OverworldCommandType::BountyHunterPatrol, randomInt(5) + 5)
{
    // Called in this body, since a virtual call made while the base constructor runs cannot reach
    // this class's pickPatrolPoint.
    restartLeg();
}

Ogre::Vector3 BountyHunterPatrolOverworldCommand::pickPatrolPoint() const
{
    return pointBeyond(overworld.queries().pickPatrolDestination(ship.getPosition()));
}
