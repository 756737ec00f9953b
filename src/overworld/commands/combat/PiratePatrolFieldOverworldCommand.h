#pragma once
// A pirate field ship's patrol of its field: the map-object patrol around the field, asking to resume once the ship
// or its chased target is farther than 1.5 field radii away, and attacking only what it finds within 1.15 field
// radii of the field's centre (a patrol target farther out is ignored).

#include "overworld/commands/combat/PiratePatrolMapObjectOverworldCommand.h"

class FieldOverworldObject;

class PiratePatrolFieldOverworldCommand : public PiratePatrolMapObjectOverworldCommand
{
public:
    static constexpr float fieldLeaveFactor = 1.5f;
    static constexpr float targetReachRadii = 1.15f;

    PiratePatrolFieldOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, FieldOverworldObject* field);

protected:
    void lookForTarget() override;
};
