/*
 * Works on bare pointers: holds and remove compare addresses only, while walk dereferences each
 * entry it reaches, so null or destroyed objects must not be in the list.
 */
#include "missions/TravellerList.h"

#include <algorithm>

bool TravellerList::holds(const PhysicalObject* object) const
{
    return std::find(travellers.begin(), travellers.end(), object) != travellers.end();
}

bool TravellerList::walk(const std::function<bool(const PhysicalObject&)>& qualifies, bool singleCompletes)
{
    for (auto it = travellers.begin(); it != travellers.end();) {
        if (!qualifies(**it)) {
            ++it;
            continue;
        }
        // The qualifying traveller stays listed here.
        if (singleCompletes)
            return true;
        // erase answers the following element, so nothing is skipped.
        it = travellers.erase(it);
    }
    return travellers.empty();
}

bool TravellerList::remove(const PhysicalObject* object)
{
    const auto it = std::find(travellers.begin(), travellers.end(), object);
    if (it == travellers.end())
        return false;
    travellers.erase(it);
    return true;
}
