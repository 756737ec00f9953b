#pragma once
// DataLibrary: the one store of every definition the game is built from.
// - Owns 45 lists of definition records, one per kind, each in the order its records were appended.
// - Built once at start-up by the framework (one instance for the program's life, reached through
//   instance()); the constructor reads every definition folder under "Data", then the same folders
//   under "Mod" (a Mod definition replaces the first one of the same kind and identifier hash and
//   moves to the end of the list), and then sums every ship's firepower. Folders are listed sorted by
//   name. Nothing changes afterwards, except what the sector world writes into in-space definitions.
// - A definition file that is not well-formed XML makes the constructor throw XmlParseError, whose
//   message names the file and carries the parser's message; the lists built so far are released.
// - Lookups take the hashString hash of an identifier and return the FIRST record with that hash, or
//   null (getFaction and getCockpit fall back to the first record of their list; an empty list gives
//   null). Random filters draw one number from the game's random source when something matches.

#include "data/ObjectType.h"
#include "data/WeaponType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <OGRE/OgreColourValue.h>

class Sun_LibraryObject;
class Planet_LibraryObject;
class AsteroidBase_LibraryObject;
class Station_LibraryObject;
class Ship_LibraryObject;
class Gate_LibraryObject;
class Other_LibraryObject;
class CargoPod_LibraryObject;
class Asteroid_LibraryObject;
class Debris_LibraryObject;
class PhysicalAttachment_LibraryObject;
class ProjectileWeapon_LibraryObject;
class Projectile_LibraryObject;
class MissileWeapon_LibraryObject;
class Missile_LibraryObject;
class MineWeapon_LibraryObject;
class Mine_LibraryObject;
class Beam_LibraryObject;
class InstantWeapon_LibraryObject;
class CollisionWeapon_LibraryObject;
class ReleaseAttachedShipWeapon_LibraryObject;
class TractorBeamWeapon_LibraryObject;
class Hangar_LibraryObject;
class AreaOfEffect_LibraryObject;
class Turret_LibraryObject;
class Shield_LibraryObject;
class Cockpit_LibraryObject;
class ShipUpgrade_LibraryObject;
class Explosion_LibraryObject;
class Research_LibraryObject;
class Mission_LibraryObject;
class EnemySpawner_LibraryObject;
class RibbonTrail_LibraryObject;
class DustCloud_LibraryObject;
class Sound_LibraryObject;
class Music_LibraryObject;
class UnlockManager;
class Effect_LibraryObject;
class Faction_LibraryObject;
class Hud_LibraryObject;
class InstantActionScenario_LibraryObject;
class Character_LibraryObject;
class Dialog_LibraryObject;
class GuideTopicList_LibraryObject;
class GuideTopic_LibraryObject;
class Door_LibraryObject;
class PhysicalObject_LibraryObject;
class LibraryObject;
class WeaponObject;
struct DockRecord;

template <class Record>
using DefinitionList = std::vector<std::unique_ptr<Record>>;

class DataLibrary
{
public:
    DataLibrary();
    ~DataLibrary();
    DataLibrary(const DataLibrary&) = delete;
    DataLibrary& operator=(const DataLibrary&) = delete;

    // The one instance, or null outside its lifetime.
    static DataLibrary* instance();

    // One pass over every definition folder; mod prefixes every folder with "Mod/" and applies the
    // replacement rule.
    void loadAll(bool mod);
    void addDefaultFaction();
    // Second-pass replacement of an in-space definition (not yet in a list): sets its from-mod flag,
    // removes the first record of the kind's list with its hash, and sets its lock-exempt flag when
    // there was none.
    void removePhysicalDefinition(PhysicalObject_LibraryObject& record, ObjectType objectKind);
    // Second-pass replacement of a weapon definition: removes the first record of the kind's list
    // with its hash; no flag changes.
    void removeWeaponDefinition(const LibraryObject& record, WeaponType weaponKind);
    void computeShipFirepower();

    // Find by hash.
    AreaOfEffect_LibraryObject* getAreaOfEffect(std::uint32_t hash) const;
    AsteroidBase_LibraryObject* getAsteroidBase(std::uint32_t hash) const;
    Asteroid_LibraryObject* getAsteroid(std::uint32_t hash) const;
    Beam_LibraryObject* getBeam(std::uint32_t hash) const;
    CargoPod_LibraryObject* getCargoPod(std::uint32_t hash) const;
    Character_LibraryObject* getCharacter(std::uint32_t hash) const;
    Cockpit_LibraryObject* getCockpit(std::uint32_t hash) const; // else the first cockpit
    CollisionWeapon_LibraryObject* getCollisionWeapon(std::uint32_t hash) const;
    Debris_LibraryObject* getDebris(std::uint32_t hash) const;
    Door_LibraryObject* getDoor(std::uint32_t hash) const;
    DustCloud_LibraryObject* getDustCloud(std::uint32_t hash) const;
    Effect_LibraryObject* getEffect(std::uint32_t hash) const;
    EnemySpawner_LibraryObject* getEnemySpawner(std::uint32_t hash) const;
    Explosion_LibraryObject* getExplosion(std::uint32_t hash) const;
    Faction_LibraryObject* getFaction(std::uint32_t hash) const; // else the default faction
    Gate_LibraryObject* getGate(std::uint32_t hash) const;
    GuideTopic_LibraryObject* getGuideTopic(std::uint32_t hash) const;
    GuideTopicList_LibraryObject* getGuideTopicList(std::uint32_t hash) const;
    Hangar_LibraryObject* getHangar(std::uint32_t hash) const;
    Hud_LibraryObject* getHud(std::uint32_t hash) const; // by the hash of "hudID"
    InstantWeapon_LibraryObject* getInstantWeapon(std::uint32_t hash) const;
    Mine_LibraryObject* getMine(std::uint32_t hash) const;
    MineWeapon_LibraryObject* getMineWeapon(std::uint32_t hash) const;
    Missile_LibraryObject* getMissile(std::uint32_t hash) const;
    MissileWeapon_LibraryObject* getMissileWeapon(std::uint32_t hash) const;
    Mission_LibraryObject* getMission(std::uint32_t hash) const;
    Music_LibraryObject* getMusic(std::uint32_t hash) const;
    Other_LibraryObject* getOther(std::uint32_t hash) const;
    PhysicalAttachment_LibraryObject* getPhysicalAttachment(std::uint32_t hash) const;
    Planet_LibraryObject* getPlanet(std::uint32_t hash) const;
    Projectile_LibraryObject* getProjectile(std::uint32_t hash) const;
    ProjectileWeapon_LibraryObject* getProjectileWeapon(std::uint32_t hash) const;
    ReleaseAttachedShipWeapon_LibraryObject* getReleaseAttachedShipWeapon(std::uint32_t hash) const;
    Research_LibraryObject* getResearch(std::uint32_t hash) const;
    RibbonTrail_LibraryObject* getRibbonTrail(std::uint32_t hash) const;
    Shield_LibraryObject* getShield(std::uint32_t hash) const;
    Ship_LibraryObject* getShip(std::uint32_t hash) const;
    ShipUpgrade_LibraryObject* getShipUpgrade(std::uint32_t hash) const;
    Sound_LibraryObject* getSound(std::uint32_t hash) const;
    Station_LibraryObject* getStation(std::uint32_t hash) const;
    Sun_LibraryObject* getSun(std::uint32_t hash) const;
    TractorBeamWeapon_LibraryObject* getTractorBeamWeapon(std::uint32_t hash) const;
    Turret_LibraryObject* getTurret(std::uint32_t hash) const;

    // Other direct queries.
    Faction_LibraryObject* getFirstFaction() const;
    Cockpit_LibraryObject* getFirstCockpit() const; // null when there is no cockpit
    std::string getFactionName(std::uint32_t factionHash) const;
    std::string getFactionTacticalMaterial(std::uint32_t factionHash) const;
    std::string getFactionSelectedMaterial(std::uint32_t factionHash) const;
    std::string getFactionBareBonesMaterial(std::uint32_t factionHash) const;
    Ogre::ColourValue getFactionTextColour(std::uint32_t factionHash) const;
    CargoPod_LibraryObject* getCargoPodByType(int cargoBayType) const;
    // The in-space definition of an ObjectType code; null for 6, 11, 13, 14 and codes out of range.
    PhysicalObject_LibraryObject* getPhysicalDefinition(std::uint32_t hash, ObjectType objectKind) const;
    bool isWeaponAntiCapital(std::uint32_t weaponHash, WeaponType weaponKind) const;
    std::vector<Mission_LibraryObject*> getMissionsOfType(int missionType) const;
    std::vector<Ship_LibraryObject*> getShipsOfFaction(std::uint32_t factionHash) const;
    std::vector<ShipUpgrade_LibraryObject*> upgradesForShip(const Ship_LibraryObject& ship, int upgradeCategory) const;

    // Random filters: a random record among those that match, or null.
    Dialog_LibraryObject* randomDialog(int dialogType, std::uint32_t factionHash) const;
    Character_LibraryObject* randomCharacter(std::uint32_t factionHash, int objectKind) const;
    Music_LibraryObject* randomMusicForKind(int objectKind) const;
    Asteroid_LibraryObject* randomAsteroidOfSize(int sizeClass) const;
    Asteroid_LibraryObject* randomAsteroidUpToSize(int sizeClass) const;
    Asteroid_LibraryObject* randomAsteroidForOreDocks(const std::vector<DockRecord>& docks) const;
    Debris_LibraryObject* randomDebrisForClass(int shipClass, bool slider, bool turret) const;
    Debris_LibraryObject* randomDebrisOfFactionForClass(std::uint32_t factionHash, int shipClass, bool slider,
                                                        bool turret) const;
    Debris_LibraryObject* randomDebrisUpToClass(int shipClass, bool slider, bool turret) const;
    Ship_LibraryObject* pickShip(std::uint32_t factionHash, int shipClass, int sizeClass, int weightClass,
                                 bool allowLargeDock) const;
    Ship_LibraryObject* pickShipExactFirst(std::uint32_t factionHash, int shipClass, int weightClass,
                                           bool allowLargeDock, bool exactFirst) const;
    // A random ship of the faction and class that the given unlock progress has unlocked.
    Ship_LibraryObject* randomUnlockedShip(const UnlockManager& unlocks, std::uint32_t factionHash,
                                           int shipClass) const;
    Station_LibraryObject* randomStation(int stationClass, int shipClass, std::uint32_t factionHash) const;
    Station_LibraryObject* randomStationOfFaction(int stationClass, std::uint32_t factionHash) const;
    Ship_LibraryObject* randomTransportWithDocks(int dockCount, std::uint32_t factionHash) const;
    Ship_LibraryObject* heavyTransportOfFaction(std::uint32_t factionHash) const;
    // A transport (class 10) of size class 2 of the faction, at random among them; null when it has none.
    Ship_LibraryObject* getTransportFor(std::uint32_t factionHash) const;
    Ship_LibraryObject* randomCivilianRepairShip() const;

    // Firepower: the value of one weapon (0 for a kind without one or a weapon not found), of one
    // turret (1.5 times its weapon's), summed per ship by computeShipFirepower.
    float weaponDamageRate(std::uint32_t weaponHash, WeaponType weaponKind, int barrelCount, float barrelDelay) const;
    float projectileWeaponDamageRate(std::uint32_t weaponHash, int barrelCount, float barrelDelay) const;
    float instantWeaponDamageRate(std::uint32_t weaponHash, int barrelCount, float barrelDelay) const;
    float missileWeaponDamageRate(std::uint32_t weaponHash, int barrelCount, float barrelDelay) const;
    float mineWeaponDamageRate(std::uint32_t weaponHash, int barrelCount, float barrelDelay) const;
    float beamDamageRate(std::uint32_t weaponHash, int barrelCount, float barrelDelay) const;
    float collisionWeaponDamageRate(std::uint32_t weaponHash, int barrelCount = 1, float barrelDelay = 0.0f) const;
    float turretFirepower(std::uint32_t turretHash) const;

    DefinitionList<Sun_LibraryObject> suns;
    DefinitionList<Planet_LibraryObject> planets;
    DefinitionList<AsteroidBase_LibraryObject> asteroidBases;
    DefinitionList<Station_LibraryObject> stations;
    DefinitionList<Ship_LibraryObject> ships;
    DefinitionList<Gate_LibraryObject> gates;
    DefinitionList<Other_LibraryObject> others;
    DefinitionList<CargoPod_LibraryObject> cargoPods;
    DefinitionList<Asteroid_LibraryObject> asteroids;
    DefinitionList<Debris_LibraryObject> debris;
    DefinitionList<PhysicalAttachment_LibraryObject> physicalAttachments;
    DefinitionList<ProjectileWeapon_LibraryObject> projectileWeapons;
    DefinitionList<Projectile_LibraryObject> projectiles;
    DefinitionList<MissileWeapon_LibraryObject> missileWeapons;
    DefinitionList<Missile_LibraryObject> missiles;
    DefinitionList<MineWeapon_LibraryObject> mineWeapons;
    DefinitionList<Mine_LibraryObject> mines;
    DefinitionList<Beam_LibraryObject> beams;
    DefinitionList<InstantWeapon_LibraryObject> instantWeapons;
    DefinitionList<CollisionWeapon_LibraryObject> collisionWeapons;
    DefinitionList<ReleaseAttachedShipWeapon_LibraryObject> releaseAttachedShipWeapons;
    DefinitionList<TractorBeamWeapon_LibraryObject> tractorBeamWeapons;
    DefinitionList<Hangar_LibraryObject> hangars;
    DefinitionList<AreaOfEffect_LibraryObject> areaOfEffects;
    DefinitionList<Turret_LibraryObject> turrets;
    DefinitionList<Shield_LibraryObject> shields;
    DefinitionList<Cockpit_LibraryObject> cockpits;
    DefinitionList<ShipUpgrade_LibraryObject> shipUpgrades;
    DefinitionList<Explosion_LibraryObject> explosions;
    DefinitionList<Research_LibraryObject> research;
    DefinitionList<Mission_LibraryObject> missions;
    DefinitionList<EnemySpawner_LibraryObject> enemySpawners;
    DefinitionList<RibbonTrail_LibraryObject> ribbonTrails;
    DefinitionList<DustCloud_LibraryObject> dustClouds;
    DefinitionList<Sound_LibraryObject> sounds;
    DefinitionList<Music_LibraryObject> music;
    DefinitionList<Effect_LibraryObject> effects;
    DefinitionList<Faction_LibraryObject> factions;
    DefinitionList<Hud_LibraryObject> huds;
    DefinitionList<InstantActionScenario_LibraryObject> instantActionScenarios;
    DefinitionList<Character_LibraryObject> characters;
    DefinitionList<Dialog_LibraryObject> dialogs;
    DefinitionList<GuideTopicList_LibraryObject> guideTopicLists;
    DefinitionList<GuideTopic_LibraryObject> guideTopics;
    DefinitionList<Door_LibraryObject> doors;

private:
    void loadInSpaceKinds(const std::string& prefix, bool mod);
    void loadWeaponKinds(const std::string& prefix, bool mod);
    void loadOtherKinds(const std::string& prefix, bool mod);
};
