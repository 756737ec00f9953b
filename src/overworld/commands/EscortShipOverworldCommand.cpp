/*
 * Keeps a ship at a station around the ship it escorts and attacks those who attack that ship.
 * Each update recomputes the station from the leader's current position, then either holds it and
 * runs the defence timer, or flies on and drifts closer. The station, the inPosition flag and the
 * in-space placement come from the follow command it builds on.
 */
#include "overworld/commands/EscortShipOverworldCommand.h"

#include "overworld/MapQueries.h"
#include "ships/Ship.h"

#include "overworld/objects/ships/ShipOverworldObject.h"

#include "data/Faction.h"

EscortShipOverworldCommand::EscortShipOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                       ShipOverworldObject* leader)
    : FollowShipOverworldCommand(overworld, ship, leader)
{
    setType(OverworldCommandType::EscortShip);
    // The base constructor has already drawn an offset behind the leader; this second draw
    // replaces it with one that may lie ahead.
    drawStationOffset(true);
    setArrivalDistance(stationDistance);
}

bool EscortShipOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    if (!target)
        return true;
    const Ogre::Vector3 station = getFollowPosition();
    setTargetPosition(station);
    if (followStep()) {
        defendLeader();
        return false;
    }
    if (ship.getPosition().distance(station) < driftRange)
        driftTowardStation(station);
    return false;
}

// Called only on station, so the timer stands still while the escort catches up. The timer
// restarts from the full period and drops any overshoot: with frames of 0.3 seconds it fires on
// the fourth, after 1.2 seconds.
void EscortShipOverworldCommand::defendLeader()
{
    defendTimer -= frameTime;
    if (defendTimer > 0.0f)
        return;
    defendTimer = defendPeriod;
    if (PhysicalOverworldObject* attacker = MapQueries::findNearestInList(leader()->getAttackers(), ship.getPosition()))
        ship.orderAttack(*attacker);
}

bool EscortShipOverworldCommand::onObjectRemoved(const MapOverworldObject& object)
{
    if (&object != target)
        return false;
    const bool bothPlayerSide = ship.isPlayerSide() && leader()->isPlayerSide();
    if (bothPlayerSide && leader()->isDocked())
        return false;
    target = nullptr;
    return true;
}

void EscortShipOverworldCommand::applyInSpace(bool entering)
{
    if (PhysicalObject* leader = targetInSpace()) {
        // A non-null targetInSpace() also proves that the ship's own in-space ship exists, so
        // getShip() needs no test here.
        ship.getShip()->orderOnObject(leader, false, false);
        ship.getShip()->addFriendlyGuard(leader, false);
    }
    if (entering)
        placeBesideTarget();
}
