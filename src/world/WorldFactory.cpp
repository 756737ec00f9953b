/*
 * Holds the objects of a sector, steps them each frame and tears them down. insertObject files an
 * object under its kind, update walks the lists and removes whatever reports that it is finished,
 * and clearAll empties the sector. A finished object is marked and announced while it still
 * exists, then leaves its list and is deleted; munitions go back to their pools instead. Code that
 * changes the ship list must also raise shipListVersion, and the largest extent is a cached value
 * that insertions and frames make stale.
 */
#include "world/WorldFactory.h"
#include "framework/SceneHelpers.h"

#include "ai/FormationList.h"
#include "data/DataLibrary.h"
#include "data/Debris_LibraryObject.h"
#include "data/Faction.h"
#include "data/PlainSky.h"
#include "data/UnlockManager.h"
#include "framework/FileHelpers.h"
#include "framework/ListHelpers.h"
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
#include "platform/ParticleSystemManager.h"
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

// Beyond this distance from its gate a departing ship is handed to the gate travel. Until then its
// speed is the base speed plus the distance, so it rises from 300 at the gate to 1300 at the
// hand-over.
constexpr float departureHandOverDistance = 1000;
constexpr float departureBaseSpeed = 300;
constexpr float explosionsPerParticleCount = 100;
// The ship-mode scene's particles; the tactical view's cameras leave them out.
constexpr std::uint32_t shipSceneParticleVisibility = 2;

// Takes each entry out from the front, lets `each` act on it, then deletes it through its own kind. The list is
// turned round once so that each entry leaves from its end: taking every entry from the front would shift the rest
// each time, which makes emptying a long list quadratic.
template <class Object, class Each>
void drainList(std::vector<Object*>& list, Each each)
{
    std::reverse(list.begin(), list.end());
    while (!list.empty()) {
        Object* object = list.back();
        // The entry leaves the list before the callback runs, so code that searches the list from
        // there no longer finds the object about to be deleted.
        list.pop_back();
        each(object);
        delete object;
    }
}

// For entries that need no step before deletion; references that other objects hold to them are
// not cleared here.
template <class Object>
void deleteAll(std::vector<Object*>& list)
{
    drainList(list, [](Object*) {});
}

} // namespace

WorldFactory::WorldFactory(Ogre::SceneManager* shipSceneManager, Ogre::SceneManager* tacticalSceneManager,
                           platform::ParticleSystemManager& particleManager, GameStateLink* gameState,
                           OverworldLink* overworld, DataLibrary* library, UnlockManager* unlocks)
    : gameState(gameState), overworld(overworld), library(library), unlocks(unlocks),
      shipSceneManager(shipSceneManager), tacticalSceneManager(tacticalSceneManager), particleManager(particleManager)
{
    applyBackgrounds();
    // The overworld gets this world before the physics, call signs, explosions and formations
    // below are made, so setWorld must not count on them.
    if (overworld)
        overworld->setWorld(this);
    physics = std::make_unique<SpacePhysics>(this, shipSceneManager);
    messages.clear();
    callSigns = std::make_unique<CallSignPool>();
    explosions = std::make_unique<ExplosionManager>(this, shipSceneManager, false);
    formations = std::make_unique<FormationList>(gameState);
    leaveChecks.resetLeaveSpaceCountdown();
}

// The order matters: clearAll still needs the helpers that clear references, so explosions, call
// signs and physics go after the sector's objects.
WorldFactory::~WorldFactory()
{
    shuttingDown = true;
    sceneResources.destroyNearRangeMarker();
    deleteAll(dustClouds);
    deleteAll(areaEffects);
    // Gone before the ships on purpose: deleteListedObjects tests this pointer, so during
    // destruction the ships are not taken out of formations one by one, while a clearAll in play
    // does that.
    formations.reset();
    // clearAll doesn't touch these bases, so they outlast a cleared sector and need their own
    // deletion here.
    deleteAll(outOfSectorBases);
    clearAll();
    deleteCarriedObjects();
    gateTravel.discardRecords();
    explosions.reset();
    sceneResources.destroyRibbonTrails();
    deleteAll(forceEffects);
    callSigns.reset();
    // Kept until the objects and force effects are deleted, so the physics still exist while their
    // destructors run.
    physics.reset();
    // The overworld must not keep a world that is gone.
    if (overworld)
        overworld->setWorld(nullptr);
}

// Callers may report the economy events of any faction; only those of the player's faction reach
// the message line. Without an overworld there is no player faction and nothing is shown.
void WorldFactory::showEconomyMessage(const std::string& text, float seconds, std::uint32_t factionIdHash)
{
    const Faction* player = getPlayerFaction();
    if (player && player->getIdentifierHash() == factionIdHash)
        messages.set(EconomyLine, text, seconds);
}

void WorldFactory::setExplosionVolume(float particlesCount)
{
    // The clamp comes first because converting a negative float to unsigned is undefined. The cast
    // drops the fraction: 0.5 gives a limit of 50, 1.255 gives 125 and -1 gives 0.
    explosions->setPoolLimit(static_cast<unsigned>(std::max(particlesCount, 0.0f) * explosionsPerParticleCount));
}

// Null without a ship scene or when the manager makes no system, so callers must test the result.
// A system made here is given back through destroyParticleSystem.
platform::ParticleSystem* WorldFactory::createParticleSystem(const std::string& name, const std::string& templateName)
{
    if (!shipSceneManager)
        return nullptr;
    platform::ParticleSystem* system = particleManager.createParticleSystem(name, templateName, shipSceneManager);
    if (!system)
        return nullptr;
    system->setVisibilityFlags(shipSceneParticleVisibility);
    system->setTightBoundingBox(true);
    system->setCastShadows(false);
    setQueryFlagsIgnored(system->getOgreSystem());
    return system;
}

void WorldFactory::destroyParticleSystem(platform::ParticleSystem* system)
{
    if (!system)
        return;
    // Detached first so that no scene node keeps a pointer to a destroyed system.
    if (system->isAttached())
        system->detachFromParent();
    // The system names its own scene manager, so this doesn't depend on which scene it was made
    // in.
    particleManager.destroyParticleSystem(system, system->getSceneManager());
}

void WorldFactory::applyBackgrounds()
{
    // A sky box needs its material; without it (a headless run, missing content) the scene keeps none.
    setShipModeBackground(plainSkyMaterial);
    if (tacticalSceneManager && materialExists("Overworld/Background"))
        tacticalSceneManager->setSkyBox(true, "Overworld/Background", 5000, true, Ogre::Quaternion::IDENTITY,
                                        Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
}

// A material that doesn't exist leaves the present sky box standing; it doesn't clear it.
void WorldFactory::setShipModeBackground(const std::string& material)
{
    if (shipSceneManager && materialExists(material))
        shipSceneManager->setSkyBox(true, material, 100000, true, Ogre::Quaternion::IDENTITY,
                                    Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
}

void WorldFactory::clearAll()
{
    // Every node of the sector goes, so none is searched for among the root's children.
    withRootChildrenDetached(shipSceneManager, [this] {
        // With one scene for both modes the root's children are already detached, so a second,
        // nested detaching is left out.
        if (tacticalSceneManager == shipSceneManager)
            deleteListedObjects();
        else
            withRootChildrenDetached(tacticalSceneManager, [this] { deleteListedObjects(); });
    });
}

// Empties the sector's lists in a fixed order: munitions, other objects and attachments before the
// ships, and ships before stations and gates. Out-of-sector bases and force effects are not
// touched.
void WorldFactory::deleteListedObjects()
{
    // Runs for each object after it has left its list but before it is deleted, so the pointer is
    // still valid while the others let go of it.
    auto clearingReferences = [this](PhysicalObject* object) { clearReferencesTo(object, true); };
    auto leavingFormations = [this](PhysicalObject* ship) {
        clearReferencesTo(ship, true);
        if (formations)
            formations->onObjectRemoved(ship);
    };
    deleteAll(dustClouds);
    deleteAll(areaEffects);
    deleteAll(enemySpawners);
    pools.deleteAll(clearingReferences);
    drainList(otherObjects, clearingReferences);
    drainList(attachments, clearingReferences);
    // Each ship of both lists is released before the first one is deleted, so no release can run
    // into a ship that is already gone.
    for (Ship* ship : ships)
        ship->releaseForTeardown();
    for (Ship* ship : departingShips)
        ship->releaseForTeardown();
    drainList(ships, leavingFormations);
    // One raise covers the whole emptied list. Departing ships are not in that list, so draining
    // them needs none.
    ++shipListVersion;
    drainList(departingShips, leavingFormations);
    drainList(stations, clearingReferences);
    drainList(asteroidBases, clearingReferences);
    drainList(gates, clearingReferences);
    drainList(cargoPods, clearingReferences);
    drainList(asteroids, clearingReferences);
    drainList(debris, clearingReferences);
    // Taken from the back without turning the list round, so planets go in the reverse of their
    // filing order, unlike the lists given to drainList.
    while (!planets.empty()) {
        Planet* planet = planets.back();
        planets.pop_back();
        clearReferencesTo(planet, true);
        delete planet;
    }
    fallbackLights.clear();
    drainList(suns, clearingReferences);
    deleteAll(distantSuns);
}

// ---------------------------------------------------------------------------------------------------------
// Filing objects

float WorldFactory::getLargestObjectExtent()
{
    // A negative value means stale; insertObject and each update set it to -1. The first call
    // after that measures the lists and later calls return the stored result. With nothing to
    // measure the answer is 0.
    if (largestObjectExtent >= 0)
        return largestObjectExtent;
    largestObjectExtent = 0;
    auto take = [this](const auto& list) {
        for (const PhysicalObject* object : list)
            largestObjectExtent = std::max(largestObjectExtent, object->getMaxExtent());
    };
    // Ships, attachments and munitions are not measured, so the result can be smaller than the
    // largest of those.
    take(suns);
    take(planets);
    take(gates);
    take(stations);
    take(asteroidBases);
    take(otherObjects);
    take(cargoPods);
    take(asteroids);
    take(debris);
    return largestObjectExtent;
}

// The list is chosen by the reported type and the casts are unchecked, so getObjectType must agree
// with the object's real class. From then on the lists' owner is this world, which deletes the
// object when it finishes or the sector is cleared.
void WorldFactory::insertObject(PhysicalObject* object)
{
    largestObjectExtent = -1;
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
        ++shipListVersion;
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
        // Missiles and mines are kept in a pool for each object id, not in one list;
        // updateMunitions steps the active part of each pool.
        pools.missilePoolFor(object->getObjectIdHash()).active.push_back(static_cast<Missile*>(object));
        break;
    case ObjectType::Mine:
        pools.minePoolFor(object->getObjectIdHash()).active.push_back(static_cast<Mine*>(object));
        break;
    // An object of another type is filed nowhere, so this call doesn't bring it into update or
    // clearAll.
    default:
        break;
    }
}

// This overload and the ones after it choose the list by the pointer's static type. They leave the
// cached extent alone, since their lists are not measured for it.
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
// update doesn't walk this list, so being noted here doesn't by itself get a prop stepped.
void WorldFactory::addEncounterProp(PhysicalObject* prop)
{
    encounterProps.push_back(prop);
}

// ---------------------------------------------------------------------------------------------------------
// Frame update

void WorldFactory::startDeparture(Ship* ship)
{
    // A ship that isn't in the list, such as one already departing, is left as it is, so a
    // repeated call does nothing.
    auto entry = std::find(ships.begin(), ships.end(), ship);
    if (entry == ships.end())
        return;
    ships.erase(entry);
    ++shipListVersion;
    departingShips.push_back(ship);
    // The departure moves the scene node; the body must follow it instead of pulling it back each step.
    physics->setSyncSuspended(ship, false);
}

// The ship is neither deleted nor announced as removed; the version changes only if it really was
// in the list.
void WorldFactory::takeOutOfShipList(Ship* ship)
{
    if (eraseFirst(ships, ship))
        ++shipListVersion;
}

void WorldFactory::update(float seconds)
{
    frameTime = seconds;
    largestObjectExtent = -1;
    // Formations are updated even while the game is paused; everything after the pause test stands
    // still, the sector's clock included.
    formations->update(frameTime);
    if (gameState && gameState->isPaused())
        return;
    sectorTime += frameTime;
    // The physics step comes before the objects' own updates, so these work with the positions of
    // the current frame.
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
    // Walked after the ship list, so a ship that began its departure earlier in this frame already
    // moves in it.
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
        // The game state hears of the field before it is deleted, while the pointer is still
        // valid. Fields don't pass through finishObject, which is why this loop is written out.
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
    leaveChecks.countDown(frameTime);
}

// An update that returns true means the object is finished. The index then stays put, because the
// next object slides into the freed slot: with three objects and the second done at i = 1, the
// third moves to 1 and n drops to 2. This relies on updates adding objects only at the end.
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

// Does the bookkeeping for an object that is still in its list and still alive; the caller must
// erase and delete it afterwards.
void WorldFactory::finishObject(PhysicalObject* object)
{
    // Marked before the announcement, so those who hear of the removal already see the object as
    // removed.
    object->markRemoved();
    onObjectRemoved(object, false, false);
    if (object->getObjectType() == ObjectType::Ship)
        releaseShipCount(static_cast<Ship*>(object));
    // The ship leaves the list right after this.
    noteShipChange(object);
}

// Null and objects that aren't ships are accepted and change nothing, so callers needn't check the
// type.
void WorldFactory::noteShipChange(const PhysicalObject* object)
{
    if (object && object->getObjectType() == ObjectType::Ship)
        ++shipListVersion;
}

void WorldFactory::releaseShipCount(Ship* ship)
{
    // A ship outside the cap is passed over, or the count of its class would fall for a ship it
    // doesn't include.
    if (ship->countsAgainstUnitCap())
        fleet.decrementShipCountOfClass(ship->getShipClass());
}

void WorldFactory::updateForceEffects()
{
    for (size_t i = 0, n = forceEffects.size(); i < n;) {
        ForceEffect* effect = forceEffects[i];
        if (!effect->update(frameTime)) {
            ++i;
            continue;
        }
        // Off the list before release runs, so nothing that walks the list from there meets an
        // effect that is being let go.
        forceEffects.erase(forceEffects.begin() + static_cast<std::ptrdiff_t>(i));
        effect->release();
        delete effect;
        --n;
    }
}

// Finished spawners are deleted without finishObject, so no removal is announced for them.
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
        // The ship is handed over, not deleted: it leaves this list first, and gateTravel takes it
        // from there. The index stays, as the next ship has moved into its slot.
        if (!gate || distance > departureHandOverDistance) {
            departingShips.erase(departingShips.begin() + static_cast<std::ptrdiff_t>(i));
            --n;
            gateTravel.onShipLeftThroughGate(ship);
            continue;
        }
        // Moves the ship along the gate's own z axis, turned into the parent's space. At 200 units
        // from the gate and a frame of 0.02 seconds the speed is 500, so the ship moves 10 units.
        if (ship->getNode())
            ship->getNode()->translate(gate->getOrientation() * Ogre::Vector3(0, 0, departureBaseSpeed + distance) *
                                           frameTime,
                                       Ogre::Node::TS_PARENT);
        ++i;
    }
}

void WorldFactory::updateProjectiles()
{
    // By index: a canister's burst may make the pool of its sub-projectiles while the pools are stepped.
    auto& all = pools.projectiles();
    for (size_t p = 0; p < all.size(); ++p)
        for (size_t i = 0, n = all[p].active.size(); i < n;) {
            // The pool is looked up anew at each access, because a pool added during this update
            // can move the vector's contents and would leave a held reference dangling.
            if (!all[p].active[i]->update(frameTime)) {
                ++i;
                continue;
            }
            MunitionPools::returnProjectile(all[p], i);
            --n;
        }
}

// Like the projectiles' walk, but a finished missile or mine is marked and announced before it
// goes back to the idle part of its pool. It isn't deleted, so it can be used again.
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
// Gate departures

// ---------------------------------------------------------------------------------------------------------
// Relays

ForceEffect* WorldFactory::addForceEffect(PhysicalObject* target, PhysicalObject* anchor, const Ogre::Vector3& offset,
                                          float strength, int kind)
{
    // Only the simple gravity kind is made; any other kind gives null and files nothing.
    if (kind != GravitySimple)
        return nullptr;
    // The list owns the effect, and updateForceEffects deletes it once it is finished. A caller
    // that keeps the returned pointer must not delete it or use it after that.
    forceEffects.push_back(new ForceEffect(this, target, anchor, offset, strength, kind));
    return forceEffects.back();
}

Faction* WorldFactory::getPlayerFaction() const
{
    return overworld ? overworld->getPlayerFaction() : nullptr;
}

Faction* WorldFactory::findFaction(std::uint32_t factionIdHash) const
{
    return getFaction(factionIdHash, true);
}

// Without an overworld nothing can forbid the light, so it counts as enabled.
bool WorldFactory::isSunLightEnabled() const
{
    return !overworld || overworld->isSunLightPermitted();
}

// Does nothing while sun light is not permitted. The lights are cleared again together with the
// sector's objects.
void WorldFactory::createFallbackLights()
{
    if (isSunLightEnabled())
        fallbackLights.create(shipSceneManager, tacticalSceneManager, settings.lightPosition, settings.mainDiffuse,
                              settings.mainSpecular);
}

bool WorldFactory::loadSectorFile(const std::string& folder, const std::string& mapName, XmlDocument& document)
{
    // The name is checked before any file is opened, so a refused name never reaches the document.
    // A failed load also gives false, and in both cases the loader isn't called.
    if (!isPlainFileName(mapName) || !document.load(folder, mapName + ".xml"))
        return false;
    return loader.loadSector(document.document(), joinPath(folder, mapName + ".xml"));
}
