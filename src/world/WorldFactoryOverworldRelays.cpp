// Thin relays to the overworld: standing scores, mission objectives, the events of docks, bases and pods, the
// player's permissions, and the factions of followers and race tracks.

#include "world/WorldFactory.h"

#include "data/StationType.h"
#include "framework/Faction.h"
#include "ships/Ship.h"
#include "stations/Station.h"
#include "world/OverworldLink.h"

// Without an overworld the score change is simply lost; nothing is stored for later. The other
// relays below that return nothing behave the same way.
void WorldFactory::addLinkedScore(std::uint32_t factionIdHash, int amount)
{
    if (overworld)
        overworld->addLinkedScore(factionIdHash, amount);
}

void WorldFactory::completeOverworldMission(const std::string& name)
{
    if (overworld)
        overworld->onMissionObjectiveDone(name);
}

// Goes to onStationEvent2, while reportCargoPodTaken uses onStationEvent; the two are separate
// calls and must not be swapped.
void WorldFactory::reportStationEvent(PhysicalObject* object, PhysicalObject* station)
{
    if (overworld)
        overworld->onStationEvent2(object, station);
}

void WorldFactory::reportDebrisDocked(const std::string& name, PhysicalObject* object)
{
    if (overworld)
        overworld->onSpaceObjectEvent(name, object);
}

void WorldFactory::reportOreLaunched(PhysicalObject* object)
{
    if (overworld)
        overworld->onSpaceObjectRemoved(object);
}

void WorldFactory::reportObjectRemoved(PhysicalObject* object)
{
    if (overworld)
        overworld->onPhysicalObjectRemoved(object);
}

void WorldFactory::reportCargoPodTaken(PhysicalObject* carrier, PhysicalObject* pod)
{
    if (overworld)
        overworld->onStationEvent(carrier, pod);
}

void WorldFactory::refreshPlayerFactions()
{
    if (overworld)
        overworld->refreshPlayerFactions();
}

void WorldFactory::placeStationInSpace(Station* station)
{
    if (overworld)
        overworld->placeStationInSpace(station);
}

void WorldFactory::setOverworldPermitted(bool permitted)
{
    if (overworld)
        overworld->setOverworldPermitted(permitted);
}

void WorldFactory::setShipChangePermitted(bool permitted)
{
    if (overworld)
        overworld->setShipChangePermitted(permitted);
}

void WorldFactory::setTacticalModePermitted(bool permitted)
{
    if (overworld)
        overworld->setTacticalModePermitted(permitted);
}

// Only ships in the world's own list are looked at, so a departing ship keeps its faction. The
// walk runs over the live list, so setting a faction must not add or remove ships meanwhile.
void WorldFactory::setFactionOfFollowers(Ship* leader, Faction* faction)
{
    if (!overworld || !leader)
        return;
    for (Ship* ship : ships)
        if (ship->isFollowingObject(leader))
            overworld->setFactionOf(ship, faction);
}

// One faction is drawn before the walk, so all race tracks end up on the same side. If there is no
// overworld, or it has no faction of the wanted type, the tracks keep the factions they had.
void WorldFactory::setRaceTrackFaction(bool hostile)
{
    const FactionType type = hostile ? FactionType::EnemyToPlayer : FactionType::NoFaction;
    Faction* faction = overworld ? overworld->getRandomFactionOfType(static_cast<int>(type)) : nullptr;
    if (!faction)
        return;
    // setObjectFaction does more than swap the pointer: it also clears what other objects hold on
    // the station. A station that already has the drawn faction is left alone.
    for (Station* station : stations)
        if (station->getStationType() == StationType::RaceTrack)
            setObjectFaction(station, faction);
}

// Callers get an empty list, not an error, when there is no overworld.
std::vector<std::string> WorldFactory::getMissionStatusLines() const
{
    return overworld ? overworld->getMissionStatusLines() : std::vector<std::string>{};
}

// The factor is 1 when no overworld is there to supply one.
float WorldFactory::getPlayerEncounterFactor() const
{
    return overworld ? overworld->getPlayerEncounterFactor() : 1.0f;
}

// Without an overworld both vectors are left exactly as passed in, not emptied, so a caller that
// reuses them must clear them itself.
void WorldFactory::fillEncounterLists(std::vector<Ogre::Vector3>& positions, std::vector<int>& codes) const
{
    if (overworld)
        overworld->fillEncounterLists(positions, codes);
}

void WorldFactory::fillEncounterLists2(std::vector<Ogre::Vector3>& positions, std::vector<int>& codes) const
{
    if (overworld)
        overworld->fillEncounterLists2(positions, codes);
}
