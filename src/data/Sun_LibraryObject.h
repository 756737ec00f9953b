#pragma once
// A sun definition: kind, scale, spin, flare billboard, the light colours it casts and the damage
// fields around it. Built once by the library from one file of "Data/Suns"; read-only afterwards.

#include "data/PhysicalObject_LibraryObject.h"

#include <OGRE/OgreColourValue.h>

#include <string>
#include <vector>

class Sun_LibraryObject : public PhysicalObject_LibraryObject
{
public:
    int sunType = 0;
    float scale = 1;
    float rotateSpeed = 5;
    std::string billboardFlareMaterial;
    float flareSize = 1.15f;
    Ogre::ColourValue billboardFlareColor = Ogre::ColourValue(1, 1, 0, 1);
    Ogre::ColourValue diffuseColor = Ogre::ColourValue(1, 1, 1, 1);
    Ogre::ColourValue specularColor = Ogre::ColourValue(0.96f, 0.96f, 0.71f, 1);
    std::string additionalObjectMesh;
    std::vector<DamageCollisionFieldRecord> damageCollisionFields;

    explicit Sun_LibraryObject(XmlNode* document);

    void readSunKeys(const XmlNode* document);
};
