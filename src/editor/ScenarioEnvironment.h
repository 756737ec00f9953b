#pragma once
// Everything about a custom battle that is not a single placed object: the battle options, the dust and
// music switches, the backgrounds, the research file and the main light. New battles start with research
// required, dust and music on, everything else off.

#include <OGRE/OgreVector.h>

#include <string>

struct ScenarioEnvironment
{
    bool mustResearch = true;
    bool maxUnitCap = false;
    bool commandShipFullyUpgraded = false;
    bool hostileStart = false;
    bool noTactical = false;
    bool noShipChange = false;
    bool dust = true;
    bool music = true;
    std::string shipModeBackground;
    std::string tacticalBackground;
    std::string researchFile;
    std::string dustIdentifier;
    Ogre::Vector3 lightPosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 mainDiffuse = Ogre::Vector3::ZERO;
    Ogre::Vector3 mainAmbient = Ogre::Vector3::ZERO;
};
