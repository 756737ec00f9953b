/*
 * Turns the map's XML elements into live objects in two passes. In the first pass, readXml() takes
 * the elements kind by kind; each reader turns the element's attributes into a record, has a
 * factory build the object, attaches nested children and ends in finishObject(). The second pass,
 * resolveReferencesAfterLoad(), must wait until readXml() has returned, since an object may refer
 * to one that is read later. Reading is destructive: object elements leave the document as they
 * are consumed, so a document can be read only once. readCounts() only reads, and leaves its
 * elements in place.
 */
#include "overworld/MapLoader.h"

#include "overworld/MapFrame.h"
#include "overworld/MapNameCounters.h"
#include "overworld/MapObjectLists.h"
#include "overworld/economy/MapFactions.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/CargoPodOverworldObject.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "overworld/objects/GateOverworldObject.h"
#include "overworld/objects/MapObjectFactories.h"
#include "overworld/objects/MiscOverworldObject.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/RadiationOverworldObject.h"
#include "overworld/objects/SunOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/fields/DebrisFieldOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/NameTablesObjects.h"
#include "framework/ObjectCreationRecord.h"

namespace {

// Hands every child element of that name, in document order, to read and removes it from the parent.
template <class Read>
void consumeChildren(XmlNode* parent, const char* name, Read read)
{
    // The first match is asked for again on each turn, so the loop ends only because the child is
    // removed below. The callback must not remove the child itself. While it runs, the child is
    // still attached to its parent.
    while (XmlNode* child = parent->first_node(name)) {
        read(child);
        parent->remove_node(child);
    }
}

// Leaves the value untouched when the element is absent, so callers put the default in first and a
// document without the key keeps it.
void readIntWhenPresent(const XmlNode* document, const char* key, int& value)
{
    if (const XmlNode* child = findChild(document, key))
        value = readXmlInt(child);
}

// The settings come in by value as defaults and are overlaid key by key: with only "fieldSize"
// present, both counts keep the defaults and just the size changes.
FieldSettings readFieldSettings(const XmlNode* element, FieldSettings settings)
{
    readIntWhenPresent(element, "overworldCount", settings.overworldCount);
    readIntWhenPresent(element, "worldfactoryCount", settings.worldfactoryCount);
    readIntWhenPresent(element, "fieldSize", settings.fieldSize);
    return settings;
}

} // namespace

MapLoader::MapLoader(const DataLibrary& library, MapObjectLists& lists, MapFactions& factions, MapNameCounters& names,
                     MapObjectFactories& factories, MapFrame& frame)
    : library(library), lists(lists), factions(factions), names(names), factories(factories), frame(frame)
{}

// Last step for every reader that goes through it. It accepts null, so a reader without children
// to attach can pass on the factory's result unchecked. The scale is set before the attributes are
// read, and an element without a scale leaves the one the object was built with.
void MapLoader::finishObject(MapOverworldObject* object, XmlNode* element, bool hasScale, float scale)
{
    if (!object)
        return;
    if (hasScale)
        object->setScale(scale);
    object->readXmlAttributes(element);
}

// Each counter holds the last number given out, not the next free one: after reading 12 for
// asteroids, the next generated name ends in 13. A missing element leaves its counter as it was.
void MapLoader::readCounts(XmlNode* document)
{
    readIntWhenPresent(document, "missionOverworldCount", names.missions);
    readIntWhenPresent(document, "shipOverworldObjectCount", names.ships);
    readIntWhenPresent(document, "platformOverworldObjectCount", names.platforms);
    readIntWhenPresent(document, "asteroidOverworldObjectCount", names.asteroids);
    readIntWhenPresent(document, "debrisOverworldObjectCount", names.debris);
    readIntWhenPresent(document, "cargoPodOverworldObjectCount", names.cargoPods);
}

// Only direct children of the document are matched here, so a gate inside a sun or an asteroid
// inside a field is left to its parent's reader. That is why the top-level calls pass false for
// nested. The order is by kind, not by document position: a base written before a sun is still
// read after it.
void MapLoader::readXml(XmlNode* document)
{
    consumeChildren(document, "sun_Object", [this](XmlNode* element) { readSun(element); });
    consumeChildren(document, "gate_Object", [this](XmlNode* element) { readGate(element, false); });
    consumeChildren(document, "base_Object", [this](XmlNode* element) { readBase(element); });
    consumeChildren(document, "asteroidField_Object", [this](XmlNode* element) { readAsteroidField(element); });
    consumeChildren(document, "debrisField_Object", [this](XmlNode* element) { readDebrisField(element); });
    consumeChildren(document, "platform_Object", [this](XmlNode* element) { readPlatform(element, false); });
    consumeChildren(document, "asteroid_Object", [this](XmlNode* element) { readAsteroid(element, false); });
    consumeChildren(document, "debris_Object", [this](XmlNode* element) { readDebris(element, false); });
    consumeChildren(document, "cargoPod_Object", [this](XmlNode* element) { readCargoPod(element, false); });
    consumeChildren(document, "misc_Object", [this](XmlNode* element) { readMisc(element); });
    consumeChildren(document, "ship_Object", [this](XmlNode* element) { readShip(element); });
    if (const XmlNode* child = findChild(document, "overworldSpawnTimer"))
        frame.setSpawnTimer(readXmlReal(child));
    if (const XmlNode* child = findChild(document, "bForceSwitchToSpace"))
        frame.setForceSwitchToSpace(readXmlBool(child));
}

// Fixed places go before ships, so every base and platform has done its second read when the first
// ship starts. Asteroids, debris, cargo pods and misc objects get no second read. The closing loop
// iterates the ship list directly, unlike walk(), so resolveSavedMissions() must not add ships to
// that list or remove them.
void MapLoader::resolveReferencesAfterLoad()
{
    const auto second = [](MapOverworldObject* object) { object->readXmlChildren(); };
    lists.walkPlaces(second);
    MapObjectLists::walk(lists.ships, second);
    // The player's missions are made again while the player's ship reads its children; only then can the
    // ships' commands find theirs.
    for (ShipOverworldObject* ship : lists.ships)
        ship->resolveSavedMissions();
}

// The factory method is passed as a member pointer, so gates, asteroids, debris and cargo pods
// share one body. The scale comes from the creation record rather than the map record, which is
// why both are needed.
template <class T>
T* MapLoader::readLeaf(XmlNode* element, bool nested, T* (MapObjectFactories::*create)(const MapObjectRecord&))
{
    const ObjectCreationRecord record = readObjectAttributes(element);
    T* object = (factories.*create)(MapObjectRecord::fromCreationRecord(record, nested));
    finishObject(object, element, record.hasScale, record.scale);
    return object;
}

MapOverworldObject* MapLoader::readSun(XmlNode* element)
{
    const ObjectCreationRecord record = readObjectAttributes(element);
    SunOverworldObject* sun = factories.createSunFromRecord(MapObjectRecord::fromCreationRecord(record, false));
    if (!sun)
        return nullptr;
    // Gates are attached before the sun is finished, so the sun's attributes are read from an
    // element that no longer holds them.
    consumeChildren(element, "gate_Object", [this, sun](XmlNode* child) { sun->addGate(readGate(child, true)); });
    finishObject(sun, element, record.hasScale, record.scale);
    return sun;
}

GateOverworldObject* MapLoader::readGate(XmlNode* element, bool nested)
{
    return readLeaf<GateOverworldObject>(element, nested, &MapObjectFactories::createGateFromRecord);
}

BaseOverworldObject* MapLoader::readBase(XmlNode* element)
{
    const ObjectCreationRecord record = readObjectAttributes(element);
    BaseOverworldObject* base = factories.createBaseFromRecord(MapObjectRecord::fromCreationRecord(record, false));
    if (!base)
        return nullptr;
    // The crew needs the base to exist, because its ships are built for it and take its name. That
    // is the name the base has at this point, before finishObject() reads the attributes.
    readCrew(*base, element);
    // The child's element is handed over along with the finished platform, because it still holds
    // what the base may want to read about the attachment.
    consumeChildren(element, "platform_Object",
                    [this, base](XmlNode* child) { base->addPlatformChild(readPlatform(child, true), child); });
    consumeChildren(element, "asteroid_Object",
                    [this, base](XmlNode* child) { base->addAsteroidChild(readAsteroid(child, true), child); });
    finishObject(base, element, record.hasScale, record.scale);
    return base;
}

// The crew is named after the base and its place in the crew rather than the ship name counter, so that reading
// a save does not move the counter and the save written again is the same.
void MapLoader::readCrew(BaseOverworldObject& base, XmlNode* element)
{
    // The number goes up only for a known definition, so skipped entries leave no gap: known,
    // unknown, known gives "defense 1" and "defense 2". Miners are counted separately below and
    // also start at 1.
    int defenders = 0;
    consumeChildren(element, "defense_ship", [&](XmlNode* child) {
        const Ship_LibraryObject* definition = library.getShip(hashString(readXmlString(child)));
        if (definition)
            base.addDefenseShip(
                factories.createCrewShip(base, definition, base.getName() + " defense " + std::to_string(++defenders)));
    });
    int miners = 0;
    consumeChildren(element, "mining_ship", [&](XmlNode* child) {
        const Ship_LibraryObject* definition = library.getShip(hashString(readXmlString(child)));
        if (definition)
            base.addMiningShip(
                factories.createCrewShip(base, definition, base.getName() + " miner " + std::to_string(++miners)));
    });
}

void MapLoader::readFieldChildren(XmlNode* element, FieldOverworldObject* field)
{
    // A child whose field was not made would belong to nobody: it is not made either.
    if (!field)
        return;
    consumeChildren(element, "radiation_Object",
                    [this, field](XmlNode* child) { field->addRadiationChild(readRadiation(child), child); });
    consumeChildren(element, "asteroid_Object",
                    [this, field](XmlNode* child) { field->addAsteroidChild(readAsteroid(child, true), child); });
}

RadiationOverworldObject* MapLoader::readRadiation(XmlNode* element)
{
    return factories.createRadiationZone(MapObjectRecord::fromCreationRecord(readObjectAttributes(element), true));
}

MapOverworldObject* MapLoader::readAsteroidField(XmlNode* element)
{
    const ObjectCreationRecord record = readObjectAttributes(element);
    const FieldSettings settings = readFieldSettings(element, FieldSettings::asteroidDefaults());
    AsteroidFieldOverworldObject* field =
        factories.createAsteroidField(MapObjectRecord::fromCreationRecord(record, false), settings);
    // No null check is needed in this reader: both this call and finishObject() do nothing without
    // a field.
    readFieldChildren(element, field);
    finishObject(field, element, record.hasScale, record.scale);
    return field;
}

MapOverworldObject* MapLoader::readDebrisField(XmlNode* element)
{
    const ObjectCreationRecord record = readObjectAttributes(element);
    FieldSettings settings = readFieldSettings(element, FieldSettings::debrisDefaults());
    // Identifiers that match no faction are dropped silently, and a faction listed twice is added
    // twice. The list has to be complete before the factory call, which takes the settings.
    consumeChildren(element, "debrisFaction", [this, &settings](XmlNode* child) {
        if (Faction* faction = factions.findFactionByIdText(readXmlString(child)))
            settings.factions.push_back(faction);
    });
    // The fallback looks at what was resolved, not at what was written: a field that names only
    // unknown factions gets these two as well. If neither of them exists, the list stays empty.
    if (settings.factions.empty()) {
        for (const char* identifier : {"tsf", "rockGuys"}) {
            if (Faction* faction = factions.findFactionByIdText(identifier))
                settings.factions.push_back(faction);
        }
    }
    DebrisFieldOverworldObject* field =
        factories.createDebrisField(MapObjectRecord::fromCreationRecord(record, false), settings);
    readFieldChildren(element, field);
    finishObject(field, element, record.hasScale, record.scale);
    return field;
}

// Recursive: a platform inside a platform is read with its own children first, to any depth, and
// is complete when its parent receives it. Children are always read as nested, whatever the outer
// platform is.
PlatformOverworldObject* MapLoader::readPlatform(XmlNode* element, bool nested)
{
    const ObjectCreationRecord record = readObjectAttributes(element);
    PlatformOverworldObject* platform =
        factories.createPlatformFromRecord(MapObjectRecord::fromCreationRecord(record, nested));
    if (!platform)
        return nullptr;
    consumeChildren(element, "platform_Object",
                    [this, platform](XmlNode* child) { platform->addChild(readPlatform(child, true), child); });
    finishObject(platform, element, record.hasScale, record.scale);
    return platform;
}

AsteroidOverworldObject* MapLoader::readAsteroid(XmlNode* element, bool nested)
{
    return readLeaf<AsteroidOverworldObject>(element, nested, &MapObjectFactories::createAsteroidFromRecord);
}

MapOverworldObject* MapLoader::readDebris(XmlNode* element, bool nested)
{
    return readLeaf<DebrisOverworldObject>(element, nested, &MapObjectFactories::createDebrisFromRecord);
}

MapOverworldObject* MapLoader::readCargoPod(XmlNode* element, bool nested)
{
    return readLeaf<CargoPodOverworldObject>(element, nested, &MapObjectFactories::createCargoPod);
}

MapOverworldObject* MapLoader::readMisc(XmlNode* element)
{
    const ObjectCreationRecord record = readObjectAttributes(element);
    // Stays the type when the element names none; the factory needs the type up front, so it is
    // read before the object is made.
    ObjectType type = ObjectType::Other;
    if (const XmlNode* child = findChild(element, "objectType"))
        type = static_cast<ObjectType>(objectTypeFromText(readXmlString(child)));
    MiscOverworldObject* misc =
        factories.createMiscObjectFromRecord(MapObjectRecord::fromCreationRecord(record, false), type);
    finishObject(misc, element, record.hasScale, record.scale);
    return misc;
}

MapOverworldObject* MapLoader::readShip(XmlNode* element, bool nested)
{
    const ObjectCreationRecord record = readObjectAttributes(element);
    const MapObjectRecord mapRecord = MapObjectRecord::fromCreationRecord(record, nested);
    // Nesting is tested first, so "bPlayer" on a nested ship is ignored and cannot produce a
    // second player's ship. The cast gives both branches of the conditional the same type.
    MapOverworldObject* ship = !nested && readChildXmlBool(element, "bPlayer")
                                   ? static_cast<MapOverworldObject*>(factories.createPlayerShipFromRecord(mapRecord))
                                   : factories.createShipFromRecord(mapRecord);
    finishObject(ship, element, record.hasScale, record.scale);
    return ship;
}
