#pragma once
// Ships that a mission trigger spawns in space during an encounter and wants held on the map: each gets a map
// ship of its own, made from the in-space ship's identity (definition, faction, names, place), linked to it and
// anchored where the player's encounter is, so that it follows its in-space ship and stays on the map after
// the encounter.
//
// Edge cases: nothing in the docked simulator, for a null object, for an object that is not a ship, or for a
// definition or faction the map does not know (no map ship is made). Without a player's map ship the anchor
// is the map's origin.

class MapFrame;
class MapObjectFactories;
class MapObjectLists;
class PhysicalObject;

class MapSpawnedShips
{
public:
    MapSpawnedShips(MapObjectLists& lists, MapObjectFactories& factories, const MapFrame& frame);

    void addMapShipForSpawnedShip(PhysicalObject* spawned);

private:
    MapObjectLists& lists;
    MapObjectFactories& factories;
    const MapFrame& frame;
};
