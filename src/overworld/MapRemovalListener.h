#pragma once
// A holder of map object references outside the lists (the selection, the hover object, the screens) that
// must drop them when an object leaves the map or changes faction.

class MapOverworldObject;

class MapRemovalListener
{
public:
    virtual ~MapRemovalListener() = default;
    virtual void onMapObjectUnregistered(MapOverworldObject& object) = 0;
};
