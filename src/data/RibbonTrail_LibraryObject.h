#pragma once
// A ribbon trail definition ("Data/Effects", effect type "ribbon"): the values the world's trail
// factory gives a trail object, the same for every chain.

#include "data/LibraryObject.h"
#include "framework/XmlRead.h"

#include <string>

class RibbonTrail_LibraryObject : public LibraryObject
{
public:
    explicit RibbonTrail_LibraryObject(XmlNode* document);

    int effectType = 0;
    int numberOfChains = 50;
    int maxChainElements = 10;
    int trailLength = 40; // read as a real, kept truncated
    float renderingDistance = 3000.0f;
    std::string materialName = "Effects/RibbonTrail";
    float widthChange = 0.01f;
    float initialWidth = 0.1f;
    Ogre::ColourValue initialColor{1.0f, 0.8f, 0.0f, 0.5f};
    Ogre::ColourValue colorChange{0.01f, 0.1f, 0.1f, 0.1f};
};
