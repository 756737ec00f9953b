#pragma once
// A hangar definition: the fighters and ore drones a ship or station carries, how fast it builds and
// launches them and its launch tubes. Built once by the library from a file of "Data/Weapons/Hangars"
// whose "weaponType" names "hangar"; its bFromMod stays false.

#include "data/LibraryObject.h"

#include <cstdint>
#include <string>
#include <vector>

struct LaunchTube
{
    Ogre::Vector3 launchDeckBeg = Ogre::Vector3::ZERO;
    Ogre::Vector3 launchDeckEnd = Ogre::Vector3::ZERO;
    Ogre::Vector3 dockPosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 dockSize = Ogre::Vector3(2, 2, 2);
    int direction = 6; // "forward"
    std::string particleSystemName;
    Ogre::Vector3 particlePosition = Ogre::Vector3::ZERO; // launchDeckBeg when a template is named
};

class Hangar_LibraryObject final : public LibraryObject
{
public:
    std::vector<LaunchTube> launchTube;
    int maxFighters = 1;
    std::uint32_t fighterShipID = 1;
    int maxOreDrones = 0;
    std::uint32_t oreDroneShipID = 1;
    bool bRepairHangar = false;
    float fighterBuildTime = 20;
    float launchSpeedMultiplier = 1.5f;
    bool bIndependent = false;
    bool bPrimary = true;
    int oreCost = 20;
    int energyCost = 10;

    explicit Hangar_LibraryObject(XmlNode* document);

    void readHangarKeys(XmlNode* document);
};
