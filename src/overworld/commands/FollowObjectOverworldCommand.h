#pragma once
// Follows a map object: flies to it and stays within 5 map units of it; never finishes while the target exists.
// In space the in-space ship takes the target's in-space object as its order; no order while the target is not in
// space.

#include "overworld/commands/GoToObjectOverworldCommand.h"

class PhysicalObject;

class FollowObjectOverworldCommand : public GoToObjectOverworldCommand
{
public:
    static constexpr float followDistance = 5.0f;

    FollowObjectOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* target);

    bool update(float frameTime) override;
    // A follower keeps up with a moving target: it counts as there a frame's flight ahead of the target.
    bool hasArrived() const override { return GoToPositionOverworldCommand::hasArrived(); }
    void applyInSpace(bool entering) override;

protected:
    // The target's in-space object; null without one or without the ship's in-space ship.
    PhysicalObject* targetInSpace() const;
};
