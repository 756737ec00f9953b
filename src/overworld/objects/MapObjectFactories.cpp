/*
 * Turns map object records into live map objects and enters them in the map's lists. For kinds
 * with a library definition, creation looks up the definition and the faction, gives null when
 * either is missing, and otherwise builds the object through params and passes it to enter.
 * Functions that take a position instead fill a record and go through the same path, so the
 * lookups and the list rule stay in one place. The ship functions built on top add a simulator
 * test, and spawnFieldShip also chooses the ship and gives it its first order.
 */
#include "overworld/objects/MapObjectFactories.h"

#include "overworld/MapFrame.h"
#include "overworld/MapNameCounters.h"
#include "overworld/MapObjectLists.h"
#include "overworld/economy/MapFactions.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/CargoPodOverworldObject.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "overworld/objects/GateOverworldObject.h"
#include "overworld/objects/MiscOverworldObject.h"
#include "overworld/objects/MissionSpaceOverworldObject.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/RadiationOverworldObject.h"
#include "overworld/objects/SunOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/fields/DebrisFieldOverworldObject.h"
#include "overworld/objects/fields/FieldOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "data/AsteroidBase_LibraryObject.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Debris_LibraryObject.h"
#include "data/Faction.h"
#include "data/Gate_LibraryObject.h"
#include "data/Other_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "data/Sun_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"

namespace {

// Returns the object whether or not it is listed, so a creation can end in one expression. An
// unregistered object is known to the caller alone as far as these lists go, and the caller has to
// keep the pointer.
template <class T>
T* enter(std::vector<T*>& list, T* object, bool registered)
{
    if (registered)
        list.push_back(object);
    return object;
}

} // namespace

MapObjectFactories::MapObjectFactories(Overworld& overworld, const DataLibrary& library, MapObjectLists& lists,
                                       MapFactions& factions, MapNameCounters& names, const MapFrame& frame,
                                       platform::UserStats* stats)
    : overworld(overworld), library(library), lists(lists), factions(factions), names(names), frame(frame), stats(stats)
{}

// The values follow the member order of MapObjectParams, so a change there has to be made here
// too. Misc is a starting kind: asteroids, cargo pods, debris and gates replace it through
// withKind in their constructors.
MapObjectParams MapObjectFactories::params(const MapObjectRecord& record, Faction* faction,
                                           const PhysicalObject_LibraryObject* definition) const
{
    return {overworld,  record.name,     record.displayName, faction,
            definition, record.position, record.orientation, MapObjectKind::Misc};
}

SunOverworldObject* MapObjectFactories::createSunFromRecord(const MapObjectRecord& record)
{
    const Sun_LibraryObject* definition = library.getSun(record.definitionKey);
    Faction* faction = factions.findFaction(record.factionKey);
    // Both lookups are tested before anything is allocated, so a refused record leaves no object
    // and no list entry behind. The other creations with a definition keep to the same order.
    if (!definition || !faction)
        return nullptr;
    return enter(lists.suns, new SunOverworldObject(params(record, faction, definition)), true);
}

GateOverworldObject* MapObjectFactories::createGateFromRecord(const MapObjectRecord& record)
{
    const Gate_LibraryObject* definition = library.getGate(record.definitionKey);
    Faction* faction = factions.findFaction(record.factionKey);
    if (!definition || !faction)
        return nullptr;
    // One flag does two jobs: an unregistered gate is built as nested, without gravity circle, and
    // is also kept out of the gate list. A registered gate is free-standing.
    auto* gate = new GateOverworldObject(params(record, faction, definition), record.unregistered);
    return enter(lists.gates, gate, !record.unregistered);
}

AsteroidFieldOverworldObject* MapObjectFactories::createAsteroidField(const MapObjectRecord& record,
                                                                      const FieldSettings& settings)
{
    // A field has no library definition: null is passed for it, and its character comes from the
    // settings. The record's definition and faction keys are not read, and the field is listed
    // whatever the record's unregistered flag says.
    auto* field = new AsteroidFieldOverworldObject(params(record, factions.getNoFaction(), nullptr), settings);
    return enter(lists.asteroidFields, field, true);
}

DebrisFieldOverworldObject* MapObjectFactories::createDebrisField(const MapObjectRecord& record,
                                                                  const FieldSettings& settings)
{
    auto* field = new DebrisFieldOverworldObject(params(record, factions.getNoFaction(), nullptr), settings);
    return enter(lists.debrisFields, field, true);
}

BaseOverworldObject* MapObjectFactories::createBaseFromRecord(const MapObjectRecord& record)
{
    const AsteroidBase_LibraryObject* definition = library.getAsteroidBase(record.definitionKey);
    Faction* faction = factions.findFaction(record.factionKey);
    if (!definition || !faction)
        return nullptr;
    return enter(lists.bases, new BaseOverworldObject(params(record, faction, definition)), true);
}

PlatformOverworldObject* MapObjectFactories::createPlatformFromRecord(const MapObjectRecord& record)
{
    const Station_LibraryObject* definition = library.getStation(record.definitionKey);
    Faction* faction = factions.findFaction(record.factionKey);
    if (!definition || !faction)
        return nullptr;
    // As with gates, the unregistered flag is handed to the constructor and also keeps the
    // platform out of the list.
    auto* platform = new PlatformOverworldObject(params(record, faction, definition), record.unregistered);
    return enter(lists.platforms, platform, !record.unregistered);
}

AsteroidOverworldObject* MapObjectFactories::createAsteroidFromRecord(const MapObjectRecord& record)
{
    const Asteroid_LibraryObject* definition = library.getAsteroid(record.definitionKey);
    // An asteroid belongs to the "noFaction" faction whatever faction key the record carries,
    // which is why createAsteroid sets none.
    Faction* faction = factions.getNoFaction();
    if (!definition || !faction)
        return nullptr;
    auto* asteroid = new AsteroidOverworldObject(params(record, faction, definition));
    return enter(lists.asteroids, asteroid, !record.unregistered);
}

DebrisOverworldObject* MapObjectFactories::createDebrisFromRecord(const MapObjectRecord& record)
{
    const Debris_LibraryObject* definition = library.getDebris(record.definitionKey);
    Faction* faction = factions.findFaction(record.factionKey);
    if (!definition || !faction)
        return nullptr;
    // A wreck the map makes (a mission's target) or a save wrote without a name of its own goes by its kind's name,
    // so that the map's hover, selection and details name what the player is sent to.
    MapObjectRecord named = record;
    // Works on a copy because the caller's record is const. The definition was tested above, so
    // its name can be read here.
    if (named.displayName.empty())
        named.displayName = definition->displayName;
    auto* piece = new DebrisOverworldObject(params(named, faction, definition));
    return enter(lists.debris, piece, !record.unregistered);
}

CargoPodOverworldObject* MapObjectFactories::createCargoPod(const MapObjectRecord& record)
{
    const CargoPod_LibraryObject* definition = library.getCargoPod(record.definitionKey);
    Faction* faction = factions.findFaction(record.factionKey);
    if (!definition || !faction)
        return nullptr;
    auto* pod = new CargoPodOverworldObject(params(record, faction, definition));
    return enter(lists.cargoPods, pod, !record.unregistered);
}

MiscOverworldObject* MapObjectFactories::createMiscObjectFromRecord(const MapObjectRecord& record,
                                                                    ObjectType objectType)
{
    // The library keeps "other" definitions apart from the kinds it looks up by object type.
    const PhysicalObject_LibraryObject* definition =
        objectType == ObjectType::Other ? library.getOther(record.definitionKey)
                                        : library.getPhysicalDefinition(record.definitionKey, objectType);
    Faction* faction = factions.findFaction(record.factionKey);
    if (!definition || !faction)
        return nullptr;
    // Listed in every case; the record's unregistered flag has no effect on this kind.
    return enter(lists.miscObjects, new MiscOverworldObject(params(record, faction, definition)), true);
}

// Has no simulator test of its own, unlike createShip, createFleetShip and createCrewShip, so a
// ship given directly as a record is made there too.
ShipOverworldObject* MapObjectFactories::createShipFromRecord(const MapObjectRecord& record)
{
    const Ship_LibraryObject* definition = library.getShip(record.definitionKey);
    Faction* faction = factions.findFaction(record.factionKey);
    if (!definition || !faction)
        return nullptr;
    auto* ship = new ShipOverworldObject(params(record, faction, definition), *definition);
    return enter(lists.ships, ship, !record.unregistered);
}

PlayerOverworldObject* MapObjectFactories::createPlayerShipFromRecord(const MapObjectRecord& record)
{
    const Ship_LibraryObject* definition = library.getShip(record.definitionKey);
    // The player's faction is found by its fixed identifier text, and the record's faction key is
    // ignored.
    Faction* faction = factions.findFactionByIdText("player");
    if (!definition || !faction)
        return nullptr;
    auto* player = new PlayerOverworldObject(params(record, faction, definition), *definition, stats);
    // Pushed by hand because enter takes one type T for both list and object, and a list of ships
    // with a player object would not deduce. The player stands in the ship list as well as in
    // playerShip, so a walk over the ships meets the player too.
    lists.ships.push_back(player);
    lists.playerShip = player;
    return player;
}

RadiationOverworldObject* MapObjectFactories::createRadiationZone(const MapObjectRecord& record)
{
    // The definition key is passed on without a lookup here, so an unknown key does not give null.
    // The zone is not entered in a list here either; the caller receives the pointer and has to
    // see to that.
    return new RadiationOverworldObject(overworld, record.name, record.displayName, record.position,
                                        record.definitionKey);
}

MissionSpaceOverworldObject* MapObjectFactories::createMissionSpace(Mission_LibraryObject* mission,
                                                                    const Ogre::Vector3& position)
{
    // Always listed, and the mission pointer is passed on untested.
    return enter(lists.missionSpaces, new MissionSpaceOverworldObject(overworld, position, mission), true);
}

AsteroidOverworldObject* MapObjectFactories::createAsteroid(std::uint32_t definitionKey, const Ogre::Vector3& position,
                                                            const Ogre::Quaternion& orientation, bool unregistered)
{
    MapObjectRecord record;
    // The name is drawn before the definition is looked up, so a call that ends in null has still
    // drawn one.
    record.name = names.nextAsteroidName();
    record.definitionKey = definitionKey;
    record.position = position;
    record.orientation = orientation;
    record.unregistered = unregistered;
    return createAsteroidFromRecord(record);
}

CargoPodOverworldObject* MapObjectFactories::createCargoPodAt(std::uint32_t definitionKey, std::uint32_t factionKey,
                                                              const Ogre::Vector3& position,
                                                              const Ogre::Quaternion& orientation, bool unregistered)
{
    MapObjectRecord record;
    record.name = names.nextCargoPodName();
    record.definitionKey = definitionKey;
    // Unlike an asteroid, a pod keeps the faction given: a key that findFaction does not know
    // makes the whole call return null.
    record.factionKey = factionKey;
    record.position = position;
    record.orientation = orientation;
    record.unregistered = unregistered;
    return createCargoPod(record);
}

DebrisOverworldObject* MapObjectFactories::createDebris(std::uint32_t definitionKey, const Ogre::Vector3& position,
                                                        const Ogre::Quaternion& orientation, bool unregistered,
                                                        bool hostile)
{
    MapObjectRecord record;
    record.name = names.nextDebrisName();
    // The display name is left empty, so createDebrisFromRecord fills in the definition's own.
    record.definitionKey = definitionKey;
    record.position = position;
    record.orientation = orientation;
    record.unregistered = unregistered;
    Faction* faction = factions.getNoFaction();
    const std::vector<Faction*> enemies = factions.getFactionsOfType(FactionType::EnemyToAll);
    // Without an "enemy to all" faction, hostile debris keeps the "noFaction" faction.
    if (hostile && !enemies.empty())
        faction = enemies[static_cast<std::size_t>(randomIntBelow(static_cast<int>(enemies.size())))];
    // The record carries a key and not a pointer, so the faction chosen here is looked up again by
    // its hash in createDebrisFromRecord.
    record.factionKey = faction ? faction->getIdentifierHash() : 0;
    return createDebrisFromRecord(record);
}

ShipOverworldObject* MapObjectFactories::createShip(std::uint32_t factionKey, std::uint32_t shipKey,
                                                    const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                                                    bool unregistered)
{
    // No ship is made in the simulator, so callers have to be ready for null even with valid keys.
    if (frame.isSimulator())
        return nullptr;
    const Ship_LibraryObject* definition = library.getShip(shipKey);
    if (!definition)
        return nullptr;
    // The definition's name is joined with a counter name, which tells ships of one definition
    // apart. The definition is tested before this, so an unknown ship key draws no name; an
    // unknown faction is found out later, after the draw.
    return createNamedShip(definition->name + names.nextShipName(), *definition, factionKey, position, orientation,
                           unregistered);
}

ShipOverworldObject* MapObjectFactories::createFleetShip(const PhysicalOverworldObject& owner,
                                                         const Ship_LibraryObject& definition)
{
    if (frame.isSimulator())
        return nullptr;
    // A fleet ship starts with its owner's faction, position and orientation. The last argument
    // keeps it out of the ship list, so the owner's side has to hold the pointer returned.
    return createNamedShip(fleetShipPrefix + names.nextShipName(), definition, owner.getFactionHash(),
                           owner.getPosition(), owner.getOrientation(), true);
}

ShipOverworldObject* MapObjectFactories::createNamedShip(const std::string& name, const Ship_LibraryObject& definition,
                                                         std::uint32_t factionKey, const Ogre::Vector3& position,
                                                         const Ogre::Quaternion& orientation, bool unregistered)
{
    MapObjectRecord record;
    record.name = name;
    record.displayName = definition.displayName;
    // The definition goes into the record as its hash and is looked up again by
    // createShipFromRecord. It must therefore be one the library finds under that hash, or the
    // result is null.
    record.definitionKey = definition.objectIDHash;
    record.factionKey = factionKey;
    record.position = position;
    record.orientation = orientation;
    record.unregistered = unregistered;
    return createShipFromRecord(record);
}

ShipOverworldObject* MapObjectFactories::createShipAtBase(const PhysicalOverworldObject& base,
                                                          const Ship_LibraryObject* definition)
{
    // A null definition is accepted and gives null, so the result of a ship pick can be passed
    // straight in. The simulator case is left to createShip.
    if (!definition)
        return nullptr;
    return createShip(base.getFactionHash(), definition->objectIDHash, base.getPosition(), base.getOrientation(),
                      false);
}

ShipOverworldObject* MapObjectFactories::createCrewShip(const PhysicalOverworldObject& base,
                                                        const Ship_LibraryObject* definition, const std::string& name)
{
    if (!definition || frame.isSimulator())
        return nullptr;
    MapObjectRecord record;
    // The caller supplies the name and no counter is drawn, so keeping names apart is up to the
    // caller.
    record.name = name;
    record.displayName = definition->displayName;
    record.definitionKey = definition->objectIDHash;
    record.factionKey = base.getFactionHash();
    record.position = base.getPosition();
    record.orientation = base.getOrientation();
    // Like a fleet ship, a crew ship stays out of the ship list; createShipAtBase, by contrast,
    // lists its ship.
    record.unregistered = true;
    return createShipFromRecord(record);
}

ShipOverworldObject* MapObjectFactories::spawnFieldShip(FieldOverworldObject& field, ShipClass shipClass,
                                                        int weightClass)
{
    // A field without a spawn faction sends no ships, and an override faction alone does not
    // change that.
    const Faction* spawnFaction = field.getSpawnFaction();
    if (!spawnFaction)
        return nullptr;
    // The override decides whose ship models are used, not who owns the ship: with spawn faction A
    // and override B, the definition is picked from B's ships while the ship made below belongs to
    // A.
    const Faction* shipsFrom = field.getShipOverrideFaction() ? field.getShipOverrideFaction() : spawnFaction;
    const Ship_LibraryObject* definition = library.pickShipExactFirst(
        shipsFrom->getIdentifierHash(), static_cast<int>(shipClass), weightClass, true, false);
    // No fitting definition for the class and weight gives null before anything is created.
    if (!definition)
        return nullptr;
    ShipOverworldObject* ship = createShip(spawnFaction->getIdentifierHash(), definition->objectIDHash,
                                           field.getSpawnPoint(), Ogre::Quaternion::IDENTITY, false);
    // createShip can still return null, in the simulator for one, so the patrol order is given to
    // a ship that exists. The ship is already in the ship list by then.
    if (ship)
        ship->orderPiratePatrolField(field);
    return ship;
}
