#pragma once
// The running damage-over-time effects on an in-space object, one entry per weapon definition (keyed by the
// weapon's identifier hash). A weapon that hits again raises its entry's rate and time up to its maxima. An
// entry may name its source object: when the source leaves the world its entries end.

#include <cstdint>
#include <functional>
#include <vector>

class PhysicalObject;

class DamageOverTime
{
public:
    struct Entry
    {
        std::uint32_t weapon;
        float damagePerSecond;
        float secondsLeft;
        const PhysicalObject* source;
    };

    void add(std::uint32_t weapon, float rate, float maxRate, float duration, float maxDuration,
             const PhysicalObject* source);
    // A saved entry, appended as it was (no merging, no caps).
    void restore(std::uint32_t weapon, float rate, float secondsLeft);
    // Ages every entry by the frame time, drops the ones that ran out and hands each remaining one's damage
    // for the frame to apply.
    void update(float seconds, const std::function<void(float damage)>& apply);
    void forgetSource(const PhysicalObject* source);
    const std::vector<Entry>& all() const { return entries; }

private:
    std::vector<Entry> entries;
};
