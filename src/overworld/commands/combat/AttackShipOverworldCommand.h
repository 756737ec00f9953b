#pragma once
// Chases a ship and attacks it, as the attack of any map object, with the player's ship as the special target:
// the chase stops within the player's arrival distance, and arrived there the game is asked for a space encounter
// (while the map is shown) instead of a map fight. While the player's ship is the target and the attacker is
// discovered, the attacker shows its near-range ring; the ring goes with the command.

#include "overworld/commands/combat/AttackObjectOverworldCommand.h"

class AttackShipOverworldCommand : public AttackObjectOverworldCommand
{
public:
    AttackShipOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* target);
    ~AttackShipOverworldCommand() override;

    bool update(float frameTime) override;

protected:
    // The chase and the attack of one frame; true when the attack has ended.
    bool attackStep();

private:
    bool targetIsPlayer() const;
};
