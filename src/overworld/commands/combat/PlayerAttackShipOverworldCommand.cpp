/*
 * Steers the player's ship after a moving target and asks for an encounter when it gets there. The
 * target's range ring is switched on and off by update and cleared for good by the destructor.
 */
#include "overworld/commands/combat/PlayerAttackShipOverworldCommand.h"

#include "overworld/MapFrame.h"
#include "overworld/Overworld.h"
#include "overworld/objects/MapOverworldObject.h"

PlayerAttackShipOverworldCommand::PlayerAttackShipOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                                   MapOverworldObject* target)
    : GoToObjectOverworldCommand(overworld, ship, target)
{
    setType(OverworldCommandType::PlayerAttackShip);
}

PlayerAttackShipOverworldCommand::~PlayerAttackShipOverworldCommand()
{
    // Without this the ring would stay on the target after the order is gone.
    if (target)
        target->hideNearRangeRing();
}

bool PlayerAttackShipOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    if (!target)
        return true;
    if (target->isDiscovered())
        target->showNearRangeRing();
    else
        target->hideNearRangeRing();
    // The target may have moved since the last frame, so the goal is set anew before each step.
    setTargetPosition(target->getPosition());
    if (stepToTarget())
        overworld.frame().requestEncounter();
    return false;
}
