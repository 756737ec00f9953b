#pragma once
// Every map object enters the map through one of these factories. A record factory takes the definition and
// faction from the record's keys (the faction with fallback to the first record), builds the object and appends
// it to its list unless the record says unregistered (suns, fields, bases, misc objects, the player's ship and
// mission spaces always go in). A missing definition or faction builds nothing and gives null; a generating
// factory has then already counted its name up. Ships are not made while the docked simulator runs.

#include "overworld/objects/MapObjectParams.h"
#include "overworld/objects/MapObjectRecord.h"
#include "overworld/objects/fields/FieldSettings.h"

#include "data/ObjectType.h"
#include "data/ShipClass.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class UserStats;
}
class AsteroidFieldOverworldObject;
class AsteroidOverworldObject;
class BaseOverworldObject;
class CargoPodOverworldObject;
class DataLibrary;
class Faction;
class DebrisFieldOverworldObject;
class DebrisOverworldObject;
class FieldOverworldObject;
class GateOverworldObject;
class MapFactions;
class MapFrame;
class MapNameCounters;
class MapObjectLists;
class MiscOverworldObject;
class MissionSpaceOverworldObject;
class Mission_LibraryObject;
class Overworld;
class PhysicalObject_LibraryObject;
class RadiationOverworldObject;
class PhysicalOverworldObject;
class PlatformOverworldObject;
class PlayerOverworldObject;
class ShipOverworldObject;
class Ship_LibraryObject;
class SunOverworldObject;

class MapObjectFactories
{
public:
    MapObjectFactories(Overworld& overworld, const DataLibrary& library, MapObjectLists& lists, MapFactions& factions,
                       MapNameCounters& names, const MapFrame& frame, platform::UserStats* stats);

    SunOverworldObject* createSunFromRecord(const MapObjectRecord& record);
    GateOverworldObject* createGateFromRecord(const MapObjectRecord& record);
    AsteroidFieldOverworldObject* createAsteroidField(const MapObjectRecord& record, const FieldSettings& settings);
    DebrisFieldOverworldObject* createDebrisField(const MapObjectRecord& record, const FieldSettings& settings);
    BaseOverworldObject* createBaseFromRecord(const MapObjectRecord& record);
    PlatformOverworldObject* createPlatformFromRecord(const MapObjectRecord& record);
    AsteroidOverworldObject* createAsteroidFromRecord(const MapObjectRecord& record);
    DebrisOverworldObject* createDebrisFromRecord(const MapObjectRecord& record);
    CargoPodOverworldObject* createCargoPod(const MapObjectRecord& record);
    MiscOverworldObject* createMiscObjectFromRecord(const MapObjectRecord& record, ObjectType objectType);
    ShipOverworldObject* createShipFromRecord(const MapObjectRecord& record);
    PlayerOverworldObject* createPlayerShipFromRecord(const MapObjectRecord& record);
    // A radiation zone of the record's area-of-effect definition, in no list: the caller keeps it.
    RadiationOverworldObject* createRadiationZone(const MapObjectRecord& record);
    MissionSpaceOverworldObject* createMissionSpace(Mission_LibraryObject* mission, const Ogre::Vector3& position);

    // Generated names.
    AsteroidOverworldObject* createAsteroid(std::uint32_t definitionKey, const Ogre::Vector3& position,
                                            const Ogre::Quaternion& orientation, bool unregistered);
    CargoPodOverworldObject* createCargoPodAt(std::uint32_t definitionKey, std::uint32_t factionKey,
                                              const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                                              bool unregistered);
    DebrisOverworldObject* createDebris(std::uint32_t definitionKey, const Ogre::Vector3& position,
                                        const Ogre::Quaternion& orientation, bool unregistered, bool hostile);
    // Null in the simulator or when no ship definition has the key.
    ShipOverworldObject* createShip(std::uint32_t factionKey, std::uint32_t shipKey, const Ogre::Vector3& position,
                                    const Ogre::Quaternion& orientation, bool unregistered);
    // A ship for the owner's fleet ("player fleet " and the next ship suffix): of the owner's faction, at its place,
    // in no list. Null in the simulator.
    ShipOverworldObject* createFleetShip(const PhysicalOverworldObject& owner, const Ship_LibraryObject& definition);
    // A ship bred by a field: a definition of the class with a weight class up to the given one, from the field's
    // override faction or else its spawn faction, belonging to the spawn faction, registered, at the field's
    // spawn point, patrolling the field. Null without a spawn faction or a definition, and in the simulator.
    ShipOverworldObject* spawnFieldShip(FieldOverworldObject& field, ShipClass shipClass, int weightClass);
    // A crew ship of a base (a defence or docked ship): of the definition, with the base's faction, position and
    // orientation, under the given name, in none of the map's lists. Null without a definition or in the
    // simulator.
    ShipOverworldObject* createCrewShip(const PhysicalOverworldObject& base, const Ship_LibraryObject* definition,
                                        const std::string& name);
    // A registered ship of the base's faction at the base (a base or a platform); null without a definition.
    ShipOverworldObject* createShipAtBase(const PhysicalOverworldObject& base, const Ship_LibraryObject* definition);

private:
    static constexpr const char* fleetShipPrefix = "player fleet ";
    ShipOverworldObject* createNamedShip(const std::string& name, const Ship_LibraryObject& definition,
                                         std::uint32_t factionKey, const Ogre::Vector3& position,
                                         const Ogre::Quaternion& orientation, bool unregistered);

    MapObjectParams params(const MapObjectRecord& record, Faction* faction,
                           const PhysicalObject_LibraryObject* definition) const;

    Overworld& overworld;
    const DataLibrary& library;
    MapObjectLists& lists;
    MapFactions& factions;
    MapNameCounters& names;
    const MapFrame& frame;
    platform::UserStats* stats;
};
