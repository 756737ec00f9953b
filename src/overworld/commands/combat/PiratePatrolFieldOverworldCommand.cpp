/*
 * Narrows the map-object patrol to a field by passing a tighter leave factor to the base class and
 * by replacing its target search with one that measures from the field.
 */
#include "overworld/commands/combat/PiratePatrolFieldOverworldCommand.h"

#include "overworld/MapQueries.h"
#include "overworld/Overworld.h"
#include "overworld/objects/fields/FieldOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

PiratePatrolFieldOverworldCommand::PiratePatrolFieldOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                                     FieldOverworldObject* field)
    : PiratePatrolMapObjectOverworldCommand(overworld, ship, field, OverworldCommandType::PiratePatrolField,
                                            fieldLeaveFactor)
{}

void PiratePatrolFieldOverworldCommand::lookForTarget()
{
    const MapOverworldObject* field = getPatrolObject();
    // The query offers one candidate. If it fails a test below, no second choice is tried in this
    // call.
    ShipOverworldObject* target = overworld.queries().findPatrolTarget(ship);
    if (!field || !target)
        return;
    // With a field radius of 200 the limit is about 230 units, so a target 225 from the centre is
    // attacked and one at 240 is not.
    if (target->getPosition().distance(field->getPosition()) > field->getRadius() * targetReachRadii)
        return;
    if (MapQueries::isValidPatrolTarget(ship, *target))
        ship.orderAttackShip(*target);
}
