/*
 * Stores idle pattern sets and gives each to one owner at a time, matched by kind and aimed at the
 * new target on the way out.
 */
#include "ai/AttackPatternPool.h"

#include "ai/AttackPatternSet.h"

#include <algorithm>

AttackPatternPool::AttackPatternPool() = default;

AttackPatternPool::~AttackPatternPool() = default;

std::unique_ptr<AttackPatternSet> AttackPatternPool::take(AttackNodeKind kind, PhysicalObject* target)
{
    auto found = std::find_if(kept.begin(), kept.end(), [kind](const auto& set) { return set->getKind() == kind; });
    if (found == kept.end())
        return nullptr;
    // Moved out first, because erase() destroys the slot it was in.
    std::unique_ptr<AttackPatternSet> set = std::move(*found);
    kept.erase(found);
    set->retarget(target);
    return set;
}

void AttackPatternPool::keep(std::unique_ptr<AttackPatternSet> set)
{
    if (set)
        kept.push_back(std::move(set));
}

// Kept sets still point at their last target.
void AttackPatternPool::forgetObject(PhysicalObject* object)
{
    for (const auto& set : kept)
        set->forgetObject(object);
}
