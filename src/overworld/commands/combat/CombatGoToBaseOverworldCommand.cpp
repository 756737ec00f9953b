/*
 * Flies a go-to-base leg and breaks off for hostile ships met on the way. Each update steps the
 * leg first, so arrival ends the command without a further search; otherwise a countdown decides
 * whether to look for a target.
 */
#include "overworld/commands/combat/CombatGoToBaseOverworldCommand.h"

#include "overworld/Overworld.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

CombatGoToBaseOverworldCommand::CombatGoToBaseOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                               MapOverworldObject* base)
    : CombatGoToBaseOverworldCommand(overworld, ship, base, OverworldCommandType::CombatGoToBase)
{}

CombatGoToBaseOverworldCommand::CombatGoToBaseOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                               MapOverworldObject* base, OverworldCommandType type)
    : GoToBaseOverworldCommand(overworld, ship, base, type)
{}

bool CombatGoToBaseOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    if (stepLeg(frameTime))
        return true;
    if (searchDue(searchPeriod))
        lookForTarget();
    return false;
}

// Counts down by the stored frame time, so it must follow storeFrameTime and run once per frame; a
// second call would count the same frame twice.
bool CombatGoToBaseOverworldCommand::searchDue(float period)
{
    searchTimer -= frameTime;
    if (searchTimer > 0.0f)
        return false;
    // Restarting at the full period drops any overshoot, so a single 2.5 second frame leads to one
    // search, not several.
    searchTimer = period;
    return true;
}

bool CombatGoToBaseOverworldCommand::lookForTarget()
{
    ShipOverworldObject* target = overworld.queries().findPatrolTarget(ship);
    if (!target)
        return false;
    ship.orderAttackShip(*target);
    return true;
}
