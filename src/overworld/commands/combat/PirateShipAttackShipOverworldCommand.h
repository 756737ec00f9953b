#pragma once
// A pirate's attack of a ship: the ship attack, and every 2.5 seconds (the first after one second) the pirate asks
// its target for a ransom; a target that pays is left alone by the pirate's faction. The pirate gives up the chase
// beyond 2500 map units, or when it comes within 5 radii of the nearest military base (other bases do not stop
// it); both tests keep the attack's rhythm, the first after 5 seconds, then one a second.

#include "overworld/MapUnits.h"
#include "overworld/commands/combat/AttackShipOverworldCommand.h"

class PirateShipAttackShipOverworldCommand : public AttackShipOverworldCommand
{
public:
    static constexpr float firstRansomRequest = 1.0f;
    static constexpr float ransomPeriod = 2.5f;
    static constexpr float chaseLimit = 2.5f * MapUnits::unitScale;
    static constexpr float militaryBaseRadii = 5.0f;

    PirateShipAttackShipOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* target);

    bool update(float frameTime) override;

protected:
    bool isOutOfReach() override;

private:
    bool isNearMilitaryBase() const;

    float ransomTimer = firstRansomRequest;
};
