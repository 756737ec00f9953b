#pragma once
// One game event for the missions, the triggers and the editor: its kind is the objective type that judges
// it; the other fields are what that kind carries and stay empty otherwise.
//   Build (8): value the object kind code, definition and faction hashes of what was built.
//   Capture (10): object the base, faction hash of its new owner.
//   PickUp (11): object what was taken aboard, other the ship that took it.
//   GateActivated (19) / GateDeactivated (20): object the gate, value its new / left state.
//   CollisionWithType (21): object and other the two that touched.
//   ShipClassGateTravel (23): object the gate, other the ship that entered it.
#include <cstdint>

#include "data/ObjectiveType.h"

class PhysicalObject;

struct GameEvent
{
    ObjectiveType kind = ObjectiveType::None;
    PhysicalObject* object = nullptr;
    PhysicalObject* other = nullptr;
    std::uint32_t factionHash = 0;
    std::uint32_t definitionHash = 0;
    int value = 0;
};
