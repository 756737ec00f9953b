#pragma once
// Flies to a base like a go-to-base run but fights on the way: once a second it looks for the nearest hostile ship
// it can see and attacks it (the attack suspends this run, which resumes when the attack ends).

#include "overworld/commands/GoToBaseOverworldCommand.h"

class CombatGoToBaseOverworldCommand : public GoToBaseOverworldCommand
{
public:
    static constexpr float searchPeriod = 1.0f;

    CombatGoToBaseOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* base);

    bool update(float frameTime) override;

protected:
    CombatGoToBaseOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* base,
                                   OverworldCommandType type);
    // True (and the search timer restarted at `period`) when the search is due this frame.
    bool searchDue(float period);
    // Attacks the nearest hostile ship in sight; false when there is none.
    bool lookForTarget();

private:
    float searchTimer = searchPeriod;
};
