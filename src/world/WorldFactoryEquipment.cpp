// What the world does for the equipment of ships and the objects of the sector: docks asking for their pods to be
// collected.

#include "world/WorldFactory.h"

void WorldFactory::requestPodPickup(std::uint32_t factionIdHash)
{
    // A base collects pods with its transports: one is queued where the base has fewer than it plans for.
    ensureTransportsOf(factionIdHash);
}
