/*
 * Trails a map object without ever counting the trip as done. Each update copies the target's
 * position into the inherited flight step, and only a missing target ends the command.
 */
#include "overworld/commands/FollowObjectOverworldCommand.h"

#include "overworld/Overworld.h"
#include "overworld/objects/MapOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"
#include "ships/Ship.h"

FollowObjectOverworldCommand::FollowObjectOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                           MapOverworldObject* target)
    : GoToObjectOverworldCommand(overworld, ship, target)
{
    setType(OverworldCommandType::FollowObject);
    setArrivalDistance(followDistance);
}

bool FollowObjectOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    if (!target)
        return true;
    setTargetPosition(target->getPosition());
    // The arrival result is dropped on purpose: on arrival the ship merely skips its move for that
    // frame.
    stepToTarget();
    return false;
}

PhysicalObject* FollowObjectOverworldCommand::targetInSpace() const
{
    // The ship's own in-space ship is tested here as well, so callers may use ship.getShip() as
    // soon as the result is non-null.
    if (!target || !ship.getShip())
        return nullptr;
    return overworld.queries().getPhysicalObjectOf(*target);
}

void FollowObjectOverworldCommand::applyInSpace(bool /*entering*/)
{
    if (PhysicalObject* leader = targetInSpace())
        ship.getShip()->orderOnObject(leader, false, false);
}
