/*
 * Makes a patrol wary of military bases. isNearBase is the one test behind both overrides: it
 * turns the next point towards an asteroid field and holds back the target search.
 */
#include "overworld/commands/combat/PiratePatrolOverworldCommand.h"

#include "overworld/Overworld.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "framework/Random.h"

PiratePatrolOverworldCommand::PiratePatrolOverworldCommand(Overworld& overworld, ShipOverworldObject& ship)
    : PiratePatrolOverworldCommand(overworld, ship, OverworldCommandType::PiratePatrol, randomInt(10) + 5)
{}

PiratePatrolOverworldCommand::PiratePatrolOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                           OverworldCommandType type, int patrolCount)
    : PatrolOverworldCommand(overworld, ship, type, patrolCount)
{
    // At this stage virtual calls stop at this class, so a subclass with its own pickPatrolPoint
    // has to call restartLeg again in its constructor.
    restartLeg();
}

bool PiratePatrolOverworldCommand::isNearBase() const
{
    const BaseOverworldObject* base = overworld.queries().findNearestMilitaryBase(ship.getPosition());
    // For a base of radius 80 the ship is near below 400 units. Without any military base the
    // answer is false.
    return base && ship.getPosition().distance(base->getPosition()) < base->getRadius() * militaryBaseRadii;
}

Ogre::Vector3 PiratePatrolOverworldCommand::pickPatrolPoint() const
{
    // If the ship is near a base but the query finds no field, the ordinary patrol point is used.
    if (isNearBase())
        if (const AsteroidFieldOverworldObject* field = overworld.queries().findPatrolObject(ship))
            return field->getPosition();
    return PatrolOverworldCommand::pickPatrolPoint();
}

void PiratePatrolOverworldCommand::tickTargetSearch()
{
    // Subclasses that override only pickPatrolPoint still get this pause near a base.
    if (!isNearBase())
        PatrolOverworldCommand::tickTargetSearch();
}
