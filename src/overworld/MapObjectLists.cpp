/*
 * Tears down the twelve owning lists and flattens them into one sequence of base pointers for
 * searches and whole-map passes. The destructor and all() name the lists one by one in the same
 * order, so a new list has to be added to both.
 */
#include "overworld/MapObjectLists.h"

#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/CargoPodOverworldObject.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "overworld/objects/GateOverworldObject.h"
#include "overworld/objects/MiscOverworldObject.h"
#include "overworld/objects/MissionSpaceOverworldObject.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/SunOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/fields/DebrisFieldOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include <algorithm>

namespace {

// The entry leaves the list before its object is deleted, so a destructor that looks through the
// list does not find the dying object. The front is fetched anew each time, so the loop also copes
// with a destructor that changes the list.
template <class T>
void deleteFromFront(std::vector<T*>& list)
{
    while (!list.empty()) {
        T* object = list.front();
        list.erase(list.begin());
        delete object;
    }
}

template <class T>
void append(std::vector<MapOverworldObject*>& out, const std::vector<T*>& list)
{
    out.insert(out.end(), list.begin(), list.end());
}

} // namespace

MapObjectLists::~MapObjectLists()
{
    // These pointers own nothing and would dangle once the ships are deleted, so they are dropped
    // first.
    deferredRemovals.clear();
    playerShip = nullptr;
    deleteFromFront(suns);
    deleteFromFront(gates);
    deleteFromFront(asteroidFields);
    deleteFromFront(debrisFields);
    deleteFromFront(bases);
    deleteFromFront(platforms);
    deleteFromFront(asteroids);
    deleteFromFront(debris);
    deleteFromFront(cargoPods);
    deleteFromFront(miscObjects);
    deleteFromFront(ships);
    deleteFromFront(missionSpaces);
}

// Returns a snapshot: later changes to the lists do not show in it.
std::vector<MapOverworldObject*> MapObjectLists::all() const
{
    std::vector<MapOverworldObject*> objects;
    append(objects, suns);
    append(objects, gates);
    append(objects, asteroidFields);
    append(objects, debrisFields);
    append(objects, bases);
    append(objects, platforms);
    append(objects, asteroids);
    append(objects, debris);
    append(objects, cargoPods);
    append(objects, miscObjects);
    append(objects, ships);
    append(objects, missionSpaces);
    return objects;
}

// Compares addresses only and never reads the object. Each call builds the full snapshot, so the
// cost grows with the whole map.
bool MapObjectLists::holds(const MapOverworldObject* object) const
{
    const std::vector<MapOverworldObject*> objects = all();
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}
