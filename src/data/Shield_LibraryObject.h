#pragma once
// A shield definition ("Data/Shields"): the bubble shown around a ship, keyed by "shieldID".

#include "data/LibraryObject.h"
#include "framework/XmlRead.h"

#include <string>

class Shield_LibraryObject : public LibraryObject
{
public:
    explicit Shield_LibraryObject(XmlNode* document);

    int shieldType = 0;
    std::string name;
    std::string collisionMeshName = "shield.mesh";
    std::string emitterMeshName;
    std::string materialName;
};
