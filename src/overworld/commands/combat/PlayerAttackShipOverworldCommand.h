#pragma once
// The player's own attack order on a map ship: the player's ship flies to the ship as to any map object, and once
// within the ship's arrival distance the game is asked for a space encounter around both (while the map is shown).
// The target shows its near-range ring while it is discovered; the ring goes with the order. Never finished while
// the target is on the map, and not restored from a save.

#include "overworld/commands/GoToObjectOverworldCommand.h"

class PlayerAttackShipOverworldCommand : public GoToObjectOverworldCommand
{
public:
    PlayerAttackShipOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* target);
    ~PlayerAttackShipOverworldCommand() override;

    bool update(float frameTime) override;
};
