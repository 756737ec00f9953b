#pragma once
// A music track ("Data/Music"), with the object kind it accompanies (15: none).

#include "data/LibraryObject.h"
#include "framework/XmlRead.h"

#include <string>

class Music_LibraryObject : public LibraryObject
{
public:
    explicit Music_LibraryObject(XmlNode* document);

    std::string musicFile;
    float defaultVolume = 1.0f;
    bool bLooping = true;
    int soundPriority = 255;
    int objectTypeMusic = 15;
};
