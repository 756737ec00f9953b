#pragma once
// What the game state asks of the mission manager of the current map (which comes with the missions'
// own code). Owned by the game state while the player is in space.
#include <cstdint>

class PhysicalObject;

class MissionControl
{
public:
    virtual ~MissionControl() = default;

    virtual void update(float scaledSeconds) = 0;
    virtual bool hasPendingCutscene() const = 0;
    virtual void startPendingMission() = 0;
    // Game events, each with the code of the objective type that judges it.
    virtual void onBuilt(int code, int objectKind, std::uint32_t definitionHash, std::uint32_t factionHash) = 0;
    virtual void onCollision(int code, PhysicalObject* object, PhysicalObject* other) = 0;
    virtual void onGateStatus(int code, PhysicalObject* gate, int status) = 0;
    virtual void onCaptured(int code, PhysicalObject* base, std::uint32_t factionHash) = 0;
};
