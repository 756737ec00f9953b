#include "overworld/MapObjectLists.h"

#include "overworld/AsteroidFieldOverworldObject.h"
#include "overworld/AsteroidOverworldObject.h"
#include "overworld/BaseOverworldObject.h"
#include "overworld/CargoPodOverworldObject.h"
#include "overworld/DebrisFieldOverworldObject.h"
#include "overworld/DebrisOverworldObject.h"
#include "overworld/GateOverworldObject.h"
#include "overworld/MiscOverworldObject.h"
#include "overworld/MissionSpaceOverworldObject.h"
#include "overworld/PlatformOverworldObject.h"
#include "overworld/PlayerOverworldObject.h"
#include "overworld/ShipOverworldObject.h"
#include "overworld/SunOverworldObject.h"

#include <algorithm>

namespace {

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

bool MapObjectLists::holds(const MapOverworldObject* object) const
{
    const std::vector<MapOverworldObject*> objects = all();
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}
