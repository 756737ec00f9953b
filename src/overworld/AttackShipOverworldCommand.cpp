/*
 * Steers a ship at its target and acts once the inherited movement step reports arrival. This
 * class supplies the target's current position on each update and an arrival distance fixed at
 * construction. Both update and recheckHostility answer true when the command should end.
 */
#include "overworld/AttackShipOverworldCommand.h"

#include "overworld/MapFrame.h"
#include "overworld/Overworld.h"
#include "overworld/PhysicalOverworldObject.h"
#include "overworld/ShipOverworldObject.h"

#include "data/Faction.h"

AttackShipOverworldCommand::AttackShipOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                       MapOverworldObject* target)
    : GoToObjectOverworldCommand(overworld, ship, target)
{
    setType(OverworldCommandType::AttackShip);
    if (!target)
        return;
    // Extents of 30 and 20 let the chase of an ordinary ship stop at 50.
    setArrivalDistance(targetIsPlayer() ? target->getArrivalDistance() : target->getMaxExtent() + ship.getMaxExtent());
}

AttackShipOverworldCommand::~AttackShipOverworldCommand()
{
    ship.hideNearRangeRing();
}

bool AttackShipOverworldCommand::targetIsPlayer() const
{
    return overworld.queries().isPlayerShip(target);
}

bool AttackShipOverworldCommand::isOutOfReach()
{
    // Counts down the stored frame time, so storeFrameTime has to run first. Between tests the
    // answer is false, however far away the target is.
    reachTimer -= frameTime;
    if (reachTimer > 0.0f)
        return false;
    reachTimer = reachTestPeriod;
    // A discovery range of 500 gives a reach of 500 * 3.5 = 1750.
    return ship.getPosition().distance(target->getPosition()) > target->getDiscoveryRange() * reachRangeFactor;
}

bool AttackShipOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    if (!target || isOutOfReach())
        return true;
    const bool player = targetIsPlayer();
    if (player && ship.isDiscovered())
        ship.showNearRangeRing();
    else
        ship.hideNearRangeRing();
    setTargetPosition(target->getPosition());
    if (!stepToTarget())
        return false;
    // The cast in the other branch is unchecked: a target that is not the player's ship must be a
    // PhysicalOverworldObject.
    if (player)
        overworld.frame().setForceSwitchToSpace(true);
    else
        static_cast<PhysicalOverworldObject*>(target)->addPendingAttack(&ship);
    return false;
}

bool AttackShipOverworldCommand::recheckHostility()
{
    if (!target)
        return true;
    if (target->getFactionType() != FactionType::Player || ship.isHostileTo(*target))
        return false;
    // With the target cleared, a further update would end at once too.
    target = nullptr;
    return true;
}
