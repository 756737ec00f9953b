/*
 * Runs races from two sides: stepRace() advances the clock and the route marker, while
 * onGatePassed() counts gates and starts or finishes a race. The two measures are separate:
 * goToPosition shrinks by the player's distance and only guides the marker, whereas gatesPassed
 * and raceTime decide the result. resetRace() returns a race to its waiting state, after a failure
 * or through resetRacesAt(). The progress itself is kept in the mission records.
 */
#include "overworld/missions/MissionRaces.h"

#include "data/MissionDifficulty.h"
#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "data/UnlockManager.h"
#include "objects/PhysicalObject.h"
#include "overworld/Overworld.h"
#include "overworld/missions/MissionCues.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/missions/PlayerMissions.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "world/WorldFactory.h"

namespace {

constexpr const char* failMessage = "Race failed... Restart race or cancel mission...";

// The gates a race may leave out, by difficulty.
int gatesSpared(int difficulty)
{
    switch (missionDifficultyOf(difficulty)) {
    case MissionDifficulty::Novice:
        return 2;
    case MissionDifficulty::Beginner:
        return 1;
    default:
        return 0;
    }
}

// From this difficulty on the gates shoot at the racer.
constexpr int hostileTrackDifficulty = 2;

} // namespace

MissionRaces::MissionRaces(Overworld& map) : map(map), lifeCycle(map.missionLifeCycle()) {}

void MissionRaces::stepRace(Mission_LibraryObject& mission, float dt)
{
    // The clock stands still before the start gate and while the player is away from the race's
    // place.
    if (!mission.raceStarted || !lifeCycle.isAtMissionLocation(mission))
        return;
    mission.raceTime += dt;
    takeReachedGate(mission);
    if (mission.raceTime > timeOutFactor * mission.raceTimeLimit) {
        // onRaceFinished() counts the finish gate, but a timeout passes none; taking one off first
        // keeps the count right.
        --mission.gatesPassed;
        onRaceFinished();
        return;
    }
    if (MissionCues* cues = lifeCycle.getCues())
        cues->refreshControlPanels();
}

void MissionRaces::takeReachedGate(Mission_LibraryObject& mission)
{
    if (mission.goToPosition.empty())
        return;
    const PlayerOverworldObject* player = map.getPlayerShip();
    // The reach grows with the player's ship, so a large hull need not bring its centre as close
    // to the gate.
    const float reach = gateReachRadii * player->getRadius() + gateReachPadding;
    if (player->getPhysicalObject()->getPosition().distance(mission.goToPosition.front()) > reach)
        return;
    // Removed before the marker is placed, so that front() is then the next gate.
    mission.goToPosition.erase(mission.goToPosition.begin());
    if (MissionCues* cues = lifeCycle.getCues())
        cues->playRaceGatePass();
    if (!mission.goToPosition.empty())
        placeMarkerAtNextGate(mission);
}

// A marker id of 0 means no marker. With a marker and a route left the marker is moved; with a
// marker but no route it is removed and the id cleared; without a marker one is created if there
// is a gate to show.
void MissionRaces::placeMarkerAtNextGate(Mission_LibraryObject& mission)
{
    MissionCues* cues = lifeCycle.getCues();
    if (!cues)
        return;
    if (mission.waypointMarker != 0 && !mission.goToPosition.empty()) {
        cues->moveWaypointMarker(mission.waypointMarker, mission.goToPosition.front());
        return;
    }
    if (mission.waypointMarker != 0)
        cues->removeWaypointMarker(mission.waypointMarker);
    mission.waypointMarker =
        mission.goToPosition.empty() ? 0 : cues->createWaypointMarker(mission.goToPosition.front());
}

void MissionRaces::onGatePassed(RaceGateKind kind)
{
    switch (kind) {
    case RaceGateKind::Start:
        onStartGate();
        return;
    case RaceGateKind::Middle:
        onMiddleGate();
        return;
    case RaceGateKind::Finish:
        onRaceFinished();
        return;
    }
}

void MissionRaces::onStartGate()
{
    for (Mission_LibraryObject* race : racesHere()) {
        // Flying through the start gate again does not restart a running race or its clock.
        if (!race->raceStarted)
            startRace(*race);
    }
}

void MissionRaces::startRace(Mission_LibraryObject& mission)
{
    if (mission.missionDifficulty >= hostileTrackDifficulty)
        setTracksHostile(true);
    mission.raceStarted = true;
    // Fixed at the start from the track then in the world: ten gates require 8 for a Novice, 9 for
    // a Beginner and 10 above that.
    mission.gatesPassedRequired = static_cast<int>(gatePositions().size()) - gatesSpared(mission.missionDifficulty);
    if (MissionCues* cues = lifeCycle.getCues())
        cues->playRaceMusic();
    // The start gate counts as a gate too.
    ++mission.gatesPassed;
}

void MissionRaces::onMiddleGate()
{
    for (Mission_LibraryObject* race : racesHere())
        ++race->gatesPassed;
}

void MissionRaces::onRaceFinished()
{
    // Only the first started race at this place is finished, even if several were started
    // together.
    Mission_LibraryObject* race = nullptr;
    for (Mission_LibraryObject* candidate : racesHere()) {
        if (candidate->raceStarted) {
            race = candidate;
            break;
        }
    }
    if (!race)
        return;
    // Done before the result is known, so the gates stop being hostile after a win as well as
    // after a failure.
    setTracksHostile(false);
    ++race->gatesPassed;
    // Both conditions must hold, and a time equal to the limit still wins. The finish gate is
    // already counted: with 9 required, the start, seven middle gates and the finish are enough.
    if (race->gatesPassed >= race->gatesPassedRequired && race->raceTime <= race->raceTimeLimit) {
        lifeCycle.endMission(race, true);
        return;
    }
    if (MissionCues* cues = lifeCycle.getCues())
        cues->postWorldMessage(failMessage, failMessageSeconds);
    resetRace(*race);
}

void MissionRaces::resetRacesAt(const MapOverworldObject& place)
{
    const std::vector<Mission_LibraryObject*> races = racesAt(place.getName());
    for (Mission_LibraryObject* race : races)
        resetRace(*race);
    const WorldFactory* world = map.worldLink().getWorld();
    // The introduction is unlocked only where the player has a race, not at each place visited.
    if (!races.empty() && world && world->getUnlocks())
        world->getUnlocks()->unlockIntroScreenByText("raceIntro00");
}

// Leaves gatesPassedRequired alone, since startRace() computes it again.
void MissionRaces::resetRace(Mission_LibraryObject& mission)
{
    mission.raceStarted = false;
    mission.raceTime = 0.0f;
    mission.gatesPassed = 0;
    if (WorldFactory* world = map.worldLink().getWorld())
        world->getNotices().resetRaceTracks();
    // The route must be refilled before the marker is placed, so that the marker returns to the
    // first gate.
    mission.goToPosition = gatePositions();
    placeMarkerAtNextGate(mission);
    if (MissionCues* cues = lifeCycle.getCues())
        cues->refreshControlPanels();
}

// Empty unless the player has a ship in space linked to an encounter, so gate events then have no
// effect.
std::vector<Mission_LibraryObject*> MissionRaces::racesHere() const
{
    const PlayerOverworldObject* player = map.getPlayerShip();
    const MapOverworldObject* link = player && player->getPhysicalObject() ? player->getEncounterLink() : nullptr;
    return link ? racesAt(link->getName()) : std::vector<Mission_LibraryObject*>{};
}

// Compares names, so a race belongs to a place while its missionLocation equals the place's name
// exactly.
std::vector<Mission_LibraryObject*> MissionRaces::racesAt(const std::string& place) const
{
    std::vector<Mission_LibraryObject*> races;
    const PlayerOverworldObject* player = map.getPlayerShip();
    if (!player)
        return races;
    for (Mission_LibraryObject* mission : player->missions().getRaceMissions()) {
        if (mission->missionLocation == place)
            races.push_back(mission);
    }
    return races;
}

// Gives an empty route when no world is loaded, and resetRace() then leaves no marker.
std::vector<Ogre::Vector3> MissionRaces::gatePositions() const
{
    const WorldFactory* world = map.worldLink().getWorld();
    return world ? world->getQueries().getRaceTrackPositions() : std::vector<Ogre::Vector3>{};
}

void MissionRaces::setTracksHostile(bool hostile)
{
    if (WorldFactory* world = map.worldLink().getWorld())
        world->getOverworldRelays().setRaceTrackFaction(hostile);
}
