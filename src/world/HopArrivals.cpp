/*
 * Keeps a running size total and a ship count per target; an add needs one matching release,
 * because the total starts again from zero only once the count is used up.
 */
#include "world/HopArrivals.h"

Ogre::Vector3 HopArrivals::addHopArrival(const PhysicalObject* target, const Ogre::Vector3& shipSize)
{
    Entry& entry = entries[target];
    entry.total += shipSize;
    ++entry.ships;
    return entry.total;
}

void HopArrivals::releaseHopArrival(const PhysicalObject* target)
{
    auto found = entries.find(target);
    if (found == entries.end())
        return;
    // Lowers the count alone; the summed size stays until the entry goes.
    if (--found->second.ships <= 0)
        entries.erase(found);
}

int HopArrivals::count(const PhysicalObject* target) const
{
    auto found = entries.find(target);
    return found == entries.end() ? 0 : found->second.ships;
}
