#pragma once
// Chases a map object and attacks it: the chase stops within the sum of both objects' largest extents, and on
// arrival the attacker is registered with the target as a pending attacker (the map's fight between them does
// the damage). The command goes on until the target is gone or out of reach.
//
// Reach: no test in the first 5 seconds, then one a second; the target is out of reach beyond 3.5 times its
// discovery range. After a change of relations the attack of a player-side target ends when the attacker is no
// longer hostile to it. A target that is not a physical map object (it has no health to take) is only chased.

#include "overworld/commands/GoToObjectOverworldCommand.h"

class AttackObjectOverworldCommand : public GoToObjectOverworldCommand
{
public:
    static constexpr float firstReachTest = 5.0f;
    static constexpr float reachTestPeriod = 1.0f;
    static constexpr float reachRangeFactor = 3.5f;

    AttackObjectOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* target);

    bool update(float frameTime) override;
    bool recheckHostility() override;

protected:
    virtual bool isOutOfReach();
    // The reach timer: false in the first 5 seconds, then true once a second.
    bool reachTestDue();
    // The attacker waits at the target for the map's fight.
    void registerWithTarget();

private:
    float reachTimer = firstReachTest;
};
