/*
 * Fills an encounter with what the player's missions need at the map object being met, and picks
 * the mission file, if any, that is to run there. launchEncounterForObject drives it: escort and
 * courier set-up go first, then scouts, field targets and arena opponents, then races, and last a
 * choice between a place mission, a random event and a hidden mission that stops at the first to
 * claim the place. What has already been set up is remembered on the missions, on the place and in
 * the links between missions and ships, so later encounters can tell.
 */
#include "overworld/MissionEncounters.h"

#include "data/DataLibrary.h"
#include "data/DataTables.h"
#include "data/Faction.h"
#include "data/MissionDifficulty.h"
#include "data/Mission_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "overworld/BaseOverworldObject.h"
#include "overworld/FieldOverworldObject.h"
#include "overworld/MissionCues.h"
#include "overworld/MissionEscorts.h"
#include "overworld/MissionLifeCycle.h"
#include "overworld/MissionRaces.h"
#include "overworld/Overworld.h"
#include "overworld/PlayerOverworldObject.h"
#include "overworld/ShipOverworldObject.h"
#include "ships/Ship.h"
#include "world/GameRelays.h"
#include "world/WorldFactory.h"

#include <vector>

namespace {

constexpr const char* scoutShip = "hornet";
// heads() asks for a draw above this, so 51 to 99 win out of 0 to 99: 49 chances in 100, not an
// even half.
constexpr int coinFlip = 50;
// A draw below 100 at or under this finds no event.
constexpr int eventMissDraw = 69;

// The faction types whose bases send arena opponents.
constexpr FactionType opponentSources[] = {FactionType::Civilian, FactionType::Pirate, FactionType::BountyHunter,
                                           FactionType::Mining};

bool heads()
{
    return randomInt(100) > coinFlip;
}

// The next opponent's class and weight from the previous one's, by the mission's difficulty.
void escalate(int difficulty, int playerWeight, int& shipClass, int& weightClass)
{
    // Both references carry over from one opponent to the next, so a branch that leaves one alone
    // keeps the previous opponent's value. An unlisted difficulty changes neither.
    switch (missionDifficultyOf(difficulty)) {
    case MissionDifficulty::Beginner:
        // The weight never goes back down here: starting from 0, it stays 1 for the rest of the
        // fight after the first heads.
        if (heads())
            weightClass = 1;
        return;
    case MissionDifficulty::Competent:
        // Drawn afresh for each opponent, so a 2 may be followed by a 1.
        weightClass = 1;
        if (heads())
            weightClass = 2;
        return;
    case MissionDifficulty::Expert:
        // The weight restarts from the player's each time, while the ship class goes on from the
        // previous opponent.
        weightClass = playerWeight;
        nextLargerShipClass(shipClass, weightClass);
        return;
    case MissionDifficulty::Elite:
        weightClass = playerWeight;
        nextLargerShipClass(shipClass, weightClass);
        // Elite adds one weight step with 2 as the ceiling for the step: 1 becomes 2, and 2 stays.
        if (weightClass < 2)
            ++weightClass;
        return;
    default:
        return;
    }
}

} // namespace

MissionEncounters::MissionEncounters(Overworld& map) : map(map) {}

void MissionEncounters::launchEncounterForObject()
{
    // The methods called below use the player's ship without testing it, so this check has to stay
    // ahead of them.
    PlayerOverworldObject* player = map.getPlayerShip();
    if (!player)
        return;
    MissionEscorts escorts(map);
    escorts.setUpCourierMissions();
    escorts.setUpEscortMissions();
    escorts.launchEscortEncounter();
    MapOverworldObject* place = player->getEncounterLink();
    if (place) {
        setUpKillScoutMissions(*place);
        setUpClearFieldMissions(*place);
    }
    // Takes the pointer, since an encounter in empty space has no place; the method sorts that
    // case out itself.
    setUpArenaMissions(place);
    if (place)
        MissionRaces(map).resetRacesAt(*place);
    // Each attempt runs only when the one before it returned false, so at most one of the three
    // loads a mission file.
    if (place && !tryPlaceMission(*place) && !tryRandomEvent(*place))
        tryHiddenMission(*place);
}

bool MissionEncounters::tryPlaceMission(const MapOverworldObject& place)
{
    // A mission held for this place claims it even when no file is loaded, which keeps random
    // events and hidden missions away.
    const std::vector<Mission_LibraryObject*> held =
        place.filterLocationMissions(map.getPlayerShip()->missions().getMissions());
    if (held.empty())
        return false;
    // Just the first held mission is looked at: if it is not a standard one, a standard one behind
    // it is not loaded.
    if (missionTypeOf(*held.front()) == MissionType::Standard)
        loadMissionFile(*held.front());
    return true;
}

bool MissionEncounters::tryRandomEvent(MapOverworldObject& place)
{
    if (!place.isEventCheckDue())
        return false;
    // Draws 0 to 69 find nothing and 70 to 99 go on, so 30 checks in 100 look for an event.
    if (randomInt(100) <= eventMissDraw) {
        place.setEventCheckShort();
        return false;
    }
    const std::vector<Mission_LibraryObject*> events = place.getLocationMissions();
    if (events.empty())
        return false;
    place.setEventCheckLong();
    // The draw runs from 0 to size - 1, so it is a valid index; the empty list has been turned
    // away above, before the long interval was set.
    loadMissionFile(*events[static_cast<std::size_t>(randomInt(static_cast<int>(events.size())))]);
    return true;
}

bool MissionEncounters::tryHiddenMission(const MapOverworldObject& place)
{
    const PlayerOverworldObject* player = map.getPlayerShip();
    const int flownSize = player->getShipDefinition().sizeShipClass;
    // The first match in list order wins. Availability depends on the size class of the ship being
    // flown, so the same place can answer differently after a change of ship.
    for (const Mission_LibraryObject* hidden : map.missionRecords().hiddenMissions()) {
        if (place.isPlaceOf(*hidden) && player->missions().isAvailable(*hidden, map.library(), flownSize)) {
            loadMissionFile(*hidden);
            return true;
        }
    }
    return false;
}

void MissionEncounters::loadMissionFile(const Mission_LibraryObject& mission)
{
    // Without cues nothing is loaded, yet the callers still report the place as taken.
    if (MissionCues* cues = map.missionLifeCycle().getCues())
        cues->loadMissionFile(mission);
}

void MissionEncounters::setUpKillScoutMissions(MapOverworldObject& place)
{
    for (Mission_LibraryObject* mission : map.getPlayerShip()->missions().getMissionsOfType(MissionType::KillScout)) {
        // The prepared flag keeps a second encounter at the same place from adding another scout.
        if (mission->missionLocation == place.getName() && !mission->bMissionOverworldPrepared)
            setUpKillScout(*mission, place);
    }
}

void MissionEncounters::setUpKillScout(Mission_LibraryObject& mission, MapOverworldObject& place)
{
    // Raised before the base and the ship are looked up, so a mission whose scout could not be
    // made is not tried again while the flag stands.
    mission.bMissionOverworldPrepared = true;
    const BaseOverworldObject* base =
        map.queries().findNearestBaseOfFactionType(place.getPosition(), FactionType::Civilian);
    if (!base)
        return;
    ShipOverworldObject* scout = map.factories().createShipAtBase(*base, map.library().getShip(hashString(scoutShip)));
    if (!scout)
        return;
    // The base only supplies the ship; the scout belongs at the mission's place, so its position
    // is overwritten before it goes into space.
    scout->setPosition(place.getPosition());
    map.generatedMissions().addMissionLinkedObject(&mission, scout);
    // The scout flies for the place's breeding faction; it takes it before its ship is made in space.
    if (const auto* field = dynamic_cast<const FieldOverworldObject*>(&place); field && field->getSpawnFaction())
        scout->setFaction(field->getSpawnFaction());
    Ship* inSpace = map.encounter().placeShipInSpace(*scout, place);
    map.encounter().addShipToEncounter(*scout);
    // Without a route the scout keeps the place the encounter gave it.
    if (inSpace && !mission.goToPosition.empty())
        inSpace->setPosition(mission.goToPosition.front() * scoutRouteScale);
}

void MissionEncounters::setUpClearFieldMissions(const MapOverworldObject& place)
{
    // A place that is not a field gives null here and is left alone.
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
            // Linking comes first because it concerns the map ship; posture and target mark need a
            // ship in space, so a field ship without one is linked and then passed over.
            Ship* inSpace = ship->getShip();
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
    for (Mission_LibraryObject* mission : map.getPlayerShip()->missions().getMissions()) {
        if (!isArenaMissionType(missionTypeOf(*mission)))
            continue;
        const MapOverworldObject* target = map.missionLifeCycle().findMissionTarget(*mission);
        // In empty space both pointers can be null and compare equal; the second test keeps a
        // mission without a target from spawning opponents there.
        if (target == place && target)
            spawnOpponents(*mission, *target);
    }
}

void MissionEncounters::spawnOpponents(Mission_LibraryObject& mission, const MapOverworldObject& target)
{
    const Ship_LibraryObject& playerHull = map.getPlayerShip()->getShipDefinition();
    // The series starts from the player's own ship class at weight 0, and escalate moves both on
    // before each spawn, the first included.
    int shipClass = playerHull.shipClass;
    int weightClass = 0;
    const FactionType arenaKind =
        missionTypeOf(mission) == MissionType::FreeForAll ? FactionType::FreeForAll : FactionType::EnemyToPlayer;
    for (int opponent = 0; opponent < mission.hostileShipNumber; ++opponent) {
        escalate(mission.missionDifficulty, playerHull.shipClassSize, shipClass, weightClass);
        ShipOverworldObject* ship = spawnOpponent(shipClass, weightClass);
        // A failed spawn leaves the fight one ship short, but the escalation it caused still
        // counts for the next opponent.
        if (!ship)
            continue;
        ship->setPosition(target.getPosition());
        // If no faction of the kind is found, the ship keeps the one it was created with.
        if (Faction* faction = map.factions().getRandomFactionOfType(arenaKind))
            ship->setFaction(faction);
        map.generatedMissions().addMissionLinkedObject(&mission, ship);
    }
}

ShipOverworldObject* MissionEncounters::spawnOpponent(int shipClass, int weightClass)
{
    // One random base per type, so at most four sources, and each type present has the same chance
    // however many bases it owns.
    std::vector<BaseOverworldObject*> sources;
    for (const FactionType type : opponentSources) {
        if (BaseOverworldObject* base = map.queries().getRandomBaseOfFactionType(type))
            sources.push_back(base);
    }
    if (sources.empty())
        return nullptr;
    // Each attempt draws a base again, since another faction may have a hull that fits where the
    // last one failed.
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
