#pragma once
// Folding space back onto the map. An object that folds back keeps on the map what it had in space (health,
// cargo, drift), its in-space object leaves the sector world and the link between the two is forgotten. What
// an object carries folds back with it: a ship its fleet, rock and pods; a base its platforms, its asteroids, its
// defence and docked ships and the map ships docked at it; a platform its child platforms; a sun its gates. So a later
// encounter never finds an in-space object still standing for a map object that went back to the map (no second object
// of one name).
//
// When space ends as a whole the world is deleted without folding: returnFromSpace takes health back from what
// is still linked and forgets every link. An in-space object the world removes while space runs (destroyed,
// mined away) is the map's loss: its map object leaves the map, a fleet member leaves its fleet, a base's crew
// ship leaves its base, and a field's planned rock leaves the field's layout.
//
// A misc object folds back with what its world file brought: the objects the file names leave the sector and
// so do the sector's mines.
//
// Edge cases: folding an object without an in-space object changes nothing but the encounter's membership;
// folding twice does nothing the second time; without a world the links are still forgotten; in the docked
// simulator nothing is lost.

#include "overworld/MapLog.h"

#include <functional>
#include <vector>

class BaseOverworldObject;
class EncounterBuilder;
class EncounterList;
class FieldOverworldObject;
class PlatformOverworldObject;
class MapObjectLists;
class MapObjectRegistry;
class MapOverworldObject;
class MapFrame;
class PhysicalObject;
class PhysicalOverworldObject;
class ShipOverworldObject;
class WorldFactory;

class MapFoldBack
{
public:
    MapFoldBack(MapObjectLists& lists, MapObjectRegistry& registry, MapFrame& frame, EncounterBuilder& builder,
                MapLog log = MapLog());

    void setWorld(WorldFactory* newWorld) { world = newWorld; }

    // Folds the object back by its kind (mission spaces and unknown kinds do nothing).
    void detachFromSpace(MapOverworldObject& object);
    // The map ships at the place whose in-space ships stand at least the leave distance from the player's.
    void detachFarShipsOfPlace(const MapOverworldObject& place);

    // Space ended: every linked object takes its health back, then every link and encounter link is forgotten.
    void returnFromSpace();
    void pullStateFromSpace();
    // Every map object forgets its in-space object and its encounter link, without reading either (the world
    // may be gone already).
    void forgetAllLinks();

    // The world removed the in-space object; true when a map object was lost with it.
    bool onSpaceObjectLeftWorld(const PhysicalObject* object);

private:
    void detachShip(ShipOverworldObject& ship);
    void detachFleet(ShipOverworldObject& ship);
    void detachDockedShips(const BaseOverworldObject& base);
    void detachBase(PhysicalOverworldObject& base);
    void detachPlatform(PhysicalOverworldObject& platform);
    void detachLoose(PhysicalOverworldObject& object);
    void detachField(FieldOverworldObject& field);
    void detachSun(MapOverworldObject& sun);
    void detachMisc(const MapOverworldObject& misc);
    // Clears the link first, so the world's removal finds no map object to tell.
    void removeFromWorld(PhysicalOverworldObject& object);
    void closePlace(const MapOverworldObject& place);
    bool loseFleetMember(const PhysicalObject* object);
    // A planned rock of a field destroyed or mined away in space leaves the field's layout.
    bool loseLayoutObject(const PhysicalObject* object);
    // A base's defence or docked ship destroyed in space leaves its base and the map.
    bool loseCrewShip(const PhysicalObject* object);
    // The first object of the list linked to the in-space object leaves the map.
    template <class T>
    bool loseListed(std::vector<T*>& list, const PhysicalObject* object);
    // Every physical map object that can be linked: the listed ones and what they hold (gates, nested platforms
    // and asteroids, fleet members at every depth).
    void forEachLinked(const std::function<void(PhysicalOverworldObject&)>& step) const;
    void forEachField(const std::function<void(FieldOverworldObject&)>& step) const;
    static void forEachFleetMember(ShipOverworldObject& ship, const std::function<void(ShipOverworldObject&)>& step);
    static void stepCarriedRock(const ShipOverworldObject& ship,
                                const std::function<void(PhysicalOverworldObject&)>& step);
    static void forEachPlatform(PlatformOverworldObject& platform,
                                const std::function<void(PhysicalOverworldObject&)>& step);

    MapObjectLists& lists;
    MapObjectRegistry& registry;
    MapFrame& frame;
    EncounterList& encounter;
    EncounterBuilder& builder;
    MapLog log;
    WorldFactory* world = nullptr;
};
