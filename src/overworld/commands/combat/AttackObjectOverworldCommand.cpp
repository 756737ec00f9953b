/*
 * Adds a timed reach test and the registration of the attacker to the plain flight to an object.
 * Each step checks the end conditions, then moves the goal to the target's current place, so a
 * moving target is followed. Arrival does not end the order.
 */
#include "overworld/commands/combat/AttackObjectOverworldCommand.h"

#include "overworld/objects/PhysicalOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "data/Faction.h"

AttackObjectOverworldCommand::AttackObjectOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                           MapOverworldObject* target)
    : GoToObjectOverworldCommand(overworld, ship, target)
{
    setType(OverworldCommandType::AttackObject);
    if (target)
        setArrivalDistance(target->getMaxExtent() + ship.getMaxExtent());
}

bool AttackObjectOverworldCommand::reachTestDue()
{
    reachTimer -= frameTime;
    if (reachTimer > 0.0f)
        return false;
    reachTimer = reachTestPeriod;
    return true;
}

bool AttackObjectOverworldCommand::isOutOfReach()
{
    if (!reachTestDue())
        return false;
    // A discovery range of 100 gives up the chase beyond 350. The target is used unchecked here,
    // so callers test it for null first, as update does.
    return ship.getPosition().distance(target->getPosition()) > target->getDiscoveryRange() * reachRangeFactor;
}

void AttackObjectOverworldCommand::registerWithTarget()
{
    if (auto* physical = dynamic_cast<PhysicalOverworldObject*>(target))
        physical->addPendingAttack(&ship);
}

bool AttackObjectOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    if (!target || isOutOfReach())
        return true;
    setTargetPosition(target->getPosition());
    if (stepToTarget())
        registerWithTarget();
    return false;
}

bool AttackObjectOverworldCommand::recheckHostility()
{
    if (!target)
        return true;
    // Relations matter only for a target of the player's faction; attacks on others go on
    // regardless.
    if (target->getFactionType() != FactionType::Player || ship.isHostileTo(*target))
        return false;
    target = nullptr;
    return true;
}
