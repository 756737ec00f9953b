/*
 * Adds what the player's held missions need to an encounter: targets are marked by name, and
 * ships, stations and mines are placed. launchEncounterForObject() drives the whole pass, handing
 * the player's encounter link to the set-ups tied to a place and running the others without one.
 * Most set-ups filter the player's missions by type and location, then act through the sector
 * world's relays, a MissionSpawner or the map's factories. Those wanting music only raise
 * musicWanted, which is read once after they have all run. The scripted-file search comes last,
 * and its three sources are tried in turn until one reports success.
 */
#include "overworld/missions/MissionEncounters.h"

#include "data/DataLibrary.h"
#include "data/DataTables.h"
#include "data/Faction.h"
#include "data/MissionDifficulty.h"
#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/StationType.h"
#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "objects/PhysicalObject.h"
#include "overworld/Overworld.h"
#include "overworld/missions/MissionCues.h"
#include "overworld/missions/MissionEscorts.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/missions/MissionRaces.h"
#include "overworld/missions/MissionSpawner.h"
#include "overworld/missions/PlayerMissions.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/FieldOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"
#include "ships/Ship.h"
#include "stations/Station.h"
#include "world/GameRelays.h"
#include "world/GameStateLink.h"
#include "world/ObjectFactories.h"
#include "world/WorldFactory.h"

#include <vector>

namespace {

constexpr const char* scoutShip = "hornet";
constexpr const char* arenaStationName = "arena monitoring station";
// heads() compares strictly above this, so a draw of exactly 50 counts as tails.
constexpr int coinFlip = 50;
// A draw below 100 at or under this finds no event.
constexpr int eventMissDraw = 69;

// The definitions that the platform, mine-field and military-debris set-ups place.
constexpr const char* turretSatellite = "turretSat001";
// Placed both round an old platform at the two highest difficulties and in a mine field; the two
// uses differ in spread and in how health is chosen.
constexpr const char* rockStation = "ltRoid001";
constexpr const char* heatMine = "rgHeatMine00";
constexpr const char* debrisMine = "mineSmallMissile";

// Spreads are handed to the spawner with each batch. Round an old platform the turrets use 750,
// the rock stations 1000 and the mines the mine-field spread of 500.
constexpr int turretSpread = 750;
constexpr int rockSpread = 1000;
// Fixed for the rock stations round an old platform, whatever the difficulty. In a mine field the
// same station takes its health from the difficulty instead.
constexpr float rockHealth = 0.85f;
constexpr int mineFieldSpread = 500;
// This and the next value are the fallbacks passed to MissionSpawner::healthFraction() for a
// difficulty outside its range.
constexpr float oldPlatformHealthOutOfRange = 0.5f;
constexpr float mineFieldHealthOutOfRange = 0.35f;

// The encounter music: the game state's random track at once, fading in.
constexpr int encounterMusicSelection = 1;
constexpr int encounterMusicFlags = 0;
constexpr float encounterMusicFadeSeconds = 5.0f;

// A military debris's mines: 30 plus 10 for each difficulty step and a random 0 to 9; 30 outside 0 to 4.
int militaryDebrisMines(int difficulty)
{
    constexpr int base = 30;
    constexpr int perStep = 10;
    // Tested on the raw number before any arithmetic, so a negative or oversized difficulty can
    // neither shrink nor inflate the ring of mines.
    if (difficulty < 0 || difficulty > static_cast<int>(MissionDifficulty::Elite))
        return base;
    // The random part stays below one step, so the ranges of neighbouring difficulties do not
    // overlap: difficulty 1 gives 40 to 49, difficulty 2 gives 50 to 59.
    return base + perStep * difficulty + randomInt(perStep);
}

// The faction types whose bases send arena opponents.
constexpr FactionType opponentSources[] = {FactionType::Civilian, FactionType::Pirate, FactionType::BountyHunter,
                                           FactionType::Mining};

// True for draws 51 to 99, which is 49 in 100, slightly less than an even chance.
bool heads()
{
    return randomInt(100) > coinFlip;
}

// The next opponent's class and weight from the previous one's, by the mission's difficulty.
void escalate(int difficulty, int playerWeight, int& shipClass, int& weightClass)
{
    // Both references carry the previous opponent's values in and the next one's out, so whether a
    // case assigns or merely adjusts decides if the change builds up over the loop in
    // spawnOpponents().
    switch (missionDifficultyOf(difficulty)) {
    case MissionDifficulty::Beginner:
        // The weight is only ever raised here, so once an opponent gets 1 the later ones keep it.
        // Starting at 0, draws of 40, 60 and 30 give weights 0, 1 and 1.
        if (heads())
            weightClass = 1;
        return;
    case MissionDifficulty::Competent:
        // Reset before the flip, so each opponent is independent of the one before: draws of 60
        // and then 40 give weights 2 and then 1.
        weightClass = 1;
        if (heads())
            weightClass = 2;
        return;
    case MissionDifficulty::Expert:
        // The weight restarts from the player's for each opponent, while the class is stepped on
        // from the previous opponent's.
        weightClass = playerWeight;
        nextLargerShipClass(shipClass, weightClass);
        return;
    case MissionDifficulty::Elite:
        weightClass = playerWeight;
        nextLargerShipClass(shipClass, weightClass);
        // Applied after the class step, to the weight that step leaves: a 0 becomes 1, a 1 becomes
        // 2, and 2 or more stays.
        if (weightClass < 2)
            ++weightClass;
        return;
    // Any other difficulty leaves both values as they came, so every opponent is then asked for at
    // the player's class and weight 0.
    default:
        return;
    }
}

} // namespace

// Keeps a reference, so the map must outlive this object.
MissionEncounters::MissionEncounters(Overworld& map) : map(map) {}

void MissionEncounters::launchEncounterForObject()
{
    // The set-ups below use getPlayerShip() without testing it again, so this check must stay
    // ahead of them.
    PlayerOverworldObject* player = map.getPlayerShip();
    if (!player)
        return;
    MissionEscorts escorts(map);
    escorts.setUpCourierMissions();
    escorts.setUpEscortMissions();
    escorts.launchEscortEncounter();
    MapOverworldObject* place = player->getEncounterLink();
    // The place is tested group by group rather than once at the top, because the debris, asteroid
    // and military-debris set-ups between the groups must also run when the player has no place.
    if (place) {
        setUpKillScoutMissions(*place);
        setUpClearFieldMissions(*place);
        setUpDefensePlatformMissions(*place);
        setUpOldPlatformMissions(*place);
        setUpDefendPlatformMissions(*place);
    }
    launchDestroyDebrisEncounter();
    setUpDestroyAsteroidMissions();
    setUpMilitaryDebrisMissions();
    if (place)
        setUpScoutBaseMissions(*place);
    // This and the arena set-up take the pointer even when it is null, since they compare it with
    // a mission target that may be null too.
    setUpClearMineFieldMissions(place);
    setUpArenaMissions(place);
    if (place)
        MissionRaces(map).resetRacesAt(*place);
    if (musicWanted)
        playEncounterMusic();
    // The && chain stops at the first source that returns true, so the order is the priority: a
    // held mission suppresses the random event, and either one suppresses the hidden missions.
    if (place && !tryPlaceMission(*place) && !tryRandomEvent(*place))
        tryHiddenMission(*place);
}

void MissionEncounters::launchDestroyDebrisEncounter()
{
    // Checks the player itself instead of relying on launchEncounterForObject(), because it is
    // public and can be called on its own.
    const PlayerOverworldObject* player = map.getPlayerShip();
    GameRelays* marks = relays();
    if (!player || !marks)
        return;
    for (const Mission_LibraryObject* mission : player->missions().getMissionsOfType(MissionType::DestroyDebris))
        marks->markDebrisTarget(mission->missionLocation);
}

// The result holds pointers to the player's own missions, so a flag set or a point moved through
// them changes the held mission. The player must exist when this is called.
std::vector<Mission_LibraryObject*> MissionEncounters::missionsAt(MissionType type,
                                                                  const MapOverworldObject& place) const
{
    std::vector<Mission_LibraryObject*> here;
    for (Mission_LibraryObject* mission : map.getPlayerShip()->missions().getMissionsOfType(type)) {
        if (mission->missionLocation == place.getName())
            here.push_back(mission);
    }
    return here;
}

// The pointer belongs to the world. It is fetched anew at each use rather than stored, so callers
// test it every time.
GameRelays* MissionEncounters::relays() const
{
    WorldFactory* world = map.worldLink().getWorld();
    return world ? &world->getGameRelays() : nullptr;
}

void MissionEncounters::playEncounterMusic() const
{
    const WorldFactory* world = map.worldLink().getWorld();
    if (GameStateLink* gameState = world ? world->getGameState() : nullptr)
        gameState->playMusic(encounterMusicSelection, encounterMusicFlags, encounterMusicFadeSeconds);
}

void MissionEncounters::setUpDefensePlatformMissions(const MapOverworldObject& place)
{
    for (const Mission_LibraryObject* mission : missionsAt(MissionType::DestroyDefensePlatformSpawned, place)) {
        if (GameRelays* marks = relays())
            marks->markStationTarget(mission->missionLocation);
        musicWanted = true;
    }
}

void MissionEncounters::setUpOldPlatformMissions(const MapOverworldObject& place)
{
    for (const Mission_LibraryObject* mission : missionsAt(MissionType::DestroyOldPlatformSpawned, place))
        setUpOldPlatform(*mission);
}

// Marking needs the relays, but the spawning below does not depend on them and is asked for either
// way.
void MissionEncounters::setUpOldPlatform(const Mission_LibraryObject& mission)
{
    musicWanted = true;
    if (GameRelays* marks = relays())
        marks->markStationTarget(mission.missionLocation);
    MissionSpawner spawner(map);
    const float health = MissionSpawner::healthFraction(mission.missionDifficulty, oldPlatformHealthOutOfRange);
    spawner.spawnMissionStations(turretSatellite, mission.hostilePlatformNumber, turretSpread, health);
    const MissionDifficulty difficulty = missionDifficultyOf(mission.missionDifficulty);
    // The count is drawn from 1 up to the number of turrets: with 4 turrets, randomInt(4) gives 0
    // to 3 and so 1 to 4 rock stations.
    if (difficulty == MissionDifficulty::Expert || difficulty == MissionDifficulty::Elite)
        spawner.spawnMissionStations(rockStation, 1 + randomInt(mission.hostilePlatformNumber), rockSpread, rockHealth);
    spawner.spawnMissionMines(heatMine, mission.hostileMineNumber, mineFieldSpread);
}

void MissionEncounters::setUpDefendPlatformMissions(const MapOverworldObject& place)
{
    // Only the presence of such a mission matters, so several at one place still make a single
    // watch request for the same object.
    if (missionsAt(MissionType::DefendPlatform, place).empty())
        return;
    musicWanted = true;
    map.worldLink().watchObject(place.getPhysicalObject());
}

void MissionEncounters::setUpDestroyAsteroidMissions()
{
    GameRelays* marks = relays();
    if (!marks)
        return;
    for (const Mission_LibraryObject* mission :
         map.getPlayerShip()->missions().getMissionsOfType(MissionType::DestroyAsteroid))
        marks->markAsteroidTarget(mission->missionLocation);
}

void MissionEncounters::setUpMilitaryDebrisMissions()
{
    for (const Mission_LibraryObject* mission :
         map.getPlayerShip()->missions().getMissionsOfType(MissionType::DestroyMilitaryDebris))
        setUpMilitaryDebris(*mission);
}

void MissionEncounters::setUpMilitaryDebris(const Mission_LibraryObject& mission)
{
    // Marking goes by name and comes before the lookup, so it is requested even when the debris
    // has no object in space; the mines need that object as their centre.
    if (GameRelays* marks = relays())
        marks->markDebrisTarget(mission.missionLocation);
    DebrisOverworldObject* debris = map.registry().findDebrisByName(mission.missionLocation);
    PhysicalObject* inSpace = debris ? debris->getPhysicalObject() : nullptr;
    if (!inSpace)
        return;
    // The wreck stays whole for the player to destroy: the mission is won only by the player's kill of it, and a
    // wreck broken up here, by nobody, would fail the mission the moment the player arrives.
    MissionSpawner(map).spawnMinesAround(debrisMine, militaryDebrisMines(mission.missionDifficulty), *inSpace);
}

void MissionEncounters::setUpScoutBaseMissions(const MapOverworldObject& place)
{
    for (Mission_LibraryObject* mission : missionsAt(MissionType::ScoutBase, place)) {
        // The points are turned in place, so a second pass would add to the first: a station
        // turned by 90 degrees would leave them at 180. The flag is stored on the mission and
        // therefore holds across encounters.
        if (mission->bMissionOverworldPrepared)
            continue;
        mission->bMissionOverworldPrepared = true;
        const BaseOverworldObject* base = map.registry().findBaseByName(mission->missionLocation);
        const PhysicalObject* station = base ? base->getPhysicalObject() : nullptr;
        if (!station)
            continue;
        // The points were laid out round an unturned station.
        const Ogre::Quaternion turn = station->getOrientation();
        // The quaternion turns each point about the origin and adds no station position, so a
        // point's distance from the origin is unchanged.
        for (Ogre::Vector3& point : mission->goToPosition)
            point = turn * point;
    }
}

void MissionEncounters::setUpClearMineFieldMissions(const MapOverworldObject* place)
{
    for (const Mission_LibraryObject* mission :
         map.getPlayerShip()->missions().getMissionsOfType(MissionType::ClearMineField)) {
        // A pointer comparison that also holds when both sides are null, in which case the field
        // is still set up although the player has no place.
        if (map.missionLifeCycle().findMissionTarget(*mission) != place)
            continue;
        musicWanted = true;
        MissionSpawner spawner(map);
        spawner.spawnMissionStations(
            rockStation, mission->hostilePlatformNumber, mineFieldSpread,
            MissionSpawner::healthFraction(mission->missionDifficulty, mineFieldHealthOutOfRange));
        spawner.spawnMissionMines(heatMine, mission->hostileMineNumber, mineFieldSpread);
    }
}

bool MissionEncounters::tryPlaceMission(const MapOverworldObject& place)
{
    // The place does the filtering, and only the first mission it returns is looked at. If that
    // one is not a standard mission nothing is loaded, yet the search still ends here.
    const std::vector<Mission_LibraryObject*> held =
        place.filterLocationMissions(map.getPlayerShip()->missions().getMissions());
    if (held.empty())
        return false;
    if (missionTypeOf(*held.front()) == MissionType::Standard)
        loadMissionFile(*held.front());
    return true;
}

bool MissionEncounters::tryRandomEvent(MapOverworldObject& place)
{
    if (!place.isEventCheckDue())
        return false;
    // A draw of 69 still misses and 70 is the first that finds an event. A miss re-arms the short
    // check, so the place is not drawn for again until it is due.
    if (randomInt(100) <= eventMissDraw) {
        place.setEventCheckShort();
        return false;
    }
    const std::vector<Mission_LibraryObject*> events = place.getLocationMissions();
    // Leaves before the long re-arm, so a place without events stays due. This also keeps
    // randomInt() from being asked for an index into an empty list.
    if (events.empty())
        return false;
    place.setEventCheckLong();
    loadMissionFile(*events[static_cast<std::size_t>(randomInt(static_cast<int>(events.size())))]);
    return true;
}

bool MissionEncounters::tryHiddenMission(const MapOverworldObject& place)
{
    const PlayerOverworldObject* player = map.getPlayerShip();
    const int flownSize = player->getShipDefinition().sizeShipClass;
    // The order of the records decides: the first hidden mission passing both tests is loaded and
    // the later ones are not looked at.
    for (const Mission_LibraryObject* hidden : map.missionRecords().hiddenMissions()) {
        if (place.isPlaceOf(*hidden) && player->missions().isAvailable(*hidden, map.library(), flownSize)) {
            loadMissionFile(*hidden);
            return true;
        }
    }
    return false;
}

// Without cues nothing is loaded, and the callers are not told: they still report the mission as
// taken.
void MissionEncounters::loadMissionFile(const Mission_LibraryObject& mission)
{
    if (MissionCues* cues = map.missionLifeCycle().getCues())
        cues->loadMissionFile(mission);
}

void MissionEncounters::setUpKillScoutMissions(MapOverworldObject& place)
{
    for (Mission_LibraryObject* mission : missionsAt(MissionType::KillScout, place)) {
        if (!mission->bMissionOverworldPrepared)
            setUpKillScout(*mission, place);
    }
}

// Makes the scout as a map ship at a civilian base, moves it to the place, links it to the mission
// and then puts it into the encounter. The base only serves to create the ship, as its position is
// overwritten at once. In space it is moved to the first route point scaled by 1.5, so (200, 0,
// 100) becomes (300, 0, 150).
void MissionEncounters::setUpKillScout(Mission_LibraryObject& mission, MapOverworldObject& place)
{
    // Set before anything can fail, so a missing base or a ship that could not be made is not
    // tried again at the next encounter.
    mission.bMissionOverworldPrepared = true;
    const BaseOverworldObject* base =
        map.queries().findNearestBaseOfFactionType(place.getPosition(), FactionType::Civilian);
    if (!base)
        return;
    ShipOverworldObject* scout = map.factories().createShipAtBase(*base, map.library().getShip(hashString(scoutShip)));
    if (!scout)
        return;
    scout->setPosition(place.getPosition());
    map.generatedMissions().addMissionLinkedObject(&mission, scout);
    // The scout flies for the place's breeding faction; it takes it before its ship is made in space.
    if (const auto* field = dynamic_cast<const FieldOverworldObject*>(&place); field && field->getSpawnFaction())
        scout->setFaction(field->getSpawnFaction());
    // The faction must be settled before this call, and the result may be null, which is why the
    // later move in space tests it.
    Ship* inSpace = map.encounter().placeShipInSpace(*scout, place);
    map.encounter().addShipToEncounter(*scout);
    // Without a route the scout keeps the place the encounter gave it.
    if (inSpace && !mission.goToPosition.empty())
        inSpace->setPosition(mission.goToPosition.front() * scoutRouteScale);
}

void MissionEncounters::setUpClearFieldMissions(const MapOverworldObject& place)
{
    // Only a field has ships of its own, so for any other kind of place the method ends here.
    const auto* field = dynamic_cast<const FieldOverworldObject*>(&place);
    if (!field)
        return;
    WorldFactory* world = map.worldLink().getWorld();
    for (Mission_LibraryObject* mission :
         map.getPlayerShip()->missions().getMissionsOfType(MissionType::ClearAsteroidField)) {
        if (mission->missionLocation != place.getName())
            continue;
        for (ShipOverworldObject* ship : field->getFieldShips()) {
            // A later encounter at the field finds the ships already linked.
            if (map.generatedMissions().findMissionLinkedTo(ship) != mission)
                map.generatedMissions().addMissionLinkedObject(mission, ship);
            Ship* inSpace = ship->getShip();
            // A ship that is on the map but has no body in space stays linked to the mission; only
            // the posture and the mark are skipped.
            if (!inSpace)
                continue;
            inSpace->setAIPosture(AIPosture::SearchAndDestroy);
            if (world)
                world->getGameRelays().markTarget(inSpace);
        }
    }
}

void MissionEncounters::setUpArenaMissions(const MapOverworldObject* place)
{
    // The duels first, then the free-for-alls.
    const PlayerMissions& held = map.getPlayerShip()->missions();
    // A separate list, so appending the free-for-alls does not alter the player's own missions.
    std::vector<Mission_LibraryObject*> arena = held.getVersusMissions();
    const std::vector<Mission_LibraryObject*> freeForAll = held.getMissionsOfType(MissionType::FreeForAll);
    arena.insert(arena.end(), freeForAll.begin(), freeForAll.end());
    for (Mission_LibraryObject* mission : arena) {
        const MapOverworldObject* target = map.missionLifeCycle().findMissionTarget(*mission);
        if (target != place)
            continue;
        musicWanted = true;
        // The stations go up before the comms platforms are handed over, so that the new ones can
        // be among those the player commands.
        placeArenaStations(*mission);
        if (missionTypeOf(*mission) == MissionType::FreeForAll)
            commandCommsPlatforms();
        // With neither a target nor a place the comparison above still matches, so music and
        // stations are set up, but opponents need a position and are left out.
        if (target)
            spawnOpponents(*mission, *target);
    }
}

// Four monitoring platforms of the issuing base's side stand round the arena's centre.
void MissionEncounters::placeArenaStations(const Mission_LibraryObject& mission)
{
    // Positions in the sector itself, 1000 from its origin along each axis direction, independent
    // of where the place lies on the map.
    static const Ogre::Vector3 arenaCorners[] = {{1000, 0, 0}, {-1000, 0, 0}, {0, 0, 1000}, {0, 0, -1000}};
    WorldFactory* world = map.worldLink().getWorld();
    const BaseOverworldObject* base = map.registry().findBaseByName(mission.missionOriginLocation);
    if (!world || !base)
        return;
    // Drawn once before the loop, so all four platforms share one definition.
    const Station_LibraryObject* platform =
        map.library().randomStationOfFaction(static_cast<int>(StationType::CommsPlatform), base->getFactionHash());
    if (!platform)
        return;
    // The index is appended to the object name, giving endings 0 to 3 that keep the four platforms
    // of one arena apart.
    for (int v = 0; v < 4; ++v)
        world->getFactories().createStation(nullptr, platform->objectID + arenaStationName + std::to_string(v),
                                            platform->displayName, true, platform->objectIDHash,
                                            Ogre::Quaternion::IDENTITY, arenaCorners[v], base->getFactionHash());
}

// In a free-for-all the player commands the sector's comms platforms.
void MissionEncounters::commandCommsPlatforms()
{
    WorldFactory* world = map.worldLink().getWorld();
    if (!world)
        return;
    // No faction is tested, so platforms that stood in the sector already are handed over along
    // with the arena's.
    for (Station* station : world->getStations()) {
        if (station->getStationType() == StationType::CommsPlatform)
            station->setPlayerCommanded(true);
    }
}

void MissionEncounters::spawnOpponents(Mission_LibraryObject& mission, const MapOverworldObject& target)
{
    const Ship_LibraryObject& playerHull = map.getPlayerShip()->getShipDefinition();
    // Class and weight live outside the loop because escalate() builds each opponent on the one
    // before. At the two highest difficulties a player of class 2 meets a first opponent of class
    // 3 and a second of class 4.
    int shipClass = playerHull.shipClass;
    int weightClass = 0;
    const FactionType arenaKind =
        missionTypeOf(mission) == MissionType::FreeForAll ? FactionType::FreeForAll : FactionType::EnemyToPlayer;
    for (int opponent = 0; opponent < mission.hostileShipNumber; ++opponent) {
        escalate(mission.missionDifficulty, playerHull.shipClassSize, shipClass, weightClass);
        ShipOverworldObject* ship = spawnOpponent(shipClass, weightClass);
        // The escalation has already happened by now, so an opponent that is left out still raises
        // the class asked of the next one.
        if (!ship)
            continue;
        ship->setPosition(target.getPosition());
        // When the map has no faction of the arena kind, the ship keeps the one it was created
        // with.
        if (Faction* faction = map.factions().getRandomFactionOfType(arenaKind))
            ship->setFaction(faction);
        map.generatedMissions().addMissionLinkedObject(&mission, ship);
    }
}

ShipOverworldObject* MissionEncounters::spawnOpponent(int shipClass, int weightClass)
{
    // At most one base per faction type enters the pool, so each type found has the same chance in
    // a draw however many bases it owns. The pool is rebuilt for every opponent.
    std::vector<BaseOverworldObject*> sources;
    for (const FactionType type : opponentSources) {
        if (BaseOverworldObject* base = map.queries().getRandomBaseOfFactionType(type))
            sources.push_back(base);
    }
    if (sources.empty())
        return nullptr;
    // Bases are drawn with replacement, so one that has just failed may come up again; the limit
    // ends the loop when no base in the pool can deliver.
    for (int attempt = 0; attempt < opponentTries; ++attempt) {
        const BaseOverworldObject* base =
            sources[static_cast<std::size_t>(randomInt(static_cast<int>(sources.size())))];
        const Ship_LibraryObject* hull =
            map.library().pickShipExactFirst(base->getFactionHash(), shipClass, weightClass, true, false);
        if (ShipOverworldObject* ship = map.factories().createShipAtBase(*base, hull))
            return ship;
    }
    return nullptr;
}
