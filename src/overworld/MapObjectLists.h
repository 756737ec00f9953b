#pragma once
// The map's objects in twelve typed lists that own them, the player's ship (also in `ships`) and the ships
// waiting to join the player's fleet (not owned). Lists are walked by index with the count taken at the start:
// an object appended during a walk is first seen in the next walk, and a removal takes the entry out and keeps
// the index on the entry that moved into its place, so a walk never reads past the end.
// Objects are deleted with the lists, list by list in the order below, each from its front.

#include <cstddef>
#include <vector>

class AsteroidFieldOverworldObject;
class AsteroidOverworldObject;
class BaseOverworldObject;
class CargoPodOverworldObject;
class DebrisFieldOverworldObject;
class DebrisOverworldObject;
class GateOverworldObject;
class MapOverworldObject;
class MiscOverworldObject;
class MissionSpaceOverworldObject;
class PlatformOverworldObject;
class PlayerOverworldObject;
class ShipOverworldObject;
class SunOverworldObject;

class MapObjectLists
{
public:
    MapObjectLists() = default;
    ~MapObjectLists();
    MapObjectLists(const MapObjectLists&) = delete;
    MapObjectLists& operator=(const MapObjectLists&) = delete;

    // Calls step(object) on every entry present at the start; an entry whose step returns true is taken out
    // of the list and handed to remove(object), and the walk goes on with the entry that took its place.
    template <class T, class Step, class Remove>
    static void walkRemoving(std::vector<T*>& list, Step step, Remove remove)
    {
        std::size_t count = list.size();
        for (std::size_t index = 0; index < count && index < list.size();) {
            T* object = list[index];
            if (!step(object)) {
                ++index;
                continue;
            }
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
            --count;
            remove(object);
        }
    }
    // Calls step(object) on every entry present at the start, whatever it returns.
    template <class T, class Step>
    static void walk(const std::vector<T*>& list, Step step)
    {
        const std::size_t count = list.size();
        for (std::size_t index = 0; index < count && index < list.size(); ++index)
            step(list[index]);
    }
    // Calls step(object) on the fixed places (suns, gates, asteroid fields, debris fields, bases, platforms),
    // list by list in that order, each with walk(). The object types must be complete where this is called.
    template <class Step>
    void walkPlaces(Step step) const
    {
        walk(suns, step);
        walk(gates, step);
        walk(asteroidFields, step);
        walk(debrisFields, step);
        walk(bases, step);
        walk(platforms, step);
    }
    // Takes the first occurrence of the object out of the list; false when it is not there. T must be complete.
    template <class T>
    static bool take(std::vector<T*>& list, const MapOverworldObject* object);

    // Whether the object stands in one of the twelve lists (carried and unregistered objects do not).
    bool holds(const MapOverworldObject* object) const;
    // Every object of the twelve lists, in list order.
    std::vector<MapOverworldObject*> all() const;

    std::vector<SunOverworldObject*> suns;
    std::vector<GateOverworldObject*> gates;
    std::vector<AsteroidFieldOverworldObject*> asteroidFields;
    std::vector<DebrisFieldOverworldObject*> debrisFields;
    std::vector<BaseOverworldObject*> bases;
    std::vector<PlatformOverworldObject*> platforms;
    std::vector<AsteroidOverworldObject*> asteroids;
    std::vector<DebrisOverworldObject*> debris;
    std::vector<CargoPodOverworldObject*> cargoPods;
    std::vector<MiscOverworldObject*> miscObjects;
    std::vector<ShipOverworldObject*> ships;
    std::vector<MissionSpaceOverworldObject*> missionSpaces;
    std::vector<ShipOverworldObject*> deferredRemovals;
    PlayerOverworldObject* playerShip = nullptr;
};

template <class T>
bool MapObjectLists::take(std::vector<T*>& list, const MapOverworldObject* object)
{
    for (auto entry = list.begin(); entry != list.end(); ++entry) {
        if (static_cast<const MapOverworldObject*>(*entry) != object)
            continue;
        list.erase(entry);
        return true;
    }
    return false;
}
