/*
 * Passes calls of the sector world on to the overworld. Each method asks the world for its
 * overworld anew and keeps nothing between calls, so an overworld set or cleared later takes
 * effect at the next call. Names change on the way, so follow the calls: reportStationEvent ends
 * in onObjectAtStation, while onStationEvent is reached from reportCargoPodTaken. Two methods do
 * more than forward: setFactionOfFollowers picks ships from the world's list, and
 * setRaceTrackFaction draws a faction from the overworld and hands it to the world's ownership
 * changes.
 */
#include "world/OverworldRelays.h"

#include "data/Faction.h"
#include "data/StationType.h"
#include "ships/Ship.h"
#include "stations/Station.h"
#include "world/OverworldLink.h"
#include "world/WorldFactory.h"

void OverworldRelays::addLinkedScore(std::uint32_t factionIdHash, int amount)
{
    if (OverworldLink* overworld = world.getOverworld())
        overworld->addLinkedScore(factionIdHash, amount);
}

void OverworldRelays::completeOverworldMission(const std::string& name)
{
    if (OverworldLink* overworld = world.getOverworld())
        overworld->onMissionObjectiveDone(name);
}

void OverworldRelays::reportStationEvent(PhysicalObject* object, PhysicalObject* station)
{
    if (OverworldLink* overworld = world.getOverworld())
        overworld->onObjectAtStation(object, station);
}

void OverworldRelays::reportDebrisDocked(const std::string& name, PhysicalObject* object)
{
    if (OverworldLink* overworld = world.getOverworld())
        overworld->onSpaceObjectEvent(name, object);
}

void OverworldRelays::reportOreLaunched(PhysicalObject* object)
{
    if (OverworldLink* overworld = world.getOverworld())
        overworld->onSpaceObjectRemoved(object);
}

void OverworldRelays::reportObjectRemoved(PhysicalObject* object)
{
    if (OverworldLink* overworld = world.getOverworld())
        overworld->onPhysicalObjectRemoved(object);
}

void OverworldRelays::reportCargoPodTaken(PhysicalObject* carrier, PhysicalObject* pod)
{
    if (OverworldLink* overworld = world.getOverworld())
        overworld->onStationEvent(carrier, pod);
}

void OverworldRelays::refreshPlayerFactions()
{
    if (OverworldLink* overworld = world.getOverworld())
        overworld->refreshPlayerFactions();
}

void OverworldRelays::setOverworldPermitted(bool permitted)
{
    if (OverworldLink* overworld = world.getOverworld())
        overworld->setOverworldPermitted(permitted);
}

void OverworldRelays::setShipChangePermitted(bool permitted)
{
    if (OverworldLink* overworld = world.getOverworld())
        overworld->setShipChangePermitted(permitted);
}

void OverworldRelays::setTacticalModePermitted(bool permitted)
{
    if (OverworldLink* overworld = world.getOverworld())
        overworld->setTacticalModePermitted(permitted);
}

void OverworldRelays::setFactionOfFollowers(Ship* leader, Faction* faction)
{
    OverworldLink* overworld = world.getOverworld();
    if (!overworld || !leader)
        return;
    // The ships' own faction is not set here, in contrast to setRaceTrackFaction; the overworld
    // alone is told, once per follower.
    for (Ship* ship : world.getShips())
        if (ship->isFollowingObject(leader))
            overworld->setFactionOf(ship, faction);
}

void OverworldRelays::setRaceTrackFaction(bool hostile)
{
    const FactionType type = hostile ? FactionType::EnemyToPlayer : FactionType::NoFaction;
    OverworldLink* overworld = world.getOverworld();
    // Null stands both for no overworld and for no faction of that type. The draw happens once,
    // before the walk, so the race tracks share one faction instead of getting one each.
    Faction* faction = overworld ? overworld->getRandomFactionOfType(static_cast<int>(type)) : nullptr;
    if (!faction)
        return;
    // Going through setObjectFaction brings the whole change of sides with it, such as dropped
    // references and the news to game state and overworld; a track that already has the faction is
    // left alone there.
    for (Station* station : world.getStations())
        if (station->getStationType() == StationType::RaceTrack)
            world.getOwnership().setObjectFaction(station, faction);
}

std::vector<std::string> OverworldRelays::getMissionStatusLines() const
{
    OverworldLink* overworld = world.getOverworld();
    return overworld ? overworld->getMissionStatusLines() : std::vector<std::string>{};
}

float OverworldRelays::getPlayerEncounterFactor() const
{
    OverworldLink* overworld = world.getOverworld();
    // Without a map there is no encounter to ask, and as a factor 1 leaves an amount as it is.
    return overworld ? overworld->getPlayerEncounterFactor() : 1.0f;
}
