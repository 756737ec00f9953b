#pragma once
// The world file of a misc object: extra in-space objects (stations, debris, asteroids, mines) that the
// encounter at the object loads into the sector, and that leaving it takes out again by name. Only a plain
// file name is read, from the fixed folder; whatever set the name cannot point elsewhere.

#include "overworld/MapLog.h"

class MapOverworldObject;
class XmlDocument;

class PlaceWorldFile
{
public:
    // False when the place has no readable world file; a file that does not parse also leaves a log line.
    static bool read(const MapOverworldObject& place, XmlDocument& document, const MapLog& log);
};
