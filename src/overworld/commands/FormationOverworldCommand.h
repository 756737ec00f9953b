#pragma once
// Flies in formation with a leader: a station around it (either side, ahead or behind) within 1 map unit, and
// while within 1000 map units of the station the ship also drifts towards it; within 500 of it, the ship joins the
// leader's attack of a ship. A primary order; never finishes while the leader exists.

#include "overworld/commands/FollowShipOverworldCommand.h"

class FormationOverworldCommand : public FollowShipOverworldCommand
{
public:
    static constexpr float stationDistance = 1.0f;
    static constexpr float driftRange = 1000.0f;
    static constexpr float joinRange = 500.0f;

    FormationOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, ShipOverworldObject* leader);

    bool update(float frameTime) override;
    // In space the ship forms up on the leader's in-space ship; entering, it is put beside it. No order while
    // the leader is not in space.
    void applyInSpace(bool entering) override;

private:
    void joinLeadersAttack();
};
