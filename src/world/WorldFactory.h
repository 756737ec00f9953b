#pragma once
// WorldFactory: the sector world of ship mode and tactical mode.
// - Owns every in-space object of the flown sector, in one list per kind (each object in exactly one list,
//   deleted only here, through its own kind), the SpacePhysics world, the explosion manager, the formation
//   list, the force effects, the munition pools, the call-sign pool and three timed message lines.
// - The game state makes one on entering space and deletes it on leaving; clearAll empties it between map
//   changes and gate travel. The game state calls update once per frame in ship and tactical mode.
// - Promises: objects are stepped in a fixed kind order; an object whose update reports it finished is
//   removed in the same step with every holder told (onObjectRemoved -> clearReferencesTo), so no pointer to a
//   deleted object survives; objects made during an update are first updated in the next frame; munitions go
//   back to their pools instead of being deleted during play.
// - Upward calls go through GameStateLink and OverworldLink only.

#include "data/FormationType.h"
#include "data/WeaponMounts.h"
#include "data/WeaponType.h"
#include "world/BuildLists.h"
#include "world/EventRelays.h"
#include "world/FallbackLights.h"
#include "world/FleetCaps.h"
#include "world/GameRelays.h"
#include "world/GateTravel.h"
#include "world/GravityHops.h"
#include "world/HopArrivals.h"
#include "world/LeaveSpaceChecks.h"
#include "world/ListServices.h"
#include "world/MessageLines.h"
#include "world/MissionRewards.h"
#include "world/MunitionFiring.h"
#include "world/MunitionPools.h"
#include "world/ObjectFactories.h"
#include "world/ObjectNotices.h"
#include "world/OverworldRelays.h"
#include "world/OwnershipChanges.h"
#include "world/PreloadedResources.h"
#include "world/ProductionLookups.h"
#include "world/SceneResources.h"
#include "world/SectorLoader.h"
#include "world/SectorSettings.h"
#include "world/ShipServices.h"
#include "world/StationServices.h"
#include "world/TargetChoice.h"
#include "world/WeaponFactory.h"
#include "world/WorldDifficulty.h"
#include "world/WorldQueries.h"
#include "world/WorldServices.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class AreaOfEffectObject;
class Asteroid;
class AsteroidBase;
class Base;
class CallSignPool;
class CargoPod;
class DataLibrary;
class Debris;
class DistantSun;
class DustCloud;
struct DustCloudCamera;
class DustCloud_LibraryObject;
class AreaOfEffect_LibraryObject;
class EnemySpawner;
class ExplosionLink;
class ExplosionManager;
class Faction;
class Mine_LibraryObject;
class Formation;
enum class StationType : int;
class Ship_LibraryObject;
class ShipUpgrade_LibraryObject;
class ForceEffect;
class FormationList;
class GameStateLink;
class MissionEventLink;
class Hardpoint;
class Hangar;
class Gate;
class Mine;
class XmlDocument;
class Missile;
class OtherPhysicalObject;
class OutOfSectorBase;
class OverworldLink;
class PhysicalAttachment;
class PhysicalObject;
class PhysicalOverworldObject;
class Planet;
class Projectile;
class Projectile_LibraryObject;
class Research_LibraryObject;
class Ship;
class SpacePhysics;
class Station;
class Sun;
class Turret;
class UnlockManager;
class WeaponSoundLink;
class ObjectSoundLink;
namespace Ogre {
class BillboardSet;
class Entity;
class RibbonTrail;
class SceneManager;
class SceneNode;
} // namespace Ogre
namespace platform {
class ParticleSystem;
class ParticleSystemManager;
class SoundManager;
} // namespace platform

class WorldFactory
{
public:
    using MessageLine = MessageLines::Line;
    static constexpr MessageLine GuiLine = MessageLines::GuiLine;
    static constexpr MessageLine CombatLine = MessageLines::CombatLine;
    static constexpr MessageLine EconomyLine = MessageLines::EconomyLine;

    // The library and the unlock manager may be null (a world of hand-made objects makes nothing from data).
    WorldFactory(Ogre::SceneManager* shipSceneManager, Ogre::SceneManager* tacticalSceneManager,
                 GameStateLink* gameState, OverworldLink* overworld, DataLibrary* library = nullptr,
                 UnlockManager* unlocks = nullptr);
    ~WorldFactory();
    WorldFactory(const WorldFactory&) = delete;
    WorldFactory& operator=(const WorldFactory&) = delete;

    // Deletes every object of every kind list and empties the lists, telling nobody.
    void clearAll();

    // One frame (seconds).
    void update(float frameTime);

    // Files a new object in its kind's list; the factories call these after building an object.
    void insertObject(PhysicalObject* object);
    void insertObject(DistantSun* sun);
    void insertObject(OutOfSectorBase* base);
    void insertObject(EnemySpawner* spawner);
    void insertObject(DustCloud* cloud);
    void insertObject(AreaOfEffectObject* field);
    void addEncounterProp(PhysicalObject* prop);
    ProjectilePool& projectilePoolFor(std::uint32_t key) { return pools.projectilePoolFor(key); }
    MunitionPool<Missile>& missilePoolFor(std::uint32_t key) { return pools.missilePoolFor(key); }
    MunitionPool<Mine>& minePoolFor(std::uint32_t key) { return pools.minePoolFor(key); }

    // Removal.
    void onObjectRemoved(PhysicalObject* object, bool silent, bool quiet);
    void removeObject(PhysicalObject* object, bool silent, bool quiet);
    void removeAsteroid(Asteroid* asteroid);
    void removeAsteroidBase(AsteroidBase* base);
    void removeCargoPod(CargoPod* pod);
    void removeDebris(Debris* debris);
    void removeGate(Gate* gate);
    void removeStation(Station* station);
    void removeSun(Sun* sun);
    void removeShip(Ship* ship);
    void removeAreaOfEffect(AreaOfEffectObject* field);
    void removeBonusAsteroids();
    void removeWorldDebris();
    // Bases not named are taken off the list and deleted.
    void dropUnlistedOutOfSectorBases(const std::vector<std::string>& names);
    void destroyAttachmentsOf(PhysicalObject* parent, bool quietly);
    void clearReferencesTo(PhysicalObject* object);
    void spawnDebrisFor(PhysicalObject* object);
    void settleRansom(PhysicalObject* object);
    void notifyOverworldRemoved(PhysicalObject* object);
    void removeFromFormationsOf(Ship* ship);

    // Object factories (null when the definition is missing).
    Sun* createSun(const std::string& name, const std::string& displayName, std::uint32_t definition,
                   const Ogre::Vector3& position);
    DistantSun* addDistantSun(std::uint32_t definition, const Ogre::Vector3& position, const Ogre::Quaternion& q);
    DistantSun* createDistantSun(std::uint32_t definition, const Ogre::Vector3& position, const Ogre::Quaternion& q,
                                 int scale);
    Planet* addPlanet(const std::string& name, const std::string& displayName, std::uint32_t definition,
                      const Ogre::Quaternion& q, const Ogre::Vector3& position, std::uint32_t faction);
    Asteroid* addAsteroid(const std::string& name, const std::string& displayName, std::uint32_t definition,
                          const Ogre::Quaternion& q, const Ogre::Vector3& position, bool oreBonus);
    Asteroid* createAsteroid(std::uint32_t definition, const Ogre::Quaternion& q, const Ogre::Vector3& position,
                             bool oreBonus);
    Asteroid* createBabyAsteroid(const Ogre::Vector3& position, const Ogre::Quaternion& q, std::uint32_t definition,
                                 const Ogre::Vector3& spread, std::uint32_t explosion);
    CargoPod* addCargoPod(const std::string& name, const std::string& displayName, const Ogre::Quaternion& q,
                          const Ogre::Vector3& position, std::uint32_t definition, std::uint32_t faction);
    CargoPod* createCargoPod(const Ogre::Quaternion& q, const Ogre::Vector3& position, std::uint32_t definition,
                             std::uint32_t faction);
    Debris* addDebris(const std::string& name, std::uint32_t definition, const Ogre::Quaternion& q,
                      const Ogre::Vector3& position, std::uint32_t faction, bool permanent, bool removable);
    Debris* createDebris(std::uint32_t definition, const Ogre::Quaternion& q, const Ogre::Vector3& position,
                         std::uint32_t faction, bool permanent, bool removable);
    OtherPhysicalObject* addOtherObject(const std::string& name, const std::string& displayName,
                                        const Ogre::Quaternion& q, const Ogre::Vector3& position,
                                        std::uint32_t definition, std::uint32_t faction);
    Gate* createGate(const std::string& name, const std::string& displayName, std::uint32_t faction,
                     const Ogre::Vector3& position, const Ogre::Quaternion& q, std::uint32_t definition);
    Ship* createShip(const std::string& name, const std::string& displayName, std::uint32_t definition, bool playerShip,
                     const Ogre::Quaternion& q, const Ogre::Vector3& position, std::uint32_t faction,
                     bool finish = true, bool pushClear = false);
    // The ship's docks and attachments from its definition; its AI runs unless the player controls it.
    void finishShipCreation(Ship* ship) { factories.finishShipCreation(ship); }
    Station* createStation(Base* parent, const std::string& name, const std::string& displayName, bool built,
                           std::uint32_t definition, const Ogre::Quaternion& q, const Ogre::Vector3& position,
                           std::uint32_t faction, bool pushClear = false);
    // The overworld's mine-field missions place their stations through this; it is createStation.
    Station* spawnStation(Base* parent, const std::string& name, const std::string& displayName, bool built,
                          std::uint32_t definition, const Ogre::Quaternion& q, const Ogre::Vector3& position,
                          std::uint32_t faction, bool pushClear = false);
    Ship* addShip(Ship* ship) { return factories.addShip(ship); }
    PhysicalAttachment* createPhysicalAttachment(PhysicalObject* parent, const std::string& name,
                                                 std::uint32_t definition, const Ogre::Quaternion& q,
                                                 const Ogre::Vector3& position);
    DustCloud* createDustCloud(DustCloud_LibraryObject* definition) { return factories.createDustCloud(definition); }
    // Sector files name dust clouds by identifier, but those make no cloud: always null.
    DustCloud* createDustCloudById(std::uint32_t /*definition*/) { return nullptr; }
    bool pushAwayFromPlayerShips(PhysicalObject* object) { return factories.pushAwayFromPlayerShips(object); }
    AsteroidBase* createAsteroidBase(const std::string& name, const std::string& displayName, std::uint32_t definition,
                                     const Ogre::Quaternion& q, const Ogre::Vector3& position, bool occupied,
                                     std::uint32_t faction);
    EnemySpawner* createEnemySpawner(std::uint32_t faction, const Ogre::Vector3& position, std::uint32_t definition);
    AreaOfEffectObject* createAreaOfEffect(std::uint32_t definition, const Ogre::Vector3& position,
                                           const Ogre::Vector3& size);
    AreaOfEffectObject* addAreaOfEffect(AreaOfEffect_LibraryObject* definition, const Ogre::Vector3& position,
                                        const Ogre::Vector3& size);
    // Plays an explosion of the ship-mode scene through the world's explosion manager; hash 0 plays nothing.
    void createExplosion(const Ogre::Vector3& position, std::uint32_t definition, const Ogre::Vector3& velocity,
                         const Ogre::Quaternion& orientation, bool withSound);
    // The setting "particlesCount": at most that x 100 explosions of one definition play at once.
    void setExplosionVolume(float particlesCount);
    // Sound and camera shake of the world's explosions; set by the owner before the first explosion.
    void setExplosionLink(ExplosionLink* link);
    // The fire sounds of the weapons; set by the owner before the first shot, none plays without it.
    void setWeaponSoundLink(WeaponSoundLink* link) { weaponSoundLink = link; }
    WeaponSoundLink* getWeaponSoundLink() const { return weaponSoundLink; }
    // Where the game events for the missions go; set by the owner, none is reported without it.
    void setMissionEventLink(MissionEventLink* link) { missionEvents = link; }
    MissionEventLink* getMissionEvents() const { return missionEvents; }
    // The objects' own sounds (engines, docks, burns, gates); set by the owner before the first frame, none plays
    // without it.
    void setObjectSoundLink(ObjectSoundLink* link) { objectSoundLink = link; }
    ObjectSoundLink* getObjectSoundLink() const { return objectSoundLink; }
    // The graphics setting "bBareBones": objects wear their faction's plain material instead of their own.
    void setBareBones(bool value) { bareBones = value; }
    bool isBareBones() const { return bareBones; }
    // The graphics setting "bShipRibbonTrails": ships made or shown while it is off give their engines no trails.
    void setShipRibbonTrails(bool value) { shipRibbonTrails = value; }
    bool areShipRibbonTrailsOn() const { return shipRibbonTrails; }
    // A particle system of the template in the ship-mode scene (hidden from the tactical view, tight bounds, no
    // shadows), not attached; null without a scene. The world's particle systems go back through
    // destroyParticleSystem, which ignores null.
    platform::ParticleSystem* createParticleSystem(const std::string& name, const std::string& templateName);
    void destroyParticleSystem(platform::ParticleSystem* system);
    void assignPilotName(Ship* ship) { factories.assignPilotName(ship); }
    std::string makeUniqueSuffix() { return factories.makeUniqueSuffix(); }
    int nextUniqueNumber() { return factories.nextUniqueNumber(); }
    int nextLaunchNumber() { return factories.nextLaunchNumber(); }
    int nextCargoPodNumber() { return factories.nextCargoPodNumber(); }
    int nextDebrisNumber() { return factories.nextDebrisNumber(); }
    int nextAsteroidNumber() { return factories.nextAsteroidNumber(); }
    int nextAttachmentNumber() { return factories.nextAttachmentNumber(); }
    std::string nextNameNumber() { return factories.nextNameNumber(); }

    // Sector loading (see SectorLoader): the document must outlive finishSectorLoad.
    bool loadSector(XmlDocumentNode& document, const std::string& sourceName = "sector");
    // Reads "<folder>/<mapName>.xml" into the document and loads it. The map name must be a plain name; false
    // when it is not or the file is missing. A malformed file throws XmlParseError naming the file.
    bool loadSectorFile(const std::string& folder, const std::string& mapName, XmlDocument& document);
    void finishSectorLoad() { loader.finish(); }
    const SectorLoader& getLoader() const { return loader; }
    // The last-resort light of a sector without suns, made only while sun light is enabled.
    void createFallbackLights();
    const FallbackLights& getFallbackLights() const { return fallbackLights; }
    bool isSunLightEnabled() const;

    // Entering and leaving a sector (WorldFactoryTransitions.cpp).
    // Nearest first, by taking the nearest remaining object again and again (ties keep the list order).
    static std::vector<PhysicalObject*> sortByDistanceFrom(std::vector<PhysicalObject*> objects,
                                                           const Ogre::Vector3& position);
    static std::vector<PhysicalObject*> sortByNearest(std::vector<PhysicalObject*> objects,
                                                      const Ogre::Vector3& position);
    // Moves everything but the player's own ship by the offset; carried parts move with their carriers.
    void recentre(const Ogre::Vector3& offset);
    // Three or four asteroids and debris 30000 to 39999 ahead of the player's ship; past 30 props the oldest is
    // moved instead of a new one made. Nothing without a player ship.
    void spawnEncounterProps();
    // Ships and stations leave their lists, cleared of every reference, to come back after the next map load.
    void preserveForMapChange(bool ships, bool stations);
    // The kept ships and stations go back to the ends of their lists, in the order they were kept.
    void restoreCarriedObjects();
    const std::vector<PhysicalObject*>& getCarriedObjects() const { return carriedObjects; }
    // Preloaded resources (see PreloadedResources).
    void preloadEntity(const std::string& meshName) { preloads.preloadEntity(meshName); }
    void preloadParticleSystem(const std::string& templateName) { preloads.preloadParticleSystem(templateName); }
    void flushPreloadedEffects() { preloads.flush(); }
    const std::vector<Ogre::Entity*>& getPreloadedEntities() const { return preloads.getEntities(); }
    const std::vector<platform::ParticleSystem*>& getPreloadedParticleSystems() const;
    // The player's asteroid bases live on as out-of-sector bases while the player is elsewhere, and hand their
    // state back to the base of the same name when its sector is entered again.
    void createOutOfSectorBases();
    void restoreOutOfSectorBases();
    // The named stations, debris and asteroids of a mission space are destroyed (each element used once), and
    // every mine of the sector goes.
    void removeMissionSpaceObjects(XmlDocumentNode& document);
    // With the sector's "bHostileStart": every ship takes the attack posture, and those the player does not fly
    // head out ahead of them as far as they stand from the origin.
    void applyHostileStart();
    bool isAttachedToAnyShip(const PhysicalObject* object) const;
    // True without an overworld.
    bool isSimulator() const;

    // Build lists (see BuildLists).
    void addShipToBuildLists(std::uint32_t shipId, std::uint32_t factionId, bool checkShipClass, bool fromTrigger)
    {
        buildLists.addShipToBuildLists(shipId, factionId, checkShipClass, fromTrigger);
    }
    void addResearchToBase(AsteroidBase* base) { buildLists.addResearchToBase(base); }
    void addRewardsToBase(AsteroidBase* base) { buildLists.addRewardsToBase(base); }
    void fillShipyardBuildList(Station* station) { buildLists.fillShipyardBuildList(station); }
    void addStationToBuildLists(std::uint32_t stationId, std::uint32_t factionId)
    {
        buildLists.addStationToBuildLists(stationId, factionId);
    }
    void onResearchCompleted(const std::vector<const Research_LibraryObject*>& items)
    {
        buildLists.onResearchCompleted(items);
    }
    void prepareInstantAction() { buildLists.prepareInstantAction(); }
    void completeStartResearch() { buildLists.completeStartResearch(); }
    void refreshBaseResearchLinks() { buildLists.refreshBaseResearchLinks(); }
    void registerUnlockedProduction() { buildLists.registerUnlockedProduction(); }
    void fillBaseShipBuildLists() { buildLists.fillBaseShipBuildLists(); }
    void fillBaseStationBuildLists() { buildLists.fillBaseStationBuildLists(); }

    // Ownership (see OwnershipChanges).
    void setObjectFaction(PhysicalObject* object, Faction* faction) { ownership.setObjectFaction(object, faction); }
    void setObjectFactionById(PhysicalObject* object, std::uint32_t factionIdHash);
    void onBaseCaptured(AsteroidBase* base, Faction* faction) { ownership.onBaseCaptured(base, faction); }
    void onObjectFactionChanged(PhysicalObject* object) { ownership.onObjectFactionChanged(object); }
    void releaseStationsOfBase(const Base* base) { ownership.releaseStationsOfBase(base); }
    void dropLocksOn(PhysicalObject* object) { ownership.dropLocksOn(object); }
    void stopAttacksOnCaptured(PhysicalObject* object, const Faction* capturer);

    // Queries (see WorldQueries and ProductionLookups for the rules).
    const WorldQueries& getQueries() const { return queries; }
    const ProductionLookups& getLookups() const { return lookups; }
    Hangar* getHangarByName(const std::string& name) const { return lookups.getHangarByName(name); }
    OutOfSectorBase* findOutOfSectorBaseByName(const std::string& name) const;
    void forceFormationPositions(const Faction* faction) { shipServices.forceFormationPositions(faction); }
    void placeAtLaunchPoint(PhysicalObject* source, PhysicalObject* object);
    PhysicalObject* findObjectByName(const std::string& name) const { return queries.findObjectByName(name); }
    Ship* findShipByName(const std::string& name) const { return queries.findShipByName(name); }
    Gate* findGateByName(const std::string& name) const { return queries.findGateByName(name); }
    AsteroidBase* findAsteroidBaseByName(const std::string& name) const { return queries.findAsteroidBaseByName(name); }
    Ship* getPlayerShip() const { return queries.getPlayerShip(); }
    Ship* getCommandShip() const { return queries.getCommandShip(); }

    // Gate travel (see GateTravel).
    bool tryEnterGate(Ship* ship, Gate* gate, bool force) { return gateTravel.tryEnterGate(ship, gate, force); }
    // Moves a ship that entered a gate from the ship list to the departing list.
    void startDeparture(Ship* ship);
    // Takes the ship out of the ship list without deleting it; its new holder owns it.
    void takeOutOfShipList(Ship* ship);
    void onShipLeftThroughGate(Ship* ship) { gateTravel.onShipLeftThroughGate(ship); }
    void storeTravelRecord(Ship* ship) { gateTravel.storeTravelRecord(ship); }
    void startGateTravel(Gate* gate) { gateTravel.startGateTravel(gate); }
    void storeTravellersForGateTravel() { gateTravel.storeTravellersForGateTravel(); }
    void destroyTravellersNamed(const std::string& name) { gateTravel.destroyTravellersNamed(name); }
    Gate* getTravelGate() const { return gateTravel.getTravelGate(); }
    // A record read back from a save, its ship not yet made.
    void addGateTravelRecord(GateTravelRecord record) { gateTravel.getRecords().add(std::move(record)); }
    void placeArrivals(const std::string& gateName) { gateTravel.placeArrivals(gateName); }

    // Pools: the munition at that index of the active list goes to the end of the idle list.
    void returnProjectile(ProjectilePool& pool, size_t index) { MunitionPools::returnProjectile(pool, index); }
    void returnMissile(MunitionPool<Missile>& pool, size_t index) { MunitionPools::returnMissile(pool, index); }
    void returnMine(MunitionPool<Mine>& pool, size_t index) { MunitionPools::returnMine(pool, index); }

    // Weapons (see WeaponFactory): a hardpoint of the kind, or of one kind, and a turret for a carrier.
    Hardpoint* createHardpoint(WeaponType type, const std::string& name, PhysicalObject* owner,
                               Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                               std::uint32_t definitionHash, bool onTurret, const Ogre::Vector3& mountAngles);
    Hardpoint* createProjectileWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                      const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash,
                                      bool onTurret);
    Hardpoint* createInstantWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                   const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash,
                                   bool onTurret);
    Hardpoint* createCollisionWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                     const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash,
                                     bool onTurret);
    Hardpoint* createBeamWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash, bool onTurret);
    Hardpoint* createMissileWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                   const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash,
                                   bool onTurret, const Ogre::Vector3& mountAngles);
    Hardpoint* createMineWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash, bool onTurret,
                                const Ogre::Vector3& mountAngles);
    Hardpoint* createReleaseAttachedShipWeapon(const std::string& name, PhysicalObject* owner,
                                               Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                               std::uint32_t definitionHash, bool onTurret);
    Hardpoint* createTractorBeamWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                       const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash,
                                       bool onTurret);
    Turret* createTurret(PhysicalObject* owner, const std::string& name, const TurretMount& record);
    // Munition pools, firing and salvos (see MunitionFiring).
    Projectile* takeProjectile(std::uint32_t definitionKey) { return firing.takeProjectile(definitionKey); }
    Missile* takeMissile(std::uint32_t definitionKey) { return firing.takeMissile(definitionKey); }
    Mine* takeMine(std::uint32_t definitionKey) { return firing.takeMine(definitionKey); }
    Missile* launchMissile(std::uint32_t definitionKey, PhysicalObject* owner, PhysicalObject* target,
                           const Ogre::Vector3& velocity, const Ogre::Quaternion& orientation,
                           Ogre::SceneNode* launcherNode, const Ogre::Vector3& offset);
    Mine* dropMine(std::uint32_t definitionKey, PhysicalObject* owner, PhysicalObject* target,
                   const Ogre::Vector3& velocity, const Ogre::Quaternion& orientation, Ogre::SceneNode* launcherNode,
                   const Ogre::Vector3& offset);
    Mine* createMine(std::uint32_t definitionKey, PhysicalObject* owner, const Ogre::Vector3& velocity,
                     const Ogre::Quaternion& orientation, const Ogre::Vector3& position, float life);
    Mine* createDefenseMine(Mine_LibraryObject* definition, const Ogre::Vector3& position);
    void spawnSwarm(PhysicalObject* launcher, PhysicalObject* owner, const Ogre::Vector3& baseVelocity,
                    PhysicalObject* target, bool limitGenerations, int count, int kind, std::uint32_t definitionKey,
                    float exitSpeed, int& generationCounter);
    Projectile* fireProjectile(std::uint32_t definitionKey, PhysicalObject* owner, const Ogre::Vector3& ownerVelocity,
                               const Ogre::Quaternion& mountOrientation, const Ogre::Quaternion& aimOrientation,
                               const Ogre::Vector3& mountPosition, const Ogre::Vector3& barrelOffset,
                               PhysicalObject* target);
    // Target queries of turrets and the ship control (see WorldQueries).
    PhysicalObject* getNearestIncomingMissile(PhysicalObject* object, bool onlyAimedAtIt) const;
    PhysicalObject* getNearestShipMatching(PhysicalObject* object, bool onlyTargetingIt) const;

    // Target choice by priority lists (see TargetChoice).
    PhysicalObject* getBestTarget(PhysicalObject* asker, const TargetPriorityList& priorities, float range) const;
    // A target hostile to the ship among those nearest to the friend, within range of the friend.
    PhysicalObject* findTargetNearFriend(const PhysicalObject* friendObject, PhysicalObject* ship,
                                         const TargetPriorityList& priorities, float range) const;
    PhysicalObject* getBestTargetOfFaction(PhysicalObject* asker, const Faction* faction,
                                           const TargetPriorityList& priorities) const;
    PhysicalObject* getFallbackTarget(PhysicalObject* asker, float range) const;
    PhysicalObject* getAttackerByPriority(PhysicalObject* asker, const PhysicalObject* positionObject,
                                          const TargetPriorityList& priorities) const;
    PhysicalObject* getFriendlyByPriority(const PhysicalObject* positionObject, const Faction* faction,
                                          const TargetPriorityList& priorities) const;

    // Player fleet counts by ship class.
    int getShipCountOfClass(int shipClass) const { return fleet.getShipCountOfClass(shipClass); }
    void incrementShipCountOfClass(int shipClass) { fleet.incrementShipCountOfClass(shipClass); }
    void decrementShipCountOfClass(int shipClass) { fleet.decrementShipCountOfClass(shipClass); }
    void clearShipCounts() { fleet.clearShipCounts(); }
    int getDefaultShipCap(int shipClass) const { return fleet.getDefaultShipCap(shipClass); }
    int getShipCapBonus(int shipClass) const { return fleet.getShipCapBonus(shipClass); }
    void addShipCapBonus(int shipClass, int amount) { fleet.addShipCapBonus(shipClass, amount); }
    // What the player's bases here and elsewhere allow of the class plus its bonus, never past its default cap.
    int getShipCapOfClass(int shipClass) const;
    bool canAddShipOfClass(int shipClass) const;
    // The first gate of the player's side that is active, or null; an out-of-sector base's shipyard works from it.
    Gate* getPlayerGate() const;
    // A ship entering a station or an asteroid base goes to the overworld's hand-over; false for any other
    // platform and without an overworld.
    bool handOverToOverworld(Ship* ship, PhysicalObject* platform);
    void clearArrivalOffsets() { fleet.clearArrivalOffsets(); }
    Ogre::Vector3 addArrivalOffset(const PhysicalObject* destination, const Ogre::Vector3& size);
    void releaseArrival(const PhysicalObject* destination) { fleet.releaseArrival(destination); }

    // Gravity-hop routes (see GravityHops).
    std::vector<PhysicalObject*> getGravityHopObjects() const { return hops.getGravityHopObjects(); }
    std::vector<PhysicalObject*> planGravityHopChain(const Ogre::Vector3& start, const Ogre::Vector3& end) const;
    std::vector<PhysicalObject*> getGravityHopRoute(const PhysicalObject* ship, const Ogre::Vector3& end) const;
    // Gravity-drive arrivals (see HopArrivals): add answers the target's new total of ship sizes.
    Ogre::Vector3 addHopArrival(const PhysicalObject* target, const Ogre::Vector3& shipSize);
    void releaseHopArrival(const PhysicalObject* target) { hopArrivals.release(target); }
    const HopArrivals& getHopArrivals() const { return hopArrivals; }
    std::vector<PhysicalObject*> getGravityHopTargets(const PhysicalObject* ship) const;

    // Messages.
    void setMessage(MessageLine line, const std::string& text, float seconds) { messages.set(line, text, seconds); }
    void setGuiMessage(const std::string& text, float seconds) { setMessage(GuiLine, text, seconds); }
    void setCombatMessage(const std::string& text, float seconds) { setMessage(CombatLine, text, seconds); }
    void setEconomyMessage(const std::string& text, float seconds) { setMessage(EconomyLine, text, seconds); }
    // The economy line, only for the player's faction (the overworld's player faction identifier).
    void showEconomyMessage(const std::string& text, float seconds, std::uint32_t factionIdHash);
    const std::string& getMessageText(MessageLine line) const { return messages.get(line).text; }
    const WorldMessage& getMessage(MessageLine line) const { return messages.get(line); }
    void clearMessages() { messages.clear(); }

    // Leaving space (see LeaveSpaceChecks).
    bool checkEnemyTooClose(bool silent) { return leaveChecks.checkEnemyTooClose(silent); }
    bool calculateOverworldPosition(bool silent) { return leaveChecks.calculateOverworldPosition(silent); }
    float getLeaveSpaceCountdown() const { return leaveChecks.getCountdown(); }
    void resetLeaveSpaceCountdown() { leaveChecks.reset(); }
    LeaveSpaceChecks& getLeaveSpaceChecks() { return leaveChecks; }

    // Mission rewards (see MissionRewards).
    void applyMissionReward(const Reward& reward) { rewards.apply(reward); }
    bool hasReward(RewardType type, std::uint32_t identifierHash) const;
    const std::vector<Reward>& getRewards() const { return rewards.applied(); }

    // Scene resources made for objects (see SceneResources).
    Ogre::RibbonTrail* createRibbonTrail(Ogre::SceneNode* node, std::uint32_t definition);
    void removeRibbonTrailNode(Ogre::RibbonTrail* trail, Ogre::SceneNode* node);
    const std::vector<RibbonTrailRecord>& getRibbonTrails() const { return sceneResources.getRibbonTrails(); }
    void createNearRangeMarker(float scale, const Ogre::Quaternion& orientation);
    void destroyNearRangeMarker() { sceneResources.destroyNearRangeMarker(); }
    const SceneResources& getSceneResources() const { return sceneResources; }

    // Services for other subsystems (see WorldServices).
    // Every live ship of the player's faction takes the reduced damage exactly while the setting is 1 or 2.
    void applyDamageSetting() { difficulty.applyToPlayerShips(); }
    void disbandFormationsOfFaction(const Faction* faction) { services.disbandFormationsOfFaction(faction); }
    void disbandPlayerFormations() { services.disbandPlayerFormations(); }
    void dispatchCargo(Ship* ship, PhysicalObject* source, int cargoType, const std::string& destinationName);
    void dispatchCargoFromOutOfSectorBase(Ship* ship, const std::string& baseName, int cargoType);
    void greetAsHiredShip(Ship* ship) { services.greetAsHiredShip(ship); }
    void createDustClouds(const std::vector<std::uint32_t>& definitions) { services.createDustClouds(definitions); }
    void setDustCamera(const DustCloudCamera& camera) { services.setDustCamera(camera); }
    void resetDustClouds() { services.resetDustClouds(); }
    void followCameraWithDistantSuns() { services.followCameraWithDistantSuns(); }
    void forgetPlayerHostility(PhysicalObject* object) { services.forgetPlayerHostility(object); }

    // Services of the stations and bases (see StationServices).
    // A station's launched transport hauls a resource: dispatchCargo from the owner.
    void startResourceDelivery(Ship* ship, PhysicalObject* owner, int resource, const std::string& target);
    void announceStationBuilt(Station* station) { stationServices.announceStationBuilt(station); }
    void onStationBuilt(AsteroidBase* base) { stationServices.onStationBuilt(base); }
    void onPlayerStationLost(AsteroidBase* base) { stationServices.onPlayerStationLost(base); }
    void orderTransportsForFaction(std::uint32_t factionIdHash);
    bool canDockAtBase(PhysicalObject* object, PhysicalObject* base);
    void handleSpaceObjectEvent(PhysicalObject* object) { stationServices.handleSpaceObjectEvent(object); }
    void playShipBuiltCue() { stationServices.playShipBuiltCue(); }
    void playPlatformBuiltCue() { stationServices.playPlatformBuiltCue(); }

    // Physics relays.
    void setGravity(const Ogre::Vector3& gravity);
    void resetPhysics();
    ForceEffect* addForceEffect(PhysicalObject* target, PhysicalObject* anchor, const Ogre::Vector3& offset,
                                float strength, int kind);
    void reportCollision(PhysicalObject* object, PhysicalObject* other) { gameRelays.reportCollision(object, other); }

    // Call signs.
    void reserveCallSign(std::uint32_t hash);
    CallSignPool* getCallSigns() const { return callSigns.get(); }

    // What objects report (see ObjectNotices).
    void reportHostility(Faction* faction) { notices.reportHostility(faction); }
    void reportRepair(PhysicalObject* repairer, PhysicalObject* repaired, float amount);
    void requestDock(Ship* ship, PhysicalObject* object) { notices.requestDock(ship, object); }
    void dockPlayerAt(PhysicalObject* base) { notices.dockPlayerAt(base); }
    void raceGatePassed(PhysicalObject* station) { notices.raceGatePassed(station); }
    void resetRaceTracks() { notices.resetRaceTracks(); }
    void onAttackedByPlayer(PhysicalObject* object, PhysicalObject* attacker);
    void sendComms(PhysicalObject* sender, int messageKind, bool dyingCheck);

    // Relays (see EventRelays).
    void forwardToGameState(PhysicalObject* object, const std::vector<int>& selectionGroups);
    void notifyShipsOfObject(PhysicalObject* object) { eventRelays.notifyShipsOfObject(object); }
    void relayCapture(Ship* ship, PhysicalObject* object) { eventRelays.relayCapture(ship, object); }
    // The flag is not used.
    void returnToMainMenu(bool /*flag*/) { eventRelays.returnToMainMenu(); }
    void lowerFactionLinkedScore(Faction* faction) { eventRelays.lowerFactionLinkedScore(faction); }
    void refreshTacticalObject(PhysicalObject* object) { eventRelays.refreshTacticalObject(object); }
    void notifyMunitionRemoved(Mine* mine) { eventRelays.notifyMunitionRemoved(mine); }
    void notifyMunitionAdded(Mine* mine) { eventRelays.notifyMunitionAdded(mine); }
    void changeMap(const std::string& mapName, bool preserveShips, bool preserveStations);
    void preloadAssets() { eventRelays.preloadAssets(); }

    // Relays to the game state (see GameRelays).
    void setTarget(PhysicalObject* object, bool flag) { gameRelays.setTarget(object, flag); }
    void gameOver() { gameRelays.gameOver(); }
    bool saveGame(const std::string& name, bool resetAutosaveTimer);
    void setPreserveShips(bool preserve) { gameRelays.setPreserveShips(preserve); }
    void createTutorialListener() { gameRelays.createTutorialListener(); }
    void completeResearch(const std::vector<const Research_LibraryObject*>& items);
    void addResearch(const std::vector<const Research_LibraryObject*>& items) { gameRelays.addResearch(items); }
    void refreshUnlockedResearch() { gameRelays.refreshUnlockedResearch(); }
    void onUpgradeCompleted(std::uint32_t upgradeId, bool unhide) { gameRelays.onUpgradeCompleted(upgradeId, unhide); }
    // Upgrading the command ship to a top level and unhiding an upgrade change nothing in the sector.
    void upgradeToMaxLevel(std::uint32_t /*upgradeId*/, int /*level*/, bool /*unhide*/) {}
    void unhideUpgrade(std::uint32_t /*upgradeId*/) {}
    // Accepts the text and does nothing.
    void ignoreText(const std::string& /*text*/) {}
    void releasePlayerControl() { gameRelays.releasePlayerControl(); }
    void shakePlayerCamera() { gameRelays.shakePlayerCamera(); }
    void playPlayerShipDestroyedCue() { gameRelays.playPlayerShipDestroyedCue(); }
    void togglePhysicsDebug();
    void markAsteroidTarget(const std::string& name) { gameRelays.markAsteroidTarget(name); }
    void markDebrisTarget(const std::string& name) { gameRelays.markDebrisTarget(name); }
    void markStationTarget(const std::string& name) { gameRelays.markStationTarget(name); }
    void markShipTarget(const std::string& name) { gameRelays.markShipTarget(name); }
    void markTarget(PhysicalObject* object) { gameRelays.markTarget(object); }
    void markEscort(PhysicalObject* object) { gameRelays.markEscort(object); }

    // Relays to the overworld (see OverworldRelays).
    void addLinkedScore(std::uint32_t factionIdHash, int amount);
    void completeOverworldMission(const std::string& name) { overworldRelays.completeOverworldMission(name); }
    void reportStationEvent(PhysicalObject* object, PhysicalObject* station);
    void reportDebrisDocked(const std::string& name, PhysicalObject* object);
    void reportOreLaunched(PhysicalObject* object) { overworldRelays.reportOreLaunched(object); }
    void reportObjectRemoved(PhysicalObject* object) { overworldRelays.reportObjectRemoved(object); }
    void reportCargoPodTaken(PhysicalObject* carrier, PhysicalObject* pod);
    void refreshPlayerFactions() { overworldRelays.refreshPlayerFactions(); }
    void placeStationInSpace(Station* station) { overworldRelays.placeStationInSpace(station); }
    void setOverworldPermitted(bool permitted) { overworldRelays.setOverworldPermitted(permitted); }
    void setShipChangePermitted(bool permitted) { overworldRelays.setShipChangePermitted(permitted); }
    void setTacticalModePermitted(bool permitted) { overworldRelays.setTacticalModePermitted(permitted); }
    void setFactionOfFollowers(Ship* leader, Faction* faction);
    void setRaceTrackFaction(bool hostile) { overworldRelays.setRaceTrackFaction(hostile); }
    std::vector<std::string> getMissionStatusLines() const { return overworldRelays.getMissionStatusLines(); }
    float getPlayerEncounterFactor() const { return overworldRelays.getPlayerEncounterFactor(); }
    void fillEncounterLists(std::vector<Ogre::Vector3>& positions, std::vector<int>& codes) const;
    void fillLandmarkLists(std::vector<Ogre::Vector3>& positions, std::vector<int>& codes) const;

    // Services on ships (see ShipServices).
    void weakenHostilesNearPlayer(float fraction) { shipServices.weakenHostilesNearPlayer(fraction); }
    Ship* replaceCommandShip(std::uint32_t definition, const std::string& displayName);
    bool areCriticalShipsAlive() const { return shipServices.areCriticalShipsAlive(); }
    bool hasShipNamed(const std::string& name) const { return shipServices.hasShipNamed(name); }
    void offerOre(Ship* ship, Asteroid* asteroid) { shipServices.offerOre(ship, asteroid); }
    void orderMineNearest(Ship* ship) { shipServices.orderMineNearest(ship); }
    void dockPodToShip(Ship* ship, CargoPod* pod) { shipServices.dockPodToShip(ship, pod); }
    Formation* createFormation(Ship* lead, FormationType formationType);
    void rejoinFormation(Ship* ship) { shipServices.rejoinFormation(ship); }
    void resumeShipsAfterLoad() { shipServices.resumeShipsAfterLoad(); }
    void applyShipModules(const std::vector<ShipUpgrade_LibraryObject*>& modules);
    std::vector<PhysicalOverworldObject*> getShipOverworldLinks(const Ship* ship) const;
    std::vector<TurretMount> getTurretMounts(Ship* ship) const { return shipServices.getTurretMounts(ship); }

    // Services on whole lists (see ListServices).
    void placeAttachments() { listServices.placeAttachments(); }
    void setStationsPlayerCommanded(StationType type) { listServices.setStationsPlayerCommanded(type); }
    void placeDustClouds(const Ogre::Vector3& position, const Ogre::Quaternion& orientation);
    void toggleBoundingBoxes() { listServices.toggleBoundingBoxes(); }
    AreaOfEffectObject* spawnAreaOfEffectAt(PhysicalObject* object, std::uint32_t definitionHash, bool owned);
    AreaOfEffectObject* spawnFrigateSelfDestruct(PhysicalObject* object, bool owned);
    void deliverBuiltShip(Ship_LibraryObject* definition, const std::string& baseName, const std::string& targetName,
                          int cargoType);
    void deliverBuiltShipById(Ship_LibraryObject* definition) { listServices.deliverBuiltShipById(definition); }
    // The ship-mode sky box of the material (when it exists) at distance 100000.
    void setShipModeBackground(const std::string& material);

    // Factions and damage.
    Faction* getPlayerFaction() const;
    Faction* findFaction(std::uint32_t factionIdHash) const;
    // The faction of that identifier; when there is none, the overworld's default faction with fallback, else
    // null. Null without an overworld. findFactionByName takes the identifier text.
    Faction* getFaction(std::uint32_t factionIdHash, bool fallback) const;
    Faction* findFactionByName(const std::string& name, bool fallback) const;
    // The identifier hash of "player", which player-side objects answer as their faction identifier.
    static std::uint32_t getPlayerFactionIdHash();
    // How far the point is from the ship control's camera; from the origin without a game state.
    float distanceFromCamera(const Ogre::Vector3& point) const;
    float getDamageFactor() const { return difficulty.getFactor(); }
    int getDamageSetting() const { return difficulty.getMode(); }
    // Difficulty (see WorldDifficulty).
    void setDifficulty(int mode) { difficulty.setDifficulty(mode); }
    void setDifficultyNormal() { difficulty.setNormal(); }
    void setDifficultyReduced() { difficulty.setReduced(); }
    void setDifficultyLow() { difficulty.setLow(); }

    // Sound: the sound manager (not owned) and the settings' switch for the world's sounds (on at start).
    platform::SoundManager* getSoundManager() const { return soundManager; }
    platform::ParticleSystemManager* getParticleManager() const { return particleManager; }
    void setSoundEnabled(bool value) { soundEnabled = value; }
    bool isSoundEnabled() const { return soundEnabled; }

    // Accessors.
    Ogre::SceneManager* getShipSceneManager() const { return shipSceneManager; }
    Ogre::SceneManager* getTacticalSceneManager() const { return tacticalSceneManager; }
    SpacePhysics* getPhysics() const { return physics.get(); }
    FormationList* getFormations() const { return formations.get(); }
    ExplosionManager* getExplosions() const { return explosions.get(); }
    GameStateLink* getGameState() const { return gameState; }
    OverworldLink* getOverworld() const { return overworld; }
    float getSectorTime() const { return sectorTime; }
    // Moves on whenever a ship joins or leaves the ship list or changes sides, so that a cache over the ship list
    // knows it is stale without walking the list.
    unsigned getShipListVersion() const { return shipListVersion; }
    // Moves the version on when the object is a ship; for side changes made outside setObjectFaction.
    void noteShipChange(const PhysicalObject* object);
    float getFrameTime() const { return frameTime; }
    bool isShuttingDown() const { return shuttingDown; }
    DataLibrary* getLibrary() const { return library; }
    UnlockManager* getUnlocks() const { return unlocks; }
    // The player's ships take reduced damage at the reduced and low settings.
    bool isDifficultyReduced() const { return difficulty.isReduced(); }
    SectorSettings& getSettings() { return settings; }

    const std::vector<Sun*>& getSuns() const { return suns; }
    const std::vector<DistantSun*>& getDistantSuns() const { return distantSuns; }
    const std::vector<Planet*>& getPlanets() const { return planets; }
    const std::vector<Gate*>& getGates() const { return gates; }
    const std::vector<Station*>& getStations() const { return stations; }
    const std::vector<AsteroidBase*>& getAsteroidBases() const { return asteroidBases; }
    const std::vector<OutOfSectorBase*>& getOutOfSectorBases() const { return outOfSectorBases; }
    const std::vector<Ship*>& getShips() const { return ships; }
    // Every listed object flagged as a mission objective, in list order.
    std::vector<PhysicalObject*> getObjectives() const { return listServices.getObjectives(); }
    const std::vector<Ship*>& getDepartingShips() const { return departingShips; }
    const std::vector<GateTravelRecord>& getGateTravelRecords() const { return gateTravel.getRecords().all(); }
    const std::vector<OtherPhysicalObject*>& getOtherObjects() const { return otherObjects; }
    const std::vector<CargoPod*>& getCargoPods() const { return cargoPods; }
    const std::vector<Asteroid*>& getAsteroids() const { return asteroids; }
    const std::vector<Debris*>& getDebris() const { return debris; }
    const std::vector<PhysicalAttachment*>& getAttachments() const { return attachments; }
    const std::vector<EnemySpawner*>& getEnemySpawners() const { return enemySpawners; }
    const std::vector<DustCloud*>& getDustClouds() const { return dustClouds; }
    const std::vector<AreaOfEffectObject*>& getAreaEffects() const { return areaEffects; }
    const std::vector<ForceEffect*>& getForceEffects() const { return forceEffects; }
    const std::vector<PhysicalObject*>& getEncounterProps() const { return encounterProps; }
    const std::vector<ProjectilePool>& getProjectilePools() const { return pools.projectiles(); }
    // The billboard sets shared by the billboard projectiles of the definition; null without such a pool.
    Ogre::BillboardSet* getProjectileHeadBillboards(const Projectile_LibraryObject* definition) const;
    Ogre::BillboardSet* getProjectileTailBillboards(const Projectile_LibraryObject* definition) const;
    const std::vector<MunitionPool<Missile>>& getMissilePools() const { return pools.missiles(); }
    const std::vector<MunitionPool<Mine>>& getMinePools() const { return pools.mines(); }

private:
    // Standard removal of a listed object whose update reported it finished.
    void finishObject(PhysicalObject* object);
    void updateForceEffects();
    void updateEnemySpawners();
    void updateDepartingShips();
    void updateProjectiles();
    template <class Munition>
    void updateMunitions(std::vector<MunitionPool<Munition>>& pools);
    template <class Object>
    void updateRemovingList(std::vector<Object*>& list);
    template <class Object>
    bool deleteFromList(std::vector<Object*>& list, PhysicalObject* object);
    template <class Object>
    bool removeListedByPointer(std::vector<Object*>& list, Object* object);
    template <class Object, class Pick>
    void removeWhere(std::vector<Object*>& list, Pick pick);
    // Set while clearAll empties every kind list: holders that go with it unread are not told.
    void clearReferencesTo(PhysicalObject* object, bool everyListedObjectGoes);
    void releaseShipCount(Ship* ship);
    void placeEncounterProp(const Ogre::Vector3& position, const Ogre::Quaternion& orientation);
    void deleteCarriedObjects();
    void applyBackgrounds();

    GameStateLink* gameState;
    OverworldLink* overworld;
    MissionEventLink* missionEvents = nullptr;
    DataLibrary* library;
    UnlockManager* unlocks;
    float sectorTime = 0;
    unsigned shipListVersion = 0;
    Ogre::SceneManager* shipSceneManager;
    Ogre::SceneManager* tacticalSceneManager;
    std::unique_ptr<SpacePhysics> physics;
    std::vector<Sun*> suns;
    std::vector<DistantSun*> distantSuns;
    std::vector<Planet*> planets;
    std::vector<Gate*> gates;
    std::vector<Station*> stations;
    std::vector<AsteroidBase*> asteroidBases;
    std::vector<OutOfSectorBase*> outOfSectorBases;
    std::vector<PhysicalObject*> encounterProps;
    std::vector<PhysicalObject*> carriedObjects;
    std::unique_ptr<CallSignPool> callSigns;
    std::vector<Ship*> ships;
    std::vector<Ship*> departingShips;
    GateTravel gateTravel{*this};
    std::vector<OtherPhysicalObject*> otherObjects;
    std::vector<CargoPod*> cargoPods;
    std::vector<Asteroid*> asteroids;
    std::vector<Debris*> debris;
    std::vector<PhysicalAttachment*> attachments;
    std::vector<EnemySpawner*> enemySpawners;
    std::vector<DustCloud*> dustClouds;
    std::vector<AreaOfEffectObject*> areaEffects;
    MunitionPools pools{shipSceneManager, library};
    ObjectFactories factories{*this, library};
    WeaponFactory weapons{*this, library};
    MunitionFiring firing{*this, pools, library};
    WorldQueries queries{*this};
    ProductionLookups lookups{*this};
    TargetChoice targetChoice{*this, queries};
    GravityHops hops{*this};
    SectorLoader loader{*this, library, unlocks};
    FallbackLights fallbackLights;
    StationServices stationServices{*this};
    ObjectNotices notices{*this};
    ShipServices shipServices{*this};
    ListServices listServices{*this, library};
    GameRelays gameRelays{*this};
    OverworldRelays overworldRelays{*this};
    WorldServices services{*this, library};
    EventRelays eventRelays{*this};
    OwnershipChanges ownership{*this, unlocks};
    SceneResources sceneResources{shipSceneManager, library};
    WeaponSoundLink* weaponSoundLink = nullptr;
    ObjectSoundLink* objectSoundLink = nullptr;
    std::unique_ptr<ExplosionManager> explosions;
    HopArrivals hopArrivals;
    bool bareBones = false;
    bool shipRibbonTrails = true;
    MessageLines messages;
    SectorSettings settings;
    WorldDifficulty difficulty{queries};
    MissionRewards rewards{*this};
    BuildLists buildLists{*this, library, unlocks, rewards};
    FleetCaps fleet;
    std::unique_ptr<FormationList> formations;
    std::vector<ForceEffect*> forceEffects;
    bool shuttingDown = false;
    float frameTime = 0;
    LeaveSpaceChecks leaveChecks{*this};
    // The framework's particle-system manager and the sound manager; not owned.
    platform::ParticleSystemManager* particleManager = nullptr;
    platform::SoundManager* soundManager = nullptr;
    bool soundEnabled = true;
    PreloadedResources preloads{*this, shipSceneManager};
};
