/*
 * Runs the object chase with a branch for the player's ship, decided anew in each step. The step
 * is kept apart from update so that subclasses can call it after storing the frame time, which the
 * reach test needs.
 */
#include "overworld/commands/combat/AttackShipOverworldCommand.h"

#include "overworld/MapFrame.h"
#include "overworld/Overworld.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

AttackShipOverworldCommand::AttackShipOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                       MapOverworldObject* target)
    : AttackObjectOverworldCommand(overworld, ship, target)
{
    setType(OverworldCommandType::AttackShip);
    if (target && targetIsPlayer())
        setArrivalDistance(target->getArrivalDistance());
}

AttackShipOverworldCommand::~AttackShipOverworldCommand()
{
    // An attack that ends in attackStep's first test leaves the ring as it was, so the hiding is
    // done here.
    ship.hideNearRangeRing();
}

bool AttackShipOverworldCommand::targetIsPlayer() const
{
    return overworld.queries().isPlayerShip(target);
}

bool AttackShipOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    return attackStep();
}

bool AttackShipOverworldCommand::attackStep()
{
    // The null test comes first because isOutOfReach reads the target's position.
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
    if (player)
        overworld.frame().requestEncounter();
    else
        registerWithTarget();
    return false;
}
