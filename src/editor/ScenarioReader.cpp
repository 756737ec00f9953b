/*
 * Turns the XML elements of a scenario into environment settings, spawner records and object
 * records. The environment is read by plain key lookups, while the content is consumed: a table
 * pairs each object kind with its element name and a function for the kind's own entries, and one
 * loop runs through it. Each object first has its definition checked, then gets the attributes
 * shared by all kinds, then those of its kind. Elements with an unknown definition end up in a
 * list that grows over the reader's life, so a fresh reader starts a fresh list.
 */
#include "editor/ScenarioReader.h"

#include "data/DataLibrary.h"
#include "data/EnemySpawner_LibraryObject.h"
#include "framework/ObjectCreationRecord.h"

namespace {

// Assigns only when the child element exists, so the caller's value doubles as the default. All
// the small readers below rely on this: a record's initial values survive wherever the file is
// silent.
template <class Value, class Read>
void readPresent(const XmlNode* parent, const char* key, Value& value, Read read)
{
    if (const XmlNode* element = findChild(parent, key))
        value = read(element);
}

void readFlag(const XmlNode* parent, const char* key, bool& value)
{
    readPresent(parent, key, value, readXmlBool);
}

void readInt(const XmlNode* parent, const char* key, int& value)
{
    readPresent(parent, key, value, readXmlInt);
}

void readReal(const XmlNode* parent, const char* key, float& value)
{
    readPresent(parent, key, value, readXmlReal);
}

void readText(const XmlNode* parent, const char* key, std::string& value)
{
    readPresent(parent, key, value, readXmlString);
}

void readVector(const XmlNode* parent, const char* key, Ogre::Vector3& value)
{
    readPresent(parent, key, value, readXmlVector3);
}

using KindReader = void (*)(const XmlNode*, EditorObjectRecord&);

// Stands in for kinds without entries of their own, so that the loop in readContent can call every
// table row without a null check.
void readNoChildren(const XmlNode*, EditorObjectRecord&) {}

void readAsteroidBase(const XmlNode* element, EditorObjectRecord& object)
{
    EditorObjectRecord::AsteroidBase& base = object.asteroidBase;
    readInt(element, "maxAttackShips", base.maxAttackShips);
    readReal(element, "aiShipTimer", base.aiShipTimer);
    readReal(element, "aiStationTimer", base.aiStationTimer);
    readInt(element, "startingCrew", base.startingCrew);
    readInt(element, "energy", base.energy);
    readInt(element, "food", base.food);
    readInt(element, "ore", base.ore);
    readFlag(element, "bIsActive", base.active);
    readInt(element, "defenseFighters", base.defenseFighters);
    readInt(element, "defenseCapitals", base.defenseCapitals);
    readInt(element, "maxDefenseStations", base.maxDefenseStations);
}

void readCargoPod(const XmlNode* element, EditorObjectRecord& object)
{
    readFlag(element, "bFull", object.cargoPod.full);
}

void readDebris(const XmlNode* element, EditorObjectRecord& object)
{
    readFlag(element, "bLimitLife", object.debris.limitLife);
    readReal(element, "lifeTimer", object.debris.lifeTimer);
}

void readGate(const XmlNode* element, EditorObjectRecord& object)
{
    readInt(element, "firstEndDistanceFromGate", object.gate.firstEndDistanceFromGate);
}

void readMine(const XmlNode* element, EditorObjectRecord& object)
{
    readFlag(element, "bNoLifeLimit", object.mine.noLifeLimit);
}

void readShip(const XmlNode* element, EditorObjectRecord& object)
{
    EditorObjectRecord::Ship& ship = object.ship;
    readFlag(element, "bPlayerShip", ship.playerShip);
    readFlag(element, "bCommandShip", ship.commandShip);
    readFlag(element, "bAIActive", ship.aiActive);
    // Targets, like the parents of stations, stay plain names here; nothing checks that an object
    // of that name exists, and it may well be read later than this one.
    readText(element, "target", ship.targetName);
    readFlag(element, "bCanHavePilotName", ship.canHavePilotName);
}

void readStation(const XmlNode* element, EditorObjectRecord& object)
{
    readText(element, "parent", object.station.parentName);
    readFlag(element, "bIsActive", object.station.active);
}

struct ReadKind
{
    // Serves both as the kind stored in the record and as the choice of library table in isKnown,
    // so it has to match the element name beside it.
    ObjectType kind;
    const char* element;
    KindReader readChildren;
};

// In reading order.
const ReadKind readKinds[] = {
    {ObjectType::Sun, "sun_Object", readNoChildren},
    {ObjectType::Planet, "planet_Object", readNoChildren},
    {ObjectType::AsteroidBase, "asteroidBase_Object", readAsteroidBase},
    {ObjectType::Station, "station_Object", readStation},
    {ObjectType::Gate, "gate_Object", readGate},
    {ObjectType::Ship, "ship_Object", readShip},
    {ObjectType::Asteroid, "asteroid_Object", readNoChildren},
    {ObjectType::CargoPod, "cargoPod_Object", readCargoPod},
    {ObjectType::Debris, "debris_Object", readDebris},
    {ObjectType::Mine, "mine_Object", readMine},
    {ObjectType::Other, "other_Object", readNoChildren},
};

// Calls read on every top-level element of that name in document order, removing each afterwards.
template <class Read>
void takeEach(XmlDocumentNode& document, const char* name, Read read)
{
    XmlNode* element = document.first_node(name);
    while (element) {
        // The next sibling is fetched before the element is removed, because a removed node is no
        // longer linked to its siblings.
        XmlNode* next = element->next_sibling(name);
        read(element);
        document.remove_node(element);
        element = next;
    }
}

} // namespace

void ScenarioReader::readFixedEnvironment(const XmlNode* document, ScenarioEnvironment& environment)
{
    readVector(document, "mainDiffuse", environment.mainDiffuse);
    readVector(document, "mainAmbient", environment.mainAmbient);
    readText(document, "shipModeBackground", environment.shipModeBackground);
    readText(document, "tacticalBackground", environment.tacticalBackground);
    readFlag(document, "bNoTactical", environment.noTactical);
    readFlag(document, "bNoShipChange", environment.noShipChange);
    readText(document, "researchFile", environment.researchFile);
}

void ScenarioReader::readEnvironment(const XmlNode* document, ScenarioEnvironment& environment)
{
    // Shared with ScenarioStore, which calls it alone to carry these entries over from an old
    // file; an entry added there is therefore also kept when saving.
    readFixedEnvironment(document, environment);
    readVector(document, "lightPosition", environment.lightPosition);
    readFlag(document, "bMustResearch", environment.mustResearch);
    readFlag(document, "bMaxUnitCap", environment.maxUnitCap);
    readFlag(document, "bCommandShipFullyUpgraded", environment.commandShipFullyUpgraded);
    readFlag(document, "bHostileStart", environment.hostileStart);
    readFlag(document, "bMusic", environment.music);
    // Unlike the flags above, dust is assigned in every case: a missing entry switches it off
    // instead of leaving the earlier setting.
    environment.dust = findChild(document, "dustCloud_Object") != nullptr;
}

void ScenarioReader::readContent(XmlDocumentNode& document, Scenario& scenario)
{
    takeEach(document, "enemy_Object", [&](const XmlNode* element) {
        EnemySpawnerRecord spawner;
        // The record is appended only after a successful read; takeEach removes the element either
        // way.
        if (readSpawner(element, spawner))
            scenario.spawners.push_back(spawner);
    });
    for (const ReadKind& entry : readKinds)
        takeEach(document, entry.element, [&](const XmlNode* element) {
            EditorObjectRecord object;
            // An unknown object must not reach its kind's reader or the list. The return leaves
            // only this callback, so the remaining elements of the kind are still read.
            if (!readObject(element, entry.kind, object))
                return;
            entry.readChildren(element, object);
            scenario.objects.push_back(object);
        });
}

bool ScenarioReader::readObject(const XmlNode* element, ObjectType kind, EditorObjectRecord& object)
{
    const std::string objectID = readChildXmlString(element, "objectID");
    // Checked before anything is written to the record, so a refused object leaves it untouched.
    // The entry made for it reads like ship_Object "Raider".
    if (!isKnown(kind, objectID)) {
        skippedElements.push_back(std::string(element->name()) + " \"" + objectID + "\"");
        return false;
    }
    const ObjectCreationRecord record = readObjectAttributes(element);
    object.kind = kind;
    object.objectID = objectID;
    object.name = record.name;
    object.displayName = record.displayName;
    object.orientation = record.orientation;
    object.position = record.position;
    object.faction = record.faction;
    readReal(element, "yaw", object.yaw);
    readReal(element, "pitch", object.pitch);
    readReal(element, "roll", object.roll);
    readVector(element, "linearVelocity", object.linearVelocity);
    readVector(element, "angularVelocity", object.angularVelocity);
    object.healthAsPercent = record.healthAsPercent;
    object.mustSurvive = record.bMustSurvive;
    object.unlock = record.bUnlock;
    object.autoRotate = record.bAutoRotate;
    // Set right before the read because the default matters here: without the key the flag stays
    // on, and only an explicit entry can turn it off.
    object.activateOnDamage = true;
    readFlag(element, "bActivateOnDamage", object.activateOnDamage);
    return true;
}

bool ScenarioReader::readSpawner(const XmlNode* element, EnemySpawnerRecord& spawner)
{
    const std::string objectID = readChildXmlString(element, "objectID");
    const EnemySpawner_LibraryObject* definition = library.getEnemySpawner(hashString(objectID));
    if (!definition) {
        skippedElements.push_back("enemy_Object \"" + objectID + "\"");
        return false;
    }
    // This overwrites the whole record, so it has to come before the reads below, which then
    // replace single values of the definition with those of the file.
    spawner = EnemySpawnerRecord::fromDefinition(*definition);
    // Position, orientation and faction are assigned whether or not the file has them, so the
    // definition's values for these never remain. The timers and counts below do keep the
    // definition's value when their key is missing.
    spawner.position = readChildXmlVector3(element, "spawnPosition");
    spawner.orientation = readChildXmlQuaternion(element, "orientation");
    spawner.faction = hashString(readChildXmlString(element, "faction"));
    readReal(element, "spawnTimer", spawner.spawnTimer);
    readReal(element, "timeTillSpawn", spawner.timeTillSpawn);
    // Key and count are matched by index alone: the third key fills counts[2]. The key list must
    // therefore have at least as many keys as there are counts, in the same order.
    for (std::size_t i = 0; i < spawner.counts.size(); ++i)
        readInt(element, spawnerCountKeys()[i], spawner.counts[i]);
    return true;
}

bool ScenarioReader::isKnown(ObjectType kind, const std::string& objectID) const
{
    const std::uint32_t hash = hashString(objectID);
    // Other objects have a lookup of their own in the library; ScenarioNaming makes the same
    // distinction when it looks up a definition's name.
    if (kind == ObjectType::Other)
        return library.getOther(hash) != nullptr;
    return library.getPhysicalDefinition(hash, kind) != nullptr;
}
