#pragma once

#include <OgreVector.h>

#include <string>

// The sector file's settings (the "gravity" setting goes straight to the physics).
struct SectorSettings
{
    bool bMustResearch = false;
    bool bMaxUnitCap = false;
    bool bShipActiveUpgradeHandlerFullyUpgraded = false;
    bool bHostileStart = false;
    std::string shipModeBackground;
    std::string tacticalBackground;
    std::string dustSystem;
    Ogre::Vector3 lightPosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 mainDiffuse = Ogre::Vector3::ZERO;
    Ogre::Vector3 mainAmbient = Ogre::Vector3::ZERO;
    Ogre::Vector3 mainSpecular = Ogre::Vector3::ZERO;
    bool bMusic = false;
};
