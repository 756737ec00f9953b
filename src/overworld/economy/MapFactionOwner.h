#pragma once
// The map's side of its faction records: a paid ransom makes every map ship look at its orders again, and the
// map objects that a ransom covers are named, found by name and matched with their in-space objects here.
// Built before the factions and handed to them; it reads the map's lists only once the map exists.

#include "framework/FactionOwner.h"

class MapObjectLists;
class MapObjectRegistry;

class MapFactionOwner : public FactionOwner
{
public:
    MapFactionOwner(const MapObjectLists& lists, const MapObjectRegistry& registry);

    void onRansomPaid(Faction& faction) override;
    const PhysicalOverworldObject* findPhysicalMapObject(const std::string& name) const override;
    std::string getMapObjectName(const PhysicalOverworldObject* mapObject) const override;
    const PhysicalObject* getSpaceObject(const PhysicalOverworldObject* mapObject) const override;

private:
    const MapObjectLists& lists;
    const MapObjectRegistry& registry;
};
