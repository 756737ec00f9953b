#pragma once
// Services on the sector's ships that the game state, the overworld, triggers and ships ask for: the difficulty
// buttons' weakening of hostiles, the docked purchase of a new command ship, formations, pods and ore, the
// overworld ship's modules and turret mounts, and questions about critical and named ships. Owned by the world,
// which forwards to it.

#include "data/FormationType.h"
#include "data/WeaponMounts.h"

#include <cstdint>
#include <string>
#include <vector>

class Asteroid;
class CargoPod;
class Faction;
class Formation;
class PhysicalObject;
class PhysicalOverworldObject;
class Ship;
class ShipUpgrade_LibraryObject;
class WorldFactory;

class ShipServices
{
public:
    explicit ShipServices(WorldFactory& world) : world(world) {}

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
    Formation* createFormation(Ship* lead, FormationType formationType);
    // A formation member joins its leader's formation again (its slots are dealt anew); others: nothing.
    void rejoinFormation(Ship* ship);
    void resumeShipsAfterLoad();
    // Every formation led by a ship of the faction places its members at once.
    void forceFormationPositions(const Faction* faction);
    // The object comes to rest at the source's launch position for it, turned as the source.
    void placeAtLaunchPoint(PhysicalObject* source, PhysicalObject* object);
    // The overworld ship's upgrades fitted to the command ship (none: nothing), in order: each upgrade's turret
    // mounts become turrets, its stat changes apply, and an active upgrade is recorded as installed.
    void applyShipModules(const std::vector<ShipUpgrade_LibraryObject*>& modules);
    // The ship's own map objects (none for null).
    std::vector<PhysicalOverworldObject*> getShipOverworldLinks(const Ship* ship) const;
    // The turret mounts a ship rebuilds its turrets from: in the simulator (or without an overworld) its
    // definition's, otherwise those the overworld keeps for its map object (empty when none).
    std::vector<TurretMount> getTurretMounts(Ship* ship) const;

private:
    WorldFactory& world;
};
