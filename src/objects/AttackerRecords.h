#pragma once
// The objects that attacked an in-space object, with the damage each dealt, in the order they first hit.
// A record lives 3 s after its last hit and then keeps decaying to a quarter of its damage each second; the
// owner promotes heavy attackers to its hostile list on the once-a-second tick. Pointers are not owned: the
// owner forgets an attacker that leaves the world.

#include <functional>
#include <vector>

class PhysicalObject;

class AttackerRecords
{
public:
    struct Record
    {
        PhysicalObject* object;
        float damage;
        float secondsLeft;
    };

    // What the tick does with a live heavy record: true removes it (it became hostile), false keeps it.
    using Promote = std::function<bool(PhysicalObject* attacker)>;

    // Adds the damage to the attacker's record and refreshes it, or appends a new record.
    void add(PhysicalObject* attacker, float damage);
    // The once-a-second step: records age by a second; an expired one decays, a live one whose damage is
    // above the threshold (or 300) is handed to promote.
    void tick(float heavyThreshold, const Promote& promote);
    void forget(const PhysicalObject* attacker);
    void clear() { records.clear(); }
    const std::vector<Record>& all() const { return records; }

private:
    std::vector<Record> records;
};
