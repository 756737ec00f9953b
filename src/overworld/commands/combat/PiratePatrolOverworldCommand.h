#pragma once
// A pirate's patrol: as a patrol (5 to 14 points), but near a military base (within 5 times that base's radius)
// it looks for no target and heads for the nearest asteroid field its own faction holds, when there is one.

#include "overworld/commands/PatrolOverworldCommand.h"

class PiratePatrolOverworldCommand : public PatrolOverworldCommand
{
public:
    static constexpr float militaryBaseRadii = 5.0f;

    PiratePatrolOverworldCommand(Overworld& overworld, ShipOverworldObject& ship);

    bool isNearBase() const;

protected:
    PiratePatrolOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, OverworldCommandType type,
                                 int patrolCount);
    Ogre::Vector3 pickPatrolPoint() const override;
    void tickTargetSearch() override;
};
