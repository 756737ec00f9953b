#pragma once
// A cockpit interior ("Data/Cockpits"): the mesh of the cockpit view and its offset.

#include "data/LibraryObject.h"
#include "framework/XmlRead.h"

#include <string>

class Cockpit_LibraryObject : public LibraryObject
{
public:
    explicit Cockpit_LibraryObject(XmlNode* document);

    std::string meshName;
    Ogre::Vector3 offsetPosition = Ogre::Vector3::ZERO;
};
