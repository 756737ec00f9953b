#pragma once
// A planet definition: its scale, spin, atmosphere and the damage fields around it. Built once by the
// library from one file of "Data/Planets"; read-only afterwards.

#include "data/PhysicalObject_LibraryObject.h"

#include <string>
#include <vector>

class Planet_LibraryObject : public PhysicalObject_LibraryObject
{
public:
    float scale = 1000;
    float rotateSpeed = 3; // the file's value plus 1
    std::string atmosphereMeshName;
    std::string atmosphereMaterial;
    float atmosphereScale = 2100;
    float atmosphereRotateSpeed = 3;
    std::vector<DamageCollisionFieldRecord> damageCollisionFields;

    explicit Planet_LibraryObject(XmlNode* document);

    void readPlanetKeys(const XmlNode* document);
};
