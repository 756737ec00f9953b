/*
 * Reuses the go-to-object flight with a fixed arrival distance, but aims again at the target's
 * current position on each update, so a moving target is tracked.
 */
#include "overworld/FollowObjectOverworldCommand.h"

#include "overworld/MapOverworldObject.h"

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
    // A command without a target reports itself finished; otherwise it keeps running.
    if (!target)
        return true;
    setTargetPosition(target->getPosition());
    stepToTarget();
    return false;
}
