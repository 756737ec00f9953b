#include "world/WorldFactory.h"

#include "ai/FormationList.h"
#include "data/DataLibrary.h"
#include "data/Debris_LibraryObject.h"
#include "data/UnlockManager.h"
#include "framework/Faction.h"
#include "framework/FileHelpers.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "objects/AreaOfEffectObject.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/Debris.h"
#include "objects/DistantSun.h"
#include "objects/DustCloud.h"
#include "objects/EnemySpawner.h"
#include "objects/ExplosionManager.h"
#include "objects/Gate.h"
#include "objects/OtherPhysicalObject.h"
#include "objects/PhysicalAttachment.h"
#include "objects/Planet.h"
#include "objects/Sun.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/OutOfSectorBase.h"
#include "stations/Station.h"
#include "weapons/Mine.h"
#include "weapons/Missile.h"
#include "weapons/Projectile.h"
#include "world/CallSignPool.h"
#include "world/GameStateLink.h"
#include "world/OverworldLink.h"
#include "world/physics/ForceEffect.h"
#include "world/physics/SpacePhysics.h"

#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>

namespace {

constexpr float departureHandOverDistance = 1000;
constexpr float departureBaseSpeed = 300;
constexpr float leaveSpaceDelay = 5.0f;
constexpr float ransomMessageSeconds = 10;
constexpr int ransomDenyerReputation = 3;
constexpr int ransomPayerReputation = -5;

bool materialExists(const std::string& name)
{
    return Ogre::MaterialManager::getSingletonPtr() && Ogre::MaterialManager::getSingleton().resourceExists(name);
}

// Erases the first entry equal to the object; true when there was one.
template <class Object>
bool eraseEntry(std::vector<Object*>& list, const void* object)
{
    auto entry = std::find_if(list.begin(), list.end(), [object](Object* o) { return o == object; });
    if (entry == list.end())
        return false;
    list.erase(entry);
    return true;
}

// Takes each entry out from the front, lets `each` act on it, then deletes it through its own kind.
template <class Object, class Each>
void drainList(std::vector<Object*>& list, Each each)
{
    while (!list.empty()) {
        Object* object = list.front();
        list.erase(list.begin());
        each(object);
        delete object;
    }
}

template <class Object>
void deleteAll(std::vector<Object*>& list)
{
    drainList(list, [](Object*) {});
}

} // namespace

WorldFactory::WorldFactory(Ogre::SceneManager* shipSceneManager, Ogre::SceneManager* tacticalSceneManager,
                           GameStateLink* gameState, OverworldLink* overworld, DataLibrary* library,
                           UnlockManager* unlocks)
    : gameState(gameState), overworld(overworld), library(library), unlocks(unlocks),
      shipSceneManager(shipSceneManager), tacticalSceneManager(tacticalSceneManager)
{
    applyBackgrounds();
    if (overworld)
        overworld->setWorld(this);
    physics = std::make_unique<SpacePhysics>(this, shipSceneManager);
    clearMessages();
    callSigns = std::make_unique<CallSignPool>();
    explosions = std::make_unique<ExplosionManager>(this, shipSceneManager, 0);
    formations = std::make_unique<FormationList>();
    resetLeaveSpaceCountdown();
}

WorldFactory::~WorldFactory()
{
    shuttingDown = true;
    deleteAll(dustClouds);
    deleteAll(areaEffects);
    formations.reset();
    deleteAll(outOfSectorBases);
    clearAll();
    gateTravelRecords.discardAll();
    explosions.reset();
    deleteAll(forceEffects);
    callSigns.reset();
    physics.reset();
    // The overworld must not keep a world that is gone.
    if (overworld)
        overworld->setWorld(nullptr);
}

void WorldFactory::applyBackgrounds()
{
    // A sky box needs its material; without it (a headless run, missing content) the scene keeps none.
    if (shipSceneManager && materialExists("Space/Blue_Space"))
        shipSceneManager->setSkyBox(true, "Space/Blue_Space", 100000);
    if (tacticalSceneManager && materialExists("Overworld/Background"))
        tacticalSceneManager->setSkyBox(true, "Overworld/Background", 5000, true, Ogre::Quaternion::IDENTITY,
                                        Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
}

void WorldFactory::clearAll()
{
    auto clearingReferences = [this](PhysicalObject* object) { clearReferencesTo(object); };
    auto leavingFormations = [this](PhysicalObject* ship) {
        clearReferencesTo(ship);
        if (formations)
            formations->onObjectRemoved(ship);
    };
    deleteAll(dustClouds);
    deleteAll(areaEffects);
    deleteAll(enemySpawners);
    pools.deleteAll(clearingReferences);
    drainList(otherObjects, clearingReferences);
    drainList(attachments, clearingReferences);
    drainList(ships, leavingFormations);
    drainList(departingShips, leavingFormations);
    drainList(stations, clearingReferences);
    drainList(asteroidBases, clearingReferences);
    drainList(gates, clearingReferences);
    drainList(cargoPods, clearingReferences);
    drainList(asteroids, clearingReferences);
    drainList(debris, clearingReferences);
    while (!planets.empty()) {
        Planet* planet = planets.back();
        planets.pop_back();
        clearReferencesTo(planet);
        delete planet;
    }
    fallbackLights.clear();
    drainList(suns, clearingReferences);
    deleteAll(distantSuns);
}

// ---------------------------------------------------------------------------------------------------------
// Filing objects

void WorldFactory::insertObject(PhysicalObject* object)
{
    switch (object->getObjectType()) {
    case ObjectType::Sun:
        suns.push_back(static_cast<Sun*>(object));
        break;
    case ObjectType::Planet:
        planets.push_back(static_cast<Planet*>(object));
        break;
    case ObjectType::Station:
        stations.push_back(static_cast<Station*>(object));
        break;
    case ObjectType::Gate:
        gates.push_back(static_cast<Gate*>(object));
        break;
    case ObjectType::AsteroidBase:
        asteroidBases.push_back(static_cast<AsteroidBase*>(object));
        break;
    case ObjectType::Ship:
        ships.push_back(static_cast<Ship*>(object));
        break;
    case ObjectType::Other:
        otherObjects.push_back(static_cast<OtherPhysicalObject*>(object));
        break;
    case ObjectType::CargoPod:
        cargoPods.push_back(static_cast<CargoPod*>(object));
        break;
    case ObjectType::Asteroid:
        asteroids.push_back(static_cast<Asteroid*>(object));
        break;
    case ObjectType::Debris:
        debris.push_back(static_cast<Debris*>(object));
        break;
    case ObjectType::PhysicalAttachment:
        attachments.push_back(static_cast<PhysicalAttachment*>(object));
        break;
    case ObjectType::Missile:
        pools.missilePoolFor(object->getObjectIdHash()).active.push_back(static_cast<Missile*>(object));
        break;
    case ObjectType::Mine:
        pools.minePoolFor(object->getObjectIdHash()).active.push_back(static_cast<Mine*>(object));
        break;
    default:
        break;
    }
}

void WorldFactory::insertObject(DistantSun* sun)
{
    distantSuns.push_back(sun);
}
void WorldFactory::insertObject(OutOfSectorBase* base)
{
    outOfSectorBases.push_back(base);
}
void WorldFactory::insertObject(EnemySpawner* spawner)
{
    enemySpawners.push_back(spawner);
}
void WorldFactory::insertObject(DustCloud* cloud)
{
    dustClouds.push_back(cloud);
}
void WorldFactory::insertObject(AreaOfEffectObject* field)
{
    areaEffects.push_back(field);
}
void WorldFactory::addEncounterProp(PhysicalObject* prop)
{
    encounterProps.push_back(prop);
}

// ---------------------------------------------------------------------------------------------------------
// Frame update

void WorldFactory::update(float seconds)
{
    frameTime = seconds;
    formations->update(frameTime);
    if (gameState && gameState->isPaused())
        return;
    sectorTime += frameTime;
    physics->step(frameTime);
    updateForceEffects();
    updateEnemySpawners();
    for (Sun* sun : suns)
        sun->update(frameTime);
    for (DistantSun* sun : distantSuns)
        sun->update(frameTime);
    for (Planet* planet : planets)
        planet->update(frameTime);
    updateRemovingList(asteroidBases);
    for (OutOfSectorBase* base : outOfSectorBases)
        base->update(frameTime);
    updateRemovingList(stations);
    updateRemovingList(gates);
    updateRemovingList(ships);
    for (DustCloud* cloud : dustClouds)
        cloud->update(frameTime);
    updateDepartingShips();
    updateProjectiles();
    updateMunitions(pools.missiles());
    updateMunitions(pools.mines());
    for (size_t i = 0, n = areaEffects.size(); i < n;) {
        AreaOfEffectObject* field = areaEffects[i];
        if (!field->update(frameTime)) {
            ++i;
            continue;
        }
        if (gameState)
            gameState->onAreaEffectRemoved(field);
        areaEffects.erase(areaEffects.begin() + static_cast<std::ptrdiff_t>(i));
        delete field;
        --n;
    }
    updateRemovingList(otherObjects);
    updateRemovingList(cargoPods);
    updateRemovingList(asteroids);
    updateRemovingList(debris);
    updateRemovingList(attachments);
    explosions->update(frameTime);
    messages.update(frameTime);
    leaveSpaceCountdown -= frameTime;
}

template <class Object>
void WorldFactory::updateRemovingList(std::vector<Object*>& list)
{
    // Objects appended during the walk lie beyond n and are first updated in the next frame.
    for (size_t i = 0, n = list.size(); i < n;) {
        Object* object = list[i];
        if (!object->update(frameTime)) {
            ++i;
            continue;
        }
        finishObject(object);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        delete object;
        --n;
    }
}

void WorldFactory::finishObject(PhysicalObject* object)
{
    object->markRemoved();
    onObjectRemoved(object, false, false);
    if (object->getObjectType() == ObjectType::Ship)
        releaseShipCount(static_cast<Ship*>(object));
}

void WorldFactory::releaseShipCount(Ship* ship)
{
    if (ship->countsAgainstUnitCap())
        decrementShipCountOfClass(ship->getShipClass());
}

void WorldFactory::updateForceEffects()
{
    for (size_t i = 0, n = forceEffects.size(); i < n;) {
        ForceEffect* effect = forceEffects[i];
        if (!effect->update(frameTime)) {
            ++i;
            continue;
        }
        forceEffects.erase(forceEffects.begin() + static_cast<std::ptrdiff_t>(i));
        effect->release();
        delete effect;
        --n;
    }
}

void WorldFactory::updateEnemySpawners()
{
    for (size_t i = 0, n = enemySpawners.size(); i < n;) {
        EnemySpawner* spawner = enemySpawners[i];
        if (!spawner->update(frameTime)) {
            ++i;
            continue;
        }
        delete spawner;
        enemySpawners.erase(enemySpawners.begin() + static_cast<std::ptrdiff_t>(i));
        --n;
    }
}

void WorldFactory::updateDepartingShips()
{
    for (size_t i = 0, n = departingShips.size(); i < n;) {
        Ship* ship = departingShips[i];
        PhysicalObject* gate = ship->getAttachedTo();
        // A ship whose gate was removed has nothing left to fly out of: it has left.
        const float distance = gate ? ship->getPosition().distance(gate->getPosition()) : 0;
        if (!gate || distance > departureHandOverDistance) {
            departingShips.erase(departingShips.begin() + static_cast<std::ptrdiff_t>(i));
            --n;
            onShipLeftThroughGate(ship);
            continue;
        }
        if (ship->getNode())
            ship->getNode()->translate(gate->getOrientation() * Ogre::Vector3(0, 0, departureBaseSpeed + distance) *
                                           frameTime,
                                       Ogre::Node::TS_PARENT);
        ++i;
    }
}

void WorldFactory::updateProjectiles()
{
    for (ProjectilePool& pool : pools.projectiles())
        for (size_t i = 0, n = pool.active.size(); i < n;) {
            if (!pool.active[i]->update(frameTime)) {
                ++i;
                continue;
            }
            returnProjectile(pool, i);
            --n;
        }
}

template <class Munition>
void WorldFactory::updateMunitions(std::vector<MunitionPool<Munition>>& pools)
{
    for (size_t p = 0; p < pools.size(); ++p)
        for (size_t i = 0, n = pools[p].active.size(); i < n;) {
            Munition* munition = pools[p].active[i];
            if (!munition->update(frameTime)) {
                ++i;
                continue;
            }
            munition->markRemoved();
            onObjectRemoved(munition, false, false);
            MunitionPools::returnToIdle(pools[p], i);
            --n;
        }
}

// ---------------------------------------------------------------------------------------------------------
// Removal

void WorldFactory::onObjectRemoved(PhysicalObject* object, bool silent, bool quiet)
{
    if (object->isPlayerKill())
        settleRansom(object);
    formations->onObjectRemoved(object);
    if (gameState)
        gameState->onObjectRemoved(object, quiet);
    clearReferencesTo(object);
    if (!silent)
        spawnDebrisFor(object);
    notifyOverworldRemoved(object);
}

template <class Object>
bool WorldFactory::deleteFromList(std::vector<Object*>& list, PhysicalObject* object)
{
    auto entry = std::find_if(list.begin(), list.end(), [object](Object* o) { return o == object; });
    if (entry == list.end())
        return false;
    Object* found = *entry;
    list.erase(entry);
    delete found;
    return true;
}

void WorldFactory::removeObject(PhysicalObject* object, bool silent, bool quiet)
{
    object->markRemoved();
    onObjectRemoved(object, silent, quiet);
    switch (object->getObjectType()) {
    case ObjectType::Sun:
        deleteFromList(suns, object);
        break;
    case ObjectType::Planet:
        deleteFromList(planets, object);
        break;
    case ObjectType::Station:
        deleteFromList(stations, object);
        break;
    case ObjectType::Gate:
        deleteFromList(gates, object);
        break;
    case ObjectType::AsteroidBase:
        deleteFromList(asteroidBases, object);
        break;
    case ObjectType::Ship:
        if (std::find(ships.begin(), ships.end(), object) != ships.end())
            releaseShipCount(static_cast<Ship*>(object));
        deleteFromList(ships, object);
        break;
    case ObjectType::Other:
        deleteFromList(otherObjects, object);
        break;
    case ObjectType::CargoPod:
        deleteFromList(cargoPods, object);
        break;
    case ObjectType::Asteroid:
        deleteFromList(asteroids, object);
        break;
    case ObjectType::Debris:
        deleteFromList(debris, object);
        break;
    // Munitions go back to their pools and attachments leave their list, so nothing is notified twice.
    case ObjectType::Missile:
    case ObjectType::Mine:
        pools.returnActive(object);
        break;
    case ObjectType::PhysicalAttachment:
        deleteFromList(attachments, object);
        break;
    default:
        break;
    }
}

template <class Object>
bool WorldFactory::removeListedByPointer(std::vector<Object*>& list, Object* object)
{
    if (std::find(list.begin(), list.end(), object) == list.end())
        return false;
    object->markRemoved();
    clearReferencesTo(object);
    if (gameState)
        gameState->onObjectRemovedFromList(object);
    return deleteFromList(list, object);
}

void WorldFactory::removeAsteroid(Asteroid* asteroid)
{
    removeListedByPointer(asteroids, asteroid);
}
void WorldFactory::removeAsteroidBase(AsteroidBase* base)
{
    removeListedByPointer(asteroidBases, base);
}
void WorldFactory::removeCargoPod(CargoPod* pod)
{
    removeListedByPointer(cargoPods, pod);
}
void WorldFactory::removeDebris(Debris* piece)
{
    removeListedByPointer(debris, piece);
}
void WorldFactory::removeGate(Gate* gate)
{
    removeListedByPointer(gates, gate);
}
void WorldFactory::removeStation(Station* station)
{
    removeListedByPointer(stations, station);
}
void WorldFactory::removeSun(Sun* sun)
{
    removeListedByPointer(suns, sun);
}

void WorldFactory::removeShip(Ship* ship)
{
    for (size_t i = 0, n = attachments.size(); i < n;) {
        if (attachments[i]->getMainSubObject() == ship) {
            removeListedByPointer(attachments, attachments[i]);
            --n;
        } else {
            ++i;
        }
    }
    if (std::find(ships.begin(), ships.end(), ship) == ships.end())
        return;
    ship->markRemoved();
    clearReferencesTo(ship);
    removeFromFormationsOf(ship);
    if (gameState)
        gameState->onObjectRemovedFromList(ship);
    releaseShipCount(ship);
    deleteFromList(ships, ship);
}

void WorldFactory::removeAreaOfEffect(AreaOfEffectObject* field)
{
    if (eraseEntry(areaEffects, field))
        delete field;
}

template <class Object, class Pick>
void WorldFactory::removeWhere(std::vector<Object*>& list, Pick pick)
{
    for (size_t i = 0, n = list.size(); i < n;) {
        if (pick(list[i]) && !list[i]->hasSubObjects()) {
            removeListedByPointer(list, list[i]);
            --n;
        } else {
            ++i;
        }
    }
}

void WorldFactory::removeBonusAsteroids()
{
    removeWhere(asteroids, [](Asteroid* asteroid) { return asteroid->hasOreBonus(); });
}

void WorldFactory::removeWorldDebris()
{
    removeWhere(debris, [](Debris* piece) { return piece->isWorldCreated(); });
}

void WorldFactory::dropUnlistedOutOfSectorBases(const std::vector<std::string>& names)
{
    // Nothing refers to a dropped base any more, so it is deleted rather than leaked.
    for (size_t i = 0; i < outOfSectorBases.size();) {
        OutOfSectorBase* base = outOfSectorBases[i];
        if (std::find(names.begin(), names.end(), base->getName()) != names.end()) {
            ++i;
            continue;
        }
        outOfSectorBases.erase(outOfSectorBases.begin() + static_cast<std::ptrdiff_t>(i));
        delete base;
    }
}

void WorldFactory::destroyAttachmentsOf(PhysicalObject* parent, bool quietly)
{
    for (PhysicalAttachment* attachment : attachments) {
        if (attachment->getParent() != parent)
            continue;
        if (quietly)
            attachment->setDestroyed();
        else
            attachment->die();
    }
}

void WorldFactory::clearReferencesTo(PhysicalObject* object)
{
    loader.forget(object);
    fleet.forget(object);
    encounterProps.erase(std::remove(encounterProps.begin(), encounterProps.end(), object), encounterProps.end());
    for (EnemySpawner* spawner : enemySpawners)
        spawner->onObjectRemoved(object);
    for (Ship* ship : ships)
        ship->onObjectRemoved(object);
    // Departing ships use their gate every frame: removing the gate must reach them too.
    for (Ship* ship : departingShips)
        ship->onObjectRemoved(object);
    for (Gate* gate : gates)
        gate->onObjectRemoved(object);
    for (AsteroidBase* base : asteroidBases)
        base->onObjectRemoved(object);
    for (OutOfSectorBase* base : outOfSectorBases)
        base->onObjectRemoved(object);
    for (Station* station : stations)
        station->forgetObject(object);
    for (CargoPod* pod : cargoPods)
        pod->onObjectRemoved(object);
    for (PhysicalAttachment* attachment : attachments)
        attachment->onObjectRemoved(object);
    for (Debris* piece : debris)
        piece->onObjectRemoved(object);
    for (ProjectilePool& pool : pools.projectiles())
        for (Projectile* projectile : pool.active) {
            if (projectile->getOwner() == object)
                projectile->clearOwner();
            if (projectile->getTarget() == object)
                projectile->clearTarget();
        }
    for (auto& pool : pools.missiles())
        for (Missile* missile : pool.active)
            missile->onObjectRemoved(object);
    for (auto& pool : pools.mines())
        for (Mine* mine : pool.active)
            mine->onObjectRemoved(object);
    for (AreaOfEffectObject* field : areaEffects)
        field->onObjectRemoved(object);
    for (ForceEffect* effect : forceEffects)
        effect->forgetObject(object);
    gateTravelRecords.forget(object);
}

void WorldFactory::settleRansom(PhysicalObject* object)
{
    const bool simulator = overworld && overworld->isSimulator();
    if (!simulator) {
        if (unlocks)
            unlocks->advanceUnlockProgress(object->getObjectIdHash(), object->getObjectType());
        if (object->hasPaidRansom()) {
            if (gameState)
                gameState->changePirateReputation(ransomDenyerReputation);
            setEconomyMessage("Killed ransom denyer - pirate reputation increased...", ransomMessageSeconds);
        }
        Faction* player = getPlayerFaction();
        if (player && player->hasPaidRansomObject(object)) {
            if (gameState)
                gameState->changePirateReputation(ransomPayerReputation);
            setEconomyMessage("Killed ransom payer - pirate reputation decreased...", ransomMessageSeconds);
        }
        Faction* own = object->getFaction();
        if (own && own->endPaidRansom())
            setEconomyMessage("Ransom payment nullified...", ransomMessageSeconds);
    }
    if (overworld)
        overworld->payBounty(object);
}

void WorldFactory::notifyOverworldRemoved(PhysicalObject* object)
{
    if (overworld)
        overworld->onSpaceObjectUpdate(object);
}

void WorldFactory::removeFromFormationsOf(Ship* ship)
{
    formations->onShipDestroyed(ship);
}

// ---------------------------------------------------------------------------------------------------------
// Debris

namespace {
// base + a random integer below span per component; the zero vector when span is 0.
Ogre::Vector3 debrisPush(float share, int minimum)
{
    const int span = static_cast<int>(share * 100);
    if (span == 0)
        return Ogre::Vector3::ZERO;
    const int base = minimum * 100;
    const float x = static_cast<float>(base + randomInt(span));
    const float y = static_cast<float>(base + randomInt(span));
    const float z = static_cast<float>(base + randomInt(span));
    return Ogre::Vector3(x, y, z);
}
} // namespace

void WorldFactory::spawnDebrisFor(PhysicalObject* object)
{
    if (!object->isDying() || !object->getDefinition())
        return;
    const std::vector<DebrisSpawnRecord> entries = object->getDefinition()->debrisSpawns;
    if (entries.empty())
        return;
    const Ogre::Quaternion q = object->getOrientation();
    Ogre::Vector3 p = object->getPosition();
    const Ogre::Vector3 v = object->getLocalLinearVelocity();
    const Ogre::Vector3 w = object->getAngularVelocity();
    float sign = 1;
    for (const DebrisSpawnRecord& entry : entries) {
        const std::string name = object->getName() + "debris" + std::to_string(nextDebrisNumber());
        const Debris_LibraryObject* kind = library ? library->getDebris(entry.debrisID) : nullptr;
        Debris* piece = kind ? addDebris(name, entry.debrisID, q, p, kind->faction, false, false) : nullptr;
        if (!piece)
            continue;
        const Debris_LibraryObject* definition = piece->getDebrisDefinition();
        piece->addRelativeLinearVelocity(v +
                                         sign * 0.001f * debrisPush(entry.debrisMomentum, definition->minimumMomentum));
        piece->addAngularVelocity(w + sign * 0.001f * debrisPush(entry.debrisAngular, definition->minimumRotation));
        p += q * Ogre::Vector3(0, 0, 1.1f * piece->getMaxExtent());
        sign = -sign;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Gate departures

void WorldFactory::startDeparture(Ship* ship)
{
    if (eraseEntry(ships, ship))
        departingShips.push_back(ship);
}

void WorldFactory::onShipLeftThroughGate(Ship* ship)
{
    gateTravelRecords.recordDeparture(ship);
}

// ---------------------------------------------------------------------------------------------------------
// Relays

void WorldFactory::setGravity(const Ogre::Vector3& gravity)
{
    physics->setGravity(gravity);
}

void WorldFactory::resetPhysics()
{
    physics->resetGravity();
}

void WorldFactory::resetLeaveSpaceCountdown()
{
    leaveSpaceCountdown = leaveSpaceDelay;
}

ForceEffect* WorldFactory::addForceEffect(PhysicalObject* target, PhysicalObject* anchor, const Ogre::Vector3& offset,
                                          float strength, int kind)
{
    if (kind != GravitySimple)
        return nullptr;
    forceEffects.push_back(new ForceEffect(this, target, anchor, offset, strength, kind));
    return forceEffects.back();
}

void WorldFactory::onObjectCollision(PhysicalObject* object, PhysicalObject* other)
{
    if (gameState)
        gameState->notifyMissionsObjectEvent(object, other);
}

void WorldFactory::reserveCallSign(std::uint32_t hash)
{
    callSigns->reserveCallSign(hash);
}

Faction* WorldFactory::getPlayerFaction() const
{
    return overworld ? overworld->getPlayerFaction() : nullptr;
}

Faction* WorldFactory::findFaction(std::uint32_t factionIdHash) const
{
    if (!overworld)
        return nullptr;
    Faction* found = overworld->findFaction(factionIdHash);
    return found ? found : overworld->getDefaultFaction();
}

bool WorldFactory::isSunLightEnabled() const
{
    return !overworld || overworld->isSunLightPermitted();
}

void WorldFactory::createFallbackLights()
{
    if (isSunLightEnabled())
        fallbackLights.create(shipSceneManager, tacticalSceneManager, settings.lightPosition, settings.mainDiffuse,
                              settings.mainSpecular);
}

bool WorldFactory::loadSectorFile(const std::string& folder, const std::string& mapName, XmlDocument& document)
{
    if (!isPlainFileName(mapName) || !document.load(folder, mapName + ".xml"))
        return false;
    return loadSector(document.document(), joinPath(folder, mapName + ".xml"));
}
