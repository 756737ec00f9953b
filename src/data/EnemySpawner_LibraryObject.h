#pragma once
// An enemy reinforcement definition ("Data/Enemy"): what a hostile gate sends, how many of each
// class at most, and how often.

#include "data/LibraryObject.h"
#include "framework/XmlRead.h"

#include <cstdint>
#include <string>

class EnemySpawner_LibraryObject : public LibraryObject
{
public:
    explicit EnemySpawner_LibraryObject(XmlNode* document);

    std::uint32_t factionID = 0;
    std::string displayName;
    float spawnTimer = 180.0f;
    std::uint32_t gateID = 0;
    bool bNoHop = false;
    int fighters = 10;
    int maxFighters = 15;
    int corvettes = 0;
    int maxCorvettes = 10;
    int frigates = 0;
    int maxFrigates = 6;
    int destroyers = 0;
    int maxDestroyers = 4;
    int cruisers = 0;
    int maxCruisers = 2;
    int carriers = 0;
    int maxCarriers = 1;
    int marineShips = 0;
    int maxMarineShips = 0;
};
