#pragma once
// Follows a map object: flies to it and stays within 5 map units of it; never finishes while the target exists.

#include "overworld/GoToObjectOverworldCommand.h"

class FollowObjectOverworldCommand : public GoToObjectOverworldCommand
{
public:
    static constexpr float followDistance = 5.0f;

    FollowObjectOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* target);

    bool update(float frameTime) override;
};
