#pragma once
// TargetCycle: the enemies that repeated presses of target_enemy step through, nearest first.
// - Kept by the ship controller; filled on demand from a list the caller builds, emptied when its
//   two-second lifetime runs out without a press, so a later press starts again from the nearest.
// - Promises: `next` never answers the current target; when the list runs out it is filled again once,
//   and a list that holds only the current target answers null.
#include <functional>
#include <vector>

class PhysicalObject;

class TargetCycle
{
public:
    using Fill = std::function<std::vector<PhysicalObject*>()>;
    static constexpr float lifetime = 2.0f;

    PhysicalObject* next(const Fill& fill, const PhysicalObject* current);
    // Counts the lifetime down while entries remain; below zero the list empties.
    void update(float seconds);
    void drop(const PhysicalObject* object);
    bool empty() const { return entries.empty(); }

private:
    PhysicalObject* takeOtherThan(const PhysicalObject* current);

    std::vector<PhysicalObject*> entries;
    float timer = 0.0f;
};
