#pragma once
// Where the sector world sends its game events for the missions (built, captured, picked up, gate status,
// collisions, gate travel). The game state implements it and passes each event on while the game is not
// lost and a mission manager exists.
#include "world/GameEvent.h"

class MissionEventLink
{
public:
    virtual void notifyMissions(const GameEvent& event) = 0;

protected:
    ~MissionEventLink() = default;
};
