#pragma once
// An asteroid-base definition: a large base built into an asteroid, with its crew, production, hangar,
// shipyard, its own build lists, docks, garrison sizes and the fleet caps it grants its owner. Built
// once by the library from one file of "Data/Bases"; read-only afterwards.

#include "data/PhysicalObject_LibraryObject.h"

#include <cstdint>
#include <vector>

struct LargeDockRecord
{
    Ogre::Vector3 dockPosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 dockSize = Ogre::Vector3::ZERO;
    float rollRotation = 0;
};

class AsteroidBase_LibraryObject : public PhysicalObject_LibraryObject
{
public:
    int maxCrew = 400;
    float energyProductionModifier = 5.5f;
    float foodProductionModifier = 5.5f;
    float oreProductionModifier = 5.5f;
    std::uint32_t hangarID = 0;
    ShipyardRecord shipyard;
    std::vector<std::uint32_t> iaShipBuildList;
    std::vector<std::uint32_t> iaStationBuildList;
    std::vector<std::uint32_t> iaShipHeavyList;
    std::vector<std::uint32_t> iaStationHeavyList;
    bool hasDock = false;
    Ogre::Vector3 dockPosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 dockSize = Ogre::Vector3::ZERO;
    std::vector<LargeDockRecord> largeDocks;
    int fighters = 6;
    int maxFighters = 12;
    int capitalShips = 2;
    int maxCapitalShips = 6;
    int minCorvettes = 2;
    int maxCorvettes = 6;
    int minFrigates = 1;
    int maxFrigates = 4;
    int maxCarriers = 1;
    int minMarine = 2;
    int maxMarine = 5;
    int maxTransports = 2;
    int transportUnitMax = 0;
    int fighterUnitMax = 6;
    int corvetteUnitMax = 4;
    int frigateUnitMax = 2;
    int destroyerUnitMax = 0;
    int captureUnitMax = 0;
    int repairUnitMax = 0;
    int miningUnitMax = 0;
    int tugUnitMax = 0;
    bool bCanResearch = false;

    explicit AsteroidBase_LibraryObject(XmlNode* document);

    void readAsteroidBaseKeys(XmlNode* document);
};
