/*
 * Drives one running mission per call: the mission's type selects the check, and a countdown kept
 * in the mission decides whether that check runs in this frame. Mine fields, arrivals, scouting
 * runs and duels are handled here, while the other kinds go to helper objects built for a single
 * call, so whatever must last between steps has to live in the mission or on the map. Successes
 * and failures found here are passed to the life cycle's endMission, after which the mission must
 * not be touched.
 */
#include "overworld/missions/MissionSteps.h"

#include "data/Faction.h"
#include "data/Mission_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "objects/PhysicalObject.h"
#include "overworld/Overworld.h"
#include "overworld/missions/MissionCues.h"
#include "overworld/missions/MissionDefence.h"
#include "overworld/missions/MissionPirateKills.h"
#include "overworld/missions/MissionRaces.h"
#include "overworld/missions/MissionWaves.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"
#include "world/WorldFactory.h"

namespace {

// isDue restarts the timer with these values before the check runs, so a check may still set its
// own. MissionWaves does: escortWaves replaces the period on each due step, and courierAmbush does
// so while waves are left and its objects are found.
constexpr float courierPeriod = 1.0f;
constexpr float escortPeriod = 0.5f;
constexpr float mineFieldPeriod = 1.0f;
constexpr float arrivalPeriod = 0.5f;
constexpr float scoutingPeriod = 1.0f;
constexpr float duelPeriod = 0.25f;
constexpr float defendPeriod = 1.0f;
constexpr float strikePeriod = 0.5f;
constexpr float clearFieldPeriod = 0.5f;
constexpr float pirateKillPeriod = 1.0f;

} // namespace

MissionSteps::MissionSteps(Overworld& map) : map(map), lifeCycle(map.missionLifeCycle()) {}

// A timer of 0 or less is due at once. The overshoot is not carried over: with 0.01 left, a frame
// of 0.016 and a period of 1, the next wait is a full 1. A long frame therefore gives one due
// step, not several.
bool MissionSteps::isDue(Mission_LibraryObject& mission, float dt, float period)
{
    mission.checkTimer -= dt;
    if (mission.checkTimer > 0.0f)
        return false;
    mission.checkTimer = period;
    return true;
}

void MissionSteps::stepMission(Mission_LibraryObject& mission, float dt)
{
    switch (missionTypeOf(mission)) {
    case MissionType::Courier:
        if (isDue(mission, dt, courierPeriod))
            MissionWaves(map).courierAmbush(mission);
        return;
    case MissionType::Escort:
    case MissionType::CommsEscort:
        if (isDue(mission, dt, escortPeriod)) {
            // The waves come first and set the next wait; the contact check only reads the mission
            // and may ask for an encounter.
            MissionWaves waves(map);
            waves.escortWaves(mission);
            waves.escortContact(mission);
        }
        return;
    case MissionType::DefendBase:
        if (isDue(mission, dt, defendPeriod))
            MissionDefence(map).defendBase(mission);
        return;
    case MissionType::DefendPlatform:
        if (isDue(mission, dt, defendPeriod))
            MissionDefence(map).defendPlatform(mission);
        return;
    case MissionType::DestroyDefensePlatformSpawned:
        if (isDue(mission, dt, strikePeriod))
            MissionDefence(map).destroyPlatform(mission);
        return;
    case MissionType::ClearAsteroidField:
        if (isDue(mission, dt, clearFieldPeriod))
            MissionDefence(map).clearField(mission);
        return;
    case MissionType::ClearMineField:
        if (isDue(mission, dt, mineFieldPeriod))
            checkMineField(mission);
        return;
    case MissionType::DestroyDebris:
    case MissionType::DestroyAsteroid:
        if (isDue(mission, dt, arrivalPeriod))
            checkArrival(mission);
        return;
    case MissionType::ScoutField:
    case MissionType::ScoutBase:
        if (isDue(mission, dt, scoutingPeriod))
            followScoutingRoute(mission);
        return;
    case MissionType::KillScout:
        if (isDue(mission, dt, pirateKillPeriod))
            MissionPirateKills(map).followScoutRoute(mission);
        return;
    case MissionType::KillCourier:
        if (isDue(mission, dt, pirateKillPeriod))
            MissionPirateKills(map).startCourier(mission);
        return;
    case MissionType::OneOnTwo:
    case MissionType::OneOnThree:
    case MissionType::OneOnFour:
        if (isDue(mission, dt, duelPeriod))
            checkDuel(mission);
        return;
    case MissionType::RaceTrack00:
    case MissionType::RaceTrack01:
    case MissionType::RaceTrack02:
    case MissionType::RaceTrack03:
        // A race counts every frame: no timer.
        MissionRaces(map).stepRace(mission, dt);
        return;
    // Types not listed above return without their timer being touched.
    default:
        return;
    }
}

// Without a sector world there is nothing to count, so this returns rather than taking the field
// as cleared. The count is trusted only while the player is at the mission's place, since another
// sector could hold no mines at all.
void MissionSteps::checkMineField(Mission_LibraryObject& mission)
{
    const WorldFactory* world = map.worldLink().getWorld();
    if (!world || !lifeCycle.isAtMissionLocation(mission))
        return;
    if (world->getQueries().countNonPlayerMines() == 0) {
        lifeCycle.endMission(&mission, true);
        // The mission may be gone after endMission, so leave at once.
        return;
    }
    if (MissionCues* cues = lifeCycle.getCues())
        cues->refreshControlPanels();
}

void MissionSteps::checkArrival(Mission_LibraryObject& mission)
{
    const MapOverworldObject* base = map.registry().findObjectByName(mission.missionOriginLocation);
    auto* target = dynamic_cast<PhysicalOverworldObject*>(map.registry().findObjectByName(mission.missionLocation));
    if (!base || !target)
        return;
    // Measured from the base's centre: a radius of 400 gives a reach of 500. The step does not end
    // the mission itself, it only strikes the target.
    if (target->getPosition().distance(base->getPosition()) > arrivalFactor * base->getRadius())
        return;
    // A hit applies half its amount: twice the health leaves exactly none, and the wreck stays on the map.
    target->takeHit(2.0f * target->getHealth());
}

// Takes the route's points strictly in order, at most one per due step, by testing the front of
// goToPosition alone. With two points, one step reaches the first and moves the marker, a later
// one reaches the second, and the due step after that finds the list empty and ends the mission
// with success.
void MissionSteps::followScoutingRoute(Mission_LibraryObject& mission)
{
    if (!lifeCycle.isAtMissionLocation(mission))
        return;
    MissionCues* cues = lifeCycle.getCues();
    if (mission.goToPosition.empty()) {
        // The last point's marker is still up at this stage, because the code below replaces a
        // marker only when another point follows.
        if (mission.waypointMarker != 0 && cues)
            cues->removeWaypointMarker(mission.waypointMarker);
        mission.waypointMarker = 0;
        lifeCycle.endMission(&mission, true);
        return;
    }
    // A marker of 0 means that none has been created. Without cues it stays 0 and the route can
    // still be flown, just unmarked.
    if (mission.waypointMarker == 0 && cues)
        mission.waypointMarker = cues->createWaypointMarker(mission.goToPosition.front());
    const PhysicalObject* inSpace = map.getPlayerShip()->getPhysicalObject();
    if (inSpace->getPosition().distance(mission.goToPosition.front()) > scoutingReach)
        return;
    mission.goToPosition.erase(mission.goToPosition.begin());
    if (!mission.goToPosition.empty() && cues) {
        cues->removeWaypointMarker(mission.waypointMarker);
        mission.waypointMarker = cues->createWaypointMarker(mission.goToPosition.front());
        cues->refreshControlPanels();
    }
    // Runs for each point reached, the last included, so a ransom paid halfway through the route
    // is ended at the next point.
    nullifyRansom(mission);
}

void MissionSteps::nullifyRansom(const Mission_LibraryObject& mission)
{
    const MapOverworldObject* scouted = missionTypeOf(mission) == MissionType::ScoutField
                                            ? map.registry().findObjectByName(mission.missionLocation)
                                            : map.registry().findBaseByName(mission.missionLocation);
    Faction* faction = scouted ? scouted->getFaction() : nullptr;
    if (!faction || !faction->isRansomPaid())
        return;
    // The ransom ends whether or not there are cues; without them only the message is left out.
    faction->endPaidRansom();
    if (MissionCues* cues = lifeCycle.getCues())
        cues->postWorldMessage("Ransom payment nullified...", ransomMessageSeconds);
}

// The two limits differ at the edge: a player at exactly a quarter of full health fights on, while
// an opponent at exactly a quarter surrenders.
void MissionSteps::checkDuel(Mission_LibraryObject& mission)
{
    const PhysicalObject* playerInSpace = map.getPlayerShip()->getPhysicalObject();
    if (!playerInSpace || !lifeCycle.isAtMissionLocation(mission))
        return;
    if (playerInSpace->getHealthFraction() < beatenFraction) {
        lifeCycle.endMission(&mission, false);
        return;
    }
    // This is a local copy, so the loop below does not walk the mission's own list while surrender
    // works on it. Success is declared only by a due step that finds the list empty, not right
    // after a surrender.
    const std::vector<MapOverworldObject*> opponents = map.generatedMissions().getMissionLinkedObjects(&mission);
    if (opponents.empty()) {
        lifeCycle.endMission(&mission, true);
        return;
    }
    for (MapOverworldObject* opponent : opponents) {
        auto* ship = dynamic_cast<ShipOverworldObject*>(opponent);
        // A linked object that is no ship or is not in space is passed over, yet it keeps the list
        // from being empty and so the duel open.
        const PhysicalObject* inSpace = ship ? ship->getPhysicalObject() : nullptr;
        if (inSpace && inSpace->getHealthFraction() <= beatenFraction)
            lifeCycle.surrender(*ship, mission);
    }
}
