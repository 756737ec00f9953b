/*
 * Turns a starting mission's type into one builder call, made from setUpMissionObjects(). Most
 * builders follow one path: find the issuing base, turn the difficulty into a size, class or
 * health, look up a definition, choose a position, create the object through the map's factories
 * and pass it to adopt(). The lookups come before the creation, so an early return leaves no
 * half-made object on the map. The small functions at the top hold the difficulty tables and need
 * no map. The mission record is the shared state: builders read the base's name from it and write
 * the new object's name back.
 */
#include "overworld/missions/MissionObjectSetUp.h"

#include "data/Asteroid_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Debris_LibraryObject.h"
#include "data/Faction.h"
#include "data/MissionDifficulty.h"
#include "data/Mission_LibraryObject.h"
#include "data/ShipClass.h"
#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "overworld/Overworld.h"
#include "overworld/encounters/FreeSpotSearch.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "overworld/objects/MissionSpaceOverworldObject.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/bases/BaseShipLaunches.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/fields/DebrisFieldOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include <algorithm>
#include <optional>

namespace {

// The wreck a debris mission asks for: its size class and whether it is the armed (hostile) kind.
struct DebrisKind
{
    int sizeClass;
    bool armed;
};

// Novice and Beginner have no case of their own: they take the default, an unarmed wreck of class
// 4.
DebrisKind driftingDebrisKind(int difficulty)
{
    switch (missionDifficultyOf(difficulty)) {
    case MissionDifficulty::Competent:
        return {8, true};
    case MissionDifficulty::Expert:
    case MissionDifficulty::Elite:
        return {12, true};
    default:
        return {4, false};
    }
}

// Differs from the drifting table at Beginner, which lands in the default here and gets an armed
// wreck of class 4; only Novice gets an unarmed one.
DebrisKind militaryDebrisKind(int difficulty)
{
    switch (missionDifficultyOf(difficulty)) {
    case MissionDifficulty::Novice:
        return {4, false};
    case MissionDifficulty::Competent:
        return {8, true};
    case MissionDifficulty::Expert:
    case MissionDifficulty::Elite:
        return {12, true};
    default:
        return {4, true};
    }
}

// Health is a fraction for setHealthFraction(); speed is the size of the momentum given by
// driftTowards().
struct Drift
{
    float health;
    float speed;
};

// Each value is a fixed floor plus a random part: Novice gives a health of 0.3 to 0.4 and a speed
// of 0.2 to 0.3, Competent 0.5 to 0.85 and 0.35 to 0.7. Health is drawn before speed, since a
// braced list is evaluated left to right; swapping the members would change what a given random
// sequence produces. From Expert on the speed has no floor, so a wreck may hardly move.
Drift driftingDebrisDrift(int difficulty)
{
    switch (missionDifficultyOf(difficulty)) {
    case MissionDifficulty::Novice:
        return {randomReal(0.1f) + 0.3f, randomReal(0.1f) + 0.2f};
    case MissionDifficulty::Beginner:
        return {randomReal(0.25f) + 0.3f, randomReal(0.25f) + 0.25f};
    case MissionDifficulty::Competent:
        return {randomReal(0.35f) + 0.5f, randomReal(0.35f) + 0.35f};
    case MissionDifficulty::Expert:
        return {randomReal(0.4f) + 0.55f, randomReal(1.0f)};
    case MissionDifficulty::Elite:
        return {randomReal(0.5f) + 0.75f, randomReal(1.0f)};
    default:
        return {0.93f, 0.93f};
    }
}

// Here the floor falls as the difficulty rises: 0 gives 0.5 to 0.65, while 2 to 4 give 0.3 to
// 0.45.
float militaryDebrisHealth(int difficulty)
{
    constexpr float base[] = {0.5f, 0.4f, 0.3f, 0.3f, 0.3f};
    // Keeps the index inside the five entries; a difficulty outside them gets a fixed health with
    // no random part.
    if (difficulty < 0 || difficulty > 4)
        return 0.93f;
    return randomReal(0.15f) + base[difficulty];
}

// The opposite slope to the military wrecks: difficulty 0 gives 0.2 to 0.3 and 4 gives 0.6 to 0.7.
// A difficulty outside the table counts as 0.
float oldPlatformHealth(int difficulty)
{
    constexpr float base[] = {0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    const int index = difficulty < 0 || difficulty > 4 ? 0 : difficulty;
    return randomReal(0.1f) + base[index];
}

// Difficulties 2, 3 and 4 are themselves the size; 0, 1 and values out of range give 1.
int asteroidSize(int difficulty)
{
    return difficulty >= 2 && difficulty <= 4 ? difficulty : 1;
}

// The default serves Competent, so the sizes run 3, 3, 4, 8, 8 over the five difficulties.
int defensePlatformSize(int difficulty)
{
    switch (missionDifficultyOf(difficulty)) {
    case MissionDifficulty::Novice:
    case MissionDifficulty::Beginner:
        return 3;
    case MissionDifficulty::Expert:
    case MissionDifficulty::Elite:
        return 8;
    default:
        return 4;
    }
}

// A difficulty above 4 drops back to one bay instead of keeping two.
int freighterBays(int difficulty)
{
    return difficulty >= 2 && difficulty <= 4 ? 2 : 1;
}

// Tested on the issuing base's faction, not on the pirates who will own the platform.
bool offersDefensePlatform(FactionType type)
{
    return type == FactionType::Military || type == FactionType::Civilian || type == FactionType::Mining ||
           type == FactionType::BountyHunter;
}

// Turns the object to face the point and sets it drifting toward it.
void driftTowards(PhysicalOverworldObject& object, const Ogre::Vector3& point, float speed)
{
    // The momentum below has a Z part only, whatever the point is, so the heading comes from this
    // turn.
    object.faceTowards(point);
    object.setMomentum(Ogre::Vector3(0.0f, 0.0f, -speed));
}

// Searches a copy, so the map's own list keeps its content and order whatever the search does with
// its argument. Callers take a null result as "no field" and stop.
template <class Field>
Field* nearestField(const std::vector<Field*>& fields, const Ogre::Vector3& point)
{
    std::vector<Field*> candidates = fields;
    return MapQueries::findNearestInList(candidates, point, false);
}

constexpr int defenseStationClass = 1;
// Used through its hash as the station key; createPlatform() gives null when the library has no
// station under it.
constexpr const char* oldPlatformStation = "htRoid001";

} // namespace

MissionObjectSetUp::MissionObjectSetUp(Overworld& map) : map(map) {}

// Kinds that share a case are told apart later, if at all: createTransport() looks at the type
// again, while the arenas and the mine field need the same empty space.
void MissionObjectSetUp::setUpMissionObjects(Mission_LibraryObject& mission)
{
    switch (missionTypeOf(mission)) {
    case MissionType::BountyCivilian:
    case MissionType::BountyPirate:
        linkBountyTarget(mission);
        return;
    case MissionType::ClearMineField:
    case MissionType::OneOnTwo:
    case MissionType::OneOnThree:
    case MissionType::OneOnFour:
    case MissionType::FreeForAll:
        createMissionSpace(mission);
        return;
    case MissionType::DestroyDefensePlatformSpawned:
        createDefensePlatform(mission);
        return;
    case MissionType::DestroyOldPlatformSpawned:
        createOldPlatform(mission);
        return;
    case MissionType::DestroyDebris:
        createDriftingDebris(mission);
        return;
    case MissionType::DestroyMilitaryDebris:
        createDebrisNearBase(mission);
        return;
    case MissionType::DestroyAsteroid:
        createDriftingAsteroid(mission);
        return;
    case MissionType::KillTransport:
    case MissionType::KillMilitaryTransport:
        createTransport(mission);
        return;
    default:
        return;
    }
}

// The one builder that creates nothing: missionLocation already names the target ship, so it is
// read here and left as it is.
void MissionObjectSetUp::linkBountyTarget(Mission_LibraryObject& mission)
{
    MapOverworldObject* target = map.registry().findShipByName(mission.missionLocation);
    if (!target)
        return;
    // A pirate bounty links its target when it is made: a second link would count the ship twice.
    const std::vector<MapOverworldObject*> linked = map.generatedMissions().getMissionLinkedObjects(&mission);
    if (std::find(linked.begin(), linked.end(), target) == linked.end())
        map.generatedMissions().addMissionLinkedObject(&mission, target);
}

void MissionObjectSetUp::createMissionSpace(Mission_LibraryObject& mission)
{
    const auto& spaces = map.lists().missionSpaces;
    // Matches by the mission's address, not by name or position, so two missions may each have
    // their own space.
    const bool made = std::any_of(spaces.begin(), spaces.end(), [&](const MissionSpaceOverworldObject* space) {
        return space->getMission() == &mission;
    });
    if (made)
        return;
    // As when the mission is read back from a save: the space is the mission's place.
    if (const MissionSpaceOverworldObject* space =
            map.factories().createMissionSpace(&mission, mission.missionLocationPosition))
        mission.missionLocation = space->getName();
}

void MissionObjectSetUp::createDriftingDebris(Mission_LibraryObject& mission)
{
    const MapOverworldObject* base = findBase(mission);
    if (!base)
        return;
    const DebrisKind kind = driftingDebrisKind(mission.missionDifficulty);
    // The field nearest to the issuing base, not to the player, supplies both the wreck's kind and
    // its starting side.
    const DebrisFieldOverworldObject* site = nearestField(map.lists().debrisFields, base->getPosition());
    if (!site)
        return;
    const Debris_LibraryObject* definition = site->randomDebrisDefinition(kind.sizeClass, kind.armed);
    // The field may have no wreck of the wanted kind. The fallback gives up the size but keeps the
    // armed flag: an Elite mission asking for class 12 armed then gets class 4 armed.
    if (!definition)
        definition = map.library().randomDebrisForClass(4, true, kind.armed);
    if (!definition)
        return;
    // Halfway between base and field: a base at (0, 0, 0) and a field at (1000, 0, 400) give (500,
    // 0, 200).
    const Ogre::Vector3 start = (base->getPosition() + site->getPosition()) * 0.5f;
    DebrisOverworldObject* debris =
        map.factories().createDebris(definition->objectIDHash, start, Ogre::Quaternion::IDENTITY, false, kind.armed);
    if (!debris)
        return;
    const Drift drift = driftingDebrisDrift(mission.missionDifficulty);
    debris->setHealthFraction(drift.health);
    // Also replaces the identity orientation the wreck was created with.
    driftTowards(*debris, base->getPosition(), drift.speed);
    adopt(mission, *debris);
}

// Follows the same path as the drifting wreck, but the difficulty changes only the size: the speed
// is a random value up to 0.5 at every difficulty, and the health stays as the factory made it.
void MissionObjectSetUp::createDriftingAsteroid(Mission_LibraryObject& mission)
{
    const MapOverworldObject* base = findBase(mission);
    if (!base)
        return;
    const AsteroidFieldOverworldObject* site = nearestField(map.lists().asteroidFields, base->getPosition());
    if (!site)
        return;
    const Asteroid_LibraryObject* definition =
        map.library().randomAsteroidOfSize(asteroidSize(mission.missionDifficulty));
    if (!definition)
        return;
    const Ogre::Vector3 start = (base->getPosition() + site->getPosition()) * 0.5f;
    AsteroidOverworldObject* asteroid =
        map.factories().createAsteroid(definition->objectIDHash, start, Ogre::Quaternion::IDENTITY, false);
    if (!asteroid)
        return;
    driftTowards(*asteroid, base->getPosition(), randomReal(0.5f));
    adopt(mission, *asteroid);
}

void MissionObjectSetUp::createDebrisNearBase(Mission_LibraryObject& mission)
{
    const MapOverworldObject* base = findBase(mission);
    if (!base)
        return;
    const DebrisKind kind = militaryDebrisKind(mission.missionDifficulty);
    // Drawn from the wrecks of the base's own faction, with no fallback to another class or
    // faction: without a match the mission gets no wreck.
    const Debris_LibraryObject* definition =
        map.library().randomDebrisOfFactionForClass(base->getFactionHash(), kind.sizeClass, kind.armed, false);
    if (!definition)
        return;
    const std::optional<Ogre::Vector3> spot = FreeSpotSearch(map.queries()).findFreeSpotNear(*base);
    if (!spot)
        return;
    DebrisOverworldObject* debris =
        map.factories().createDebris(definition->objectIDHash, *spot, Ogre::Quaternion::IDENTITY, false, kind.armed);
    if (!debris)
        return;
    debris->setHealthFraction(militaryDebrisHealth(mission.missionDifficulty));
    adopt(mission, *debris);
}

void MissionObjectSetUp::createOldPlatform(Mission_LibraryObject& mission)
{
    const MapOverworldObject* base = findBase(mission);
    if (!base)
        return;
    const std::optional<Ogre::Vector3> spot = FreeSpotSearch(map.queries()).findFreeSpotNear(*base);
    if (!spot)
        return;
    // The owner is a faction hostile to all, unrelated to the base that issues the mission.
    const Faction* owner = map.factions().getRandomFactionOfType(FactionType::EnemyToAll);
    if (!owner)
        return;
    PhysicalOverworldObject* platform = createPlatform(*owner, hashString(oldPlatformStation), *spot);
    if (!platform)
        return;
    platform->setHealthFraction(oldPlatformHealth(mission.missionDifficulty));
    adopt(mission, *platform);
}

void MissionObjectSetUp::createDefensePlatform(Mission_LibraryObject& mission)
{
    const MapOverworldObject* base = findBase(mission);
    if (!base || !offersDefensePlatform(base->getFactionType()))
        return;
    // Nearest to the issuing base; its faction owns the platform and limits which stations can be
    // chosen.
    const BaseOverworldObject* pirateBase = map.queries().findNearestPirateBase(base->getPosition());
    // The faction pointer is dereferenced when the platform is created, so it has to be checked as
    // well as the base.
    if (!pirateBase || !pirateBase->getFaction())
        return;
    const std::uint32_t pirateFaction = pirateBase->getFactionHash();
    const Station_LibraryObject* definition =
        map.library().randomStation(defenseStationClass, defensePlatformSize(mission.missionDifficulty), pirateFaction);
    // Gives up the size but keeps the station class and the pirate faction, so an Expert mission
    // asking for size 8 may get another size.
    if (!definition)
        definition = map.library().randomStationOfFaction(defenseStationClass, pirateFaction);
    if (!definition)
        return;
    const std::optional<Ogre::Vector3> spot = FreeSpotSearch(map.queries()).findFreeSpotNear(*base);
    if (!spot)
        return;
    if (PhysicalOverworldObject* platform = createPlatform(*pirateBase->getFaction(), definition->objectIDHash, *spot))
        adopt(mission, *platform);
}

void MissionObjectSetUp::createTransport(Mission_LibraryObject& mission)
{
    // Set first: a start on load and again at launch must not send a second transport.
    if (mission.bMissionOverworldPrepared)
        return;
    mission.bMissionOverworldPrepared = true;
    BaseOverworldObject* start = map.generatedMissions().chooseTransportStart(mission);
    BaseOverworldObject* destination = map.generatedMissions().chooseTransportDestination(mission);
    if (!start)
        return;
    BaseShipLaunches launches(map, *start);
    ShipOverworldObject* transport = nullptr;
    // A military transport is launched first and ordered afterwards, so it leaves even without a
    // destination. A freighter needs its destination for the launch itself, so without one none is
    // sent.
    if (missionTypeOf(mission) == MissionType::KillMilitaryTransport) {
        transport = launches.launchTransport();
        if (transport && destination)
            transport->orderGoToBase(*destination);
    } else if (destination) {
        transport = launches.launchFreighter(*destination, freighterBays(mission.missionDifficulty));
    }
    if (!transport)
        return;
    adopt(mission, *transport);
    // Uses the record's count up: 3 gives three fighters and leaves 0 in the mission. Zero or a
    // negative number gives no escort, and the count stays untouched when no transport was
    // launched.
    while (mission.hostileShipNumber > 0) {
        --mission.hostileShipNumber;
        launches.spawnEscortFor(*transport, ShipClass::Fighter);
    }
}

// Uses missionListLocation because adopt() overwrites missionLocation with the name of the new
// object; null when no map object has the name.
MapOverworldObject* MissionObjectSetUp::findBase(const Mission_LibraryObject& mission) const
{
    return map.registry().findObjectByName(mission.missionListLocation);
}

// Builds the platform from a record, the form that lets name, station, owner and position be given
// together.
PhysicalOverworldObject* MissionObjectSetUp::createPlatform(const Faction& owner, std::uint32_t stationKey,
                                                            const Ogre::Vector3& position)
{
    // Checked before a name is drawn, so an unknown station does not use one up.
    if (!map.library().getStation(stationKey))
        return nullptr;
    MapObjectRecord record;
    record.name = map.names().nextPlatformName();
    record.definitionKey = stationKey;
    record.factionKey = owner.getIdentifierHash();
    record.position = position;
    return map.factories().createPlatformFromRecord(record);
}

// Call this last, once the object exists and has its name. After it the mission points at the
// object, and the issuing base can still be found through findBase().
void MissionObjectSetUp::adopt(Mission_LibraryObject& mission, MapOverworldObject& object)
{
    map.generatedMissions().addMissionLinkedObject(&mission, &object);
    mission.missionLocation = object.getName();
}
