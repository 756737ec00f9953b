#pragma once
// Builds the player's encounter in the new sector world from the map around the player's ship and keeps the
// list of what it brought in. The place is the landmark nearest to the player (EncounterSelection); within its
// reach, the place's own in-space objects are made by kind, the player's ship stands at the player's converted
// position, a distant sun is added (not for a sun place), and the ships, asteroids, debris and cargo pods that
// join are made at positions converted from the map (MapSpaceConversion), each linked to its map object; a
// joining ship's in-space ship carries out its map order.
// Out of reach, or with no landmark at all, an empty stretch of space is built around the player.
// The sector world is the one linked to the map (MapWorldLink::getWorld); without it nothing is built.
//
// Edge cases: a definition the library lacks makes no in-space object; the map object stays on the map only
// and the build goes on, and a base, platform or player's ship without its in-space object skips every step
// that would use it (child platforms, pushing health, the player's fleet and order). A misc object's world file
// is a plain name under "Data/MainGame"; a missing or malformed one makes nothing. Without map suns there is no
// distant sun; a sun on top of the reference gets a fixed direction. The joining steps never make a second
// in-space object for a map object that has one.

#include "overworld/MapLog.h"
#include "overworld/MapRemovalListener.h"
#include "overworld/encounters/EncounterList.h"
#include "overworld/encounters/EncounterSelection.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <memory>
#include <vector>

class BaseOverworldObject;
class DataLibrary;
class DebrisOverworldObject;
class FieldOverworldObject;
class GeneratedMissions;
class MapFactions;
class MapObjectLists;
class MapObjectRegistry;
class MapOverworldObject;
class MapQueries;
class MapWorldLink;
class Mission_LibraryObject;
class MusicControl;
class RadiationOverworldObject;
class PhysicalObject;
class PhysicalOverworldObject;
class RadiationOverworldObject;
class PlatformOverworldObject;
class PlayerOverworldObject;
class Ship;
class ShipOverworldObject;
class WorldFactory;

class EncounterBuilder : public MapRemovalListener
{
public:
    // The definition of the distant sun and its scale.
    static constexpr const char* distantSunDefinition = "maruFWSG";
    static constexpr int distantSunScale = 3;
    // Space units per map unit of a nested object's relative position.
    static constexpr float nestedScale = 100.0f;
    // Loose objects and ships stand off the plane by a random height below this.
    static constexpr int heightSpread = 500;

    // The log gets a line for a world file that cannot be read.
    // The generated missions and the registry tell the ships that belong to one of the player's missions.
    EncounterBuilder(MapObjectLists& lists, const MapQueries& queries, MapFactions& factions, MapWorldLink& worldLink,
                     const GeneratedMissions& generated, const MapObjectRegistry& registry, MapLog log = MapLog());

    // The whole build; answers the place, or null when empty space was built (or there is no world or player).
    // damageSetting is the player's damage setting (0 to 2), handed to the world.
    MapOverworldObject* buildSpaceFromMap(int damageSetting);

    // The game's music, which plays a base's music when the encounter is at a base (none plays without it).
    void setMusic(MusicControl* control) { music = control; }

    EncounterList& list() { return encounter; }
    const EncounterList& list() const { return encounter; }
    const EncounterSelection& selection() const { return chooser; }

    // Where the map object stands in space relative to the reference: the landmark nearest to the player at the
    // origin; against a loose reference (asteroid, debris, cargo pod, ship) at the plain scale; else through
    // the lens, kept at least 1000 from the origin.
    Ogre::Vector3 toSpacePosition(const MapOverworldObject& object, const MapOverworldObject& reference) const;
    // The in-space ship of a map ship, at its converted position with a random height; linked.
    Ship* placeShipInSpace(ShipOverworldObject& ship, const MapOverworldObject& reference);
    // Hands a map ship that has its in-space ship to the encounter: anchor, its carried rock, health, bribe flag,
    // comms, hire, upgrades, smuggler's faction, a hired miner's work and posture; then its part in the player's
    // mission it belongs to: a ship set on the base of a defence searches and destroys and heads for the base,
    // the target of a bounty, a kill or an arena fight is marked as the player's target.
    void addShipToEncounter(ShipOverworldObject& ship);
    // A map ship that leaves a base or platform during the encounter: its in-space ship is made at the place and
    // handed to the encounter. Null without a world or when the world makes none.
    Ship* startEncounterAt(ShipOverworldObject& ship, const MapOverworldObject& place);
    // A piece of debris that comes within reach of the running encounter: its in-space debris is made at its
    // converted position with a random height and linked. Nothing without a world or when it has one already.
    void placeDebrisInSpace(DebrisOverworldObject& debris, const MapOverworldObject& reference);
    void createPlayerShipInSpace(const Ogre::Vector3& position, const Ogre::Quaternion& orientation);
    void createDistantSunFor(const MapOverworldObject& reference, const Ogre::Vector3& position);
    // Every faction keeps a linked score for the encounter; a games place calls a truce; a wanted player is
    // attacked by the military and the bounty hunters.
    void linkFactionScoresForSpace(const MapOverworldObject* place);
    void unlinkFactionScores();

    // An object that leaves the map leaves the encounter's list.
    void onMapObjectUnregistered(MapOverworldObject& object) override { encounter.remove(&object); }

private:
    // The identifier hash of the object's definition; 0 (which makes nothing in space) without one.
    static std::uint32_t definitionKey(const MapOverworldObject& object);
    void buildEmptySpace(WorldFactory& world);
    // Makes the place's own objects; answers whether a distant sun is wanted.
    bool createPlaceObjects(WorldFactory& world, MapOverworldObject& place);
    void createSunObjects(WorldFactory& world, MapOverworldObject& place);
    void createGate(WorldFactory& world, PhysicalOverworldObject& gate);
    void createFieldObjects(WorldFactory& world, MapOverworldObject& place);
    void createFieldLayout(WorldFactory& world, FieldOverworldObject& field);
    void createBaseObjects(WorldFactory& world, MapOverworldObject& place);
    void createPlatformObjects(WorldFactory& world, MapOverworldObject& place);
    // The health, child platforms, rocks and crew around the base's station.
    void createStationSurroundings(WorldFactory& world, BaseOverworldObject& base);
    // A random base music at once, when the library has one.
    void playBaseMusic(const WorldFactory& world) const;
    // The base's defence ships guard its station: the fighters together at one spot, the first patrolling the
    // station and the others on it; the rest each at its own spot, moved to the station's launch point. All
    // search and destroy.
    void createBaseDefenders(WorldFactory& world, BaseOverworldObject& base);
    // The base's docked ships at one spot near the station, each sent to the rock nearest to it.
    void createBaseDockedShips(WorldFactory& world, BaseOverworldObject& base);
    // The in-space ship of a crew ship of the base, linked; null when the world makes none.
    Ship* createCrewShip(WorldFactory& world, ShipOverworldObject& ship, const Ogre::Vector3& position,
                         const Ogre::Quaternion& orientation);
    void createChildPlatforms(WorldFactory& world,
                              const std::vector<std::unique_ptr<PlatformOverworldObject>>& children,
                              const PhysicalOverworldObject& parent);
    void loadWorldFile(WorldFactory& world, const MapOverworldObject& place);
    void setBackground(WorldFactory& world, MapOverworldObject& place);
    void createNestedAsteroid(WorldFactory& world, PhysicalOverworldObject& asteroid);
    void createRadiationZone(WorldFactory& world, RadiationOverworldObject& zone);
    void joinEncounter(WorldFactory& world, MapOverworldObject* place, const MapOverworldObject& reference);
    void joinShips(MapOverworldObject* place, const MapOverworldObject& reference);
    void placeLooseObject(WorldFactory& world, const EncounterCandidate& candidate,
                          const MapOverworldObject& reference);
    // The player's fleet in space beside the player's ship, unless one of the player's missions at the encounter's
    // place is flown alone.
    void createPlayerFleet(WorldFactory& world);
    bool isSoloEncounter() const;
    void applyMissionPart(const ShipOverworldObject& ship);
    // The player's running mission the ship is linked to, or null.
    const Mission_LibraryObject* playersMissionOf(const ShipOverworldObject& ship) const;
    void createCarriedAsteroidInSpace(ShipOverworldObject& ship);
    void resumeHiredMining(ShipOverworldObject& ship);
    // Once the encounter's objects are in: an order of the player's whose target stands in the encounter is handed
    // to the player's ship in space, and the group forms up and hops in.
    void bringPlayersGroupIn(PlayerOverworldObject& player);
    // The converted position with its height replaced by a random one.
    Ogre::Vector3 spreadPosition(const MapOverworldObject& object, const MapOverworldObject& reference) const;
    void link(PhysicalOverworldObject& object, PhysicalObject* physical, bool nearPlace);

    MapObjectLists& lists;
    const MapQueries& queries;
    MapFactions& factions;
    MapWorldLink& worldLink;
    const GeneratedMissions& generated;
    const MapObjectRegistry& registry;
    MapLog log;
    EncounterSelection chooser;
    EncounterList encounter;
    MusicControl* music = nullptr;
};
