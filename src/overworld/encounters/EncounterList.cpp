/*
 * Keeps pairs of map object and in-space object in one vector, in the order they were added.
 * Adding merges on the map object's address, which is why a lookup by map object can stop at its
 * first match. The place is a separate pointer that need not have an entry, so clearing and
 * removing handle both. Objects are only pointed to, never deleted here.
 */
#include "overworld/encounters/EncounterList.h"

#include "overworld/objects/MapOverworldObject.h"

#include <algorithm>

void EncounterList::clear()
{
    place = nullptr;
    entries.clear();
}

void EncounterList::add(MapOverworldObject& object, PhysicalObject* physical, bool nearPlace)
{
    for (EncounterMember& entry : entries) {
        if (entry.object != &object)
            continue;
        entry.physical = physical;
        // Nearness sticks: a later add with false leaves a true flag true.
        entry.nearPlace = entry.nearPlace || nearPlace;
        return;
    }
    entries.push_back({&object, physical, nearPlace});
}

bool EncounterList::contains(const MapOverworldObject* object) const
{
    return find(object) != nullptr;
}

// The answer points into the vector, so adding, removing or clearing may invalidate it.
const EncounterMember* EncounterList::find(const MapOverworldObject* object) const
{
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [object](const EncounterMember& entry) { return entry.object == object; });
    return found == entries.end() ? nullptr : &*found;
}

MapOverworldObject* EncounterList::findByPhysical(const PhysicalObject* physical) const
{
    if (!physical)
        return nullptr;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [physical](const EncounterMember& entry) { return entry.physical == physical; });
    return found == entries.end() ? nullptr : found->object;
}

bool EncounterList::remove(const MapOverworldObject* object)
{
    // Testing for null keeps a null argument from matching an unset place.
    const bool wasPlace = object && object == place;
    if (wasPlace)
        place = nullptr;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [object](const EncounterMember& entry) { return entry.object == object; });
    if (found == entries.end())
        return wasPlace;
    entries.erase(found);
    return true;
}

std::vector<MapOverworldObject*> EncounterList::membersOfKind(MapObjectKind kind) const
{
    std::vector<MapOverworldObject*> found;
    for (const EncounterMember& entry : entries) {
        if (entry.object->getKind() == kind)
            found.push_back(entry.object);
    }
    return found;
}
