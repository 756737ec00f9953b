/*
 * Builds and owns the faction records and finds them by identifier hash, by type or for the
 * player. Text identifiers are hashed first and then take the same path as hashes: an exact match,
 * else the front record. The records are held through unique pointers, so a pointer handed out
 * stays valid when add() makes the vector grow.
 */
#include "overworld/economy/MapFactions.h"

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Faction_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "overworld/objects/MapOverworldObject.h"

MapFactions::MapFactions(const DataLibrary& library, FactionOwner* owner)
{
    if (library.factions.empty())
        return;
    // With definitions A and B the records become A, A, B, and the front A serves as the default.
    factions.push_back(std::make_unique<Faction>(library.factions.front().get(), owner));
    for (const auto& definition : library.factions)
        factions.push_back(std::make_unique<Faction>(definition.get(), owner));
}

MapFactions::~MapFactions() = default;

Faction* MapFactions::findExactFaction(std::uint32_t identifierHash) const
{
    // The first match wins, so the definition that has two records is found through its front one.
    for (const auto& faction : factions) {
        if (faction->getIdentifierHash() == identifierHash)
            return faction.get();
    }
    return nullptr;
}

Faction* MapFactions::findFaction(std::uint32_t identifierHash) const
{
    Faction* found = findExactFaction(identifierHash);
    return found ? found : getDefaultFaction();
}

Faction* MapFactions::findFactionByIdText(const std::string& identifier) const
{
    return findFaction(hashString(identifier));
}

Faction* MapFactions::getDefaultFaction() const
{
    return factions.empty() ? nullptr : factions.front().get();
}

Faction* MapFactions::getNoFaction() const
{
    return findFactionByIdText("noFaction");
}

std::vector<Faction*> MapFactions::getFactionsOfType(FactionType type) const
{
    std::vector<Faction*> found;
    for (const auto& faction : factions) {
        if (faction->getType() == type)
            found.push_back(faction.get());
    }
    return found;
}

Faction* MapFactions::getRandomFactionOfType(FactionType type) const
{
    const std::vector<Faction*> found = getFactionsOfType(type);
    // An empty list has no index to draw, so it must be ruled out before the random call.
    if (found.empty())
        return nullptr;
    return found[static_cast<std::size_t>(randomIntBelow(static_cast<int>(found.size())))];
}

Faction* MapFactions::getPlayerFaction(const MapOverworldObject* playerShip) const
{
    if (playerShip && playerShip->getFaction())
        return playerShip->getFaction();
    return findFactionByIdText("player");
}

void MapFactions::update(float scaledDt)
{
    for (const auto& faction : factions)
        faction->update(scaledDt);
}

Faction* MapFactions::add(std::unique_ptr<Faction> faction)
{
    // Added to an empty set, this record becomes the front one and thus the fallback of later
    // lookups.
    factions.push_back(std::move(faction));
    return factions.back().get();
}
