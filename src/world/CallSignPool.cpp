/*
 * Fills the pool from the table once, at construction; drawing and reserving both only remove
 * entries, so one that has left never returns.
 */
#include "world/CallSignPool.h"

#include "framework/Hash.h"
#include "framework/NameTablesObjects.h"
#include "framework/Random.h"

#include <algorithm>

CallSignPool::CallSignPool()
{
    for (const char* callSign : pilotCallSigns)
        entries.push_back({callSign, hashString(callSign)});
}

std::string CallSignPool::takeRandomCallSign()
{
    if (entries.empty())
        return std::string();
    const auto index = static_cast<size_t>(randomInt(static_cast<int>(entries.size())));
    std::string callSign = entries[index].callSign;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    return callSign;
}

void CallSignPool::reserveCallSign(std::uint32_t hash)
{
    // Only the first entry with this hash goes; an unknown hash leaves the pool as it is.
    auto entry = std::find_if(entries.begin(), entries.end(), [hash](const Entry& e) { return e.hash == hash; });
    if (entry != entries.end())
        entries.erase(entry);
}
