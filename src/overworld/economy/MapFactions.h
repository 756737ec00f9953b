#pragma once
// The faction records of the running game: one for the library's first faction definition, then one per
// faction definition in library order (that first one included, so it has two records). Lookups by the
// definition's identifier hash fall back to the first record, so they fail only without any record.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class DataLibrary;
class Faction;
class FactionOwner;
class MapOverworldObject;
enum class FactionType : int;

class MapFactions
{
public:
    // Builds the records from the library's faction definitions; the owner hears of ransoms (may be null).
    MapFactions(const DataLibrary& library, FactionOwner* owner);
    ~MapFactions();
    MapFactions(const MapFactions&) = delete;
    MapFactions& operator=(const MapFactions&) = delete;

    // The record of that identifier hash, else the first record; null only without records.
    Faction* findFaction(std::uint32_t identifierHash) const;
    // The record of that identifier hash, or null.
    Faction* findExactFaction(std::uint32_t identifierHash) const;
    Faction* findFactionByIdText(const std::string& identifier) const;
    // The first record, or null.
    Faction* getDefaultFaction() const;
    // The record of "noFaction" (with fallback).
    Faction* getNoFaction() const;
    // The records of that type, in order.
    std::vector<Faction*> getFactionsOfType(FactionType type) const;
    // One record of that type drawn uniformly from the game's random source, or null when there is none.
    Faction* getRandomFactionOfType(FactionType type) const;
    // The faction of the player's map ship; without a ship (or a ship without a faction), "player"'s record.
    Faction* getPlayerFaction(const MapOverworldObject* playerShip) const;
    // Advances every record's timers by map seconds.
    void update(float scaledDt);
    // Adds a record (for maps built without a library's factions).
    Faction* add(std::unique_ptr<Faction> faction);
    const std::vector<std::unique_ptr<Faction>>& records() const { return factions; }

private:
    std::vector<std::unique_ptr<Faction>> factions;
};
