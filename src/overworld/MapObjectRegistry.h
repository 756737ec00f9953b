#pragma once
// Finding map objects by name (exact, case-sensitive; first match in list order) and taking them off the map.
// Unregistering tells every holder of a reference that the object leaves the map (or changed faction): the
// factions' paid ransoms, the fields' ships, the bases', platforms' and ships' own references, every pending
// attack of the object on another object, and the listeners (selection, hover). It neither takes the object
// out of its list nor deletes it.

#include <functional>
#include <string>
#include <vector>

class BaseOverworldObject;
class CargoPodOverworldObject;
class DebrisOverworldObject;
class AsteroidFieldOverworldObject;
class AsteroidOverworldObject;
class MapFactions;
class MapObjectLists;
class MapOverworldObject;
class MapRemovalListener;
class PhysicalObject;
class PhysicalOverworldObject;
class PlatformOverworldObject;
class ShipOverworldObject;

class MapObjectRegistry
{
public:
    MapObjectRegistry(MapObjectLists& lists, MapFactions& factions);

    // Suns, gates, bases, platforms, ships, asteroids, debris, cargo pods, in this order.
    PhysicalOverworldObject* findPhysicalObjectByName(const std::string& name) const;
    // The physical objects first, then asteroid fields, debris fields, misc objects, mission spaces.
    MapOverworldObject* findObjectByName(const std::string& name) const;
    ShipOverworldObject* findShipByName(const std::string& name) const;
    BaseOverworldObject* findBaseByName(const std::string& name) const;
    PlatformOverworldObject* findPlatformByName(const std::string& name) const;
    DebrisOverworldObject* findDebrisByName(const std::string& name) const;
    AsteroidFieldOverworldObject* findFieldByName(const std::string& name) const;
    BaseOverworldObject* findBaseOfSpaceObject(const PhysicalObject* spaceObject) const;

    // Unregisters the object and deletes it; the caller has taken it out of its list. The removal handler (the
    // missions that the object's loss decides) hears of it first.
    void removeObject(MapOverworldObject* object);
    void setRemovalHandler(std::function<void(MapOverworldObject&)> handler) { removalHandler = std::move(handler); }
    void unregisterObject(MapOverworldObject& object);
    // The in-space object left the world: no faction's paid ransom covers it any more.
    void forgetPaidRansomsOf(const PhysicalObject* spaceObject);
    // Takes the asteroid or pod out of its list and unregisters it, without deleting it (a ship takes it).
    bool removeAsteroid(AsteroidOverworldObject* asteroid);
    bool removeCargoPod(CargoPodOverworldObject* pod);
    // The ship joins the player's fleet after the current walk.
    void deferRemoval(ShipOverworldObject* ship);
    // Unregisters each deferred ship, hands it to the player's fleet and takes it out of `ships`.
    void processDeferredRemovals();
    // Takes the first occurrence of the ship out of `ships`; it is not deleted.
    void removeFromShipList(ShipOverworldObject* ship);

    void addListener(MapRemovalListener* listener);
    void removeListener(MapRemovalListener* listener);

private:
    MapObjectLists& lists;
    MapFactions& factions;
    std::vector<MapRemovalListener*> listeners;
    std::function<void(MapOverworldObject&)> removalHandler;
};
