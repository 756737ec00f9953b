#pragma once
// A military ship's slow run (a quarter of its map speed) to a base of its faction, guarding on the way: every
// half second it first looks for a ship in distress within its reach to escort, and only when it finds none for a
// hostile ship to attack.
//
// Escort candidates, in this order, one at random from the first group that has any: ships of its own faction,
// civilian ships, and (when its faction is not hostile to the player) ships of the player's side; without any, the
// nearest transport that smuggles for its faction and has no escort yet. A candidate counts as found even when the
// escort order is refused (the candidate already follows this ship).

#include "overworld/commands/combat/CombatGoToBaseOverworldCommand.h"

class MilitaryPatrolToBaseOverworldCommand : public CombatGoToBaseOverworldCommand
{
public:
    static constexpr float patrolSearchPeriod = 0.5f;

    MilitaryPatrolToBaseOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* base);

    bool update(float frameTime) override;
    bool lookForFriendlyToEscort();
};
