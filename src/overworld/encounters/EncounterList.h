#pragma once
// What the player's encounter holds: the place it was built at (none for empty space) and every map object
// that was brought into space with the in-space object made for it, in the order they were made. The encounter
// builder fills it; folding back takes members out; the map's removal of an object drops it too.
//
// Cost: linear in the members for every lookup (an encounter holds tens of objects).
// Edge cases: an object is a member at most once (a second add only updates its in-space object); a member
// may have no in-space object (its definition was missing); removing what is not there answers false.

#include "overworld/objects/MapObjectKind.h"

#include <vector>

class MapOverworldObject;
class PhysicalObject;

struct EncounterMember
{
    MapOverworldObject* object = nullptr;
    PhysicalObject* physical = nullptr;
    // Whether the object was brought in as near the place (its encounter link is the place).
    bool nearPlace = false;
};

class EncounterList
{
public:
    void clear();

    void setPlace(MapOverworldObject* newPlace) { place = newPlace; }
    MapOverworldObject* getPlace() const { return place; }

    void add(MapOverworldObject& object, PhysicalObject* physical, bool nearPlace);
    bool contains(const MapOverworldObject* object) const;
    const EncounterMember* find(const MapOverworldObject* object) const;
    // The member whose in-space object it is, or null.
    MapOverworldObject* findByPhysical(const PhysicalObject* physical) const;
    // Takes the member out (it folded back or left the map); the place itself is cleared when it is the one.
    bool remove(const MapOverworldObject* object);

    const std::vector<EncounterMember>& members() const { return entries; }
    // The members of that kind, in the order they were made.
    std::vector<MapOverworldObject*> membersOfKind(MapObjectKind kind) const;

private:
    MapOverworldObject* place = nullptr;
    std::vector<EncounterMember> entries;
};
