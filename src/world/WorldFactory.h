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

#include "data/WeaponMounts.h"
#include "data/WeaponType.h"
#include "world/BuildLists.h"
#include "world/FallbackLights.h"
#include "world/FleetCaps.h"
#include "world/GateTravelRecords.h"
#include "world/GravityHops.h"
#include "world/HopArrivals.h"
#include "world/LeaveSpaceChecks.h"
#include "world/MessageLines.h"
#include "world/MissionRewards.h"
#include "world/MunitionFiring.h"
#include "world/MunitionPools.h"
#include "world/ObjectFactories.h"
#include "world/ProductionLookups.h"
#include "world/SceneResources.h"
#include "world/SectorLoader.h"
#include "world/SectorSettings.h"
#include "world/TargetChoice.h"
#include "world/WeaponFactory.h"
#include "world/WorldDifficulty.h"
#include "world/WorldQueries.h"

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
    // Resources made early so that their meshes and particle templates are loaded before they are needed: an
    // entity of a known mesh on the root node, a started and fast-forwarded particle system of the template.
    void preloadEntity(const std::string& meshName);
    void preloadParticleSystem(const std::string& templateName);
    // Three frames are drawn so each preloaded resource is used once, then every one is destroyed, front first.
    void flushPreloadedEffects();
    const std::vector<Ogre::Entity*>& getPreloadedEntities() const { return preloadedEntities; }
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

    // Ownership (WorldFactoryOwnership.cpp). A new faction makes the object leave its formations and every holder
    // let go of it; a ship coming to the player's side draws a call sign when it needs a pilot name and takes
    // the reduced damage of the difficulty. Nothing happens when the faction is the one it has.
    void setObjectFaction(PhysicalObject* object, Faction* faction);
    // An identifier no faction carries changes nothing.
    void setObjectFactionById(PhysicalObject* object, std::uint32_t factionIdHash);
    // A base taken by the player's side is unlocked as playable and its cue plays; the missions hear of every
    // capture (base event 10 with the new faction's identifier).
    void onBaseCaptured(AsteroidBase* base, Faction* faction);
    // The game state and the overworld learn that the object changed sides.
    void onObjectFactionChanged(PhysicalObject* object);
    // Every station of the base, in list order, is released from it (Station::abandon).
    void releaseStationsOfBase(const Base* base);
    // Every missile and mine forgets the object; hostile ships targeting it drop their current order and
    // hostile stations their target.
    void dropLocksOn(PhysicalObject* object);

    // Queries (see WorldQueries and ProductionLookups for the rules).
    const WorldQueries& getQueries() const { return queries; }
    const ProductionLookups& getLookups() const { return lookups; }
    Hangar* getHangarByName(const std::string& name) const { return lookups.getHangarByName(name); }
    OutOfSectorBase* findOutOfSectorBaseByName(const std::string& name) const;
    // Every formation led by a ship of the faction places its members at once.
    void forceFormationPositions(const Faction* faction);
    // The object comes to rest at the source's launch position for it, turned as the source.
    void placeAtLaunchPoint(PhysicalObject* source, PhysicalObject* object);
    PhysicalObject* findObjectByName(const std::string& name) const { return queries.findObjectByName(name); }
    Ship* findShipByName(const std::string& name) const { return queries.findShipByName(name); }
    Gate* findGateByName(const std::string& name) const { return queries.findGateByName(name); }
    AsteroidBase* findAsteroidBaseByName(const std::string& name) const { return queries.findAsteroidBaseByName(name); }
    Ship* getPlayerShip() const { return queries.getPlayerShip(); }
    Ship* getCommandShip() const { return queries.getCommandShip(); }
    // Game events 19 (opened) and 20 (closed) of a gate, to the game state.
    void notifyGateEvent(Gate* gate, int event, int state);

    // Gate travel (WorldFactoryGateTravel.cpp).
    // A ship touching an open gate: true when refused (attached already, or Ship::prepareGateEntry refuses); a
    // taken ship is forgotten by every holder and its formations, the flown ship's camera takes its exit view,
    // the missions hear of the dock, and the ship leaves for the departing list.
    bool tryEnterGate(Ship* ship, Gate* gate, bool force);
    // Moves a ship that entered a gate from the ship list to the departing list.
    void startDeparture(Ship* ship);
    // A ship that finished flying out of its gate leaves the sector in a travel record. Another side's ship stays
    // an object there; the player's own ship, or the last commandable ship of its side, starts the travel; any
    // other ship of the player's side is kept as data only.
    void onShipLeftThroughGate(Ship* ship);
    // Appends the ship's record (the ship held in it): a gate that removes from the unit cap stops it counting,
    // the ship comes to rest, every holder is told it is gone and its body leaves the physics.
    void storeTravelRecord(Ship* ship);
    // The player's gate travel starts through the gate: the records of other gates go (with the ships they
    // hold), the shipyards of the asteroid bases and then of the out-of-sector bases drop their rally, last
    // entry and queue, and the game state is asked to travel to the gate's linked map and gate.
    void startGateTravel(Gate* gate);
    // The gate-travel load's first step: every gate lets its queued ships out, and every commandable ship of the
    // player's side (not carried, not a temporary transport) becomes a record of data only, nearest the travel
    // gate first.
    void storeTravellersForGateTravel();
    // Every travel record and every gate arrival of that name goes, with its ship.
    void destroyTravellersNamed(const std::string& name);
    Gate* getTravelGate() const { return travelGate; }
    // A record read back from a save, its ship not yet made.
    void addGateTravelRecord(GateTravelRecord record) { gateTravelRecords.add(std::move(record)); }
    // Hands the gate-travel records to the live gate of that name, else the first gate; without any gate the
    // records stay. Ships that crossed wait in the gate's queue; a record without its ship has the gate make
    // it from the record. The gate then starts the arrival and lets its first ship out when it may.
    void placeArrivals(const std::string& gateName);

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
    // Target queries of turrets and the ship control (see WorldQueries): the nearest live missile of another
    // faction identifier (with onlyAimedAtIt, aimed at the object); the nearest live ship or station the object
    // is hostile to (with onlyTargetingIt, whose target is the object).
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

    // Services for other subsystems (WorldFactoryServices.cpp).
    // Every live ship of the player's faction takes the reduced damage exactly while the setting is 1 or 2.
    void applyDamageSetting();
    void disbandFormationsOfFaction(const Faction* faction);
    // Formations led by the player's side.
    void disbandPlayerFormations();
    // A ship takes in a new cargo pod of the cargo type (none without a pod definition of that type), made with
    // the source's faction far outside the sector; a pod from an asteroid base carries up to a full bay from the
    // base's stock and flies after the ship. The ship becomes a temporary transport under AI and is sent to dock
    // at the named object.
    void dispatchCargo(Ship* ship, PhysicalObject* source, int cargoType, const std::string& destinationName);
    // The same from an out-of-sector base of that name (none: nothing), with the ship's faction and no dock order.
    void dispatchCargoFromOutOfSectorBase(Ship* ship, const std::string& baseName, int cargoType);
    // A hired ship says hello.
    void greetAsHiredShip(Ship* ship);
    // One dust cloud per known definition identifier hash, in order; unknown identifiers make none.
    void createDustClouds(const std::vector<std::uint32_t>& definitions);
    // Every dust cloud follows that camera (its billboards move to the camera's roll node).
    void setDustCamera(const DustCloudCamera& camera);
    // Every dust cloud deals its billboards again around the camera.
    void resetDustClouds();
    // Every distant sun takes the current camera as its reference, so a camera switch does not drag it along.
    void followCameraWithDistantSuns();
    // A station drops its target of the player's faction and its turrets forget that faction; a ship's
    // turrets forget it. Other kinds and null change nothing.
    void forgetPlayerHostility(PhysicalObject* object);

    // Services of the stations and bases (WorldFactoryStationServices.cpp).
    // A transport launched for a delivery takes a pod of the resource kind, loaded from the owner's stock when
    // the owner is an asteroid base, turns its AI on, heads to dock at the target and is marked a temporary
    // transport. Nothing happens when no pod carries that kind.
    void startResourceDelivery(Ship* ship, PhysicalObject* owner, int resource, const std::string& target);
    // A station is finished: the missions hear a built event of a station with its definition and faction, and
    // the tactical mode gives it its tactical object when it has none.
    void announceStationBuilt(Station* station);
    // A base new to the player's side (made so, or taken), in this order: it offers the ships of the completed
    // research (onStationBuilt), then those of the applied ship rewards (onPlayerStationLost). Nothing for a base
    // of another side.
    void onStationBuilt(AsteroidBase* base);
    void onPlayerStationLost(AsteroidBase* base);
    // A cargo pod was launched for the faction: each of its asteroid bases queues a transport when it has fewer
    // than its plan allows.
    void ensureTransportsOf(std::uint32_t factionIdHash);
    // The overworld decides whether the object may dock at the base; nothing docks without an overworld.
    bool canDockAtBase(PhysicalObject* object, PhysicalObject* base);
    // The overworld's handling of an event of the object (nothing without an overworld).
    void handleSpaceObjectEvent(PhysicalObject* object);
    // The interface cues of a ship and of a station built for the player's side.
    void playShipBuiltCue();
    void playPlatformBuiltCue();

    // Physics relays.
    void setGravity(const Ogre::Vector3& gravity);
    void resetPhysics();
    ForceEffect* addForceEffect(PhysicalObject* target, PhysicalObject* anchor, const Ogre::Vector3& offset,
                                float strength, int kind);
    // A solid object touched another: a collision game event for the missions.
    void reportCollision(PhysicalObject* object, PhysicalObject* other);

    // Call signs.
    void reserveCallSign(std::uint32_t hash);
    CallSignPool* getCallSigns() const { return callSigns.get(); }

    // What objects report (WorldFactoryNotices.cpp). An object's faction turned on the player's side: the
    // overworld's faction records learn it.
    void reportHostility(Faction* faction);
    // Ships and stations of the capturing faction targeting the captured object let it go.
    void onObjectCaptured(PhysicalObject* object, const Faction* capturer);
    // Credits for a repair, settled through the overworld when the player's side is one of the two; nothing
    // once the repaired object is above 99 % of its health.
    void reportRepair(PhysicalObject* repairer, PhysicalObject* repaired, float amount);
    // The player's own ship entered the object's docking zone: without the object as its target, line 1 shows
    // "[colour='FFFF0000']Must target object to dock..." for 10 s; otherwise, unless the overworld refuses that
    // base, an asteroid base docks the player (dockPlayerAt) and any other kind does nothing.
    void requestDock(Ship* ship, PhysicalObject* object);
    // The overworld's side of docking at the base, then the docked mode from the next frame on.
    void dockPlayerAt(PhysicalObject* base);
    // The race gate of the station was passed: the cue plays and the race missions hear of it.
    void raceGatePassed(PhysicalObject* station);
    // Every race track's gate may be passed again (the overworld's race missions ask it).
    void resetRaceTracks();
    // The player's own ship hit the object, which is not hostile to it: one time in two, unless its comms are
    // overridden, the object answers on the comms.
    void onAttackedByPlayer(PhysicalObject* object, PhysicalObject* attacker);
    // A comms line of that message kind from the sender, passed to the game state. With the dying check, a
    // sender below 1 % of its health says nothing but its dying lines.
    void sendComms(PhysicalObject* sender, int messageKind, bool dyingCheck);

    // Relays (WorldFactoryRelays.cpp); each does nothing without its receiver.
    // An arriving ship's tactical object goes back into its selection groups.
    void forwardToGameState(PhysicalObject* object, const std::vector<int>& selectionGroups);
    // The object has taken a part aboard (a pod in a dock, a rock in a hold): every ship's AI hears of it.
    void notifyShipsOfObject(PhysicalObject* object);
    // A ship took a station or an asteroid base: the overworld hands the map object over.
    void relayCapture(Ship* ship, PhysicalObject* object);
    // The game state goes back to the main menu; the flag is not used.
    void returnToMainMenu(bool flag);
    // An object of the faction took a player-side object into its hostile list: its linked score falls by one.
    void lowerFactionLinkedScore(Faction* faction);
    // The tactical mode rebuilds the object's tactical object.
    void refreshTacticalObject(PhysicalObject* object);
    // A mine went or came back (read from a save): the launchers of its parent that count live mines of its
    // definition hear of it (a station's turrets; a ship's auto turrets, primary hardpoints, primary and
    // secondary turrets). A mine without a parent, or of another parent kind, tells nobody.
    void notifyMunitionRemoved(Mine* mine);
    void notifyMunitionAdded(Mine* mine);
    // The game state changes to that map at its next frame, keeping the ships and stations when asked.
    void changeMap(const std::string& mapName, bool preserveShips, bool preserveStations);
    // The first ship of each definition in the sector readies its meshes and effects.
    void preloadAssets();

    // Relays to the game state (WorldFactoryGameRelays.cpp); each does nothing without it.
    void setTarget(PhysicalObject* object, bool flag);
    void gameOver();
    // False when there is no game state or the save could not be written.
    bool saveGame(const std::string& name, bool resetAutosaveTimer);
    void setPreserveShips(bool preserve);
    void createTutorialListener();
    // The research manager completes the items and hands the completed ones back (onResearchCompleted).
    void completeResearch(const std::vector<const Research_LibraryObject*>& items);
    void addResearch(const std::vector<const Research_LibraryObject*>& items);
    void refreshUnlockedResearch();
    // The active-ability bar gains the upgrade when it exists.
    void onUpgradeCompleted(std::uint32_t upgradeId, bool unhide);
    // Upgrading the command ship to a top level and unhiding an upgrade change nothing in the sector.
    void upgradeToMaxLevel(std::uint32_t /*upgradeId*/, int /*level*/, bool /*unhide*/) {}
    void unhideUpgrade(std::uint32_t /*upgradeId*/) {}
    // Accepts the text and does nothing.
    void ignoreText(const std::string& /*text*/) {}
    void releasePlayerControl();
    void shakePlayerCamera();
    // The player's ship started to die: the game state hears of it unless the sector is being torn down.
    void playPlayerShipDestroyedCue();
    void togglePhysicsDebug();
    // Mission targets: the named asteroid, debris, station or ship (none: nothing) is marked a target.
    void markAsteroidTarget(const std::string& name);
    void markDebrisTarget(const std::string& name);
    void markStationTarget(const std::string& name);
    void markShipTarget(const std::string& name);
    // The object's objective becomes "destroy_target" (markTarget) or "escort" (markEscort) and the flight HUD
    // marks it; null changes nothing.
    void markTarget(PhysicalObject* object);
    void markEscort(PhysicalObject* object);

    // Relays to the overworld (WorldFactoryOverworldRelays.cpp); each does nothing without it.
    void addLinkedScore(std::uint32_t factionIdHash, int amount);
    void completeOverworldMission(const std::string& name);
    void reportStationEvent(PhysicalObject* object, PhysicalObject* station);
    void reportDebrisDocked(const std::string& name, PhysicalObject* object);
    void reportOreLaunched(PhysicalObject* object);
    void reportObjectRemoved(PhysicalObject* object);
    // The carrier's map object takes the pod's.
    void reportCargoPodTaken(PhysicalObject* carrier, PhysicalObject* pod);
    void refreshPlayerFactions();
    void placeStationInSpace(Station* station);
    void setOverworldPermitted(bool permitted);
    void setShipChangePermitted(bool permitted);
    void setTacticalModePermitted(bool permitted);
    // Every ship following the leader takes the faction on the map.
    void setFactionOfFollowers(Ship* leader, Faction* faction);
    // A random faction of type 10 (hostile) or 13 (no faction) takes every race track; none: nothing changes.
    void setRaceTrackFaction(bool hostile);
    // Questions passed to the overworld unchanged: the running missions' status lines (none without it), the ore
    // factor of bonus asteroids (1 without it), and the markers of mission targets (first form) and landmarks
    // (second form) outside the encounter, appended to the two parallel lists (nothing without it).
    std::vector<std::string> getMissionStatusLines() const;
    float getPlayerEncounterFactor() const;
    void fillEncounterLists(std::vector<Ogre::Vector3>& positions, std::vector<int>& codes) const;
    void fillEncounterLists2(std::vector<Ogre::Vector3>& positions, std::vector<int>& codes) const;

    // Ship equipment and the sector's objects (WorldFactoryEquipment.cpp).
    // A dock let a cargo pod go for the faction: each of the faction's asteroid bases sends a ship to collect it
    // when it has one to spare.
    void requestPodPickup(std::uint32_t factionIdHash);

    // Services on ships (WorldFactoryShipServices.cpp).
    // Every ship hostile to the player's faction within 2000 of one of the player's ships loses that fraction of
    // its definition's health from its maximum (health lowered to it).
    void weakenHostilesNearPlayer(float fraction);
    // The command ship is replaced in place by a new ship of the definition (named after it with "override",
    // same faction and player mark), which becomes the game state's target; the old one is removed with its
    // debris and deleted. Null without a command ship or when the definition is unknown.
    Ship* replaceCommandShip(std::uint32_t definition, const std::string& displayName);
    // False while a critical ship is dying.
    bool areCriticalShipsAlive() const;
    bool hasShipNamed(const std::string& name) const;
    void offerOre(Ship* ship, Asteroid* asteroid);
    // The asteroid nearest to the ship becomes its order target.
    void orderMineNearest(Ship* ship);
    // The pod targets the ship, the ship takes it in and drops its orders; nothing when either is missing.
    void dockPodToShip(Ship* ship, CargoPod* pod);
    // A formation led by the ship, listed (the tactical mode learns of it).
    Formation* createFormation(Ship* lead, int formationType);
    // A formation member joins its leader's formation again (its slots are dealt anew); others: nothing.
    void rejoinFormation(Ship* ship);
    void resumeShipsAfterLoad();
    // The overworld ship's upgrades fitted to the command ship (none: nothing), in order: each upgrade's turret
    // mounts become turrets, its stat changes apply, and an active upgrade is recorded as installed.
    void applyShipModules(const std::vector<ShipUpgrade_LibraryObject*>& modules);
    // The ship's own map objects (none for null).
    std::vector<PhysicalOverworldObject*> getShipOverworldLinks(const Ship* ship) const;
    // The turret mounts a ship rebuilds its turrets from: in the simulator (or without an overworld) its
    // definition's, otherwise those the overworld keeps for its map object (empty when none).
    std::vector<TurretMount> getTurretMounts(Ship* ship) const;

    // Services on whole lists (WorldFactoryListServices.cpp).
    // Every attachment follows its parent again.
    void placeAttachments();
    void setStationsPlayerCommanded(StationType type);
    // Every dust cloud deals its billboards through the whole box around the camera.
    void placeDustClouds(const Ogre::Vector3& position, const Ogre::Quaternion& orientation);
    // Every object of every kind list shows its bounding box when the first ship does not, and hides it otherwise.
    void toggleBoundingBoxes();
    // A field of the definition at the object with the definition's size, owned by the object when asked; null
    // for an unknown definition.
    AreaOfEffectObject* spawnAreaOfEffectAt(PhysicalObject* object, std::uint32_t definitionHash, bool owned);
    AreaOfEffectObject* spawnFrigateSelfDestruct(PhysicalObject* object, bool owned);
    // With a gate of the player's side: the built cue, and the ship queued at that gate (from an out-of-sector
    // base's record, or by definition alone); without one nothing.
    void deliverBuiltShip(Ship_LibraryObject* definition, const std::string& baseName, const std::string& targetName,
                          int cargoType);
    void deliverBuiltShipById(Ship_LibraryObject* definition);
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
    std::vector<PhysicalObject*> getObjectives() const;
    const std::vector<Ship*>& getDepartingShips() const { return departingShips; }
    const std::vector<GateTravelRecord>& getGateTravelRecords() const { return gateTravelRecords.all(); }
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
    void markObjective(PhysicalObject* object, int objectiveType);
    // Each sun, planet, gate, station, asteroid base, ship, other object, pod, asteroid, debris and attachment.
    template <class Each>
    void forEachListedObject(Each each) const;

    GameStateLink* gameState;
    OverworldLink* overworld;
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
    Gate* travelGate = nullptr;
    std::vector<Station*> stations;
    std::vector<AsteroidBase*> asteroidBases;
    std::vector<OutOfSectorBase*> outOfSectorBases;
    std::vector<PhysicalObject*> encounterProps;
    std::vector<PhysicalObject*> carriedObjects;
    std::unique_ptr<CallSignPool> callSigns;
    std::vector<Ship*> ships;
    std::vector<Ship*> departingShips;
    GateTravelRecords gateTravelRecords;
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
    std::vector<Ogre::Entity*> preloadedEntities;
    std::vector<platform::ParticleSystem*> preloadedParticleSystems;
};
