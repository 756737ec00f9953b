#pragma once
// A ship hired by the player waits at a base: it flies there (within the base's arrival distance), keeps its place
// while the base moves, and never finishes on its own nor leaves the map. The player's next order replaces it.
//
// Edge cases: the base leaving the map drops the command. The element names the base ("goToObject") only;
// reading takes the leg's "currentSpeed" when present.

#include "overworld/GoToBaseOverworldCommand.h"

class GoToBaseHiredOverworldCommand : public GoToBaseOverworldCommand
{
public:
    GoToBaseHiredOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* base);

    bool update(float frameTime) override;

protected:
    void writeOwnXml(std::ostream& out) const override;
};
