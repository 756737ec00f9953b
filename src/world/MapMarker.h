#pragma once
// A map object or a map mission as the flight HUD's direction strip shows it: its place in space, relative
// to the player's ship as the map puts it, and its code (a map object's kind, or a map mission's type).
#include <OgreVector.h>

struct MapMarker
{
    Ogre::Vector3 position;
    int code;
};
