/*
 * Keeps timed damage entries: add merges repeated hits of a weapon, update ages the entries and
 * hands out their damage, and forgetSource ends those of one source.
 */
#include "objects/DamageOverTime.h"

#include <algorithm>

void DamageOverTime::add(std::uint32_t weapon, float rate, float maxRate, float duration, float maxDuration,
                         const PhysicalObject* source)
{
    for (Entry& entry : entries) {
        if (entry.weapon != weapon)
            continue;
        // With rate 5 and maximum 8, a second hit gives 8, not 10. The entry keeps the source of
        // its first hit.
        entry.damagePerSecond = std::min(entry.damagePerSecond + rate, maxRate);
        entry.secondsLeft = std::min(entry.secondsLeft + duration, maxDuration);
        return;
    }
    entries.push_back({weapon, rate, duration, source});
}

void DamageOverTime::restore(std::uint32_t weapon, float rate, float secondsLeft)
{
    entries.push_back({weapon, rate, secondsLeft, nullptr});
}

void DamageOverTime::update(float seconds, const std::function<void(float damage)>& apply)
{
    for (size_t i = 0; i < entries.size();) {
        entries[i].secondsLeft -= seconds;
        // An entry at exactly 0 still deals this frame's damage; one that falls below deals none,
        // not even for the time it had left.
        if (entries[i].secondsLeft < 0) {
            // Erasing moves the next entry into slot i, so i must not advance.
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        apply(entries[i].damagePerSecond * seconds);
        ++i;
    }
}

void DamageOverTime::forgetSource(const PhysicalObject* source)
{
    // Restored entries have a null source, and without this test a null argument would erase them
    // all.
    if (!source)
        return;
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [source](const Entry& entry) { return entry.source == source; }),
        entries.end());
}
