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
// - The work on the lists is done by the services the world owns (queries, factories, firing, build lists, ...),
//   listed and handed out below; callers ask the service itself, the world passes nothing on.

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
#include "world/LeaveSpaceChecks.h"
#include "world/ListServices.h"
#include "world/MapMarker.h"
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
} // namespace platform

class WorldFactory
{
public:
    using MessageLine = MessageLines::Line;
    static constexpr MessageLine GuiLine = MessageLines::GuiLine;
    static constexpr MessageLine CombatLine = MessageLines::CombatLine;
    static constexpr MessageLine EconomyLine = MessageLines::EconomyLine;

    // The library and the unlock manager may be null (a world of hand-made objects makes nothing from data).
    // The particle manager (not owned) makes every particle system of the world's objects.
    WorldFactory(Ogre::SceneManager* shipSceneManager, Ogre::SceneManager* tacticalSceneManager,
                 platform::ParticleSystemManager& particleManager, GameStateLink* gameState, OverworldLink* overworld,
                 DataLibrary* library = nullptr, UnlockManager* unlocks = nullptr);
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

    // Removal.
    void onObjectRemoved(PhysicalObject* object, bool silent, bool quiet);
    void removeObject(PhysicalObject* object, bool silent, bool quiet);
    void removeAsteroid(Asteroid* asteroid);
    void removeCargoPod(CargoPod* pod);
    void removeGate(Gate* gate);
    void removeStation(Station* station);
    void removeShip(Ship* ship);
    void removeSun(Sun* sun);
    void removeAsteroidBase(AsteroidBase* base);
    void removeDebris(Debris* piece);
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

    // The setting "particlesCount": at most that x 100 explosions of one definition play at once.
    void setExplosionVolume(float particlesCount);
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

    // Reads "<folder>/<mapName>.xml" into the document and loads it. The map name must be a plain name; false
    // when it is not or the file is missing. A malformed file throws XmlParseError naming the file.
    bool loadSectorFile(const std::string& folder, const std::string& mapName, XmlDocument& document);
    // The last-resort light of a sector without suns, made only while sun light is enabled.
    void createFallbackLights();
    bool isSunLightEnabled() const;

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

    // Moves a ship that entered a gate from the ship list to the departing list.
    void startDeparture(Ship* ship);
    // Takes the ship out of the ship list without deleting it; its new holder owns it.
    void takeOutOfShipList(Ship* ship);

    // What the player's bases here and elsewhere allow of the class plus its bonus, never past its default cap.
    int getShipCapOfClass(int shipClass) const;
    bool canAddShipOfClass(int shipClass) const;
    // The first gate of the player's side that is active, or null; an out-of-sector base's shipyard works from it.
    Gate* getPlayerGate() const;
    // A ship entering a station or an asteroid base goes to the overworld's hand-over; false for any other
    // platform and without an overworld.
    bool handOverToOverworld(Ship* ship, PhysicalObject* platform);

    // The economy line, only for the player's faction (the overworld's player faction identifier).
    void showEconomyMessage(const std::string& text, float seconds, std::uint32_t factionIdHash);

    ForceEffect* addForceEffect(PhysicalObject* target, PhysicalObject* anchor, const Ogre::Vector3& offset,
                                float strength, int kind);

    // Accepts the text and does nothing.
    void ignoreText(const std::string& /*text*/) {}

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

    platform::ParticleSystemManager& particles() const { return particleManager; }
    // The settings' switch for the world's sounds (on at start).
    void setSoundEnabled(bool value) { soundEnabled = value; }
    bool isSoundEnabled() const { return soundEnabled; }

    // The services that do the world's work, each over the world's lists; the rules are in their headers.
    ObjectFactories& getFactories() { return factories; }
    WeaponFactory& getWeaponFactory() { return weapons; }
    MunitionPools& getMunitionPools() { return pools; }
    const MunitionPools& getMunitionPools() const { return pools; }
    MunitionFiring& getFiring() { return firing; }
    const WorldQueries& getQueries() const { return queries; }
    const ProductionLookups& getLookups() const { return lookups; }
    const TargetChoice& getTargetChoice() const { return targetChoice; }
    const GravityHops& getGravityHops() const { return hops; }
    SectorLoader& getLoader() { return loader; }
    const FallbackLights& getFallbackLights() const { return fallbackLights; }
    PreloadedResources& getPreloads() { return preloads; }
    SceneResources& getSceneResources() { return sceneResources; }
    const SceneResources& getSceneResources() const { return sceneResources; }
    BuildLists& getBuildLists() { return buildLists; }
    OwnershipChanges& getOwnership() { return ownership; }
    GateTravel& getGateTravel() { return gateTravel; }
    FleetCaps& getFleet() { return fleet; }
    MessageLines& getMessages() { return messages; }
    LeaveSpaceChecks& getLeaveSpaceChecks() { return leaveChecks; }
    MissionRewards& getMissionRewards() { return rewards; }
    WorldDifficulty& getDifficulty() { return difficulty; }
    WorldServices& getWorldServices() { return services; }
    StationServices& getStationServices() { return stationServices; }
    ShipServices& getShipServices() { return shipServices; }
    ListServices& getListServices() { return listServices; }
    ObjectNotices& getNotices() { return notices; }
    EventRelays& getEventRelays() { return eventRelays; }
    GameRelays& getGameRelays() { return gameRelays; }
    OverworldRelays& getOverworldRelays() { return overworldRelays; }
    SectorSettings& getSettings() { return settings; }
    SpacePhysics* getPhysics() const { return physics.get(); }
    // The largest max extent among the solid objects that are not ships (0 when there are none). Worked out at most
    // once a frame: each frame and each filed object start it afresh, so it never falls short of a listed object.
    float getLargestObjectExtent();
    FormationList* getFormations() const { return formations.get(); }
    ExplosionManager* getExplosions() const { return explosions.get(); }
    CallSignPool* getCallSigns() const { return callSigns.get(); }

    // What the world holds itself.
    Ogre::SceneManager* getShipSceneManager() const { return shipSceneManager; }
    Ogre::SceneManager* getTacticalSceneManager() const { return tacticalSceneManager; }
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

    const std::vector<Sun*>& getSuns() const { return suns; }
    const std::vector<DistantSun*>& getDistantSuns() const { return distantSuns; }
    const std::vector<Planet*>& getPlanets() const { return planets; }
    const std::vector<Gate*>& getGates() const { return gates; }
    const std::vector<Station*>& getStations() const { return stations; }
    const std::vector<AsteroidBase*>& getAsteroidBases() const { return asteroidBases; }
    const std::vector<OutOfSectorBase*>& getOutOfSectorBases() const { return outOfSectorBases; }
    const std::vector<Ship*>& getShips() const { return ships; }
    // The overworld's nearby map objects and active map missions for the flight HUD; none without an overworld.
    std::vector<MapMarker> getMapObjectMarkers() const;
    std::vector<MapMarker> getMissionMarkers() const;
    const std::vector<Ship*>& getDepartingShips() const { return departingShips; }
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
    void deleteListedObjects();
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
    // Below zero until worked out for this frame.
    float largestObjectExtent = -1;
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
    platform::ParticleSystemManager& particleManager;
    bool soundEnabled = true;
    PreloadedResources preloads{*this, shipSceneManager};
};
