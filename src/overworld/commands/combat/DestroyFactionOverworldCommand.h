#pragma once
// Hunts the ships of one faction without end: once a second the ship attacks the nearest ship of that faction on
// the map (the attack suspends the hunt, which resumes when the attack ends). In space, whenever its AI runs out
// of orders, the in-space ship attacks the faction's best target in the sector.
//
// The element names the faction ("destroyFaction", its identifier text).

#include "overworld/commands/OverworldCommand.h"

class Faction;

class DestroyFactionOverworldCommand : public OverworldCommand
{
public:
    static constexpr float searchPeriod = 1.0f;

    DestroyFactionOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, Faction* faction);

    bool update(float frameTime) override;
    void updateInSpace(float frameTime) override;

protected:
    void writeOwnXml(std::ostream& out) const override;

private:
    void attackNearestOfFaction();

    Faction* faction;
    float searchTimer = searchPeriod;
};
