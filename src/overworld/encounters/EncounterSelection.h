#pragma once
// Who takes part in the player's encounter, chosen from the map alone: the encounter's place (the landmark
// nearest to the player's ship, ties to the first in the order suns, gates, asteroid fields, debris fields,
// bases, platforms, misc objects, mission spaces), whether the player is within its reach, and the ships,
// asteroids, debris and cargo pods that join, each list in map order with the ones near the player first.
// "Within d" means a distance below d; reach is the place's radius plus the near range (25 map units), and the
// player exactly at that distance is within it.
//
// Ships: near the player (the place's position and the larger of 25 and its radius when there is a place; the
// docking base's when the player is docked; else the player's own position and 25), never the player, never a
// docked ship; with a place also the ships within its radius + 25 whose nearest non-ship object is that place.
// Without a place a ship lying inside the radius of its nearest non-ship object stays on the map.
// Loose objects: within 25 of the player, and with a place also within its radius + 25 of it.
// Members found near the place are marked so; the builder links them to the place. No query changes the map.

#include <vector>

class MapObjectLists;
class MapOverworldObject;
class MapQueries;

struct EncounterCandidate
{
    MapOverworldObject* object = nullptr;
    bool nearPlace = false;
};

class EncounterSelection
{
public:
    EncounterSelection(const MapObjectLists& lists, const MapQueries& queries) : lists(lists), queries(queries) {}

    // Null without a player's ship or without any landmark.
    MapOverworldObject* findPlace() const;
    bool isWithinReach(const MapOverworldObject& place) const;

    std::vector<EncounterCandidate> shipsJoining(const MapOverworldObject* place) const;
    std::vector<EncounterCandidate> asteroidsJoining(const MapOverworldObject* place) const;
    std::vector<EncounterCandidate> debrisJoining(const MapOverworldObject* place) const;
    std::vector<EncounterCandidate> cargoPodsJoining(const MapOverworldObject* place) const;

private:
    template <class T>
    std::vector<EncounterCandidate> looseJoining(const std::vector<T*>& list, const MapOverworldObject* place) const;
    bool isNearPlayerGroup(const MapOverworldObject& ship, const MapOverworldObject* place) const;
    bool engagesPlace(const MapOverworldObject& ship, const MapOverworldObject& place) const;
    bool liesInsideNearestObject(const MapOverworldObject& ship) const;

    const MapObjectLists& lists;
    const MapQueries& queries;
};
