#pragma once
// A bounty hunter's patrol (5 to 9 points): each point lies a little beyond one of the nearest unheld places (the
// two nearest bases of a patrolled faction type, the two nearest asteroid fields and the two nearest debris fields
// that no faction holds), seen from the ship.

#include "overworld/commands/PatrolOverworldCommand.h"

class BountyHunterPatrolOverworldCommand : public PatrolOverworldCommand
{
public:
    BountyHunterPatrolOverworldCommand(Overworld& overworld, ShipOverworldObject& ship);

protected:
    Ogre::Vector3 pickPatrolPoint() const override;
};
