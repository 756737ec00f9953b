#pragma once
// Chases a ship and attacks it. The chase stops within the sum of both ships' largest extents, or within the
// target's arrival distance when the target is the player's ship. Arrived at any other ship, the attacker is
// registered with it as a pending attacker (the map's fight between them does the damage); arrived at the player's
// ship, the map asks for a space encounter. The command goes on until the target is gone or out of reach.
//
// Reach: no test in the first 5 seconds, then one a second; the target is out of reach beyond 3.5 times its
// discovery range. After a change of relations the attack of a player-side target ends when the attacker is no
// longer hostile to it. While the player's ship is the target and the attacker is discovered, the attacker shows
// its near-range ring; the ring goes with the command.

#include "overworld/GoToObjectOverworldCommand.h"

class AttackShipOverworldCommand : public GoToObjectOverworldCommand
{
public:
    static constexpr float firstReachTest = 5.0f;
    static constexpr float reachTestPeriod = 1.0f;
    static constexpr float reachRangeFactor = 3.5f;

    AttackShipOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* target);
    ~AttackShipOverworldCommand() override;

    bool update(float frameTime) override;
    bool recheckHostility() override;

private:
    bool isOutOfReach();
    bool targetIsPlayer() const;

    float reachTimer = firstReachTest;
};
