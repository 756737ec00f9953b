#pragma once
// A dust cloud definition ("Data/Effects", effect type "dust_cloud"): a field of billboards kept
// around the camera.

#include "data/LibraryObject.h"
#include "framework/XmlRead.h"

#include <string>

class DustCloud_LibraryObject : public LibraryObject
{
public:
    explicit DustCloud_LibraryObject(XmlNode* document);

    int effectType = 1;
    std::string materialName = "PUMediaPack/Smoke_06";
    int count = 5;
    int maxRangeZ = 500;
    int maxRangeX = 50;
    int maxRangeY = 50;
    Ogre::Vector2 defaultDimensions{1000.0f, 1000.0f};
    Ogre::ColourValue initialColor{102.0f / 255.0f, 94.0f / 255.0f, 100.0f / 255.0f, 0.2f};
    float randomColorAddMax = 0.02f;
};
