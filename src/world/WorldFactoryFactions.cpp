// Faction lookups through the overworld and the camera distance asked by explosions.
#include "data/Faction.h"
#include "framework/Hash.h"
#include "world/GameStateLink.h"
#include "world/OverworldLink.h"
#include "world/WorldFactory.h"

namespace {
Faction* orDefault(OverworldLink& overworld, Faction* found, bool fallback)
{
    // A found faction wins whatever the flag says; the default is asked for only when the lookup
    // gave null and fallback is true.
    return found || !fallback ? found : overworld.getDefaultFaction();
}
} // namespace

Faction* WorldFactory::getFaction(std::uint32_t factionIdHash, bool fallback) const
{
    // The null check must come before orDefault, which takes the overworld by reference and uses
    // it unchecked.
    return overworld ? orDefault(*overworld, overworld->findFaction(factionIdHash), fallback) : nullptr;
}

Faction* WorldFactory::findFactionByName(const std::string& name, bool fallback) const
{
    return overworld ? orDefault(*overworld, overworld->findFactionByName(name), fallback) : nullptr;
}

std::uint32_t WorldFactory::getPlayerFactionIdHash()
{
    // The text is hashed on the first call only; later calls return the kept value.
    static const std::uint32_t player = hashString("player");
    return player;
}

float WorldFactory::distanceFromCamera(const Ogre::Vector3& point) const
{
    // Without a game state the point (3, 4, 0) gives 5, its length.
    return gameState ? gameState->distanceFromCamera(point) : point.length();
}

std::vector<MapMarker> WorldFactory::getMapObjectMarkers() const
{
    // An empty list stands for no overworld, so callers can loop over the result without a check.
    return overworld ? overworld->getMapObjectMarkers() : std::vector<MapMarker>();
}

std::vector<MapMarker> WorldFactory::getMissionMarkers() const
{
    return overworld ? overworld->getMissionMarkers() : std::vector<MapMarker>();
}
