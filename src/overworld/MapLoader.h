#pragma once
// Reads the map's share of a save or of the new game's start file: the counters, every map object element
// through its factory (nested children first, then the element's common attributes), the timers, and, once
// every object exists, the second pass that resolves the names the objects kept. Each element is removed from
// its parent once read, so elements of one name are read in document order and at most once. An element whose
// factory builds nothing is dropped with its children.

#include "framework/XmlRead.h"

class AsteroidOverworldObject;
class BaseOverworldObject;
class DataLibrary;
class FieldOverworldObject;
class GateOverworldObject;
class MapFactions;
class MapFrame;
class MapNameCounters;
class MapObjectFactories;
class MapObjectLists;
class MapOverworldObject;
struct MapObjectRecord;
class PlatformOverworldObject;
class RadiationOverworldObject;

class MapLoader
{
public:
    MapLoader(const DataLibrary& library, MapObjectLists& lists, MapFactions& factions, MapNameCounters& names,
              MapObjectFactories& factories, MapFrame& frame);

    // The object elements in their fixed order, then "overworldSpawnTimer" and "bForceSwitchToSpace".
    void readXml(XmlNode* document);
    // The name counters, each when present.
    void readCounts(XmlNode* document);
    // "readXmlChildren" on suns, gates, asteroid fields, debris fields, bases, platforms and ships.
    void resolveReferencesAfterLoad();

    MapOverworldObject* readSun(XmlNode* element);
    GateOverworldObject* readGate(XmlNode* element, bool nested);
    BaseOverworldObject* readBase(XmlNode* element);
    MapOverworldObject* readAsteroidField(XmlNode* element);
    MapOverworldObject* readDebrisField(XmlNode* element);
    // A zone nested in a field; the caller keeps it. A zone outside any field is not read: no list would hold it.
    RadiationOverworldObject* readRadiation(XmlNode* element);
    PlatformOverworldObject* readPlatform(XmlNode* element, bool nested);
    AsteroidOverworldObject* readAsteroid(XmlNode* element, bool nested);
    MapOverworldObject* readDebris(XmlNode* element, bool nested);
    MapOverworldObject* readCargoPod(XmlNode* element, bool nested);
    MapOverworldObject* readMisc(XmlNode* element);
    // A top-level element with "bPlayer" set makes the player's ship; a nested one (a fleet member) is an
    // ordinary ship that stays out of the list, and its carrier owns it.
    MapOverworldObject* readShip(XmlNode* element, bool nested = false);

private:
    // The base's "defense_ship" and "mining_ship" entries, each a ship definition's identifier; unknown ones are
    // skipped.
    void readCrew(BaseOverworldObject& base, XmlNode* element);
    // The field's nested radiation zones, then its nested asteroids; nothing without a field.
    void readFieldChildren(XmlNode* element, FieldOverworldObject* field);
    // Applies the element's scale and reads its common attributes into a created object.
    static void finishObject(MapOverworldObject* object, XmlNode* element, bool hasScale, float scale);
    // Reads an object that holds no child elements: its attributes, the object the factory makes of them
    // (null when the factory makes none), finished by finishObject().
    template <class T>
    T* readLeaf(XmlNode* element, bool nested, T* (MapObjectFactories::*create)(const MapObjectRecord&));

    const DataLibrary& library;
    MapObjectLists& lists;
    MapFactions& factions;
    MapNameCounters& names;
    MapObjectFactories& factories;
    MapFrame& frame;
};
