#pragma once
// A ship hired by the player waits at a base: it flies there (within the base's arrival distance), keeps its place
// while the base moves, and never finishes on its own nor leaves the map. The player's next order replaces it.
// In space it flies to the base's station and stops two and a half of the station's largest extents off, or towards
// where the base stands on the map when the base is not in the encounter; only an AI that is idle or out of orders
// is sent again, so a ship the player told to hold keeps its place.
//
// Edge cases: the base leaving the map drops the command. The element names the base ("goToObject") only;
// reading takes the leg's "currentSpeed" when present.

#include "overworld/commands/GoToBaseOverworldCommand.h"

class GoToBaseHiredOverworldCommand : public GoToBaseOverworldCommand
{
public:
    GoToBaseHiredOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* base);

    bool update(float frameTime) override;
    void applyInSpace(bool entering) override;
    void updateInSpace(float frameTime) override;

protected:
    void writeOwnXml(std::ostream& out) const override;
};
