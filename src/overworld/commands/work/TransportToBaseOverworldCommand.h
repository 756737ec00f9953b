#pragma once
// A freighter's run to a base at half its map speed: on arrival it sells its cargo there (a ship that trades for
// the player is paid for each pod the base takes; any other ship simply unloads) and the command ends.

#include "overworld/commands/GoToBaseOverworldCommand.h"

class TransportToBaseOverworldCommand : public GoToBaseOverworldCommand
{
public:
    TransportToBaseOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* base);

    bool update(float frameTime) override;
};
