#pragma once
// What the game state asks of the mission manager of the current map (which comes with the missions'
// own code). Owned by the game state while the player is in space.
#include "world/GameEvent.h"

class MissionControl
{
public:
    virtual ~MissionControl() = default;

    virtual void update(float scaledSeconds) = 0;
    virtual bool hasPendingCutscene() const = 0;
    virtual void startPendingMission() = 0;
    // A game event of the world, handed to the missions' objectives of its kind.
    virtual void onGameEvent(const GameEvent& event) = 0;
};
