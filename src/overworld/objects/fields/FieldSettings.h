#pragma once
// The settings a field is built with: how many of its rocks show on the map and in space, its size in map
// units, and (debris fields) the factions its debris may belong to.

#include <vector>

class Faction;

struct FieldSettings
{
    int overworldCount = 30;
    int worldfactoryCount = 600;
    int fieldSize = 100;
    std::vector<Faction*> factions;

    static FieldSettings asteroidDefaults() { return {30, 600, 100, {}}; }
    static FieldSettings debrisDefaults() { return {30, 300, 500, {}}; }
};
