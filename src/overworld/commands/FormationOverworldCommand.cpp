/*
 * Keeps a ship in formation and draws it into its leader's fights. Each update takes the follow
 * step first, then uses the distance left to the station to decide whether to drift closer and
 * whether to join the leader's attack. Unlike an escort, it also drifts while on station.
 */
#include "overworld/commands/FormationOverworldCommand.h"

#include "ships/Ship.h"

#include "overworld/objects/ships/ShipOverworldObject.h"

FormationOverworldCommand::FormationOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                     ShipOverworldObject* leader)
    : FollowShipOverworldCommand(overworld, ship, leader)
{
    setType(OverworldCommandType::Formation);
    drawStationOffset(true);
    setArrivalDistance(stationDistance);
}

bool FormationOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    if (!target)
        return true;
    const Ogre::Vector3 station = getFollowPosition();
    setTargetPosition(station);
    followStep();
    // Measured after the step but before the drift, and both range tests use this one value. At
    // 700 units the ship drifts but does not yet join an attack.
    const float distance = ship.getPosition().distance(station);
    if (distance < driftRange)
        driftTowardStation(station);
    if (distance < joinRange)
        joinLeadersAttack();
    return false;
}

void FormationOverworldCommand::joinLeadersAttack()
{
    const OverworldCommandType leaderOrder = leader()->getCommandKind();
    // Only these two orders are copied; under any other leader order the ship just keeps
    // formation.
    if (leaderOrder != OverworldCommandType::AttackShip && leaderOrder != OverworldCommandType::PirateAttackShip)
        return;
    if (MapOverworldObject* prey = leader()->getCurrentTarget())
        ship.orderAttack(*prey);
}

void FormationOverworldCommand::applyInSpace(bool entering)
{
    // A leader whose in-space object is not a Ship gives no form-up order, though the placement
    // below can still happen.
    if (auto* leader = dynamic_cast<Ship*>(targetInSpace()))
        ship.getShip()->orderFormUp(leader);
    if (entering)
        placeBesideTarget();
}
