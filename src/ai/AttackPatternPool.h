#pragma once
// AttackPatternPool: a ship's attack pattern sets that no attack node runs at the moment, kept for the ship's
// next attacks. An attack node hands its set back when it is deleted; the next node of that kind takes it, re-aimed
// at its own target. The pool forgets a removed object like the orders do, so a kept set never holds one.

#include "ai/AttackNodeKind.h"

#include <memory>
#include <vector>

class AttackPatternSet;
class PhysicalObject;

class AttackPatternPool
{
public:
    AttackPatternPool();
    ~AttackPatternPool();
    AttackPatternPool(const AttackPatternPool&) = delete;
    AttackPatternPool& operator=(const AttackPatternPool&) = delete;

    // A kept set of the kind re-aimed at the target, or null when none is kept.
    std::unique_ptr<AttackPatternSet> take(AttackNodeKind kind, PhysicalObject* target);
    void keep(std::unique_ptr<AttackPatternSet> set);
    void forgetObject(PhysicalObject* object);
    std::size_t size() const { return kept.size(); }

private:
    std::vector<std::unique_ptr<AttackPatternSet>> kept;
};
