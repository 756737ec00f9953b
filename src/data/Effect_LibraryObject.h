#pragma once
// A particle effect definition ("Data/Effects/Particles"): the particle-system template to start.

#include "data/LibraryObject.h"
#include "framework/XmlRead.h"

#include <string>

class Effect_LibraryObject : public LibraryObject
{
public:
    explicit Effect_LibraryObject(XmlNode* document);

    std::string systemName;
    int renderDistance = 1000;
};
