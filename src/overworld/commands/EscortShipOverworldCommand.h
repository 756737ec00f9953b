#pragma once
// Escorts a ship: flies at a station around it (on either side, ahead or behind) within 1 map unit, and while
// within 500 map units of the station also drifts towards it. A primary order; never finishes while the
// escorted ship exists. On station it defends the escorted ship: once a second it attacks the escorted ship's
// attacker nearest to itself. When the escorted ship leaves the map the escort ends, except that a player-side
// escort of a player-side ship that docked keeps its order.

#include "overworld/commands/FollowShipOverworldCommand.h"

class EscortShipOverworldCommand : public FollowShipOverworldCommand
{
public:
    static constexpr float stationDistance = 1.0f;
    static constexpr float driftRange = 500.0f;
    static constexpr float defendPeriod = 1.0f;

    EscortShipOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, ShipOverworldObject* leader);

    bool update(float frameTime) override;
    // In space the escort takes the leader's in-space ship as its order and guards it; entering, it is put
    // beside it. No order while the leader is not in space.
    void applyInSpace(bool entering) override;
    bool onObjectRemoved(const MapOverworldObject& object) override;

private:
    void defendLeader();

    float defendTimer = defendPeriod;
};
