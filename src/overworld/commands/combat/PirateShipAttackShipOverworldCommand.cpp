/*
 * Adds ransom demands and two reasons for giving up to the ordinary ship attack. update runs the
 * ransom timer and then leaves the rest of the frame to attackStep, while isOutOfReach replaces
 * the test for ending the chase.
 */
#include "overworld/commands/combat/PirateShipAttackShipOverworldCommand.h"

#include "overworld/MapQueries.h"
#include "overworld/Overworld.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

PirateShipAttackShipOverworldCommand::PirateShipAttackShipOverworldCommand(Overworld& overworld,
                                                                           ShipOverworldObject& ship,
                                                                           MapOverworldObject* target)
    : AttackShipOverworldCommand(overworld, ship, target)
{
    // The base constructor used here takes no type, so it is set afterwards.
    setType(OverworldCommandType::PirateAttackShip);
}

bool PirateShipAttackShipOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    ransomTimer -= frameTime;
    // Without a target the timer keeps falling and nothing is asked.
    if (ransomTimer < 0.0f && target) {
        ransomTimer = ransomPeriod;
        ship.requestRansomFrom(*target);
    }
    return attackStep();
}

bool PirateShipAttackShipOverworldCommand::isOutOfReach()
{
    // This gate covers both tests below, so the search for a military base is not made on every
    // frame.
    if (!reachTestDue())
        return false;
    // Measured between the ship and its target, not from where the chase began.
    if (ship.getPosition().distance(target->getPosition()) > chaseLimit)
        return true;
    return isNearMilitaryBase();
}

bool PirateShipAttackShipOverworldCommand::isNearMilitaryBase() const
{
    const BaseOverworldObject* base = overworld.queries().findNearestMilitaryBase(ship.getPosition());
    return base && ship.getPosition().distance(base->getPosition()) < base->getRadius() * militaryBaseRadii;
}
