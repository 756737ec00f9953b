/*
 * Streams a scenario out in a fixed order: declaration, environment, objects, spawners, camera. A
 * table pairs each storable object kind with its element name and a function for the entries
 * peculiar to that kind; the shared entries and the peculiar ones then go between one pair of
 * tags. Many values are left out when they equal an assumed default, so what a reader assumes for
 * a missing entry has to agree with the conditions here. The scenario itself is only read, and the
 * library is consulted just for faction identifiers and a spawner's default counts.
 */
#include "editor/ScenarioWriter.h"

#include "data/DataLibrary.h"
#include "data/EnemySpawner_LibraryObject.h"
#include "data/Faction_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/NameTablesMissions.h"
#include "framework/XmlWrite.h"

#include <cmath>

namespace {

// Nesting level handed to the XML helpers: top for tags and entries that stand on their own, child
// for entries between an element's tags.
constexpr unsigned top = 0;
constexpr unsigned child = 1;
// Health is written only below this bound, which lies above 1: a health of 1.0 is still written,
// while 1.2 leaves no entry.
constexpr float fullHealth = 1.1f;
// In degrees and applied to the magnitude, so 0.005 is dropped while 0.02 and -0.02 are both
// written.
constexpr float angleEpsilon = 0.01f;

using KindWriter = void (*)(std::ostream&, const EditorObjectRecord&);

// Zero and negative values leave no entry, so after saving they cannot be told apart from a value
// that was never set.
void writeIfPositive(std::ostream& out, const char* key, int value)
{
    if (value > 0)
        writeXmlInt(out, key, value, child);
}

// A separate overload keeps fractions: through the int version 0.5 would be cut to 0 and dropped.
void writeIfPositive(std::ostream& out, const char* key, float value)
{
    if (value > 0)
        writeXmlReal(out, key, value, child);
}

// For flags whose missing entry stands for off; the entry can only ever say true.
void writeIfOn(std::ostream& out, const char* key, bool value)
{
    if (value)
        writeXmlBool(out, key, true, child);
}

// The counterpart for flags whose missing entry stands for on. Swapping the two helpers for a flag
// would lose exactly the setting that differs from the default.
void writeIfOff(std::ostream& out, const char* key, bool value)
{
    if (!value)
        writeXmlBool(out, key, false, child);
}

void writeAngle(std::ostream& out, const char* key, float degrees)
{
    if (std::fabs(degrees) > angleEpsilon)
        writeXmlDegree(out, key, Ogre::Degree(degrees), child);
}

// Fills the table's function slot for kinds with nothing of their own, so writeObject can call it
// without a null check.
void writeNoChildren(std::ostream&, const EditorObjectRecord&) {}

// Every number follows the positive-only rule and the active flag appears only when off. An active
// base with energy 500 and all other numbers 0 therefore adds a single entry, the energy.
void writeAsteroidBase(std::ostream& out, const EditorObjectRecord& object)
{
    const EditorObjectRecord::AsteroidBase& base = object.asteroidBase;
    writeIfPositive(out, "maxAttackShips", base.maxAttackShips);
    writeIfPositive(out, "aiShipTimer", base.aiShipTimer);
    writeIfPositive(out, "aiStationTimer", base.aiStationTimer);
    writeIfPositive(out, "startingCrew", base.startingCrew);
    writeIfPositive(out, "energy", base.energy);
    writeIfPositive(out, "food", base.food);
    writeIfPositive(out, "ore", base.ore);
    writeIfOff(out, "bIsActive", base.active);
    writeIfPositive(out, "defenseFighters", base.defenseFighters);
    writeIfPositive(out, "defenseCapitals", base.defenseCapitals);
    writeIfPositive(out, "maxDefenseStations", base.maxDefenseStations);
}

// Written for both states, so neither a full nor an empty pod relies on a reader's default.
void writeCargoPod(std::ostream& out, const EditorObjectRecord& object)
{
    writeXmlBool(out, "bFull", object.cargoPod.full, child);
}

// Both entries are unconditional: the timer is kept even while the life limit is off.
void writeDebris(std::ostream& out, const EditorObjectRecord& object)
{
    writeXmlBool(out, "bLimitLife", object.debris.limitLife, child);
    writeXmlReal(out, "lifeTimer", object.debris.lifeTimer, child);
}

void writeGate(std::ostream& out, const EditorObjectRecord& object)
{
    writeIfPositive(out, "firstEndDistanceFromGate", object.gate.firstEndDistanceFromGate);
}

// The flag is a negative one, so the entry shows up only as false, for a mine whose life is
// limited.
void writeMine(std::ostream& out, const EditorObjectRecord& object)
{
    writeIfOff(out, "bNoLifeLimit", object.mine.noLifeLimit);
}

// The target goes out as the name held in the record, not as a link to the object, so it has to
// match that object's own name entry to be found again.
void writeShip(std::ostream& out, const EditorObjectRecord& object)
{
    const EditorObjectRecord::Ship& ship = object.ship;
    writeIfOn(out, "bPlayerShip", ship.playerShip);
    writeIfOn(out, "bCommandShip", ship.commandShip);
    writeIfOff(out, "bAIActive", ship.aiActive);
    writeXmlString(out, "target", ship.targetName, child);
    writeIfOff(out, "bCanHavePilotName", ship.canHavePilotName);
}

void writeStation(std::ostream& out, const EditorObjectRecord& object)
{
    writeXmlString(out, "parent", object.station.parentName, child);
    writeIfOff(out, "bIsActive", object.station.active);
}

// One row of the table below; the element text serves for both the opening and the closing tag.
struct WrittenKind
{
    ObjectType kind;
    const char* element;
    KindWriter writeChildren;
};

// This list decides which kinds can be saved. A kind without a row is skipped by writeObject
// without any message, so a new placeable kind needs its row here.
const WrittenKind writtenKinds[] = {
    {ObjectType::Sun, "sun_Object", writeNoChildren},
    {ObjectType::Planet, "planet_Object", writeNoChildren},
    {ObjectType::Station, "station_Object", writeStation},
    {ObjectType::Gate, "gate_Object", writeGate},
    {ObjectType::AsteroidBase, "asteroidBase_Object", writeAsteroidBase},
    {ObjectType::Ship, "ship_Object", writeShip},
    {ObjectType::Other, "other_Object", writeNoChildren},
    {ObjectType::CargoPod, "cargoPod_Object", writeCargoPod},
    {ObjectType::Asteroid, "asteroid_Object", writeNoChildren},
    {ObjectType::Mine, "mine_Object", writeMine},
    {ObjectType::Debris, "debris_Object", writeDebris},
};

// Null means the kind has no row, which both callers check. Otherwise the pointer refers to the
// static table and stays valid.
const WrittenKind* findWrittenKind(ObjectType kind)
{
    for (const WrittenKind& entry : writtenKinds)
        if (entry.kind == kind)
            return &entry;
    return nullptr;
}

bool hasOptionsLines(StartKind startKind)
{
    return startKind == StartKind::InstantActionMod || startKind == StartKind::ArenaStart;
}

} // namespace

// Uses the same table as writeObject, so the name given out is the one that gets written.
const char* ScenarioWriter::elementName(ObjectType kind)
{
    const WrittenKind* entry = findWrittenKind(kind);
    return entry ? entry->element : "";
}

// The start kind is passed separately because the scenario does not hold it; it affects the
// environment entries alone.
void ScenarioWriter::write(std::ostream& out, const Scenario& scenario, StartKind startKind) const
{
    writeXmlLine(out, "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    writeEnvironment(out, scenario.environment, startKind);
    for (const EditorObjectRecord& object : scenario.objects)
        writeObject(out, object);
    for (const EnemySpawnerRecord& spawner : scenario.spawners)
        writeSpawner(out, spawner);
    writeXmlVector3(out, "cameraPosition", scenario.cameraPosition, top);
    writeXmlQuaternion(out, "cameraOrientation", scenario.cameraOrientation, top);
}

void ScenarioWriter::writeEnvironment(std::ostream& out, const ScenarioEnvironment& environment,
                                      StartKind startKind) const
{
    writeXmlVector3(out, "lightPosition", environment.lightPosition, top);
    writeXmlVector3(out, "mainDiffuse", environment.mainDiffuse, top);
    writeXmlVector3(out, "mainAmbient", environment.mainAmbient, top);
    if (environment.dust) {
        writeXmlOpenTag(out, "dustCloud_Object", top);
        // A dust cloud without an identifier falls back to this one, so the element is not written
        // with an empty identifier.
        writeXmlString(out, "objectID", environment.dustIdentifier.empty() ? "fullCDC01" : environment.dustIdentifier,
                       child);
        // The helper is given the name with a leading slash, which turns the tag into the closing
        // one.
        writeXmlOpenTag(out, "/dustCloud_Object", top);
    }
    writeXmlBool(out, "bMusic", environment.music, top);
    writeXmlString(out, "shipModeBackground", environment.shipModeBackground, top);
    writeXmlString(out, "tacticalBackground", environment.tacticalBackground, top);
    if (environment.noTactical)
        writeXmlBool(out, "bNoTactical", true, top);
    if (environment.noShipChange)
        writeXmlBool(out, "bNoShipChange", true, top);
    writeXmlString(out, "researchFile", environment.researchFile, top);
    writeXmlString(out, "startType", startTypeToText(static_cast<int>(startKind)), top);
    writeXmlBool(out, "bHostileStart", environment.hostileStart, top);
    // Leaves early for all other start kinds, so an entry meant for every start has to be written
    // above this point.
    if (!hasOptionsLines(startKind))
        return;
    writeXmlBool(out, "bMustResearch", environment.mustResearch, top);
    writeXmlBool(out, "bMaxUnitCap", environment.maxUnitCap, top);
    writeXmlBool(out, "bCommandShipFullyUpgraded", environment.commandShipFullyUpgraded, top);
    writeXmlBool(out, "bShipActiveUpgradeHandlerFullyUpgraded", environment.commandShipFullyUpgraded, top);
}

void ScenarioWriter::writeObject(std::ostream& out, const EditorObjectRecord& object) const
{
    const WrittenKind* entry = findWrittenKind(object.kind);
    // Tested before the opening tag goes out, so a skipped object leaves no half-written element
    // behind.
    if (!entry)
        return;
    writeXmlOpenTag(out, entry->element, top);
    writeCommon(out, object);
    entry->writeChildren(out, object);
    writeXmlOpenTag(out, std::string("/") + entry->element, top);
}

void ScenarioWriter::writeCommon(std::ostream& out, const EditorObjectRecord& object) const
{
    writeXmlString(out, "objectID", object.objectID, child);
    writeXmlString(out, "name", object.name, child);
    writeXmlQuaternion(out, "orientation", object.orientation, child);
    writeXmlVector3(out, "position", object.position, child);
    writeXmlString(out, "faction", factionIdentifier(object.faction), child);
    // These come from separate fields of the record and are written in addition to the
    // orientation, which is never left out.
    writeAngle(out, "yaw", object.yaw);
    writeAngle(out, "pitch", object.pitch);
    writeAngle(out, "roll", object.roll);
    // An exact comparison, unlike the one for angles: even a very small velocity is written.
    if (object.linearVelocity != Ogre::Vector3::ZERO)
        writeXmlVector3(out, "linearVelocity", object.linearVelocity, child);
    if (object.angularVelocity != Ogre::Vector3::ZERO)
        writeXmlVector3(out, "angularVelocity", object.angularVelocity, child);
    if (object.healthAsPercent < fullHealth)
        writeXmlReal(out, "healthAsPercent", object.healthAsPercent, child);
    writeIfOn(out, "bMustSurvive", object.mustSurvive);
    writeIfOn(out, "bUnlock", object.unlock);
    writeIfOff(out, "bAutoRotate", object.autoRotate);
    writeXmlBool(out, "bActivateOnDamage", object.activateOnDamage, child);
}

void ScenarioWriter::writeSpawner(std::ostream& out, const EnemySpawnerRecord& spawner) const
{
    writeXmlOpenTag(out, "enemy_Object", top);
    writeXmlString(out, "objectID", spawner.objectID, child);
    writeXmlVector3(out, "spawnPosition", spawner.position, child);
    writeXmlQuaternion(out, "orientation", spawner.orientation, child);
    writeXmlString(out, "faction", factionIdentifier(spawner.faction), child);
    writeXmlReal(out, "spawnTimer", spawner.spawnTimer, child);
    if (spawner.timeTillSpawn > 0)
        writeXmlReal(out, "timeTillSpawn", spawner.timeTillSpawn, child);
    // Without its definition every count is written, so none is lost.
    const EnemySpawner_LibraryObject* definition = library.getEnemySpawner(hashString(spawner.objectID));
    // The zeroed counts only stand in when there is no definition; the loop then ignores them.
    const EnemySpawnerRecord::Counts defaults =
        definition ? definitionCounts(*definition) : EnemySpawnerRecord::Counts{};
    // Only differences from the definition are stored. With defaults 3 and 0 and counts 3 and 2,
    // just the second is written; without a definition both are. Keys and counts are matched by
    // index, so their order must stay the same.
    for (std::size_t i = 0; i < spawner.counts.size(); ++i)
        if (!definition || spawner.counts[i] != defaults[i])
            writeXmlInt(out, spawnerCountKeys()[i], spawner.counts[i], child);
    writeXmlOpenTag(out, "/enemy_Object", top);
}

// The record holds the faction as a number, while the file needs the identifier text. A null
// lookup result gives an empty text.
std::string ScenarioWriter::factionIdentifier(std::uint32_t faction) const
{
    const Faction_LibraryObject* definition = library.getFaction(faction);
    return definition ? definition->objectID : "";
}
