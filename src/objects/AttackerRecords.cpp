/*
 * Keeps one record per attacker in a plain list searched from the front. Hits merge into it
 * through add, the tick ages the records and offers heavy ones to the caller, and forget drops an
 * attacker before its pointer goes stale.
 */
#include "objects/AttackerRecords.h"

#include <algorithm>

namespace {
constexpr float attackerRecordSeconds = 3;
constexpr float expiredAttackerDecay = 0.25f;
constexpr float heavyAttackerDamage = 300;
} // namespace

void AttackerRecords::add(PhysicalObject* attacker, float damage)
{
    for (Record& record : records) {
        if (record.object != attacker)
            continue;
        record.damage += damage;
        record.secondsLeft = attackerRecordSeconds;
        return;
    }
    records.push_back({attacker, damage, attackerRecordSeconds});
}

void AttackerRecords::tick(float heavyThreshold, const Promote& promote)
{
    for (size_t i = 0; i < records.size();) {
        Record& record = records[i];
        record.secondsLeft -= 1;
        // A fresh record survives three ticks (2, 1, 0) and expires on the fourth. From then on
        // 200 damage becomes 50, then 12.5; the record stays and a new hit revives it.
        if (record.secondsLeft < 0) {
            record.damage *= expiredAttackerDecay;
        } else if ((record.damage > heavyThreshold || record.damage > heavyAttackerDamage) && promote(record.object)) {
            // The next record slides into this index, so it is not advanced. promote must not
            // change the list itself, or the index would point at another record.
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

void AttackerRecords::forget(const PhysicalObject* attacker)
{
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [attacker](const Record& record) { return record.object == attacker; }),
                  records.end());
}
