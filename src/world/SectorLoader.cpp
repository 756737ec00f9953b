/*
 * Turns a sector document into world objects in two stages. loadSector reads the settings, then
 * takes the elements kind by kind, has the world build each object, applies its attributes and
 * removes the element from the document. Many of the objects are kept with their elements until
 * finishSectorLoad, which runs the finishing steps once the whole sector stands and then drops the
 * pairs. The elements must therefore stay valid between the two calls, and a kept object destroyed
 * in between has to be passed to forget. Elements that yield no object for want of a definition
 * are listed as skipped and do not stop the load.
 */
#include "world/SectorLoader.h"
#include "framework/SceneHelpers.h"

#include "data/DataLibrary.h"
#include "data/Mine_LibraryObject.h"
#include "data/PlainSky.h"
#include "data/UnlockManager.h"
#include "objects/AreaOfEffectObject.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/Debris.h"
#include "objects/DistantSun.h"
#include "objects/DustCloud.h"
#include "objects/EnemySpawner.h"
#include "objects/Gate.h"
#include "objects/OtherPhysicalObject.h"
#include "objects/Planet.h"
#include "objects/Sun.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "weapons/Mine.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float skyDistance = 5000;
// A sector that asks for music gets the first selection, faded in over five seconds.
constexpr int sectorMusicTrack = 1;
constexpr float sectorMusicFade = 5;
const Ogre::Vector3 defaultAmbient(0.175f, 0.175f, 0.175f);

void applySky(Ogre::SceneManager* scene, const std::string& material)
{
    // Without its material (a headless run, a mistyped name) the scene keeps no sky box.
    if (!scene || !materialExists(material))
        return;
    // Drawn first, the box writes no depth, so objects farther away than its 5000 units still
    // appear in front of it.
    scene->setSkyBox(true, material, skyDistance, true, Ogre::Quaternion::IDENTITY,
                     Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
}

// A missing element leaves the flag as the caller set it, which is how the defaults in
// readSectorSettings survive; readVector and readText follow the same rule.
void readFlag(const XmlNode* parent, const char* name, bool& flag)
{
    if (const XmlNode* element = findChild(parent, name))
        flag = readXmlBool(element);
}

void readVector(const XmlNode* parent, const char* name, Ogre::Vector3& vector)
{
    if (const XmlNode* element = findChild(parent, name))
        vector = readXmlVector3(element);
}

void readText(const XmlNode* parent, const char* name, std::string& text)
{
    if (const XmlNode* element = findChild(parent, name))
        text = readXmlString(element);
}

} // namespace

// The order matters where one kind refers to another: stations look up their parent among the
// asteroid bases, so bases come first, and the environment comes last because it asks whether any
// sun was made. Skipped or rejected elements do not change the result, which is true in every
// case. finishSectorLoad must follow to complete the kept objects.
bool SectorLoader::loadSector(XmlDocumentNode& document, const std::string& sourceName)
{
    source = sourceName;
    checks.setSource(sourceName);
    readSectorSettings(document);
    loadDustClouds(document);
    loadEnemySpawners(document);
    loadSuns(document);
    loadDistantSuns(document);
    loadPlanets(document);
    loadAsteroidBases(document);
    advanceLoadingBar(0.3f);
    loadStations(document);
    advanceLoadingBar(0.4f);
    loadGates(document);
    advanceLoadingBar(0.5f);
    loadShips(document);
    advanceLoadingBar(0.6f);
    loadAsteroids(document);
    loadCargoPods(document);
    loadOthers(document);
    loadDebris(document);
    loadMines(document);
    loadAreaOfEffects(document);
    applySectorEnvironment();
    return true;
}

void SectorLoader::advanceLoadingBar(float progress)
{
    if (world.getGameState())
        world.getGameState()->advanceLoadingBar(progress);
}

// The settings start afresh, so nothing of a previously loaded sector shows through. The defaults
// written next stand unless the document holds an element of that name.
void SectorLoader::readSectorSettings(XmlDocumentNode& document)
{
    SectorSettings& settings = world.getSettings();
    settings = SectorSettings();
    settings.shipModeBackground = plainSkyMaterial;
    settings.tacticalBackground = "Overworld/Background";
    settings.mainAmbient = defaultAmbient;
    readText(&document, "shipModeBackground", settings.shipModeBackground);
    readText(&document, "tacticalBackground", settings.tacticalBackground);
    readText(&document, "dustSystem", settings.dustSystem);
    // Gravity goes straight to the physics and not into the settings, so without this element the
    // physics keeps the gravity it already has.
    if (const XmlNode* gravity = findChild(&document, "gravity")) {
        Ogre::Vector3 value = readXmlVector3(gravity);
        checks.magnitude(value, SectorValueCheck::maxLinearSpeed, gravity, "gravity");
        world.getPhysics()->setGravity(value);
    }
    readFlag(&document, "bMustResearch", settings.bMustResearch);
    readFlag(&document, "bMaxUnitCap", settings.bMaxUnitCap);
    readFlag(&document, "bShipActiveUpgradeHandlerFullyUpgraded", settings.bShipActiveUpgradeHandlerFullyUpgraded);
    readFlag(&document, "bHostileStart", settings.bHostileStart);
    readVector(&document, "lightPosition", settings.lightPosition);
    readVector(&document, "mainAmbient", settings.mainAmbient);
    readVector(&document, "mainDiffuse", settings.mainDiffuse);
    readVector(&document, "mainSpecular", settings.mainSpecular);
    readFlag(&document, "bMusic", settings.bMusic);
}

// Runs one reader over the elements of one kind directly under the document and ignores what the
// reader returns. A reader may store the element pointer, but must leave the removal to this loop.
template <class Read>
void SectorLoader::loadEach(XmlDocumentNode& document, const char* elementName, Read read)
{
    // Each element is taken in document order and removed once read. The next one is found from the current
    // one rather than from the top again, since elements of other kinds may lie before it: a sector of many
    // interleaved kinds would otherwise be scanned once per element.
    XmlNode* element = document.first_node(elementName);
    while (element) {
        // The sibling has to be fetched before remove_node unlinks the current element, or the
        // walk would lose its place.
        XmlNode* next = element->next_sibling(elementName);
        read(element);
        document.remove_node(element);
        element = next;
    }
}

// Records an element that gave no object. The entry text is also the key for duplicates: ten ships
// of one unknown objectID in one source make a single entry and a single warning. The null pointer
// it returns lets a reader report and leave in one statement, with the same return type on all its
// paths.
std::nullptr_t SectorLoader::skip(const XmlNode* element)
{
    const std::string entry = source + ": " + element->name() + " \"" + readChildXmlString(element, "objectID") + "\"";
    if (!skippedKeys.insert(entry).second)
        return nullptr;
    skipped.push_back(entry);
    if (Ogre::LogManager* log = Ogre::LogManager::getSingletonPtr())
        log->logWarning("Sector element skipped, its definition is unknown: " + entry);
    return nullptr;
}

// The element is stored twice: in the object itself, and in kept, which preserves the load order
// for the finishing pass. finishSectorLoad clears both.
void SectorLoader::keep(PhysicalObject* object, XmlNode* element)
{
    object->setXmlNode(element);
    kept.emplace_back(object, element);
}

void SectorLoader::loadDustClouds(XmlDocumentNode& document)
{
    loadEach(document, "dustCloud_Object", [this](XmlNode* element) {
        DataLibrary* library = world.getLibrary();
        // The factory takes the definition itself and not its identifier, so it is looked up here;
        // without a library every cloud is skipped.
        DustCloud_LibraryObject* definition =
            library ? library->getDustCloud(hashString(readChildXmlString(element, "objectID"))) : nullptr;
        if (!definition)
            return skip(element);
        world.getFactories().createDustCloud(definition);
        return nullptr;
    });
}

void SectorLoader::loadEnemySpawners(XmlDocumentNode& document)
{
    loadEach(document, "enemy_Object", [this](XmlNode* element) {
        Ogre::Vector3 position = readChildXmlVector3(element, "spawnPosition");
        // A rejected position drops the element without calling skip, which is meant for unknown
        // definitions.
        if (!checks.position(position, element, "spawnPosition"))
            return nullptr;
        EnemySpawner* spawner =
            world.getFactories().createEnemySpawner(hashString(readChildXmlString(element, "faction")), position,
                                                    hashString(readChildXmlString(element, "objectID")));
        if (!spawner)
            return skip(element);
        spawner->read(element);
        const Ogre::Quaternion orientation = readChildXmlQuaternion(element, "orientation");
        // Gates are loaded after the spawners, so the gate is named by the hash of its identifier
        // rather than by a pointer.
        if (const XmlNode* gateId = findChild(element, "gateID"))
            spawner->bindGate(hashString(readXmlString(gateId)), orientation);
        spawner->bindDefaultGate(orientation);
        return nullptr;
    });
}

// Suns, like planets, are complete once their attributes are applied; they are not kept and take
// no part in the finishing pass.
void SectorLoader::loadSuns(XmlDocumentNode& document)
{
    loadEach(document, "sun_Object", [this](XmlNode* element) {
        const std::optional<ObjectCreationRecord> record = readRecord(element);
        if (!record)
            return nullptr;
        Sun* sun =
            world.getFactories().createSun(record->name, record->displayName, record->objectID, record->position);
        if (!sun)
            return skip(element);
        applyObjectAttributes(sun, *record);
        return nullptr;
    });
}

// Only the identifier, position and orientation of the record are used: a distant sun gets no name
// and none of the shared attributes, such as health or unlocking.
void SectorLoader::loadDistantSuns(XmlDocumentNode& document)
{
    loadEach(document, "distantSun_Object", [this](XmlNode* element) {
        const std::optional<ObjectCreationRecord> record = readRecord(element);
        if (!record)
            return nullptr;
        DistantSun* sun = world.getFactories().addDistantSun(record->objectID, record->position, record->orientation);
        if (!sun)
            return skip(element);
        // Read as an integer: "2.5" scales by 2.
        if (const XmlNode* scale = findChild(element, "worldScale")) {
            auto value = static_cast<float>(readXmlInt(scale));
            checks.scale(value, element);
            sun->setScale(static_cast<int>(value));
        }
        return nullptr;
    });
}

void SectorLoader::loadPlanets(XmlDocumentNode& document)
{
    loadEach(document, "planet_Object", [this](XmlNode* element) {
        const std::optional<ObjectCreationRecord> record = readRecord(element);
        if (!record)
            return nullptr;
        Planet* planet = world.getFactories().addPlanet(record->name, record->displayName, record->objectID,
                                                        record->orientation, record->position, record->faction);
        if (!planet)
            return skip(element);
        applyObjectAttributes(planet, *record);
        return nullptr;
    });
}

void SectorLoader::loadAsteroidBases(XmlDocumentNode& document)
{
    loadEach(document, "asteroidBase_Object", [this](XmlNode* element) {
        const std::optional<ObjectCreationRecord> record = readRecord(element);
        if (!record)
            return nullptr;
        // The flag before the last argument is derived from the faction: false for faction 0, true
        // for any other.
        AsteroidBase* base = world.getFactories().createAsteroidBase(
            record->name, record->displayName, record->objectID, record->orientation, record->position,
            record->faction != 0, record->faction);
        if (!base)
            return skip(element);
        applyObjectAttributes(base, *record);
        // The force plan and base keys are read at once; the built record waits for finishObject,
        // which reads it from the kept element.
        base->loadForcePlan(element);
        base->loadBaseKeys(element);
        keep(base, element);
        return nullptr;
    });
}

void SectorLoader::loadStations(XmlDocumentNode& document)
{
    loadEach(document, "station_Object", [this](XmlNode* element) {
        const std::optional<ObjectCreationRecord> record = readRecord(element);
        if (!record)
            return nullptr;
        // The parent stays null when the element names none, or names a base that is not in the
        // world. Bases of this sector can be found only because loadSector has already loaded
        // them.
        Base* parent = nullptr;
        if (const XmlNode* parentName = findChild(element, "parent"))
            if (AsteroidBase* base = world.getQueries().findAsteroidBaseByName(readXmlString(parentName)))
                parent = &base->getBase();
        // A station saved during its build-up comes back under construction; map files place built ones.
        const XmlNode* builtFlag = findChild(element, "bBuiltFlag");
        const bool built = !builtFlag || readXmlBool(builtFlag);
        Station* station =
            world.getFactories().createStation(parent, record->name, record->displayName, built, record->objectID,
                                               record->orientation, record->position, record->faction);
        if (!station)
            return skip(element);
        applyObjectAttributes(station, *record);
        if (const XmlNode* miner = findChild(element, "bMiner"))
            station->setMiningPlatform(readXmlBool(miner));
        // Placed damaged, it shows its damage at once, not only after its next hit.
        station->startDamageEffects();
        keep(station, element);
        return nullptr;
    });
}

// A gate is only placed here; finishLoading completes it from the kept element, after the asteroid
// bases have read their built records.
void SectorLoader::loadGates(XmlDocumentNode& document)
{
    loadEach(document, "gate_Object", [this](XmlNode* element) {
        const std::optional<ObjectCreationRecord> record = readRecord(element);
        if (!record)
            return nullptr;
        Gate* gate = world.getFactories().createGate(record->name, record->displayName, record->faction,
                                                     record->position, record->orientation, record->objectID);
        if (!gate)
            return skip(element);
        applyObjectAttributes(gate, *record);
        keep(gate, element);
        return nullptr;
    });
}

void SectorLoader::loadShips(XmlDocumentNode& document)
{
    loadEach(document, "ship_Object", [this](XmlNode* element) {
        const std::optional<ObjectCreationRecord> record = readRecord(element);
        if (!record)
            return nullptr;
        const bool playerShip = readChildXmlBool(element, "bPlayerShip");
        Ship* ship = world.getFactories().createShip(record->name, record->displayName, record->objectID, playerShip,
                                                     record->orientation, record->position, record->faction);
        if (!ship)
            return skip(element);
        // Set before assignPilotName, so the ship already carries the element's choice when a
        // pilot name is assigned.
        if (const XmlNode* pilot = findChild(element, "bCanHavePilotName"))
            ship->setMayCarryPilotName(readXmlBool(pilot));
        world.getFactories().assignPilotName(ship);
        applyObjectAttributes(ship, *record);
        // As for stations, the effects start only after applyObjectAttributes has set the health
        // fraction.
        ship->startDamageEffects();
        // A sector file's ship flies itself unless it is the player's, or its element says otherwise.
        const XmlNode* aiActive = findChild(element, "bAIActive");
        ship->setAIActive(aiActive ? readXmlBool(aiActive) : !playerShip);
        readObjectVelocities(ship, element);
        keep(ship, element);
        return nullptr;
    });
}

void SectorLoader::loadAsteroids(XmlDocumentNode& document)
{
    loadEach(document, "asteroid_Object", [this](XmlNode* element) {
        const std::optional<ObjectCreationRecord> record = readRecord(element);
        if (!record)
            return nullptr;
        Asteroid* asteroid = world.getFactories().addAsteroid(record->name, record->displayName, record->objectID,
                                                              record->orientation, record->position, false);
        if (!asteroid)
            return skip(element);
        applyObjectAttributes(asteroid, *record);
        readObjectVelocities(asteroid, element);
        // finishObject has no step for asteroids, debris or other objects; keeping them leaves
        // them their element until finishSectorLoad clears it.
        keep(asteroid, element);
        return nullptr;
    });
}

void SectorLoader::loadCargoPods(XmlDocumentNode& document)
{
    loadEach(document, "cargoPod_Object", [this](XmlNode* element) {
        const std::optional<ObjectCreationRecord> record = readRecord(element);
        if (!record)
            return nullptr;
        CargoPod* pod = world.getFactories().addCargoPod(record->name, record->displayName, record->orientation,
                                                         record->position, record->objectID, record->faction);
        if (!pod)
            return skip(element);
        // bFull decides only whether fillCargo runs; the pod gets its element once more in
        // finishLoading, as the last kind to be finished.
        if (readChildXmlBool(element, "bFull"))
            pod->fillCargo();
        applyObjectAttributes(pod, *record);
        readObjectVelocities(pod, element);
        keep(pod, element);
        return nullptr;
    });
}

void SectorLoader::loadOthers(XmlDocumentNode& document)
{
    loadEach(document, "other_Object", [this](XmlNode* element) {
        const std::optional<ObjectCreationRecord> record = readRecord(element);
        if (!record)
            return nullptr;
        OtherPhysicalObject* other =
            world.getFactories().addOtherObject(record->name, record->displayName, record->orientation,
                                                record->position, record->objectID, record->faction);
        if (!other)
            return skip(element);
        applyObjectAttributes(other, *record);
        readObjectVelocities(other, element);
        keep(other, element);
        return nullptr;
    });
}

void SectorLoader::loadDebris(XmlDocumentNode& document)
{
    loadEach(document, "debris_Object", [this](XmlNode* element) {
        const std::optional<ObjectCreationRecord> record = readRecord(element);
        if (!record)
            return nullptr;
        Debris* piece = world.getFactories().addDebris(record->name, record->objectID, record->orientation,
                                                       record->position, record->faction, false, false);
        if (!piece)
            return skip(element);
        applyObjectAttributes(piece, *record);
        // A life of NaN or infinity is ignored, and the piece keeps the life the factory gave it.
        // The limit flag below is read independently, so either element may appear without the
        // other.
        if (const XmlNode* life = findChild(element, "lifeTimer"); life && std::isfinite(readXmlReal(life)))
            piece->setLife(readXmlReal(life));
        if (const XmlNode* limit = findChild(element, "bLimitLife"))
            piece->setLifeLimited(readXmlBool(limit));
        readObjectVelocities(piece, element);
        keep(piece, element);
        return nullptr;
    });
}

void SectorLoader::loadMines(XmlDocumentNode& document)
{
    loadEach(document, "mine_Object", [this](XmlNode* element) {
        const std::optional<ObjectCreationRecord> record = readRecord(element);
        if (!record)
            return nullptr;
        // createMine needs the definition's initial life, so an unknown definition has to end
        // here, before the mine is requested.
        Mine_LibraryObject* definition = library ? library->getMine(record->objectID) : nullptr;
        if (!definition)
            return skip(element);
        // A sector mine has no owner object: it takes its faction from the element.
        Mine* mine = world.getFiring().createMine(record->objectID, nullptr, Ogre::Vector3::ZERO, record->orientation,
                                                  record->position, definition->initialLife);
        if (!mine)
            return skip(element);
        // A missing bNoLifeLimit counts as true, so a placed mine has no life limit unless the
        // element says false.
        const XmlNode* noLimit = findChild(element, "bNoLifeLimit");
        mine->setNoLifeLimit(noLimit ? readXmlBool(noLimit) : true);
        applyObjectAttributes(mine, *record);
        mine->setFactionById(record->faction);
        readObjectVelocities(mine, element);
        return nullptr;
    });
}

void SectorLoader::loadAreaOfEffects(XmlDocumentNode& document)
{
    loadEach(document, "areaOfEffect_Object", [this](XmlNode* element) {
        Ogre::Vector3 position = readChildXmlVector3(element, "position");
        Ogre::Vector3 size = readChildXmlVector3(element, "fieldSize");
        // An area is built without a record, so no name is read or made unique, and of its two
        // vectors only the position can reject it. The result of the size check does not stop the
        // creation.
        if (!checks.position(position, element))
            return nullptr;
        checks.magnitude(size, SectorValueCheck::maxCoordinate, element, "fieldSize");
        AreaOfEffectObject* field = world.getFactories().createAreaOfEffect(
            hashString(readChildXmlString(element, "objectID")), position, size);
        return field ? nullptr : skip(element);
    });
}

// Passes the record's shared attributes on to an object already created. Flags without a matching
// "has" field are only ever switched on: a false value leaves what the factory set. Activity and
// gravity hop have such a field, so for them a false is passed on too.
void SectorLoader::applyObjectAttributes(PhysicalObject* object, const ObjectCreationRecord& record)
{
    if (record.hasActive)
        object->setActive(record.bActive);
    if (record.bActivateOnDamage)
        object->setActivateOnDamage(true);
    if (record.bMustSurvive)
        object->setMustSurvive(true);
    if (record.bCritical)
        object->setCritical(true);
    if (record.bUnlock && unlocks)
        unlocks->unlock(record.objectID, object->getObjectType(), object->getFactionType() == FactionType::Player);
    // The value is a fraction despite its name: 0.25 leaves a quarter of the health, and 1 or more
    // leaves the object as the factory made it.
    if (record.healthAsPercent < 1)
        object->setHealthFraction(record.healthAsPercent);
    if (record.hasGravityHop)
        object->setGravityHop(record.bGravityHop);
}

// The two velocities are independent, and a missing element leaves the object's present one in
// place. Each has its own speed limit, checked before the value reaches the object.
void SectorLoader::readObjectVelocities(PhysicalObject* object, const XmlNode* element)
{
    if (const XmlNode* linear = findChild(element, "linearVelocity")) {
        Ogre::Vector3 velocity = readXmlVector3(linear);
        checks.magnitude(velocity, SectorValueCheck::maxLinearSpeed, element, "linearVelocity");
        object->setLinearVelocity(velocity);
    }
    if (const XmlNode* angular = findChild(element, "angularVelocity")) {
        Ogre::Vector3 velocity = readXmlVector3(angular);
        checks.magnitude(velocity, SectorValueCheck::maxAngularSpeed, element, "angularVelocity");
        object->setAngularVelocity(velocity);
    }
}

// Gives the attributes of an element, or nothing when the checks refuse them; the caller then
// drops the element without calling skip. The name test also sees objects loaded earlier from the
// same document, since each is created before the next element is read.
std::optional<ObjectCreationRecord> SectorLoader::readRecord(const XmlNode* element)
{
    ObjectCreationRecord record = readObjectAttributes(element);
    if (!checks.record(record, element))
        return std::nullopt;
    // Engine names are made from object names, so a name already taken gets a unique one; the name shown
    // stays the one the file gave.
    if (world.getQueries().findObjectByName(record.name)) {
        // This copy must precede the change of name. A second "Patrol" without a display name is
        // still shown as "Patrol" while its own name gains the suffix; a display name from the
        // file is left alone.
        if (record.displayName.empty())
            record.displayName = record.name;
        record.name += world.getFactories().makeUniqueSuffix();
    }
    return record;
}

void SectorLoader::applySectorEnvironment()
{
    const SectorSettings& settings = world.getSettings();
    applySky(world.getShipSceneManager(), settings.shipModeBackground);
    applySky(world.getTacticalSceneManager(), settings.tacticalBackground);
    const Ogre::ColourValue ambient(settings.mainAmbient.x, settings.mainAmbient.y, settings.mainAmbient.z, 1);
    // Either scene may be absent and is then passed over, as applySky does for the sky.
    for (Ogre::SceneManager* scene : {world.getShipSceneManager(), world.getTacticalSceneManager()})
        if (scene)
            scene->setAmbientLight(ambient);
    // One sun of either sort is enough to keep the fallback lights out.
    if (world.getSuns().empty() && world.getDistantSuns().empty())
        world.createFallbackLights();
    if (settings.bMusic && world.getGameState())
        world.getGameState()->playMusic(sectorMusicTrack, 0, sectorMusicFade);
}

// Completes the kept objects once the whole sector is in the world. The list is walked once per
// kind, so a station listed first still waits for a base listed last, and within a kind the load
// order holds. The steps run here must not call keep or forget, as either would change the list
// under the loop.
void SectorLoader::finishSectorLoad()
{
    // Kind order of the finishing pass: bases, gates, stations, ships, pods; the rest only drop their element.
    for (ObjectType kind :
         {ObjectType::AsteroidBase, ObjectType::Gate, ObjectType::Station, ObjectType::Ship, ObjectType::CargoPod})
        for (auto& [object, element] : kept)
            if (object->getObjectType() == kind)
                finishObject(object, element);
    // Elements are released only after the last kind is done, so an object finished early still
    // has its own while later ones are being finished.
    for (auto& entry : kept)
        entry.first->clearXmlNode();
    kept.clear();
}

// Hands the element to the step that suits the object's kind; the casts rely on getObjectType
// naming the true class. Kinds without a branch are left unchanged.
void SectorLoader::finishObject(PhysicalObject* object, XmlNode* element)
{
    if (object->getObjectType() == ObjectType::CargoPod) {
        static_cast<CargoPod*>(object)->finishLoading(element);
        return;
    }
    if (object->getObjectType() == ObjectType::Gate) {
        static_cast<Gate*>(object)->finishLoading(element);
        return;
    }
    if (object->getObjectType() == ObjectType::AsteroidBase) {
        static_cast<AsteroidBase*>(object)->loadBuiltRecord(element);
        return;
    }
    if (object->getObjectType() == ObjectType::Station) {
        auto* station = static_cast<Station*>(object);
        station->load(element);
        station->finishLoading();
        return;
    }
    // No element is passed: the ship has held its own since keep called setXmlNode, so the
    // elements may not be cleared before this step.
    if (object->getObjectType() == ObjectType::Ship)
        static_cast<Ship*>(object)->loadElement();
}

// Must be called for a kept object destroyed before finishSectorLoad, which would otherwise use a
// dead pointer. Only addresses are compared, so the object itself is not touched, and one that was
// never kept changes nothing.
void SectorLoader::forget(const PhysicalObject* object)
{
    kept.erase(std::remove_if(kept.begin(), kept.end(), [object](const auto& entry) { return entry.first == object; }),
               kept.end());
}
