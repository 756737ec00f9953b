#pragma once
// What the sector world asks of and tells the overworld controller: the running factions, the simulator
// flag, bounties, and the map objects that stand for space objects. The overworld implements it; the world
// holds it as a plain pointer and never includes the overworld's header.

#include "data/WeaponMounts.h"
#include "world/MapMarker.h"

#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

class Faction;
class PhysicalObject;
class WorldFactory;

class OverworldLink
{
public:
    virtual ~OverworldLink() = default;

    // The overworld keeps the world (null when the world is deleted).
    virtual void setWorld(WorldFactory* world) = 0;

    virtual Faction* findFaction(std::uint32_t factionIdHash) = 0;
    // The faction whose identifier is that text, or null.
    virtual Faction* findFactionByName(const std::string& name) = 0;
    // The first faction of the overworld's list.
    virtual Faction* getDefaultFaction() = 0;
    // The faction of the player's map ship; without one, the faction of the hash of "player".
    virtual Faction* getPlayerFaction() = 0;
    // The space object of the player's map ship, or null without a player ship or without one in space.
    virtual PhysicalObject* getPlayerPhysicalObject() = 0;

    // Credits and reputation do not change while it is set.
    virtual bool isSimulator() const = 0;
    // Pays bounty and mission bonus when the destroyed object is a bounty or mission target.
    virtual void payBounty(PhysicalObject* object) = 0;

    // Keeps the map object that stands for the space object in step (position, health, state, removal).
    virtual void onSpaceObjectUpdate(PhysicalObject* object) = 0;
    // The player's map ship passes its check: suns may light the sector.
    virtual bool isSunLightPermitted() const = 0;
    // The overworld's own name numbers of asteroids, cargo pods and debris: 1, 2, 3... each.
    virtual int nextAsteroidNumber() = 0;
    virtual int nextCargoPodNumber() = 0;
    virtual int nextDebrisNumber() = 0;

    // Every map ship is told that the space object is gone (not in the simulator).
    virtual void onPhysicalObjectRemoved(PhysicalObject* object) = 0;

    // The faction's records learn that one of its objects turned on the player's side, and that it then took
    // one of the player's objects into its hostile list.
    virtual void onFactionTurnedOnPlayer(Faction& faction) = 0;
    virtual void onPlayerSideMadeHostile(Faction& faction) = 0;
    // Repairs settled in credits: the player mends an object of the faction and is paid, or the faction's
    // repairer mends one of the player's (the repaired object) and is paid by the player.
    virtual void payPlayerForRepair(Faction& customer, float amount) = 0;
    virtual void chargePlayerForRepair(Faction& repairer, PhysicalObject* repaired, float amount) = 0;
    // The race missions: the start gate, an intermediate gate or the end gate of the race-track station.
    virtual void onRaceStart(PhysicalObject* station) = 0;
    virtual void onRaceGate(PhysicalObject* station) = 0;
    virtual void onRaceEnd(PhysicalObject* station) = 0;
    // Ships took a station or an asteroid base: the matching map object is handed to their side. The side, not a
    // ship, is told: the ships that take a base dock with it and hand their crews over, so none is left by then.
    virtual void onShipCaptured(Faction& capturer, PhysicalObject* object) = 0;
    // Credits paid into the player's purse (a mission reward, a contact's payment); with the flag they also count
    // as earned. No change in the simulator.
    virtual void addPlayerCredits(int amount, bool countAsEarned) = 0;
    // The object changed sides: its map object is linked to it anew.
    virtual void registerSpaceObject(PhysicalObject* object) = 0;
    // A ship a mission spawned in space gets a map ship of its own, linked to it and put in space at the current
    // encounter (nothing in the simulator).
    virtual void addSpaceShipToMap(PhysicalObject* ship) = 0;
    // A ship in space asks a station or an asteroid base for repair (it entered it, or called it on comms);
    // answers whether the overworld's repair platform of that name sends help.
    virtual bool requestRepairInSpace(PhysicalObject* ship, PhysicalObject* platform) = 0;
    // Whether the player may dock at the base now; the overworld shows its own message when not. An overworld
    // without the base on its map refuses.
    virtual bool canDockAtBase(PhysicalObject* base) = 0;
    // While the player is in space: the map objects within reach of the player's map ship (kind codes 5 base,
    // 6 platform, others), and the targets of the player's active map missions (mission type codes). Without a
    // map ship there are none.
    virtual std::vector<MapMarker> getMapObjectMarkers() const = 0;
    virtual std::vector<MapMarker> getMissionMarkers() const = 0;
    // The overworld's handling of an event of a space object (a base handed over by the docked mode).
    virtual void handleSpaceObjectEvent(PhysicalObject* object) = 0;
    // The overworld's side of the player docking at the base (its last-dock autosave among it).
    virtual void dockPlayerAtBase(PhysicalObject* base) = 0;
    // A random faction of that faction type, or null.
    virtual Faction* getRandomFactionOfType(int type) = 0;
    // The object's map object takes the faction.
    virtual void setFactionOf(PhysicalObject* object, Faction* faction) = 0;
    // The faction records are brought in line with the player's map ship.
    virtual void refreshPlayerFactions() = 0;
    // Adds the amount to the linked standing score of the faction of that identifier hash.
    virtual void addLinkedScore(std::uint32_t factionIdHash, int amount) = 0;
    // The player's map mission of the definition with that identifier is completed (reward and clean-up).
    virtual void onMissionObjectiveDone(const std::string& missionId) = 0;
    // The permissions to leave space for the map, to change ships and to open the tactical mode.
    virtual void setOverworldPermitted(bool permitted) = 0;
    virtual void setShipChangePermitted(bool permitted) = 0;
    virtual void setTacticalModePermitted(bool permitted) = 0;
    // The carrier's map object takes the map cargo pod whose space object is the pod.
    virtual void onStationEvent(PhysicalObject* carrier, PhysicalObject* pod) = 0;
    // A base took the object in at the station (a ship that docked there).
    virtual void onObjectAtStation(PhysicalObject* object, PhysicalObject* station) = 0;
    // An ore dock of the ship of that name took the object (an ore rock) in.
    virtual void onSpaceObjectEvent(const std::string& carrierName, PhysicalObject* object) = 0;
    // An ore dock let the object (its ore rock) go.
    virtual void onSpaceObjectRemoved(PhysicalObject* object) = 0;

    // Questions the world passes on unchanged; the map answers from its player's map ship and missions.
    // One status text per running mission, each ending in a line break.
    virtual std::vector<std::string> getMissionStatusLines() = 0;
    // The ore factor of bonus asteroids in the encounter the player is in.
    virtual float getPlayerEncounterFactor() = 0;
    // The turret mounts the map keeps for the ship's map object; empty when it has none.
    virtual std::vector<TurretMount> getFollowersOfPhysical(PhysicalObject* ship) = 0;
};
